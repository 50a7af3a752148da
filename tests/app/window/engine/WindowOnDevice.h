#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

#include "ScriptedDialogs.h"
#include "app/window/DiagnosticsTab.h"
#include "app/window/Gauge.h"
#include "app/window/Lamp.h"
#include "app/window/MainWindow.h"
#include "app/window/PasswordDialog.h"
#include "app/window/ProgressWindow.h"
#include "device/Clock.h"
#include "device/StatusFrame.h"
#include "settings/Settings.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "sim/model/DeviceModel.h"
#include "sim/model/MemoryImage.h"
#include "sim/model/SimLink.h"
#include "support/DeviceImage.h"
#include "support/SettingsValues.h"
#include "transfer/BlockReader.h"
#include "transfer/EventLog.h"
#include "transfer/StateFlags.h"
#include "transfer/WriteFrames.h"

namespace trq::app::window::engine_test {

using test::expectSameSettings;
using test::imageAfterWrite;
using test::ImageContent;

inline constexpr char kDevicePassword[] = "4321";

inline const QString kLabelAtStart = QStringLiteral("Nepripojený TRQ 61-7N");
inline const QString kLabelWaiting = QStringLiteral("Čakám na TRQ61-7N...");
inline const QString kLabelLoggingIn = QStringLiteral("Pripájam sa k TRQ61-7N - zadajte heslo");
inline const QString kLabelConnected = QStringLiteral("Komunikujem s TRQ61-7N");
inline const QString kLabelDisconnected = QStringLiteral("Nepripojený TRQ61-7N");
inline const QString kNotAnswering = QStringLiteral("TRQ61-7N neodpovedá.");
inline const QString kPasswordRefused = QStringLiteral("Nesprávne heslo!");

// Types into the password dialog and presses OK, as a user would.
inline void logInWith(QDialog& dialog, const QString& password) {
    auto& form2 = dynamic_cast<TForm2&>(dialog);
    form2.EditPass->setText(password);
    form2.BitBtnOK->click();
}

// The main window on the simulated device, in virtual time: every tick is the connection
// timer's handler called by hand, one timer interval after the one before.
class WindowOnDevice {
  public:
    explicit WindowOnDevice(sim::Faults faults = {},
                            QByteArray image = sim::sampleImage(kDeviceClockAtStart))
        : device(std::move(image), QByteArray(kDevicePassword), faults, kDeviceClockAtStart,
                 clock.nowMs()),
          link(device, clock) {
        form.setProgramSettingsFile(folder.filePath(QStringLiteral("trq61-programmer.INI")));
        form.attachDevice(link, clock);
        form.show();
    }

    void tick() {
        clock.sleepMs(TForm1::kConnectionTickMs);
        tickStartMs = clock.nowMs();
        form.TimerUSBcommTimer();
    }

    // The next password dialog is answered with `password`.
    void answerPassword(const QString& password) {
        dialogs.modalScripts.push_back(
            [password](QDialog& dialog) { logInWith(dialog, password); });
    }

    // Open, identify, log in; what was shown on the way is forgotten.
    void connect() {
        answerPassword(QString::fromLatin1(kDevicePassword));
        tick();
        tick();
        ASSERT_EQ(form.flags().connectionState, transfer::kConnected) << errors();
        dialogs.boxes.clear();
    }

    std::string errors() const { return dialogs.errors().join(u'|').toStdString(); }

    bool dataMenuEnabled() const { return form.Data1->menuAction()->isEnabled(); }
    bool connectedPlugShown() const {
        EXPECT_NE(form.Image_Conn->isHidden(), form.Image_Disconn->isHidden());
        return !form.Image_Conn->isHidden();
    }

    static inline const QDateTime kDeviceClockAtStart{QDate(2025, 3, 14), QTime(9, 5, 7)};

    // Members in the order they depend on each other.
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    device::VirtualClock clock;
    sim::DeviceModel device;
    sim::SimLink link;
    TForm1 form{dialogs};
    // When the last tick began: a status poll is answered at that moment.
    qint64 tickStartMs = 0;
};

// What the window looks like each time a transfer lets pending events run.
class TransferWatch {
  public:
    struct Look {
        bool progressShown;
        bool windowEnabled;
        bool timerRunning;
        int maximum;
        int position;
    };

    explicit TransferWatch(TForm1& form) {
        // A zero interval: it fires whenever events are processed.
        QObject::connect(&sampler_, &QTimer::timeout, [this, &form] {
            looks.push_back({form.Form3->isVisible(), form.isEnabled(),
                             form.TimerUSBcomm->isActive(), form.Form3->CGauge1->maximum(),
                             form.Form3->CGauge1->progress()});
        });
        sampler_.start(0);
    }

    // Every look: progress shown over the disabled window with the timer stopped, gauge of
    // `maximum`, position never going back, `lastPosition` at the end.
    void expectTransferShown(int maximum, int lastPosition) const {
        ASSERT_FALSE(looks.empty());
        int position = 0;
        for (const Look& look : looks) {
            EXPECT_TRUE(look.progressShown);
            EXPECT_FALSE(look.windowEnabled);
            EXPECT_FALSE(look.timerRunning);
            EXPECT_EQ(look.maximum, maximum);
            EXPECT_GE(look.position, position);
            position = look.position;
        }
        EXPECT_EQ(looks.back().position, lastPosition);
    }

    std::vector<Look> looks;

  private:
    QTimer sampler_;
};

}  // namespace trq::app::window::engine_test
