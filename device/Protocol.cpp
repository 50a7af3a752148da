/*
 * Builds the frames sent to the device, waits for its answers and reads them, keeping no state
 * between calls. Both waits only watch the receive queue and take no bytes from it; readIntoFrame
 * does the taking. WaitResp is bounded by a number of looks, waitForBytes by an absolute time on
 * the caller's clock.
 */
#include "device/Protocol.h"

#include <algorithm>
#include <vector>

#include "device/Clock.h"
#include "device/UsbSerial.h"
#include "settings/Cp1250.h"

namespace trq::device {

Frame commandFrame(quint8 code) {
    Frame frame;
    frame.fill(code);
    return frame;
}

int SendResp(UsbSerial& link, quint8 code) {
    const Frame frame = commandFrame(code);
    quint32 written = 0;
    return link.write(frame.data(), kFrameLength, &written);
}

// Sixteen zero bytes also give 0, the same result as a mixed frame.
quint8 WhatResp(std::span<const quint8, kFrameLength> frame) {
    const quint8 first = frame[0];
    return std::all_of(frame.begin(), frame.end(), [first](quint8 b) { return b == first; }) ? first
                                                                                             : 0;
}

quint32 WaitResp(UsbSerial& link, Clock& clock, quint32 count, quint32 tries) {
    quint32 receiveQueue = 0;
    quint32 transmitQueue = 0;
    quint32 events = 0;
    for (;;) {
        clock.sleepMs(kWaitRespPauseMs);
        // With 3 tries the loop looks at most 3 times; 0 tries still gives one look.
        if (tries > 0) --tries;
        receiveQueue = 0;
        link.getStatus(&receiveQueue, &transmitQueue, &events);
        if (receiveQueue >= count || tries == 0) break;
    }
    clock.sleepMs(kWaitRespPauseMs);
    receiveQueue = 0;
    link.getStatus(&receiveQueue, &transmitQueue, &events);
    return receiveQueue;
}

QByteArray passwordFrame(const QString& password) {
    // Characters the device cannot store never reach here: the fields refuse them.
    QByteArray frame =
        settings::cp1250::encode(password.left(kPasswordLength)).value_or(QByteArray());
    // No padding: 4 characters make 5 bytes, 15 make 16.
    frame.append('\0');
    return frame;
}

int readIntoFrame(UsbSerial& link, Frame& frame, quint32 count, quint32* received) {
    // At least one element, so that data() is a real address even for a count of 0.
    std::vector<quint8> bytes(std::max<quint32>(count, 1));
    *received = 0;
    const int result = link.read(bytes.data(), count, received);
    if (result != 0) return result;
    std::copy_n(bytes.begin(), std::min<quint32>(*received, kFrameLength), frame.begin());
    return result;
}

bool waitForBytes(UsbSerial& link, Clock& clock, quint32 count, qint64 deadlineMs,
                  quint32* waiting) {
    quint32 transmitQueue = 0;
    quint32 events = 0;
    for (;;) {
        *waiting = 0;
        if (link.getStatus(waiting, &transmitQueue, &events) != 0) return false;
        // Tested before the deadline, so bytes already waiting count even when time is up.
        if (*waiting >= count) return true;
        const qint64 remaining = deadlineMs - clock.nowMs();
        if (remaining <= 0) return false;
        // This may return at the first byte, so the loop looks again.
        link.waitForInput(count, static_cast<int>(remaining));
    }
}

}  // namespace trq::device
