#pragma once

#include <array>
#include <functional>

#include "device/UsbSerial.h"
#include "transfer/MemoryMap.h"

namespace trq::cli {

// The link as a write to the device sees it: counts the blocks whose echo the device gave
// back right, and fails every operation once told to stop, so that the engine ends the
// transfer as it ends one whose link was lost.
class WriteGuardLink final : public device::UsbSerial {
  public:
    explicit WriteGuardLink(device::UsbSerial& link) : link_(link) {}

    // Asked before every operation that talks to the device; once it says yes, they all fail.
    void setStopRequest(std::function<bool()> stopRequested) {
        stopRequested_ = std::move(stopRequested);
    }

    int confirmedBlocks() const { return confirmedBlocks_; }
    // A block went out: from here on the device may hold part of the new settings.
    bool blockSent() const { return blockSent_; }
    bool stopped() const { return stopped_; }

    int openEx(const QByteArray& description) override { return link_.openEx(description); }
    int setBaudRate(quint32 baud) override { return link_.setBaudRate(baud); }
    int setDataCharacteristics(quint8 wordLength, quint8 stopBits, quint8 parity) override {
        return link_.setDataCharacteristics(wordLength, stopBits, parity);
    }
    int setTimeouts(quint32 readMs, quint32 writeMs) override {
        return link_.setTimeouts(readMs, writeMs);
    }
    int purge(quint32 mask) override { return link_.purge(mask); }
    int write(const quint8* data, quint32 size, quint32* written) override;
    int read(quint8* data, quint32 size, quint32* received) override;
    int getStatus(quint32* receiveQueue, quint32* transmitQueue, quint32* events) override;
    int close() override { return link_.close(); }
    void waitForInput(quint32 count, int timeoutMs) override;

  private:
    bool stopNow();

    device::UsbSerial& link_;
    std::function<bool()> stopRequested_;
    std::array<quint8, transfer::kBlockSize> expectedEcho_{};
    bool echoPending_ = false;
    bool blockSent_ = false;
    bool stopped_ = false;
    int confirmedBlocks_ = 0;
};

}  // namespace trq::cli
