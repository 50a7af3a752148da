// The bridge as a COM port of Windows, driven by the synchronous comm calls. Overlapped I/O
// would serve a real Windows too, but Wine never completes an overlapped read on the
// pseudo-terminal its tests map to COM1; the synchronous calls work on both.
#include <io.h>
#include <windows.h>

#include <QFileInfo>
#include <algorithm>
#include <chrono>

#include "device/PortDiscovery.h"
#include "device/Protocol.h"
#include "device/SerialPortLink.h"
#include "translations/English.h"

namespace trq::device {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr quint32 kOpeningBaud = kBaudRate;
// Until setTimeouts: as the connection sets them.
constexpr int kDefaultTimeoutMs = kLinkTimeoutMs;

HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// "COM3" as the user writes it, "\\.\COM3" as CreateFileW needs it for ports past COM9; a
// path that names a device already stays as it is.
std::wstring devicePathOf(const QString& port) {
    QString path = port;
    if (!path.startsWith(QLatin1String("\\\\"))) path.prepend(QLatin1String("\\\\.\\"));
    return path.toStdWString();
}

QString systemText(DWORD error) {
    QString text = qt_error_string(static_cast<int>(error));
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}

int millisecondsLeft(SteadyClock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
    return std::max<int>(0, static_cast<int>(left.count()));
}

// Total time-outs only: a read waits for all it asks or its time, a write for its time.
bool applyTimeouts(HANDLE port, quint32 readMs, quint32 writeMs) {
    COMMTIMEOUTS timeouts{};
    timeouts.ReadTotalTimeoutConstant = std::max<quint32>(readMs, 1);
    timeouts.WriteTotalTimeoutConstant = std::max<quint32>(writeMs, 1);
    return SetCommTimeouts(port, &timeouts);
}

// A read that returns as soon as any byte is in, with what is in, or empty after `readMs`.
bool applyFirstByteTimeouts(HANDLE port, quint32 readMs, quint32 writeMs) {
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = MAXDWORD;
    timeouts.ReadTotalTimeoutConstant = std::max<quint32>(readMs, 1);
    timeouts.WriteTotalTimeoutConstant = std::max<quint32>(writeMs, 1);
    return SetCommTimeouts(port, &timeouts);
}

// Up to `count` bytes appended to `held`, returning at the first byte or after `timeoutMs`; the
// port's time-outs are left of the first-byte kind.
void readAhead(HANDLE port, QByteArray& held, quint32 count, int timeoutMs, int writeTimeoutMs) {
    if (!applyFirstByteTimeouts(port, static_cast<quint32>(timeoutMs),
                                static_cast<quint32>(writeTimeoutMs)))
        return;
    const auto before = held.size();
    held.resize(before + static_cast<qsizetype>(count));
    DWORD got = 0;
    if (!ReadFile(port, held.data() + before, count, &got, nullptr)) got = 0;
    held.resize(before + static_cast<qsizetype>(got));
}

}  // namespace

int SerialPortLink::fail(int result) {
    heldInput_.clear();
    _close(fd_);
    fd_ = -1;
    return result;
}

int SerialPortLink::openPort(const QByteArray& description) {
    if (!choosePath(description)) return status::kDeviceNotFound;
    const HANDLE port = CreateFileW(devicePathOf(portPath_).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (port == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        switch (error) {
            case ERROR_ACCESS_DENIED:
            case ERROR_SHARING_VIOLATION:
                openProblem_ = translations::trEnglish("Ports", "%1 is in use by another program.")
                                   .arg(portPath_);
                return status::kDeviceNotOpened;
            default:
                openProblem_ = translations::trEnglish("Ports", "Cannot open %1: %2.")
                                   .arg(portPath_, systemText(error));
                return status::kDeviceNotFound;
        }
    }
    fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(port), 0);
    if (fd_ < 0) {
        CloseHandle(port);
        openProblem_ = translations::trEnglish("Ports", "Cannot open %1: %2.")
                           .arg(portPath_, systemText(ERROR_TOO_MANY_OPEN_FILES));
        return status::kDeviceNotOpened;
    }
    DCB line{};
    line.DCBlength = sizeof line;
    if (!GetCommState(port, &line)) {
        openProblem_ = translations::trEnglish("Ports", "%1 is not a serial port.").arg(portPath_);
        return fail(status::kDeviceNotOpened);
    }
    // Every byte as is: binary, 8N1, no flow control of either kind, no error replacement.
    line.BaudRate = kOpeningBaud;
    line.fBinary = TRUE;
    line.ByteSize = 8;
    line.Parity = NOPARITY;
    line.StopBits = ONESTOPBIT;
    line.fParity = FALSE;
    line.fOutxCtsFlow = FALSE;
    line.fOutxDsrFlow = FALSE;
    line.fDtrControl = DTR_CONTROL_ENABLE;
    line.fDsrSensitivity = FALSE;
    line.fOutX = FALSE;
    line.fInX = FALSE;
    line.fErrorChar = FALSE;
    line.fNull = FALSE;
    line.fRtsControl = RTS_CONTROL_ENABLE;
    line.fAbortOnError = FALSE;
    if (!SetCommState(port, &line) || !applyTimeouts(port, kDefaultTimeoutMs, kDefaultTimeoutMs)) {
        openProblem_ = translations::trEnglish("Ports", "Cannot set up %1 as a serial line: %2.")
                           .arg(portPath_, systemText(GetLastError()));
        return fail(status::kDeviceNotOpened);
    }
    baud_ = kOpeningBaud;
    readTimeoutMs_ = kDefaultTimeoutMs;
    writeTimeoutMs_ = kDefaultTimeoutMs;
    return status::kOk;
}

