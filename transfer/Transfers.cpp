/*
 * Runs the two long exchanges with the device, a full read and a full write, as blocking loops
 * that keep the window alive through processEvents. Each starts with begin, sends a command frame,
 * moves the blocks one at a time and leaves through windUp. In a read the device sends frames and
 * the program acknowledges them; in a write the program sends frames and SendCompareString checks
 * the echo of each.
 */
#include "transfer/Transfers.h"

#include <algorithm>
#include <vector>

#include "device/Clock.h"
#include "device/Protocol.h"
#include "device/UsbSerial.h"
#include "transfer/BlockFrame.h"
#include "transfer/BlockReader.h"
#include "transfer/EngineUi.h"
#include "transfer/MemoryMap.h"
#include "transfer/StateFlags.h"
#include "transfer/WriteFrames.h"

namespace trq::transfer {

namespace {

// The gauge counts block addresses, not blocks, so each maximum is the address of the last block:
// kTimersReadAddress for a read, kTimersWriteAddress for a write.
constexpr int kReadGaugeMaximum = 8192;
constexpr int kWriteGaugeMaximum = 4096;
constexpr int kSendCompareConfirmed = 0;
constexpr int kSendCompareLinkFailed = 2;

// Returns the status of the write itself; callers take 0 as success and anything else as a failed
// link.
int sendFrame(device::UsbSerial& link, const quint8* bytes, quint32 size) {
    quint32 written = 0;
    return link.write(bytes, size, &written);
}

// Stops the timer, shows the progress window and lets it paint before the first frame.
void begin(const TransferContext& c, int maximum) {
    c.ui.stopTimer();
    c.ui.beginTransfer(maximum);
    c.ui.processEvents();
}

// Every return after begin must go through here, or the timer stays stopped and the progress
// window open. The request flag is cleared before the timer starts again. The outcome is only
// passed through, so that callers can return in one statement.
TransferOutcome windUp(const TransferContext& c, quint8& request, TransferOutcome outcome) {
    c.ui.endTransfer();
    request = 0;
    c.ui.startTimer();
    return outcome;
}

}  // namespace

// Marks the configuration as unsaved before the first byte is sent, so the mark stays even when
// the read fails. Blocks are taken over as they arrive, and a read that breaks off keeps those it
// already took.
TransferOutcome Read_Data(const TransferContext& c) {
    c.flags.saved = 0;
    begin(c, kReadGaugeMaximum);

    const device::Frame command = device::commandFrame(device::code::kRead);
    if (sendFrame(c.link, command.data(), device::kFrameLength) != 0) {
        c.connFail();
        return windUp(c, c.flags.readRequest, TransferOutcome::LinkFailed);
    }
    c.clock.sleepMs(kReadCommandPauseMs);

    BlockReader reader(c.settings, c.eventLog, &c.deviceTexts);
    std::vector<quint8> received;
    quint16 lastAddress = 0;
    // Bad frames and failed reads are skipped, but only until a good frame is overdue; and a
    // device whose good frames never reach the last address would keep the window waiting.
    qint64 deadline = c.clock.nowMs() + kFrameWaitMs;
    int goodFrames = 0;
    while (lastAddress < kTimersReadAddress) {
        // The limit is 4 * 513 = 2052 frames. It is tested only when another frame is needed, so a
        // last block arriving as number 2052 still completes the read.
        if (goodFrames == kMostReadFrames) {
            c.connFail();
            return windUp(c, c.flags.readRequest, TransferOutcome::LinkFailed);
        }
        quint32 waiting = 0;
        if (!device::waitForBytes(c.link, c.clock, kFrameSize, deadline, &waiting)) {
            c.connFail();
            return windUp(c, c.flags.readRequest, TransferOutcome::LinkFailed);
        }
        received.resize(waiting);
        quint32 count = 0;
        if (c.link.read(received.data(), waiting, &count) != 0) continue;
        // Has to come before the acknowledgement: purging after it could throw away the device's
        // next frame.
        c.link.purge(device::purge::kBoth);
        // A frame is exactly 18 bytes, 2 of address and 16 of data. Any other length is dropped
        // without an acknowledgement and leaves lastAddress, goodFrames and the deadline as they
        // were.
        if (count != kFrameSize) {
            c.link.purge(device::purge::kBoth);
            continue;
        }
        BlockFrame frame;
        std::copy_n(received.begin(), kFrameSize, frame.bytes.begin());
        lastAddress = frame.address();
        ++goodFrames;
        deadline = c.clock.nowMs() + kFrameWaitMs;
        // The device sends its next frame as soon as this one is acknowledged, so the block's
        // share of the work, the settings and the screen, is done while that frame comes.
        device::SendResp(c.link, device::code::kAck);
        reader.take(lastAddress, frame.data());
        if (c.blockReceived) c.blockReceived(frame);
        c.ui.setProgress(lastAddress);
        c.ui.processEvents();
    }
    return windUp(c, c.flags.readRequest, TransferOutcome::Completed);
}

TransferOutcome Write_Data(const TransferContext& c) {
    begin(c, kWriteGaugeMaximum);
    // Before the command: once the device has accepted it, it waits for the blocks.
    const std::vector<BlockFrame> frames =
        buildWriteFrames(c.settings, &c.deviceTexts, c.keptBytes);

    const device::Frame command = device::commandFrame(device::code::kWrite);
    if (sendFrame(c.link, command.data(), device::kFrameLength) != 0) {
        c.connFail();
        return windUp(c, c.flags.writeRequest, TransferOutcome::LinkFailed);
    }
    quint32 waiting = 0;
    if (!device::waitForBytes(c.link, c.clock, device::kFrameLength, c.clock.nowMs() + kFrameWaitMs,
                              &waiting)) {
        c.connFail();
        return windUp(c, c.flags.writeRequest, TransferOutcome::LinkFailed);
    }
    device::Frame answer{};
    quint32 count = 0;
    if (device::readIntoFrame(c.link, answer, waiting, &count) != 0) {
        return windUp(c, c.flags.writeRequest, TransferOutcome::LinkFailed);
    }
    if (device::WhatResp(answer) != device::code::kAck) {
        return windUp(c, c.flags.writeRequest, TransferOutcome::Refused);
    }

    // Stops at the first block that fails; blocks confirmed before it are not taken back.
    for (const BlockFrame& frame : frames) {
        if (SendCompareString(c, frame) == kSendCompareLinkFailed) {
            return windUp(c, c.flags.writeRequest, TransferOutcome::LinkFailed);
        }
    }
    return windUp(c, c.flags.writeRequest, TransferOutcome::Completed);
}

// Sends the 18-byte frame and expects only its 16 data bytes back, without the address. Only a
// short or differing echo leads to another attempt; a failed write, a failed read or a timeout
// ends the call at once. The progress window is left to Write_Data to close.
int SendCompareString(const TransferContext& c, const BlockFrame& frame) {
    const auto expected = frame.data();
    c.ui.setProgress(frame.address());
    for (int attempt = 0; attempt < kWriteBlockAttempts; ++attempt) {
        if (sendFrame(c.link, frame.bytes.data(), kFrameSize) != 0) {
            c.connFail();
            return kSendCompareLinkFailed;
        }
        // While the device takes the frame in and echoes it.
        c.ui.processEvents();
        quint32 waiting = 0;
        if (!device::waitForBytes(c.link, c.clock, kBlockSize, c.clock.nowMs() + kFrameWaitMs,
                                  &waiting)) {
            c.connFail();
            return kSendCompareLinkFailed;
        }
        std::array<quint8, kBlockSize> echo{};
        quint32 count = 0;
        if (c.link.read(echo.data(), kBlockSize, &count) != 0) {
            c.connFail();
            return kSendCompareLinkFailed;
        }
        // Drops whatever arrived beyond the 16 bytes, which would otherwise be read as the start
        // of the next echo.
        c.link.purge(device::purge::kBoth);
        const bool confirmed =
            count == kBlockSize && std::equal(echo.begin(), echo.end(), expected.begin());
        c.clock.sleepMs(kEchoPauseMs);
        if (confirmed) return kSendCompareConfirmed;
    }
    c.connFail();
    return kSendCompareLinkFailed;
}

}  // namespace trq::transfer
