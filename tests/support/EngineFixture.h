#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>

#include "connection/Connection.h"
#include "connection/Session.h"
#include "device/Clock.h"
#include "device/Protocol.h"
#include "settings/SettingsStore.h"
#include "sim/model/DeviceModel.h"
#include "sim/model/MemoryImage.h"
#include "sim/model/SimLink.h"
#include "transfer/EngineUi.h"
#include "transfer/EventLog.h"
#include "transfer/StateFlags.h"

// Readable failure messages for the recorded calls.
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{' << list.join(u' ').toStdString() << '}';
}

namespace trq::engine_test {

inline constexpr char kDevicePassword[] = "4321";

// Records what the engine shows, in order, and answers the password dialog as a user would.
class RecordingUi final : public transfer::EngineUi {
  public:
    explicit RecordingUi(device::UsbSerial& link) : link_(link) {}

    // nullopt: the dialog is closed without OK, so nothing is sent.
    std::optional<QString> typedPassword = QString::fromLatin1(kDevicePassword);
    // The password dialog is closed without OK.
    bool givesUpLogin = false;
    QStringList calls;
    std::vector<device::Frame> statusFrames;
    int progressMaximum = -1;
    std::vector<int> progress;
    // Called where the engine lets the user interface handle what is pending.
    std::function<void()> onProcessEvents;

    void stopTimer() override { calls << "stopTimer"; }
    void startTimer() override { calls << "startTimer"; }
    void showLinkOpened() override { calls << "linkOpened"; }
    void showLoggingIn() override { calls << "loggingIn"; }
    bool runPasswordDialog() override {
        calls << "passwordDialog";
        if (givesUpLogin) return false;
        if (typedPassword) connection::sendPassword(link_, *typedPassword);
        return true;
    }
    void showPasswordRefused() override { calls << "passwordRefused"; }
    void showConnected() override { calls << "connected"; }
    void showDiagnostics(std::span<const quint8, device::kFrameLength> frame) override {
        calls << "diagnostics";
        device::Frame copy;
        std::copy(frame.begin(), frame.end(), copy.begin());
        statusFrames.push_back(copy);
    }
    void showDisconnected() override { calls << "disconnected"; }
    void reportLinkFailure() override { calls << "linkFailure"; }
    void beginTransfer(int maximum) override {
        calls << "beginTransfer";
        progressMaximum = maximum;
    }
    void setProgress(int position) override { progress.push_back(position); }
    void processEvents() override {
        if (onProcessEvents) onProcessEvents();
    }
    void endTransfer() override { calls << "endTransfer"; }

  private:
    device::UsbSerial& link_;
};

// The engine against the simulated device in virtual time.
class EngineTest : public ::testing::Test {
  protected:
    // With the simulator's sample image unless `image` is given.
    void startDevice(sim::Faults faults = {}, QByteArray image = {}) {
        flags = {};
        settings = settings::SettingsStore();
        log = {};
        const QDateTime now(QDate(2025, 3, 14), QTime(9, 5, 7));
        initialImage = image.isEmpty() ? sim::sampleImage(now) : std::move(image);
        device = std::make_unique<sim::DeviceModel>(initialImage, QByteArray(kDevicePassword),
                                                    faults, now, clock.nowMs());
        link = std::make_unique<sim::SimLink>(*device, clock);
        ui = std::make_unique<RecordingUi>(*link);
        connection =
            std::make_unique<connection::Connection>(*link, clock, flags, settings, log, *ui);
    }

    void tick() { connection->TimerUSBcommTimer(); }

    // Open, identify, log in.
    void connect() {
        tick();
        tick();
        ASSERT_EQ(flags.connectionState, transfer::kConnected) << ui->calls.join(' ').toStdString();
        ui->calls.clear();
    }

    device::VirtualClock clock;
    transfer::StateFlags flags;
    settings::SettingsStore settings;
    transfer::EventLogLines log;
    QByteArray initialImage;
    std::unique_ptr<sim::DeviceModel> device;
    std::unique_ptr<sim::SimLink> link;
    std::unique_ptr<RecordingUi> ui;
    std::unique_ptr<connection::Connection> connection;
};

}  // namespace trq::engine_test
