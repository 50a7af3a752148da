#pragma once

#include <QByteArray>
#include <vector>

#include "device/Protocol.h"
#include "transfer/BlockFrame.h"

namespace trq::device {
class Clock;
class UsbSerial;
}  // namespace trq::device

namespace trq::sim::testing {

// The program's side of the protocol, plainly and with every wait bounded, to drive a device
// through any link: the simulated one in-process or a real port.
class ProtocolClient {
  public:
    // No answer of the device takes longer, on any link the tests use.
    static constexpr int kAnswerWaitMs = 2000;
    static constexpr int kWriteBlockAttempts = 5;

    ProtocolClient(device::UsbSerial& link, device::Clock& clock);

    // Sends `frame`, waits for `expected` bytes and reads all that wait. Empty when nothing
    // came; `status` is the first failing driver status, if any.
    QByteArray exchange(QByteArrayView frame, quint32 expected, int* status = nullptr);

    QByteArray identify() {
        return exchange(command(device::code::kIdentify), device::kFrameLength);
    }
    // The answer code of a login (ACK, NAK), or 0 for none.
    quint8 logIn(const QByteArray& password);
    QByteArray pollStatus() {
        return exchange(command(device::code::kStatusPoll), device::kFrameLength);
    }

    struct ReadResult {
        int status = 0;                  // non-zero: the link failed
        std::vector<QByteArray> blocks;  // the good frames, in order
        int badFrames = 0;               // frames dropped for their length
    };
    // As the program reads: 18 bytes or more wait, all are read, a frame of another length is
    // dropped without an acknowledgement; ends after the block 8192 or a wait in vain.
    ReadResult readAll();

    struct WriteResult {
        int status = 0;
        quint8 answer = 0;  // to the write command
        int confirmed = 0;  // blocks echoed right
        int resends = 0;
    };
    WriteResult writeAll(const std::vector<transfer::BlockFrame>& frames);

    static QByteArray command(quint8 code) {
        return QByteArray(device::kFrameLength, static_cast<char>(code));
    }

  private:
    device::UsbSerial& link_;
    device::Clock& clock_;
};

// The image as a read returns it, frame by frame.
std::vector<QByteArray> framesOfImage(const QByteArray& image);

}  // namespace trq::sim::testing
