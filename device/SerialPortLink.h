#pragma once

#include <QString>

#include "device/PortLink.h"

namespace trq::device {

// The bridge as a serial port of the system, driven through termios on its device node with an
// exclusive hold. The node is the one `request` names, else the port whose USB description is
// the one passed to openEx (see choosePort).
class SerialPortLink final : public PortLink {
  public:
    explicit SerialPortLink(const PortSource& ports, PortRequest request = {});
    ~SerialPortLink() override;
    SerialPortLink(const SerialPortLink&) = delete;
    SerialPortLink& operator=(const SerialPortLink&) = delete;

    int openEx(const QByteArray& description) override;
    int setBaudRate(quint32 baud) override;
    int setDataCharacteristics(quint8 wordLength, quint8 stopBits, quint8 parity) override;
    int setTimeouts(quint32 readMs, quint32 writeMs) override;
    int purge(quint32 mask) override;
    int write(const quint8* data, quint32 size, quint32* written) override;
    int read(quint8* data, quint32 size, quint32* received) override;
    int getStatus(quint32* receiveQueue, quint32* transmitQueue, quint32* events) override;
    int close() override;
    void waitForInput(quint32 count, int timeoutMs) override;

    const QString& openProblem() const override { return openProblem_; }
    bool openRefused() const override { return openRefused_; }
    const QString& portPath() const override { return portPath_; }
    const QString& serialNumber() const override { return serialNumber_; }
    const std::vector<PortInfo>& severalFound() const override { return severalFound_; }

  private:
    // Closes the port and chooses the next one: false, with the words why, when there is none.
    bool choosePath(const QByteArray& description);
    // The platform's open of the chosen port.
    int openPort(const QByteArray& description);
    int fail(int result);
    // 0 when the port is still there; a hang-up or an unplugged bridge gives kIoError.
    int checkLine() const;
    // Sleeps for the wire time of `missingBytes` of a frame that has begun to arrive, at most
    // `leftMs`: a look at the queue would return at once while the frame is coming.
    void sleepWhileArriving(quint32 missingBytes, int leftMs) const;

    const PortSource& ports_;
    PortRequest request_;
    std::vector<PortInfo> severalFound_;
    QString portPath_;
    QString serialNumber_;
    QString openProblem_;
    bool openRefused_ = false;
    int fd_ = -1;
    quint32 baud_ = 0;
    int readTimeoutMs_;
    int writeTimeoutMs_;
    // Windows: bytes taken from the port by a wait, before any still in its queue.
    QByteArray heldInput_;
};

}  // namespace trq::device