int SerialPortLink::setBaudRate(quint32 baud) {
    if (fd_ < 0) return status::kInvalidHandle;
    if (baud == 0) return status::kInvalidParameter;
    DCB line{};
    line.DCBlength = sizeof line;
    if (!GetCommState(handleOf(fd_), &line)) return status::kIoError;
    line.BaudRate = baud;
    if (!SetCommState(handleOf(fd_), &line)) return status::kInvalidParameter;
    baud_ = baud;
    return status::kOk;
}

int SerialPortLink::setDataCharacteristics(quint8 wordLength, quint8 stopBits, quint8 parity) {
    // The DCB numbers parity as the driver does.
    using namespace characteristics;
    if (fd_ < 0) return status::kInvalidHandle;
    if (!valid(wordLength, stopBits, parity)) return status::kInvalidParameter;
    DCB line{};
    line.DCBlength = sizeof line;
    if (!GetCommState(handleOf(fd_), &line)) return status::kIoError;
    line.ByteSize = wordLength;
    line.StopBits = stopBits == kTwoStopBits ? TWOSTOPBITS : ONESTOPBIT;
    line.Parity = parity;
    line.fParity = parity != NOPARITY;
    return SetCommState(handleOf(fd_), &line) ? status::kOk : status::kIoError;
}

int SerialPortLink::setTimeouts(quint32 readMs, quint32 writeMs) {
    if (fd_ < 0) return status::kInvalidHandle;
    if (!applyTimeouts(handleOf(fd_), readMs, writeMs)) return status::kIoError;
    readTimeoutMs_ = static_cast<int>(std::min<quint32>(readMs, INT_MAX));
    writeTimeoutMs_ = static_cast<int>(std::min<quint32>(writeMs, INT_MAX));
    return status::kOk;
}

int SerialPortLink::purge(quint32 mask) {
    if (fd_ < 0) return status::kInvalidHandle;
    DWORD flags = 0;
    if (mask & purge::kReceive) {
        flags |= PURGE_RXCLEAR | PURGE_RXABORT;
        heldInput_.clear();
    }
    if (mask & purge::kTransmit) flags |= PURGE_TXCLEAR | PURGE_TXABORT;
    if (flags == 0) return status::kOk;
    return PurgeComm(handleOf(fd_), flags) ? checkLine() : status::kIoError;
}

int SerialPortLink::write(const quint8* data, quint32 size, quint32* written) {
    *written = 0;
    if (fd_ < 0) return status::kInvalidHandle;
    DWORD sent = 0;
    const BOOL done = WriteFile(handleOf(fd_), data, size, &sent, nullptr);
    *written = sent;
    // A bridge that takes nothing within the time-out is as good as gone: the frame did not
    // leave, so the caller must not take the write for done.
    return done && sent == size ? status::kOk : status::kIoError;
}

int SerialPortLink::read(quint8* data, quint32 size, quint32* received) {
    *received = 0;
    if (fd_ < 0) return status::kInvalidHandle;
    // The bytes a wait took ahead come first: they arrived before any still in the queue.
    const auto held = std::min<quint32>(size, static_cast<quint32>(heldInput_.size()));
    std::copy_n(heldInput_.constData(), held, data);
    heldInput_.remove(0, static_cast<qsizetype>(held));
    DWORD got = 0;
    const BOOL done =
        size == held || ReadFile(handleOf(fd_), data + held, size - held, &got, nullptr);
    *received = held + got;
    // Fewer bytes than asked is the time-out, as the driver's read reports it.
    return done ? status::kOk : status::kIoError;
}

int SerialPortLink::getStatus(quint32* receiveQueue, quint32* transmitQueue, quint32* events) {
    *receiveQueue = 0;
    *transmitQueue = 0;
    *events = 0;
    if (fd_ < 0) return status::kInvalidHandle;
    DWORD errors = 0;
    COMSTAT queues{};
    if (!ClearCommError(handleOf(fd_), &errors, &queues)) return status::kIoError;
    *receiveQueue = queues.cbInQue + static_cast<quint32>(heldInput_.size());
    *transmitQueue = queues.cbOutQue;
    return status::kOk;
}

int SerialPortLink::checkLine() const {
    DWORD errors = 0;
    COMSTAT queues{};
    return ClearCommError(handleOf(fd_), &errors, &queues) ? status::kOk : status::kIoError;
}

int SerialPortLink::close() {
    if (fd_ < 0) return status::kInvalidHandle;
    heldInput_.clear();
    _close(fd_);
    fd_ = -1;
    return status::kOk;
}

void SerialPortLink::waitForInput(quint32 count, int timeoutMs) {
    if (fd_ < 0) return;
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        DWORD errors = 0;
        COMSTAT queues{};
        if (!ClearCommError(handleOf(fd_), &errors, &queues)) return;
        const auto waiting = queues.cbInQue + static_cast<quint32>(heldInput_.size());
        if (waiting >= count) return;
        const int left = millisecondsLeft(deadline);
        if (left == 0) return;
        if (waiting == 0) {
            // Wine's comm events need modem lines that a pseudo-terminal lacks, so no event
            // wakes at the first byte; a read of the first-byte kind does, on Windows and Wine
            // alike. What it takes is held for the next read and counted as received.
            readAhead(handleOf(fd_), heldInput_, count, left, writeTimeoutMs_);
            applyTimeouts(handleOf(fd_), static_cast<quint32>(readTimeoutMs_),
                          static_cast<quint32>(writeTimeoutMs_));
            return;
        }
        // A read ahead would return at once while a frame is arriving.
        sleepWhileArriving(count - waiting, left);
    }
}

std::unique_ptr<PortLink> makePortLink(const PortSource& ports, PortRequest request) {
    return std::make_unique<SerialPortLink>(ports, std::move(request));
}

}  // namespace trq::device
