/*
 * Runs reads and writes of a simulated device's whole configuration through the main window and
 * checks what the user sees, what the settings hold and what the device's image holds afterwards.
 * A menu command only sets a request flag; the next tick of the communication timer carries it
 * out, so the tests trigger first, then start watching, then tick. A tick takes up one request,
 * the write first, and polls the status when there is none. Expected results are worked out from
 * the device's image, which the login itself changes, so it is copied after connecting. The last
 * test follows the origin of the settings into the saved report.
 */
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>

#include "WindowOnDevice.h"

namespace trq::app::window::engine_test {
namespace {

using transfer::kClosed;
using transfer::kConnected;
using transfer::kIdentifying;
using transfer::kLoggingIn;

// What the progress window must show as its maximum, and reach, in a complete read and write; a
// transfer cut off by a lost link has to stop short of it.
constexpr int kReadMaximum = 8192;
constexpr int kWriteMaximum = 4096;
const QString kWrittenNumber = QStringLiteral("+421905123456");
const QString kWrittenPassword = QStringLiteral("2468");

// The name must be in the catalogue, since the result of the search is dereferenced unchecked.
settings::SettingId setting(const char* name) {
    return *settings::catalogue::find(QString::fromLatin1(name));
}

// Settings unlike the sample device's, so that a write changes the image.
void editSettings(settings::Settings& settings) {
    settings.setText(setting("PN7"), kWrittenNumber);
    settings.setFlag(setting("DSOUT2_99"), true);
    settings.setText(setting("SMS_O2_2"), QStringLiteral("Vypnúť čerpadlo"));
    settings.setNumber(setting("Time_O_1"), 300);
    settings.setText(setting("EditPassword"), kWrittenPassword);
}

// Only asks for the two transfers; nothing is exchanged with the device until a tick.
void clickReadAndSend(TForm1& form) {
    form.Read->trigger();
    form.Odosla1->trigger();
}

// After a transfer: progress hidden, window enabled, timer running, both requests clear.
void expectWoundUp(TForm1& form) {
    EXPECT_FALSE(form.Form3->isVisible());
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(form.TimerUSBcomm->isActive());
    EXPECT_EQ(form.flags().readRequest, 0);
    EXPECT_EQ(form.flags().writeRequest, 0);
}

// The commands are tried in each state before the connection: ahead of the first tick, while
// identifying, and from inside the login dialog.
TEST(WindowTransfer, ReadAndSendAreTakenOnlyWhenConnected) {
    WindowOnDevice desk;
    clickReadAndSend(desk.form);
    desk.tick();
    ASSERT_EQ(desk.form.flags().connectionState, kIdentifying);
    clickReadAndSend(desk.form);
    // The script runs within the next tick, while the login dialog is open. A failed ASSERT in it
    // leaves only the script, so the login is not filled in and the check for kConnected below
    // fails as well.
    desk.dialogs.modalScripts.push_back([&desk](QDialog& dialog) {
        ASSERT_EQ(desk.form.flags().connectionState, kLoggingIn);
        clickReadAndSend(desk.form);
        logInWith(dialog, QString::fromLatin1(kDevicePassword));
    });
    desk.tick();
    ASSERT_EQ(desk.form.flags().connectionState, kConnected);
    EXPECT_EQ(desk.form.flags().readRequest, 0);
    EXPECT_EQ(desk.form.flags().writeRequest, 0);

    // None of the clicks before the login is carried out: the tick polls the status.
    const QByteArray image = desk.device.image();
    const TransferWatch watch(desk.form);
    desk.tick();
    // This loop also passes when nothing was observed, so the date and time filled in below is
    // what proves that the tick polled the device.
    for (const auto& look : watch.looks) EXPECT_FALSE(look.progressShown);
    EXPECT_FALSE(desk.form.diagnostics().EditDatetime->text().isEmpty());
    EXPECT_EQ(desk.form.flags().saved, 1);
    EXPECT_EQ(desk.device.image(), image);
}

TEST(WindowTransfer, ReadFillsTheSettingsAndTheLogBehindTheProgressWindow) {
    WindowOnDevice desk;
    desk.connect();
    // A setting and a log line that the read must replace; without them a read that left old
    // content in place could go unnoticed.
    desk.form.settings().setText(setting("PN5"), QStringLiteral("0999"));
    desk.form.appendLine(QStringLiteral("a line from before"));
    desk.form.Read->trigger();
    ASSERT_EQ(desk.form.flags().readRequest, 1);

    const TransferWatch watch(desk.form);
    desk.tick();
    watch.expectTransferShown(kReadMaximum, kReadMaximum);
    expectWoundUp(desk.form);
    // A read clears saved, and the status poll at the end of this test must not set it again.
    EXPECT_EQ(desk.form.flags().saved, 0);
    EXPECT_EQ(desk.form.flags().connectionState, kConnected);
    EXPECT_TRUE(desk.dialogs.boxes.empty());

    // The login logged events, so compare with the image as the device holds it now.
    ImageContent expected(desk.device.image());
    expectSameSettings(desk.form.settings(), expected.settings);
    EXPECT_EQ(desk.form.eventLines(), expected.log.lines());
    // Keeps the comparison above from passing on two empty logs.
    EXPECT_GT(desk.form.eventLines().size(), 10);

    desk.tick();
    EXPECT_FALSE(desk.form.diagnostics().EditDatetime->text().isEmpty());
    EXPECT_EQ(desk.form.flags().saved, 0);
}

// Counts the paintings of the main window's client area, where the settings are shown.
class ClientPaints final : public QObject {
  public:
    // A filter on the application sees the events of all widgets, including those created later,
    // before they are delivered. It must be removed before this object goes.
    explicit ClientPaints(TForm1& form) : form_(form) { qApp->installEventFilter(this); }
    ~ClientPaints() override { qApp->removeEventFilter(this); }

    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The widget check makes the cast below valid. isAncestorOf is false for the central
        // widget itself, so only paintings of the widgets inside it count.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            form_.centralWidget()->isAncestorOf(static_cast<QWidget*>(watched))) {
            ++count;
        }
        // Returning false lets the event go on, so counting does not suppress the painting.
        return false;
    }

