#pragma once

#include "device/Protocol.h"
#include "transfer/DeviceTexts.h"
#include "transfer/Transfers.h"

namespace trq::transfer {
class EngineUi;
}  // namespace trq::transfer

namespace trq::connection {

// One step of the connection every 2 s, as the window's timer ticks: the device is polled, and
// a device not found tried again, this often.
inline constexpr int kTickMs = 2000;

// The connection state machine: one step per tick of the connection timer.
class Connection {
  public:
    // What the last tick did, for callers that need more than the indicators (trq61ctl).
    enum class Step {
        Idle,              // nothing to do in this state
        OpenFailed,        // no device to open; the next tick tries again
        Opened,            // link open, identification next
        NoIdentification,  // fewer than 8 bytes answered; asked again next tick
        OtherModel,        // twice answered with another model name; asked again next tick
        LoggedIn,
        PasswordRefused,  // back to identification
        StatusShown,
        Transferred,  // a transfer ran; see lastTransfer()
        LinkFailed,   // ConnFail ran
        // The password dialog was closed without OK: the link is closed and stays so until
        // the device is plugged in again or connectAgain() is called.
        LoginGivenUp,
    };

    Connection(device::UsbSerial& link, device::Clock& clock, transfer::StateFlags& flags,
               settings::Settings& settings, transfer::EventLogSink& eventLog,
               transfer::EngineUi& ui);

    void TimerUSBcommTimer();
    void ConnFail();

    // The user asks to connect after giving up a login: the next tick opens the device.
    void connectAgain() { loginGivenUp_ = false; }
    bool loginGivenUp() const { return loginGivenUp_; }

    void setBlockObserver(std::function<void(const transfer::BlockFrame&)> observer) {
        transferContext_.blockReceived = std::move(observer);
    }
    // Writes from now on send back these bytes of the device beyond its settings; nullptr:
    // none, a write sends the whole configuration. The bytes must outlive the writes.
    void setKeptBytes(const transfer::KeptBytes* kept) { transferContext_.keptBytes = kept; }

    Step lastStep() const { return lastStep_; }
    transfer::TransferOutcome lastTransfer() const { return lastTransfer_; }
    // The identification answer of the last tick in state 1 (8 bytes or fewer).
    const QByteArray& lastIdentification() const { return lastIdentification_; }

  private:
    enum class Identification { ModelName, OtherName, None, LinkFailed };

    Step openLink();
    Step identify(device::Frame& frame);
    Identification requestIdentification(device::Frame& frame);
    // Until no byte has come for a while, or the bounded wait is over.
    void letLineGoQuiet();
    Step logIn(device::Frame& frame);
    Step pollStatus(device::Frame& frame);
    Step runTransfer();

    device::UsbSerial& link_;
    device::Clock& clock_;
    transfer::StateFlags& flags_;
    transfer::EngineUi& ui_;
    transfer::DeviceTexts deviceTexts_;
    transfer::TransferContext transferContext_;
    Step lastStep_ = Step::Idle;
    transfer::TransferOutcome lastTransfer_ = transfer::TransferOutcome::Completed;
    QByteArray lastIdentification_;
    bool loginGivenUp_ = false;
};

}  // namespace trq::connection
