#pragma once

#include <QByteArray>
#include <QIODevice>

#include "device/UsbSerial.h"

namespace trq::device {
class Clock;
}  // namespace trq::device

namespace trq::connection {

// Passes every operation on to the real link and writes a timestamped hex line for each byte
// sent ("> ") or received ("< ") and for opening, purging and closing, for support. The access
// password stays out of it: the login's password frame, the password block of a write and
// whatever answers it are traced by their length only; in what is received, the 16 bytes after
// every "0c f0" (the password block's address) show as "**", however the frames came.
//
// The lines reach `out` once the bytes they follow have gone out, before a wait for the device
// and at the end, never between a frame received and the answer to it: there the device is
// waiting for us.
class TraceLink final : public device::UsbSerial {
  public:
    TraceLink(device::UsbSerial& link, device::Clock& clock, QIODevice& out);
    ~TraceLink() override;
    TraceLink(const TraceLink&) = delete;
    TraceLink& operator=(const TraceLink&) = delete;

    // Writes the lines not written yet.
    void flush();

    // The next write carries the password: its length is traced, its bytes are not.
    void hideNextWrite() { hideNextWrite_ = true; }

    int openEx(const QByteArray& description) override;
    int setBaudRate(quint32 baud) override { return link_.setBaudRate(baud); }
    int setDataCharacteristics(quint8 wordLength, quint8 stopBits, quint8 parity) override {
        return link_.setDataCharacteristics(wordLength, stopBits, parity);
    }
    int setTimeouts(quint32 readMs, quint32 writeMs) override {
        return link_.setTimeouts(readMs, writeMs);
    }
    int purge(quint32 mask) override;
    int write(const quint8* data, quint32 size, quint32* written) override;
    int read(quint8* data, quint32 size, quint32* received) override;
    int getStatus(quint32* receiveQueue, quint32* transmitQueue, quint32* events) override {
        return link_.getStatus(receiveQueue, transmitQueue, events);
    }
    int close() override;
    void waitForInput(quint32 count, int timeoutMs) override {
        flush();
        link_.waitForInput(count, timeoutMs);
    }

  private:
    void line(const QByteArray& what, int result, const QByteArray& hex = {});

    device::UsbSerial& link_;
    device::Clock& clock_;
    QIODevice& out_;
    qint64 startMs_;
    QByteArray unwritten_;
    bool hideNextWrite_ = false;
    bool hideEcho_ = false;
    bool afterAddressHigh_ = false;
    int passwordBytesLeft_ = 0;
};

}  // namespace trq::connection