  private:
    TForm1& form_;
};

// Painting the settings as each block brings them would hold the device up between its frames:
// the client area is held while the read runs and painted, with what was read, once it ends.
TEST(WindowTransfer, TheSettingsReadArePaintedWhenTheReadEnds) {
    WindowOnDevice desk;
    desk.connect();
    // Gives the read a value to change, and so something to repaint; the events run next get this
    // edit's own painting out of the way.
    desk.form.settings().setText(setting("PN1"), QStringLiteral("0999"));
    QCoreApplication::processEvents();
    desk.form.Read->trigger();
    ClientPaints paints(desk.form);
    // From the first time the read lets events run, after the window was drawn disabled.
    QTimer::singleShot(0, [&paints] { paints.count = 0; });
    const TransferWatch watch(desk.form);
    desk.tick();
    // Copied before events run again, because the held painting is due then.
    const int paintsWhileReading = paints.count;
    EXPECT_EQ(paintsWhileReading, 0);
    // Shows that events did run throughout the read, so a count of 0 means that painting was held
    // back and not that it had no chance to happen.
    EXPECT_GT(watch.looks.size(), 500u);
    ImageContent expected(desk.device.image());
    EXPECT_EQ(desk.form.settings().text(setting("PN1")), expected.settings.text(setting("PN1")));
    QCoreApplication::processEvents();
    EXPECT_GT(paints.count, paintsWhileReading);
}

TEST(WindowTransfer, AReadThenASendOfTheUnchangedTextsLeaveTheDevicesTextsAsTheyWere) {
    WindowOnDevice desk(
        {}, test::withLoneLineBreaks(sim::sampleImage(WindowOnDevice::kDeviceClockAtStart)));
    desk.connect();
    desk.form.Read->trigger();
    desk.tick();
    // The memo shows each line break as CR LF.
    EXPECT_EQ(desk.form.settings().text(setting("SMS_IN1_1")),
              QStringLiteral("\r\n").repeated(60) + QString(67, u'A'));
    // Copied after the read, so that a difference in the texts can come only from the send.
    const QByteArray before = desk.device.image();
    desk.form.Odosla1->trigger();
    desk.tick();
    EXPECT_TRUE(desk.dialogs.boxes.empty()) << desk.errors();
    // Bytes 0 up to, but not including, this address are compared; what follows may differ after a
    // send.
    const int textsEnd = transfer::kPermissionMapsAddress;
    EXPECT_EQ(desk.device.image().mid(0, textsEnd), before.mid(0, textsEnd));
}

