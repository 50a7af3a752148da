// What the link does alike on every platform: the choice of the port and its words.
#include <algorithm>
#include <chrono>
#include <thread>

#include "device/Protocol.h"
#include "device/SerialPortLink.h"

namespace trq::device {

namespace {

// 8N1: a start bit, eight data bits and a stop bit.
constexpr int kBitsPerByte = 10;
// A frame that has begun to arrive is waited for in steps of its remaining wire time, but
// never in steps shorter than this (a sleep of Windows lasts at least that).
constexpr auto kShortestArrivalWait = std::chrono::milliseconds(1);

}  // namespace

SerialPortLink::SerialPortLink(const PortSource& ports, PortRequest request)
    : ports_(ports),
      request_(std::move(request)),
      // Until setTimeouts: as the connection sets them.
      readTimeoutMs_(kLinkTimeoutMs),
      writeTimeoutMs_(kLinkTimeoutMs) {}

SerialPortLink::~SerialPortLink() { close(); }

int SerialPortLink::openEx(const QByteArray& description) {
    const int result = openPort(description);
    openRefused_ = result == status::kDeviceNotOpened;
    return result;
}

bool SerialPortLink::choosePath(const QByteArray& description) {
    close();
    openProblem_.clear();
    PortChoice choice = choosePort(request_.explicitPath, request_.filter, request_.environmentPath,
                                   ports_, QString::fromLatin1(description));
    severalFound_ = std::move(choice.several);
    portPath_ = choice.path.value_or(QString());
    serialNumber_ = choice.serialNumber;
    if (!severalFound_.empty() || !choice.path) {
        openProblem_ =
            noPortText(request_.filter, severalFound_.size(), QString::fromLatin1(description));
        return false;
    }
    return true;
}

void SerialPortLink::sleepWhileArriving(quint32 missingBytes, int leftMs) const {
    const auto missing = std::chrono::microseconds(1'000'000LL * kBitsPerByte * missingBytes /
                                                   std::max<quint32>(baud_, 1));
    const auto step = std::max<std::chrono::microseconds>(missing, kShortestArrivalWait);
    std::this_thread::sleep_for(
        std::min<std::chrono::microseconds>(step, std::chrono::milliseconds(leftMs)));
}

}  // namespace trq::device
