#pragma once

#include <QByteArray>

#include "device/PortLink.h"

namespace trq::device {
class Clock;
}

namespace trq::sim {

class DeviceModel;

// The driver operations in-process over the simulated device, in the time of `clock`: a wait
// with nothing arriving sleeps on the clock, so with a VirtualClock it costs nothing. Bytes
// cross the link at once. It names itself as a port the search found.
class SimLink final : public device::PortLink {
  public:
    SimLink(DeviceModel& device, device::Clock& clock, QString portPath = QStringLiteral("sim"),
            QString serialNumber = {});

    // The cable is pulled: an open link fails every operation, opening fails.
    void unplug();
    // Plugged in again, also after the device's hang-up fault: opening works again.
    void plugIn();
    // Opening fails while set, though the device is there (a driver that refuses it).
    void setOpenFails(bool fails) { openFails_ = fails; }
    bool isOpen() const { return open_; }
    // Bytes that come in once, after the next write and ahead of the device's answer to it:
    // the rest of a frame the device was still sending when the line was purged.
    void arriveBeforeNextAnswer(QByteArray bytes) { straggler_ = std::move(bytes); }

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

    const QString& portPath() const override { return portPath_; }
    const QString& serialNumber() const override { return serialNumber_; }

  private:
    bool lineUp() const;
    // 0 when operations may go on; the status to fail with otherwise.
    int usable() const;
    // What the device has sent by now.
    void collect();

    DeviceModel& device_;
    device::Clock& clock_;
    QString portPath_;
    QString serialNumber_;
    QByteArray receiveQueue_;
    QByteArray straggler_;
    int readTimeoutMs_;
    bool open_ = false;
    bool unplugged_ = false;
    bool openFails_ = false;
};

}  // namespace trq::sim
