/*
 * Plays the part of a USB serial driver in front of a DeviceModel, with the driver's calls and
 * status codes. Written bytes go straight to the model, and its output is gathered in a receive
 * queue that reads and status queries draw on. Nothing runs in the background: the model's time
 * moves on when a call passes it the clock, so a waiting read has to keep driving it.
 */
#include "sim/model/SimLink.h"

#include <algorithm>
#include <utility>

#include "device/Clock.h"
#include "device/Protocol.h"
#include "sim/model/DeviceModel.h"

namespace trq::sim {

namespace {
// Until setTimeouts: as the connection sets them.
constexpr int kDefaultReadTimeoutMs = device::kLinkTimeoutMs;
}  // namespace

SimLink::SimLink(DeviceModel& device, device::Clock& clock, QString portPath, QString serialNumber)
    : device_(device),
      clock_(clock),
      portPath_(std::move(portPath)),
      serialNumber_(std::move(serialNumber)),
      readTimeoutMs_(kDefaultReadTimeoutMs) {}

void SimLink::unplug() { unplugged_ = true; }

// The handle stays open across an unplug, so calls work again without a new openEx. The device is
// reset just for its own hang-up; after a plain unplug it keeps its state.
void SimLink::plugIn() {
    unplugged_ = false;
    if (device_.hungUp()) device_.replug();
}

bool SimLink::lineUp() const { return !unplugged_ && !device_.hungUp(); }

// A closed handle is reported before a dropped line. Callers test the result as a condition, which
// relies on kOk being 0.
int SimLink::usable() const {
    if (!open_) return device::status::kInvalidHandle;
    return lineUp() ? device::status::kOk : device::status::kIoError;
}

// Advancing first puts a resend that has just fallen due into this batch.
void SimLink::collect() {
    device_.advance(clock_.nowMs());
    receiveQueue_.append(device_.takeOutput());
}

// A failed attempt also leaves the link closed, even if it was open before.
int SimLink::openEx(const QByteArray& description) {
    open_ = false;
    if (openFails_ || !lineUp() || description != device::kUsbDescription) {
        return device::status::kDeviceNotFound;
    }
    open_ = true;
    receiveQueue_.clear();
    device_.takeOutput();  // sent while nobody listened
    readTimeoutMs_ = kDefaultReadTimeoutMs;
    return device::status::kOk;
}

int SimLink::setBaudRate(quint32) { return usable(); }

int SimLink::setDataCharacteristics(quint8, quint8, quint8) { return usable(); }

// Call it after openEx, which restores the default.
int SimLink::setTimeouts(quint32 readMs, quint32) {
    readTimeoutMs_ = static_cast<int>(std::min<quint32>(readMs, INT_MAX));
    return usable();
}

int SimLink::purge(quint32 mask) {
    if (const int result = usable()) return result;
    // Fetches what the device has already sent, or those bytes would turn up after the purge.
    collect();
    if (mask & device::purge::kReceive) receiveQueue_.clear();
    return device::status::kOk;
}

int SimLink::write(const quint8* data, quint32 size, quint32* written) {
    *written = 0;
    if (const int result = usable()) return result;
    // Delivered once, ahead of the answer to this write; a purge before the write does not remove
    // it.
    receiveQueue_.append(std::exchange(straggler_, QByteArray()));
    device_.receive(QByteArrayView(data, size), clock_.nowMs());
    *written = size;
    collect();
    // The bytes may have triggered the hang-up, so this can fail although `written` holds the full
    // size.
    return usable();
}

int SimLink::read(quint8* data, quint32 size, quint32* received) {
    *received = 0;
    if (const int result = usable()) return result;
    collect();
    // Asked for more than waits, the driver waits out its read time-out.
    if (receiveQueue_.size() < size) waitForInput(size, readTimeoutMs_);
    // The line may have dropped during the wait. Running out of time is no error: with 17 of 18
    // bytes there, the read returns 17 and kOk.
    if (const int result = usable()) return result;
    const auto count = std::min<qsizetype>(size, receiveQueue_.size());
    std::copy_n(receiveQueue_.constData(), count, reinterpret_cast<char*>(data));
    receiveQueue_.remove(0, count);
    *received = static_cast<quint32>(count);
    return device::status::kOk;
}

int SimLink::getStatus(quint32* receiveQueue, quint32* transmitQueue, quint32* events) {
    *receiveQueue = 0;
    *transmitQueue = 0;
    *events = 0;
    if (const int result = usable()) return result;
    collect();
    *receiveQueue = static_cast<quint32>(receiveQueue_.size());
    return device::status::kOk;
}

int SimLink::close() {
    if (!open_) return device::status::kInvalidHandle;
    open_ = false;
    receiveQueue_.clear();
    return device::status::kOk;
}

void SimLink::waitForInput(quint32 count, int timeoutMs) {
    const qint64 deadline = clock_.nowMs() + std::max(timeoutMs, 0);
    for (;;) {
        if (usable() != device::status::kOk) return;
        collect();
        if (receiveQueue_.size() >= count) return;
        const qint64 now = clock_.nowMs();
        if (now >= deadline) return;
        // Sleep until the device has something to send, or to the end of the wait.
        const auto due = device_.nextDueMs();
        // With now 1000, deadline 1300 and a resend due at 1120 it sleeps 120 ms. An overdue
        // resend still gives 1 ms, so the clock moves on and the loop ends.
        const qint64 until = due && *due < deadline ? std::max(*due, now + 1) : deadline;
        clock_.sleepMs(static_cast<int>(until - now));
    }
}

}  // namespace trq::sim
