/*
 * Passes a write's traffic on to the real link, remembering each block sent and comparing the
 * device's next answer with it, and turns operations into I/O errors after a stop.
 */
#include "cli/WriteGuardLink.h"

#include <algorithm>

namespace trq::cli {

// The answer sticks: after the first yes the request is not asked again.
bool WriteGuardLink::stopNow() {
    stopped_ = stopped_ || (stopRequested_ && stopRequested_());
    return stopped_;
}

int WriteGuardLink::write(const quint8* data, quint32 size, quint32* written) {
    if (stopNow()) return device::status::kIoError;
    const int result = link_.write(data, size, written);
    // A write sends nothing but block frames after the write command.
    if (size == transfer::kFrameSize) {
        // Set whatever the result, as a failed write may have sent a part.
        blockSent_ = true;
        std::copy_n(data + transfer::kAddressBytes, transfer::kBlockSize, expectedEcho_.begin());
        echoPending_ = true;
    }
    return result;
}

int WriteGuardLink::read(quint8* data, quint32 size, quint32* received) {
    if (stopNow()) return device::status::kIoError;
    const int result = link_.read(data, size, received);
    if (echoPending_ && result == device::status::kOk) {
        // The first successful read settles the echo, so a block counts once at most.
        echoPending_ = false;
        if (*received == transfer::kBlockSize &&
            std::equal(expectedEcho_.begin(), expectedEcho_.end(), data)) {
            ++confirmedBlocks_;
        }
    }
    return result;
}

int WriteGuardLink::getStatus(quint32* receiveQueue, quint32* transmitQueue, quint32* events) {
    if (stopNow()) return device::status::kIoError;
    return link_.getStatus(receiveQueue, transmitQueue, events);
}

void WriteGuardLink::waitForInput(quint32 count, int timeoutMs) {
    if (!stopNow()) link_.waitForInput(count, timeoutMs);
}

}  // namespace trq::cli
