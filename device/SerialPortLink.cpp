#include "device/SerialPortLink.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <optional>

#include "device/PortDiscovery.h"
#include "device/Protocol.h"
#include "translations/English.h"

namespace trq::device {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr quint32 kOpeningBaud = kBaudRate;
// Until setTimeouts: as the connection sets them.
constexpr int kDefaultTimeoutMs = kLinkTimeoutMs;

struct BaudSpeed {
    quint32 baud;
    speed_t speed;
};
constexpr std::array kBaudSpeeds{
    BaudSpeed{1200, B1200},     BaudSpeed{2400, B2400},     BaudSpeed{4800, B4800},
    BaudSpeed{9600, B9600},     BaudSpeed{19200, B19200},   BaudSpeed{38400, B38400},
    BaudSpeed{57600, B57600},   BaudSpeed{115200, B115200}, BaudSpeed{230400, B230400},
    BaudSpeed{460800, B460800}, BaudSpeed{921600, B921600},
};

std::optional<speed_t> speedOf(quint32 baud) {
    const auto it = std::find_if(kBaudSpeeds.begin(), kBaudSpeeds.end(),
                                 [baud](const BaudSpeed& s) { return s.baud == baud; });
    if (it == kBaudSpeeds.end()) return std::nullopt;
    return it->speed;
}

int millisecondsLeft(SteadyClock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    return std::max<int>(0, static_cast<int>(left.count()));
}

// poll() for one event; returns the events seen, or POLLERR when poll itself fails.
short pollFor(int fd, short events, int timeoutMs) {
    pollfd entry{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, timeoutMs);
        if (ready >= 0) return ready == 0 ? 0 : entry.revents;
        if (errno != EINTR) return POLLERR;
    }
}

constexpr short kLineGone = POLLHUP | POLLERR | POLLNVAL;

// Every byte as is: no echo, no line editing, no translation, no flow control, reads that
// return at once. The caller's own time-outs bound every wait.
void makeRaw(termios& mode) {
    cfmakeraw(&mode);
    mode.c_cflag |= CLOCAL | CREAD;
    mode.c_cflag &= ~(CRTSCTS | CSTOPB | PARENB);
    mode.c_iflag &= ~(IXON | IXOFF | IXANY);
    mode.c_cc[VMIN] = 0;
    mode.c_cc[VTIME] = 0;
}

// FTDI bridges hold received bytes until their latency timer runs out (16 ms) unless the
// port asks for low latency. Pseudo-terminals and some drivers refuse: the link works anyway.
void requestLowLatency(int fd) {
    serial_struct serial{};
    if (ioctl(fd, TIOCGSERIAL, &serial) != 0) return;
    serial.flags |= ASYNC_LOW_LATENCY;
    ioctl(fd, TIOCSSERIAL, &serial);
}

}  // namespace

int SerialPortLink::fail(int result) {
    ::close(fd_);
    fd_ = -1;
    return result;
}

int SerialPortLink::openPort(const QByteArray& description) {
    if (!choosePath(description)) return status::kDeviceNotFound;
    const QString& portPath = portPath_;
    fd_ =
        ::open(QFile::encodeName(portPath).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        switch (errno) {
            case EACCES:
            case EPERM:
                openProblem_ = accessProblemText(accessFacts(portPath, true));
                return status::kDeviceNotOpened;
            case EBUSY:
                openProblem_ = translations::trEnglish("Ports", "%1 is in use by another program.")
                                   .arg(portPath);
                return status::kDeviceNotOpened;
            default:
                openProblem_ = translations::trEnglish("Ports", "Cannot open %1: %2.")
                                   .arg(portPath, QString::fromLocal8Bit(strerror(errno)));
                return status::kDeviceNotFound;
        }
    }
    termios mode{};
    if (tcgetattr(fd_, &mode) != 0) {
        openProblem_ = translations::trEnglish("Ports", "%1 is not a serial port.").arg(portPath);
        return fail(status::kDeviceNotOpened);
    }
    // TIOCEXCL keeps other programs off the open port; the lock also keeps off a second copy
    // of this program running as root, which TIOCEXCL lets through.
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0 || ioctl(fd_, TIOCEXCL) != 0) {
        openProblem_ =
            translations::trEnglish("Ports", "%1 is in use by another program.").arg(portPath);
        return fail(status::kDeviceNotOpened);
    }
    makeRaw(mode);
    mode.c_cflag = (mode.c_cflag & ~CSIZE) | CS8;
    cfsetispeed(&mode, *speedOf(kOpeningBaud));
    cfsetospeed(&mode, *speedOf(kOpeningBaud));
    if (tcsetattr(fd_, TCSANOW, &mode) != 0) {
        openProblem_ = translations::trEnglish("Ports", "Cannot set up %1 as a serial line: %2.")
                           .arg(portPath, QString::fromLocal8Bit(strerror(errno)));
        ioctl(fd_, TIOCNXCL);
        return fail(status::kDeviceNotOpened);
    }
    baud_ = kOpeningBaud;
    readTimeoutMs_ = kDefaultTimeoutMs;
    writeTimeoutMs_ = kDefaultTimeoutMs;
    requestLowLatency(fd_);
    return status::kOk;
}

int SerialPortLink::setBaudRate(quint32 baud) {
    if (fd_ < 0) return status::kInvalidHandle;
    const auto speed = speedOf(baud);
    if (!speed) return status::kInvalidParameter;
    termios mode{};
    if (tcgetattr(fd_, &mode) != 0) return status::kIoError;
    cfsetispeed(&mode, *speed);
    cfsetospeed(&mode, *speed);
    if (tcsetattr(fd_, TCSANOW, &mode) != 0) return status::kIoError;
    baud_ = baud;
    return status::kOk;
}

