// What the link does alike on every platform: the choice of the port and its words.
#include "device/Protocol.h"
#include "device/SerialPortLink.h"

namespace trq::device {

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

}  // namespace trq::device
