/*
 * Steps the main window through its connection states with a simulated device and checks flags,
 * label, menu, timer and dialogs on the way. The usual path is one tick to open the link and enter
 * kIdentifying, then a second to identify the device, show the password dialog and, on a good
 * answer, reach kConnected. The dialog's script runs inside that second tick, so answers must be
 * queued before it. Expectations placed in such scripts or in whileBoxOpen see a moment that is
 * gone once tick() returns.
 */
#include <QTest>

#include "WindowOnDevice.h"

namespace trq::app::window::engine_test {
namespace {

using transfer::kClosed;
using transfer::kConnected;
using transfer::kIdentifying;
using transfer::kLoggingIn;

// Each input and output has two lamps, of which exactly one may show: a closed input shows INZ and
// hides INR, an open one the reverse. isHidden() tells the lamp's own setting, so the result does
// not depend on which page of the window is in front.
void expectDiagnosticsShow(const DiagnosticsTab& tab, const device::StatusView& status) {
    EXPECT_EQ(tab.EditDatetime->text(), status.dateTime);
    EXPECT_EQ(tab.EditVoltage->text(), status.voltage);
    // simText is optional and is dereferenced next. The ASSERT leaves only this helper, so without
    // a text the gauge and lamp checks are skipped while the calling test runs on.
    ASSERT_TRUE(status.simText);
    EXPECT_EQ(tab.EditSIM->text(), *status.simText);
    EXPECT_EQ(tab.CGaugeSignal->progress(), status.signal);
    for (int n = 0; n < device::kStatusInputs; ++n) {
        EXPECT_EQ(tab.INZ[n]->isHidden(), !status.inputClosed[n]) << "input " << n + 1;
        EXPECT_EQ(tab.INR[n]->isHidden(), status.inputClosed[n]) << "input " << n + 1;
    }
    for (int k = 0; k < device::kStatusOutputs; ++k) {
        EXPECT_EQ(tab.OUTZ[k]->isHidden(), !status.outputOn[k]) << "output " << k + 1;
        EXPECT_EQ(tab.OUTV[k]->isHidden(), status.outputOn[k]) << "output " << k + 1;
    }
}

// After a lost link both lamps of a pair are hidden, a state no polled status gives, since
// expectDiagnosticsShow requires one of the two to show.
void expectDiagnosticsCleared(const DiagnosticsTab& tab) {
    EXPECT_EQ(tab.EditDatetime->text(), QString());
    EXPECT_EQ(tab.EditVoltage->text(), QString());
    EXPECT_EQ(tab.EditSIM->text(), QString());
    EXPECT_EQ(tab.CGaugeSignal->progress(), 0);
    for (const auto* lamps : {&tab.INZ, &tab.INR}) {
        for (const Lamp* lamp : *lamps) EXPECT_TRUE(lamp->isHidden());
    }
    for (const auto* lamps : {&tab.OUTZ, &tab.OUTV}) {
        for (const Lamp* lamp : *lamps) EXPECT_TRUE(lamp->isHidden());
    }
}

TEST(WindowConnection, NoDeviceChangesNothingOnScreen) {
    const struct {
        const char* what;
        void (*remove)(sim::SimLink&);
    } cases[] = {
        {"unplugged", [](sim::SimLink& link) { link.unplug(); }},
        {"driver refuses to open", [](sim::SimLink& link) { link.setOpenFails(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowOnDevice desk;
        c.remove(desk.link);
        // Several ticks, so that failing retries are covered as well as the first attempt. The
        // label keeps its starting text, because no link was open that could be lost.
        for (int i = 0; i < 3; ++i) desk.tick();
        EXPECT_EQ(desk.form.flags().connectionState, kClosed);
        EXPECT_EQ(desk.form.Label_Conn->text(), kLabelAtStart);
        EXPECT_FALSE(desk.connectedPlugShown());
        EXPECT_FALSE(desk.dataMenuEnabled());
        EXPECT_TRUE(desk.form.TimerUSBcomm->isActive());
        EXPECT_TRUE(desk.dialogs.boxes.empty());
        EXPECT_FALSE(desk.link.isOpen());
    }
}

TEST(WindowConnection, OpeningShowsTheConnectedPlugBeforeTheDeviceIsIdentified) {
    WindowOnDevice desk;
    desk.tick();
    EXPECT_EQ(desk.form.flags().connectionState, kIdentifying);
    EXPECT_TRUE(desk.link.isOpen());
    EXPECT_EQ(desk.form.Label_Conn->text(), kLabelWaiting);
    EXPECT_TRUE(desk.connectedPlugShown());
    EXPECT_FALSE(desk.dataMenuEnabled());
    EXPECT_TRUE(desk.dialogs.boxes.empty());
}

TEST(WindowConnection, SilentOrOtherDeviceKeepsWaitingWithoutAMessage) {
    for (const sim::Faults& faults :
         {sim::Faults{.silent = true}, sim::Faults{.modelName = "TRQ61-8N"}}) {
        SCOPED_TRACE(faults.silent ? "silent" : "other model");
        WindowOnDevice desk(faults);
        // No password dialog may come: the scripted dialogs fail the test if one does.
        for (int i = 0; i < 4; ++i) desk.tick();
        EXPECT_EQ(desk.form.flags().connectionState, kIdentifying);
        EXPECT_EQ(desk.form.Label_Conn->text(), kLabelWaiting);
        EXPECT_TRUE(desk.connectedPlugShown());
        EXPECT_FALSE(desk.dataMenuEnabled());
        EXPECT_TRUE(desk.form.TimerUSBcomm->isActive());
        EXPECT_TRUE(desk.dialogs.boxes.empty());
        EXPECT_TRUE(desk.link.isOpen());
    }
}

TEST(WindowConnection, PasswordDialogAsksWithAnEmptyFieldWhileTheTimerIsStopped) {
    WindowOnDevice desk;
    // Text left in the field beforehand makes the later check for an empty field prove that
    // opening the dialog clears it.
    desk.form.passwordDialog().EditPass->setText(QStringLiteral("stale"));
    // The expectations in the script would be skipped unnoticed if the dialog did not come; this
    // flag turns that into a failure.
    bool asked = false;
    desk.dialogs.modalScripts.push_back([&](QDialog& dialog) {
        asked = true;
        EXPECT_EQ(&dialog, &desk.form.passwordDialog());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(desk.form.passwordDialog().EditPass->text(), QString());
        EXPECT_EQ(desk.form.Label_Conn->text(), kLabelLoggingIn);
        EXPECT_EQ(desk.form.flags().connectionState, kLoggingIn);
        // A modal dialog runs an event loop, in which a running timer could start another tick in
        // the middle of the login.
        EXPECT_FALSE(desk.form.TimerUSBcomm->isActive());
        EXPECT_FALSE(desk.dataMenuEnabled());
        logInWith(dialog, QString::fromLatin1(kDevicePassword));
    });
    desk.tick();
    desk.tick();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(desk.form.passwordDialog().isVisible());
    EXPECT_TRUE(desk.device.loggedIn());
}

// A refused password keeps the link open and goes back to kIdentifying with the logging-in label
// still shown; a dialog closed without OK closes the link without a box. In all three outcomes the
// timer runs again afterwards, though it was stopped for the dialog.
TEST(WindowConnection, AnswerToTheLoginDecidesWhatTheWindowShows) {
    const struct {
        const char* what;
        std::optional<QString> typed;  // nullopt: the dialog closes without OK
        quint8 state;
        QStringList boxes;
        QString label;
        bool connectedPlug;
        bool dataMenu;
    } cases[] = {
        // clang-format off
        {"accepted", QString::fromLatin1(kDevicePassword), kConnected, {},
         kLabelConnected, true, true},
        {"refused", QStringLiteral("1111"), kIdentifying, {kPasswordRefused},
         kLabelLoggingIn, true, false},
        {"given up", std::nullopt, kClosed, {}, kLabelDisconnected, false, false},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowOnDevice desk;
        desk.dialogs.modalScripts.push_back([&c](QDialog& dialog) {
            if (c.typed) logInWith(dialog, *c.typed);
        });
        desk.tick();
        desk.tick();
        // A script still queued would mean the password dialog was not shown, and the values below
        // would say nothing about the answer.
        EXPECT_TRUE(desk.dialogs.modalScripts.empty());
        EXPECT_EQ(desk.form.flags().connectionState, c.state);
        EXPECT_EQ(desk.dialogs.errors(), c.boxes);
        EXPECT_EQ(desk.form.Label_Conn->text(), c.label);
        EXPECT_EQ(desk.connectedPlugShown(), c.connectedPlug);
        EXPECT_EQ(desk.dataMenuEnabled(), c.dataMenu);
        EXPECT_TRUE(desk.form.TimerUSBcomm->isActive());
        EXPECT_EQ(desk.link.isOpen(), c.state != kClosed);
    }
}

// Escape in the password dialog, or closing it, gives up this login: the window works
// offline, can be closed, and connects again when asked or once the device is plugged in anew.
TEST(WindowConnection, AGivenUpLoginLeavesTheWindowOfflineUntilAskedOrReplugged) {
    for (const bool replug : {false, true}) {
        SCOPED_TRACE(replug ? "plugged in again" : "asked to connect");
        WindowOnDevice desk;
        desk.dialogs.modalScripts.push_back([](QDialog& dialog) {
            // The reference cast throws if another dialog is on screen. The key goes to the edit
            // field, so the test also covers Escape reaching the dialog from there.
            QTest::keyClick(dynamic_cast<TForm2&>(dialog).EditPass, Qt::Key_Escape);
            EXPECT_FALSE(dialog.isVisible());
        });
        desk.tick();
        desk.tick();
        EXPECT_TRUE(desk.dialogs.modalScripts.empty());
        EXPECT_TRUE(desk.dialogs.boxes.empty()) << desk.errors();
        EXPECT_FALSE(desk.link.isOpen());
        EXPECT_TRUE(desk.form.ConnectButton->isVisible());
        EXPECT_TRUE(desk.form.isEnabled());
        // No dialog comes back by itself (one would fail the test: none is scripted).
        for (int i = 0; i < 3; ++i) desk.tick();
        EXPECT_EQ(desk.form.flags().connectionState, kClosed);
        EXPECT_FALSE(desk.link.isOpen());

        // Queued only after the quiet ticks: an answer waiting earlier would be taken by a dialog
        // that came back by itself, and would hide it.
        desk.answerPassword(QString::fromLatin1(kDevicePassword));
        if (replug) {
            // The tick between unplugging and plugging in lets the window see the device gone,
            // which also hides the button. Of the two ticks after plugIn(), the first opens the
            // link and the second logs in.
            desk.link.unplug();
            desk.tick();
            EXPECT_FALSE(desk.form.ConnectButton->isVisible());
            desk.link.plugIn();
            desk.tick();
            desk.tick();
        } else {
            // After the click a single tick reaches kConnected, where the replugged device needs
            // two.
            desk.form.ConnectButton->click();
            EXPECT_FALSE(desk.form.ConnectButton->isVisible());
            desk.tick();
        }
        EXPECT_TRUE(desk.dialogs.modalScripts.empty());
        EXPECT_EQ(desk.form.flags().connectionState, kConnected);
        EXPECT_TRUE(desk.device.loggedIn());
    }
}

TEST(WindowConnection, AWindowWhoseLoginWasGivenUpCanBeClosed) {
    WindowOnDevice desk;
    desk.dialogs.modalScripts.push_back([](QDialog& dialog) { dialog.close(); });
    desk.tick();
    desk.tick();
    ASSERT_EQ(desk.form.flags().connectionState, kClosed);
    // QWidget::close() returns false when the window refuses the close event. Nothing was read
    // from the device, so no question about saving is due either.
    EXPECT_TRUE(desk.form.close());
    EXPECT_FALSE(desk.form.isVisible());
    EXPECT_TRUE(desk.dialogs.boxes.empty()) << desk.errors();
}

TEST(WindowConnection, RefusedPasswordIsReportedWithTheTimerStoppedAndAskedForAgain) {
    WindowOnDevice desk;
    desk.answerPassword(QStringLiteral("1111"));
    bool timerStoppedAtTheBox = false;
    // Looks at the timer while the box is open, because it is running again by the time tick()
    // returns.
    desk.dialogs.whileBoxOpen = [&](const ScriptedDialogs::Box&) {
        timerStoppedAtTheBox = !desk.form.TimerUSBcomm->isActive();
    };
    desk.tick();
    desk.tick();
    EXPECT_EQ(desk.dialogs.errors(), QStringList(kPasswordRefused));
    EXPECT_TRUE(timerStoppedAtTheBox);
    // The link stays open in this state, so one tick is enough below to reach the password dialog
    // again.
    EXPECT_EQ(desk.form.flags().connectionState, kIdentifying);

    // The next tick identifies the device again and shows the dialog again, emptied.
    desk.dialogs.boxes.clear();
    bool askedAgain = false;
    desk.dialogs.modalScripts.push_back([&](QDialog& dialog) {
        askedAgain = true;
        EXPECT_EQ(desk.form.passwordDialog().EditPass->text(), QString());
        logInWith(dialog, QString::fromLatin1(kDevicePassword));
    });
    desk.tick();
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(desk.form.flags().connectionState, kConnected);
    EXPECT_EQ(desk.form.Label_Conn->text(), kLabelConnected);
    EXPECT_TRUE(desk.dataMenuEnabled());
    EXPECT_TRUE(desk.form.TimerUSBcomm->isActive());
    EXPECT_TRUE(desk.dialogs.boxes.empty());
}

// In Qt a child disabled through its parent is enabled again with it, unless it was also disabled
// on its own account. A Save at four points shows that the menu keeps its own setting: off at the
// start, off while identifying, on after the login, off after unplugging.
TEST(WindowConnection, DataMenuFollowsTheConnectionWhateverDisablesTheWindowMeanwhile) {
    WindowOnDevice desk;
    // A Save disables the main window while it works, and enables it again.
    const auto saveCancelled = [&desk] {
        // std::nullopt answers the file dialog as cancelled, so the command disables and enables
        // the window without a file being chosen.
        desk.dialogs.fileAnswers = {std::nullopt};
        desk.form.Save->trigger();
        ASSERT_TRUE(desk.form.isEnabled());
    };
    saveCancelled();
    EXPECT_FALSE(desk.dataMenuEnabled());
    desk.tick();
    ASSERT_EQ(desk.form.flags().connectionState, kIdentifying);
    saveCancelled();
    EXPECT_FALSE(desk.dataMenuEnabled());
    desk.answerPassword(QString::fromLatin1(kDevicePassword));
    desk.tick();
    ASSERT_EQ(desk.form.flags().connectionState, kConnected);
    saveCancelled();
    EXPECT_TRUE(desk.dataMenuEnabled());
    desk.link.unplug();
    desk.tick();
    ASSERT_EQ(desk.form.flags().connectionState, kClosed);
    saveCancelled();
    EXPECT_FALSE(desk.dataMenuEnabled());
}

TEST(WindowConnection, StatusPollsFillTheDiagnosticsTab) {
    WindowOnDevice desk;
    desk.connect();
    desk.tick();
    EXPECT_TRUE(desk.form.diagnostics().EditDatetime->text().startsWith(
        QStringLiteral("14.03.2025   09:05:")));
    // Long enough for the device's inputs to change more than once.
    for (int poll = 0; poll < 12; ++poll) {
        SCOPED_TRACE(poll);
        desk.tick();
        // The expected values come from the simulated device's own frame for the time the tick
        // began. A frame made for a later time could already differ, because the inputs change as
        // time passes.
        expectDiagnosticsShow(desk.form.diagnostics(),
                              device::decodeStatusFrame(desk.device.statusFrame(desk.tickStartMs)));
    }
    EXPECT_EQ(desk.form.flags().connectionState, kConnected);
    EXPECT_TRUE(desk.dialogs.boxes.empty());
}

TEST(WindowConnection, LostLinkWhilePollingResetsTheWindowAndReconnectsOncePluggedIn) {
    WindowOnDevice desk;
    desk.connect();
    desk.tick();
    // The field must hold something first, or the later check that it is cleared would prove
    // nothing.
    ASSERT_FALSE(desk.form.diagnostics().EditVoltage->text().isEmpty());

    desk.link.unplug();
    // Values copied while the box is open, since checks after tick() could not tell a reset done
    // before the box from one done once it is dismissed.
    struct {
        quint8 state;
        bool timerRunning;
        QString label;
    } atTheBox{};
    desk.dialogs.whileBoxOpen = [&](const ScriptedDialogs::Box&) {
        atTheBox = {desk.form.flags().connectionState, desk.form.TimerUSBcomm->isActive(),
                    desk.form.Label_Conn->text()};
    };
    desk.tick();
    EXPECT_EQ(desk.dialogs.errors(), QStringList(kNotAnswering));
    // The indicators are reset and the timer runs again before the box shows.
    EXPECT_EQ(atTheBox.state, kClosed);
    EXPECT_TRUE(atTheBox.timerRunning);
    EXPECT_EQ(atTheBox.label, kLabelDisconnected);

    EXPECT_EQ(desk.form.flags().connectionState, kClosed);
    EXPECT_FALSE(desk.link.isOpen());
    EXPECT_EQ(desk.form.Label_Conn->text(), kLabelDisconnected);
    EXPECT_FALSE(desk.connectedPlugShown());
    EXPECT_FALSE(desk.dataMenuEnabled());
    EXPECT_TRUE(desk.form.TimerUSBcomm->isActive());
    expectDiagnosticsCleared(desk.form.diagnostics());

    // Unplugged, the ticks fail to open silently; plugged in, the connection starts over.
    desk.dialogs.boxes.clear();
    // The boxes are cleared before these ticks and not again, so the empty check at the end covers
    // the failed retries, the reopening and the login together.
    desk.tick();
    desk.tick();
    EXPECT_EQ(desk.form.flags().connectionState, kClosed);
    EXPECT_EQ(desk.form.Label_Conn->text(), kLabelDisconnected);
    desk.link.plugIn();
    desk.tick();
    EXPECT_EQ(desk.form.flags().connectionState, kIdentifying);
    EXPECT_EQ(desk.form.Label_Conn->text(), kLabelWaiting);
    EXPECT_TRUE(desk.connectedPlugShown());
    desk.answerPassword(QString::fromLatin1(kDevicePassword));
    desk.tick();
    EXPECT_EQ(desk.form.flags().connectionState, kConnected);
    EXPECT_EQ(desk.form.Label_Conn->text(), kLabelConnected);
    EXPECT_TRUE(desk.dataMenuEnabled());
    EXPECT_TRUE(desk.dialogs.boxes.empty());
}

// A message box runs events while it waits, so the timer can fire inside the tick that opened it.
// Calling the timer's handler from whileBoxOpen reproduces that; if the handler did not hold back,
// the link would be open and the state no longer kClosed.
TEST(WindowConnection, TickDueWhileTheNotAnsweringBoxIsOpenDoesNothing) {
    WindowOnDevice desk;
    desk.connect();
    desk.link.unplug();
    bool tickedInsideTheBox = false;
    desk.dialogs.whileBoxOpen = [&](const ScriptedDialogs::Box& box) {
        if (box.text != kNotAnswering) return;
        // The device is back while the box is open: a tick run now would open it.
        desk.link.plugIn();
        desk.form.TimerUSBcommTimer();
        tickedInsideTheBox = true;
        EXPECT_EQ(desk.form.flags().connectionState, kClosed);
        EXPECT_FALSE(desk.link.isOpen());
    };
    desk.tick();
    EXPECT_TRUE(tickedInsideTheBox);
    EXPECT_EQ(desk.dialogs.errors(), QStringList(kNotAnswering));
    EXPECT_EQ(desk.form.flags().connectionState, kClosed);
    EXPECT_FALSE(desk.link.isOpen());

    // The block lasts only as long as the box: the device is still plugged in, so the next
    // ordinary tick opens it.
    desk.tick();
    EXPECT_EQ(desk.form.flags().connectionState, kIdentifying);
    EXPECT_TRUE(desk.link.isOpen());
    EXPECT_EQ(desk.form.Label_Conn->text(), kLabelWaiting);
}

}  // namespace
}  // namespace trq::app::window::engine_test
