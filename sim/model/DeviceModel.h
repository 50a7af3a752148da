#pragma once

#include <QByteArray>
#include <QDateTime>
#include <algorithm>
#include <optional>

#include "device/Protocol.h"
#include "sim/model/Faults.h"

namespace trq::sim {

// The TRQ61-7N at byte level: bytes in, bytes out, no I/O of its own; every call says what
// time it is (milliseconds on the caller's monotonic clock).
//
// Before a login it serves only identification and the password frame. Input is taken as
// 16-byte command frames (16 equal bytes); bytes that cannot begin one are dropped, so the
// device finds the next frame after garbage, and an unfinished frame is forgotten after a
// pause on the line. While a write runs, 18-byte block frames come instead; 16 equal command
// bytes there end the write and count as a command (no block address looks like that).
class DeviceModel {
  public:
    // `password` wins over the image's password block until a write brings a new one.
    DeviceModel(QByteArray image, std::optional<QByteArray> password, Faults faults,
                QDateTime clockAtStart, qint64 startMs);

    void receive(QByteArrayView bytes, qint64 nowMs);
    // Lets time pass: a block sent wrong goes out again.
    void advance(qint64 nowMs);
    // What the device has sent since the last call.
    QByteArray takeOutput();
    // When advance() next has something to do, if ever.
    std::optional<qint64> nextDueMs() const { return resendDueMs_; }

    // The line was dropped by the hang-up fault: nothing goes in or out until replug().
    bool hungUp() const { return hungUp_; }
    // The program at the other end has closed the port: the frame it had begun to send and
    // whatever the device still had to send it are dropped, as a bridge with nobody to hand
    // them to drops them.
    void dropHostTraffic();
    // The cable is back: the device waits for identification. A hang-up that happened does
    // not happen again.
    void replug();

    const QByteArray& image() const { return image_; }
    // Grows with every change of the image; save when it grew and no write is running.
    quint64 imageRevision() const { return imageRevision_; }
    bool writing() const { return state_ == State::Writing; }
    // The password the next login must give.
    const QByteArray& password() const { return password_; }
    bool loggedIn() const;

    QDateTime clock(qint64 nowMs) const;
    device::Frame statusFrame(qint64 nowMs) const;
    // From now on the signal level runs from 0 up to 25 and back down once every `periodMs`,
    // through every band of the gauge, as an antenna carried about would; 0 stops it.
    void sweepSignal(qint64 periodMs) { sweepPeriodMs_ = std::max<qint64>(periodMs, 0); }

  private:
    enum class State { LoggedOut, LoggedIn, Reading, Writing };

    void process(qint64 nowMs);
    std::optional<quint8> takeCommandFrame();
    bool takePasswordFrame(qint64 nowMs);
    void command(quint8 code, qint64 nowMs);
    void identify(qint64 nowMs);
    // The frame of the block the read is at, as it should be.
    QByteArray readFrame() const;
    void sendReadBlock(qint64 nowMs);
    void takeWriteBlock();
    void countTransferBlock();
    void logEvent(quint8 code, qint64 nowMs);
    void answer(quint8 code);

    QByteArray image_;
    QByteArray password_;
    Faults faults_;
    QDateTime clockAtStart_;
    qint64 startMs_;
    qint64 sweepPeriodMs_ = 0;

    State state_ = State::LoggedOut;
    bool identified_ = false;  // identification answered since the last login
    QByteArray pending_;       // received bytes not yet taken as a frame
    qint64 lastByteMs_ = 0;
    QByteArray output_;
    int eventSlot_;
    quint64 imageRevision_ = 0;

    int readBlock_ = 0;       // index of the block a read sent last
    int transferBlocks_ = 0;  // blocks sent or received in the running transfer
    std::optional<qint64> resendDueMs_;
    int resendsLeft_ = 0;
    bool hungUp_ = false;
    bool hangupSpent_ = false;
    bool fallenSilent_ = false;  // by the silent-after fault, for good
};

}  // namespace trq::sim