TEST(WindowTransfer, WriteLeavesTheWriteFramesInTheDeviceAndTheSettingsAsTheyWere) {
    WindowOnDevice desk;
    desk.connect();
    editSettings(desk.form.settings());
    const QByteArray before = desk.device.image();
    desk.form.Odosla1->trigger();
    ASSERT_EQ(desk.form.flags().writeRequest, 1);

    const TransferWatch watch(desk.form);
    desk.tick();
    watch.expectTransferShown(kWriteMaximum, kWriteMaximum);
    expectWoundUp(desk.form);
    EXPECT_EQ(desk.form.flags().saved, 1);
    EXPECT_EQ(desk.form.flags().connectionState, kConnected);
    EXPECT_TRUE(desk.dialogs.boxes.empty());
    // The expected image is the one from before with the write frames laid over it. They can be
    // built from the settings after the transfer because a write leaves those as they were.
    EXPECT_EQ(desk.device.image(),
              imageAfterWrite(before, transfer::buildWriteFrames(desk.form.settings())));
    EXPECT_EQ(desk.device.password(), kWrittenPassword.toLatin1());
    EXPECT_EQ(desk.form.EditPassword->text(), kWrittenPassword);
    EXPECT_EQ(desk.form.settings().text(setting("PN7")), kWrittenNumber);

    // The session outlives the change of password: the next tick polls without a new login.
    desk.tick();
    EXPECT_FALSE(desk.form.diagnostics().EditDatetime->text().isEmpty());
}

// Read is triggered first here, so it is not the order of the clicks that decides. The request
// left over waits for the following tick.
TEST(WindowTransfer, WriteGoesBeforeReadWhenBothArePending) {
    WindowOnDevice desk;
    desk.connect();
    editSettings(desk.form.settings());
    desk.form.Read->trigger();
    desk.form.Odosla1->trigger();
    {
        // Each watch has a block of its own, so its looks cover one tick only.
        const TransferWatch watch(desk.form);
        desk.tick();
        watch.expectTransferShown(kWriteMaximum, kWriteMaximum);
    }
    EXPECT_EQ(desk.form.flags().writeRequest, 0);
    EXPECT_EQ(desk.form.flags().readRequest, 1);
    EXPECT_EQ(desk.form.flags().saved, 1);
    EXPECT_EQ(desk.device.password(), kWrittenPassword.toLatin1());
    {
        const TransferWatch watch(desk.form);
        desk.tick();
        watch.expectTransferShown(kReadMaximum, kReadMaximum);
    }
    expectWoundUp(desk.form);
    EXPECT_EQ(desk.form.flags().saved, 0);
    ImageContent expected(desk.device.image());
    expectSameSettings(desk.form.settings(), expected.settings);
    // The number came back from the device, so the write did reach it before the read.
    EXPECT_EQ(desk.form.settings().text(setting("PN7")), kWrittenNumber);
    {
        const TransferWatch watch(desk.form);
        desk.tick();
        for (const auto& look : watch.looks) EXPECT_FALSE(look.progressShown);
    }
    EXPECT_TRUE(desk.dialogs.boxes.empty());
}

