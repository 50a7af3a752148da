/*
 * Drives the device's protocol step by step and counts what happened, so that a test can judge the
 * outcome. Logging in, reading and writing all go through exchange(), which sends a frame and
 * collects the answer within a bounded wait. Reads and writes end at the first failed link or
 * missing answer and return what they had gathered by then.
 */
#include "support/ProtocolClient.h"

#include "device/Clock.h"
#include "device/UsbSerial.h"

namespace trq::sim::testing {

ProtocolClient::ProtocolClient(device::UsbSerial& link, device::Clock& clock)
    : link_(link), clock_(clock) {}

QByteArray ProtocolClient::exchange(QByteArrayView frame, quint32 expected, int* status) {
    int failure = 0;
    quint32 written = 0;
    // An empty frame sends nothing and only waits, which readAll() uses after a bad frame.
    if (!frame.isEmpty()) {
        failure = link_.write(reinterpret_cast<const quint8*>(frame.data()),
                              static_cast<quint32>(frame.size()), &written);
    }
    QByteArray answer;
    quint32 waiting = 0;
    if (failure == 0 &&
        device::waitForBytes(link_, clock_, expected, clock_.nowMs() + kAnswerWaitMs, &waiting)) {
        // Takes everything that waits, so the answer can be longer than expected; callers check
        // the length themselves.
        answer.resize(waiting);
        quint32 received = 0;
        failure = link_.read(reinterpret_cast<quint8*>(answer.data()), waiting, &received);
        answer.resize(received);
    } else if (failure == 0) {
        // The wait ended without enough bytes; asking for the status tells a failed link from a
        // silent device, which leaves 0.
        quint32 transmit = 0;
        quint32 events = 0;
        failure = link_.getStatus(&waiting, &transmit, &events);
    }
    if (status) *status = failure;
    return answer;
}

quint8 ProtocolClient::logIn(const QByteArray& password) {
    const QByteArray answer = exchange(password + '\0', 16);
    if (answer.size() != 16) return 0;
    return device::WhatResp(
        std::span<const quint8, 16>(reinterpret_cast<const quint8*>(answer.constData()), 16));
}

ProtocolClient::ReadResult ProtocolClient::readAll() {
    ReadResult result;
    QByteArray received =
        exchange(command(device::code::kRead), transfer::kFrameSize, &result.status);
    for (;;) {
        if (result.status != 0 || received.isEmpty()) return result;
        link_.purge(device::purge::kBoth);
        QByteArray next;
        if (received.size() != transfer::kFrameSize) {
            // A longer answer, such as two frames run together, is dropped whole; without an
            // acknowledgement, reading goes on only if the device sends again.
            ++result.badFrames;
            next = exchange({}, transfer::kFrameSize, &result.status);
        } else {
            result.blocks.push_back(received);
            // High byte first: 0x20 0x00 is 8192. The casts keep a signed char such as 0xF0 from
            // filling the upper bits.
            const auto address = static_cast<quint16>(static_cast<quint8>(received[0]) << 8 |
                                                      static_cast<quint8>(received[1]));
            if (address >= transfer::kTimersReadAddress) {
                // The last acknowledgement has no answer, so exchange() would only wait in vain.
                quint32 written = 0;
                const QByteArray ack = command(device::code::kAck);
                result.status =
                    link_.write(reinterpret_cast<const quint8*>(ack.constData()), 16, &written);
                return result;
            }
            next = exchange(command(device::code::kAck), transfer::kFrameSize, &result.status);
        }
        received = next;
    }
}

ProtocolClient::WriteResult ProtocolClient::writeAll(
    const std::vector<transfer::BlockFrame>& frames) {
    WriteResult result;
    const QByteArray answer = exchange(command(device::code::kWrite), 16, &result.status);
    if (answer.size() < 16) return result;
    result.answer = static_cast<quint8>(answer[0]);
    if (result.answer != device::code::kAck) return result;
    for (const transfer::BlockFrame& frame : frames) {
        const QByteArray expected(reinterpret_cast<const char*>(frame.data().data()),
                                  transfer::kBlockSize);
        bool confirmed = false;
        for (int attempt = 0; attempt < kWriteBlockAttempts && !confirmed; ++attempt) {
            if (attempt > 0) ++result.resends;
            const QByteArray echo = exchange(
                QByteArrayView(frame.bytes.data(), transfer::kFrameSize), 16, &result.status);
            link_.purge(device::purge::kBoth);
            // Silence ends the whole write at once; only a wrong echo leads to another attempt.
            if (result.status != 0 || echo.isEmpty()) return result;
            // The echo is the 16 data bytes without the address. A block confirmed at the third
            // attempt adds 2 resends.
            confirmed = echo == expected;
        }
        if (!confirmed) return result;
        ++result.confirmed;
    }
    return result;
}

std::vector<QByteArray> framesOfImage(const QByteArray& image) {
    std::vector<QByteArray> frames;
    for (int address = 0; address < transfer::kImageSize; address += transfer::kBlockSize) {
        QByteArray frame;
        // Same byte order as readAll() expects: 3312 becomes 0x0C 0xF0.
        frame.append(static_cast<char>(address >> 8));
        frame.append(static_cast<char>(address & 0xFF));
        frame.append(image.mid(address, transfer::kBlockSize));
        frames.push_back(frame);
    }
    return frames;
}

}  // namespace trq::sim::testing