int SerialPortLink::setDataCharacteristics(quint8 wordLength, quint8 stopBits, quint8 parity) {
    using namespace characteristics;
    if (fd_ < 0) return status::kInvalidHandle;
    if (!valid(wordLength, stopBits, parity)) return status::kInvalidParameter;
    termios mode{};
    if (tcgetattr(fd_, &mode) != 0) return status::kIoError;
    mode.c_cflag = (mode.c_cflag & ~CSIZE) | (wordLength == 8 ? CS8 : CS7);
    mode.c_cflag = stopBits == kTwoStopBits ? mode.c_cflag | CSTOPB : mode.c_cflag & ~CSTOPB;
    mode.c_cflag &= ~(PARENB | PARODD);
    if (parity == kOddParity) mode.c_cflag |= PARENB | PARODD;
    if (parity == kEvenParity) mode.c_cflag |= PARENB;
    return tcsetattr(fd_, TCSANOW, &mode) == 0 ? status::kOk : status::kIoError;
}

int SerialPortLink::setTimeouts(quint32 readMs, quint32 writeMs) {
    if (fd_ < 0) return status::kInvalidHandle;
    readTimeoutMs_ = static_cast<int>(std::min<quint32>(readMs, INT_MAX));
    writeTimeoutMs_ = static_cast<int>(std::min<quint32>(writeMs, INT_MAX));
    return status::kOk;
}

int SerialPortLink::purge(quint32 mask) {
    if (fd_ < 0) return status::kInvalidHandle;
    const bool receive = mask & purge::kReceive;
    const bool transmit = mask & purge::kTransmit;
    if (!receive && !transmit) return status::kOk;
    const int queue = receive && transmit ? TCIOFLUSH : receive ? TCIFLUSH : TCOFLUSH;
    return tcflush(fd_, queue) == 0 ? checkLine() : status::kIoError;
}

int SerialPortLink::write(const quint8* data, quint32 size, quint32* written) {
    *written = 0;
    if (fd_ < 0) return status::kInvalidHandle;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(writeTimeoutMs_);
    while (*written < size) {
        const ssize_t sent = ::write(fd_, data + *written, size - *written);
        if (sent > 0) {
            *written += static_cast<quint32>(sent);
            continue;
        }
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && errno != EAGAIN) return status::kIoError;
        // A bridge that takes nothing within the time-out is as good as gone: the frame did
        // not leave, so the caller must not take the write for done.
        const int left = millisecondsLeft(deadline);
        if (left == 0 || (pollFor(fd_, POLLOUT, left) & kLineGone)) return status::kIoError;
    }
    return status::kOk;
}

int SerialPortLink::read(quint8* data, quint32 size, quint32* received) {
    *received = 0;
    if (fd_ < 0) return status::kInvalidHandle;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(readTimeoutMs_);
    while (*received < size) {
        const ssize_t got = ::read(fd_, data + *received, size - *received);
        if (got > 0) {
            *received += static_cast<quint32>(got);
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno != EAGAIN) return status::kIoError;
        // Nothing more waiting: the time-out decides, as the driver's read time-out does.
        const int left = millisecondsLeft(deadline);
        if (left == 0) break;
        const short events = pollFor(fd_, POLLIN, left);
        if (events & kLineGone) return status::kIoError;
        if (events == 0) break;
    }
    return status::kOk;
}

int SerialPortLink::getStatus(quint32* receiveQueue, quint32* transmitQueue, quint32* events) {
    *receiveQueue = 0;
    *transmitQueue = 0;
    *events = 0;
    if (fd_ < 0) return status::kInvalidHandle;
    int waiting = 0;
    if (ioctl(fd_, FIONREAD, &waiting) != 0) return status::kIoError;
    int queued = 0;
    if (ioctl(fd_, TIOCOUTQ, &queued) != 0) queued = 0;
    *receiveQueue = static_cast<quint32>(std::max(waiting, 0));
    *transmitQueue = static_cast<quint32>(std::max(queued, 0));
    return checkLine();
}

int SerialPortLink::checkLine() const {
    return pollFor(fd_, POLLIN, 0) & kLineGone ? status::kIoError : status::kOk;
}

int SerialPortLink::close() {
    if (fd_ < 0) return status::kInvalidHandle;
    // The exclusive flag belongs to the terminal, not to this descriptor: clear it, or the
    // next open of a pseudo-terminal that another program keeps open is refused.
    ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
    return status::kOk;
}

void SerialPortLink::waitForInput(quint32 count, int timeoutMs) {
    if (fd_ < 0) return;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        int waiting = 0;
        if (ioctl(fd_, FIONREAD, &waiting) != 0) return;
        if (static_cast<quint32>(std::max(waiting, 0)) >= count) return;
        const int left = millisecondsLeft(deadline);
        if (left == 0) return;
        if (waiting == 0) {
            // Sleeps until the first byte comes, or the line goes. A frame mostly comes whole:
            // the caller's look at the queue tells, one call less before its answer.
            pollFor(fd_, POLLIN, left);
            return;
        }
        sleepWhileArriving(count - static_cast<quint32>(waiting), left);
        if (checkLine() != status::kOk) return;
    }
}

// The one backend of this platform: the build compiles one of them.
std::unique_ptr<PortLink> makePortLink(const PortSource& ports, PortRequest request) {
    return std::make_unique<SerialPortLink>(ports, std::move(request));
}

}  // namespace trq::device