TEST(WindowTransfer, LostLinkDuringATransferWindsUpAndReportsOnce) {
    // Used both for the fault and for the expected image, which must agree on how many blocks got
    // through.
    constexpr int kWriteBlocksBeforeHangUp = 70;
    const struct {
        const char* what;
        // A pointer to member, because each case has a window of its own to take the action from.
        QAction* TForm1::*command;
        int blocksBeforeHangUp;
        int maximum;
    } cases[] = {
        {"read", &TForm1::Read, 100, kReadMaximum},
        {"write", &TForm1::Odosla1, kWriteBlocksBeforeHangUp, kWriteMaximum},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowOnDevice desk(sim::Faults{.hangupAfter = c.blocksBeforeHangUp});
        desk.connect();
        editSettings(desk.form.settings());
        const QByteArray before = desk.device.image();
        const quint8 savedBefore = desk.form.flags().saved;
        (desk.form.*c.command)->trigger();

        // The starting values are the opposite of what is expected, so the checks fail if no box
        // opens.
        struct {
            bool progressShown = false;
            quint8 state = kConnected;
            bool timerRunning = false;
        } atTheBox;
        desk.dialogs.whileBoxOpen = [&](const ScriptedDialogs::Box&) {
            // The state is recorded first, before the device is plugged in and the extra tick is
            // run.
            atTheBox = {desk.form.Form3->isVisible(), desk.form.flags().connectionState,
                        desk.form.TimerUSBcomm->isActive()};
            // The device is back while the box is open: a tick run now would open it.
            desk.link.plugIn();
            // Stands for the timer firing behind the open box, which can happen as the timer is
            // still running. Such a nested tick must leave the link closed.
            desk.form.TimerUSBcommTimer();
            EXPECT_FALSE(desk.link.isOpen());
        };
        const TransferWatch watch(desk.form);
        desk.tick();
        ASSERT_FALSE(watch.looks.empty());
        EXPECT_EQ(watch.looks.front().maximum, c.maximum);
        // The last position seen lies below the maximum: the transfer was broken off, not
        // completed.
        EXPECT_LT(watch.looks.back().position, c.maximum);

        EXPECT_EQ(desk.dialogs.errors(), QStringList(kNotAnswering));
        // The box comes from the link failure, before the transfer winds up.
        EXPECT_TRUE(atTheBox.progressShown);
        EXPECT_EQ(atTheBox.state, kClosed);
        EXPECT_TRUE(atTheBox.timerRunning);

        expectWoundUp(desk.form);
        EXPECT_EQ(desk.form.flags().connectionState, kClosed);
        EXPECT_FALSE(desk.link.isOpen());
        EXPECT_EQ(desk.form.Label_Conn->text(), kLabelDisconnected);
        EXPECT_FALSE(desk.connectedPlugShown());
        EXPECT_FALSE(desk.dataMenuEnabled());
        // A broken-off read still clears saved, since part of the settings may have been replaced;
        // a write does not touch them, so the flag keeps its value.
        if (c.command == &TForm1::Read) {
            EXPECT_EQ(desk.form.flags().saved, 0);
        } else {
            EXPECT_EQ(desk.form.flags().saved, savedBefore);
            auto frames = transfer::buildWriteFrames(desk.form.settings());
            // Nothing is rolled back: the device keeps the first 70 frames, and the rest of its
            // image is as before.
            frames.resize(kWriteBlocksBeforeHangUp);
            EXPECT_EQ(desk.device.image(), imageAfterWrite(before, frames));
        }

        // The next ticks connect again, with no further message.
        desk.dialogs.whileBoxOpen = nullptr;
        desk.tick();
        EXPECT_EQ(desk.form.flags().connectionState, kIdentifying);
        // The answer is lined up before the tick that opens the login. The device's first password
        // is still valid after the broken-off write.
        desk.answerPassword(QString::fromLatin1(kDevicePassword));
        desk.tick();
        EXPECT_EQ(desk.form.flags().connectionState, kConnected);
        EXPECT_EQ(desk.dialogs.errors(), QStringList(kNotAnswering));
    }
}

// The window's report of a configuration read from the device names the device as trq61ctl's
// does, from the same facts of the session; once New or Open replaced the settings, it names
// what they come from then.
TEST(WindowReport, NamesTheDeviceItWasReadFromAsTrq61ctlDoes) {
    WindowOnDevice desk;
    desk.connect();
    desk.form.Read->trigger();
    desk.tick();
    ASSERT_EQ(desk.form.flags().saved, 0);
    // Saves a report through the scripted file dialog and returns its text. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value; it also catches a missing report,
    // whose empty text would satisfy the checks for absent lines.
    const auto report = [&desk](const char* name) {
        const QString path = desk.folder.filePath(QLatin1String(name));
        desk.dialogs.fileAnswers = {path};
        desk.form.SaveReportClick();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(file.readAll());
    };
    const QString read = report("read.html");
    EXPECT_TRUE(read.contains(QStringLiteral("<li>Zariadenie: TRQ61-7N</li>")))
        << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("<li>Port: sim</li>")));
    // Only the form of the time is checked, as its value changes from run to run.
    EXPECT_TRUE(read.contains(QRegularExpression(QStringLiteral(
        "<li>Načítané zo zariadenia: \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d</li>"))));
    EXPECT_FALSE(read.contains(QStringLiteral("Súbor:")));

    desk.form.NewClick();
    const QString afterNew = report("new.html");
    EXPECT_FALSE(afterNew.contains(QStringLiteral("Zariadenie:")));
    const QString saved = desk.folder.filePath(QStringLiteral("saved.cfg"));
    // The same path twice: the first answer is for Save, the second for Open.
    desk.dialogs.fileAnswers = {saved, saved};
    desk.form.SaveClick();
    desk.form.OpenClick();
    const QString opened = report("opened.html");
    EXPECT_TRUE(opened.contains(QStringLiteral("<li>Súbor: %1</li>").arg(saved)))
        << opened.toStdString();
    EXPECT_FALSE(opened.contains(QStringLiteral("Zariadenie:")));
}

}  // namespace
}  // namespace trq::app::window::engine_test
