#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace trq::device {

// Results of the driver operations, as the D2XX library numbers them: 0 is success.
namespace status {
inline constexpr int kOk = 0;
inline constexpr int kInvalidHandle = 1;
inline constexpr int kDeviceNotFound = 2;
inline constexpr int kDeviceNotOpened = 3;
inline constexpr int kIoError = 4;
inline constexpr int kInsufficientResources = 5;
inline constexpr int kInvalidParameter = 6;
}  // namespace status

namespace purge {
inline constexpr quint32 kReceive = 1;
inline constexpr quint32 kTransmit = 2;
inline constexpr quint32 kBoth = kReceive | kTransmit;
}  // namespace purge

// The data characteristics as the driver numbers them: stop bits 0 = one, 2 = two; parity 0
// none, 1 odd, 2 even; 7 or 8 data bits.
namespace characteristics {
inline constexpr quint8 kOneStopBit = 0;
inline constexpr quint8 kTwoStopBits = 2;
inline constexpr quint8 kNoParity = 0;
inline constexpr quint8 kOddParity = 1;
inline constexpr quint8 kEvenParity = 2;

inline bool valid(quint8 wordLength, quint8 stopBits, quint8 parity) {
    return (wordLength == 7 || wordLength == 8) &&
           (stopBits == kOneStopBit || stopBits == kTwoStopBits) && parity <= kEvenParity;
}
}  // namespace characteristics

// The nine operations of the USB-serial bridge on its one handle. An object is one handle:
// openEx opens it, close closes it, and it can be opened again.
class UsbSerial {
  public:
    virtual ~UsbSerial() = default;

    virtual int openEx(const QByteArray& description) = 0;
    virtual int setBaudRate(quint32 baud) = 0;
    virtual int setDataCharacteristics(quint8 wordLength, quint8 stopBits, quint8 parity) = 0;
    virtual int setTimeouts(quint32 readMs, quint32 writeMs) = 0;
    virtual int purge(quint32 mask) = 0;
    virtual int write(const quint8* data, quint32 size, quint32* written) = 0;
    // Never asked for more than getStatus has just reported waiting.
    virtual int read(quint8* data, quint32 size, quint32* received) = 0;
    virtual int getStatus(quint32* receiveQueue, quint32* transmitQueue, quint32* events) = 0;
    virtual int close() = 0;

    // Not a driver operation: blocks until at least `count` bytes wait in the receive queue or
    // the time is up, so that a wait for a frame sleeps instead of spinning on getStatus (and
    // does not spin either while the frame is still arriving byte by byte). Returns at once if
    // enough bytes wait; the caller checks getStatus afterwards.
    virtual void waitForInput(quint32 count, int timeoutMs) = 0;
};

}  // namespace trq::device
