#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "RecordingLink.h"
#include "ScriptedDialogs.h"
#include "app/window/MainWindow.h"
#include "device/Clock.h"

namespace trq::app::window {
namespace {

const QString kQuestion = QStringLiteral("Konfiguračné dáta boli zmenené. Chcete ich uložiť ?");

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class ExitTest : public ::testing::Test {
  protected:
    ExitTest() { form.setProgramSettingsFile(settingsFile()); }

    QString settingsFile() const { return folder.filePath("trq61-programmer.INI"); }
    void removeSettingsFile() const { QFile::remove(settingsFile()); }

    QList<ScriptedDialogs::BoxKind> boxKinds() const {
        QList<ScriptedDialogs::BoxKind> kinds;
        for (const auto& box : dialogs.boxes) kinds.append(box.kind);
        return kinds;
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    RecordingLink link;
    device::VirtualClock clock;
    TForm1 form{dialogs};
};

TEST_F(ExitTest, SettingsFileLiesBesideTheWritableProgramFolder) {
    ScriptedDialogs answers;
    const TForm1 window(answers);
    EXPECT_EQ(window.programSettingsFile(),
              QDir(QCoreApplication::applicationDirPath())
                  .filePath(QCoreApplication::applicationName() + ".INI"));
}

TEST_F(ExitTest, NothingUnsavedEndsWithoutAQuestion) {
    form.attachDevice(link, clock);
    form.ExitClick();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_FALSE(form.TimerUSBcomm->isActive());
    EXPECT_EQ(link.closes, 0);
    EXPECT_EQ(readAll(settingsFile()), "[Lang]\r\nLang=0\r\n");
}

TEST_F(ExitTest, UnsavedDataAsksAndCancelSavesNothing) {
    form.flags().saved = 0;
    dialogs.confirmAnswers = {false};
    form.ExitClick();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, ScriptedDialogs::BoxKind::Confirm);
    EXPECT_EQ(dialogs.boxes[0].text, kQuestion);
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_EQ(readAll(settingsFile()), "[Lang]\r\nLang=0\r\n");
}

TEST_F(ExitTest, OkRunsTheSaveCommandAndTheExitGoesOnWhateverItsEnd) {
    const struct {
        const char* what;
        std::optional<QString> answer;
        bool written;
    } cases[] = {
        {"saved", folder.filePath("exit.cfg"), true},
        {"cancelled", std::nullopt, false},
        {"failed", folder.filePath("none/exit.cfg"), false},
    };
    for (const auto& c : cases) {
        removeSettingsFile();
        ScriptedDialogs answers;
        TForm1 window(answers);
        window.setProgramSettingsFile(settingsFile());
        window.flags().saved = 0;
        answers.confirmAnswers = {true};
        answers.fileAnswers = {c.answer};
        window.ExitClick();
        ASSERT_EQ(answers.fileRequests.size(), 1u) << c.what;
        EXPECT_EQ(answers.fileRequests[0].dialog.defaultSuffix, "cfg") << c.what;
        EXPECT_EQ(c.answer && QFile::exists(*c.answer), c.written) << c.what;
        EXPECT_EQ(readAll(settingsFile()), "[Lang]\r\nLang=0\r\n") << c.what;
    }
}

TEST_F(ExitTest, TheLinkIsClosedWhenOpen) {
    for (const quint8 state :
         {transfer::kClosed, transfer::kIdentifying, transfer::kLoggingIn, transfer::kConnected}) {
        ScriptedDialogs answers;
        RecordingLink connection;
        TForm1 window(answers);
        window.setProgramSettingsFile(settingsFile());
        window.attachDevice(connection, clock);
        window.flags().connectionState = state;
        window.ExitClick();
        EXPECT_EQ(connection.closes, state == transfer::kClosed ? 0 : 1) << int(state);
        EXPECT_EQ(window.flags().connectionState, state);
    }
}

TEST_F(ExitTest, OtherSectionsOfTheSettingsFileAreKept) {
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Window]\r\nLeft=10\r\n[Lang]\r\nLang=3\r\nOther=x\r\n");
    file.close();
    form.ExitClick();
    EXPECT_EQ(readAll(settingsFile()), "[Window]\r\nLeft=10\r\n[Lang]\r\nLang=0\r\nOther=x\r\n");
}

TEST_F(ExitTest, SettingsFileThatCannotBeWrittenIsReportedOnce) {
    ASSERT_TRUE(QDir().mkdir(settingsFile()));
    form.ExitClick();
    EXPECT_EQ(dialogs.errors(),
              QStringList(QStringLiteral("Unable to write to %1").arg(settingsFile())));
    form.close();
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(ExitTest, ClosingAfterKoniecDoesNotRunTheExitAgain) {
    form.show();
    form.flags().saved = 0;
    dialogs.confirmAnswers = {false};
    form.Exit->trigger();
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(boxKinds(), QList({ScriptedDialogs::BoxKind::Confirm}));
}

// A bound for the loop in case the exit does not end it; the tests fail then instead of hanging.
constexpr int kLoopBoundMs = 10000;
constexpr int kLoopNotEnded = 1;

int runLoopAfter(const std::function<void()>& action) {
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(kLoopNotEnded); });
    bound.start(kLoopBoundMs);
    QTimer::singleShot(0, action);
    return QCoreApplication::exec();
}

TEST_F(ExitTest, KoniecEndsTheMessageLoop) {
    form.show();
    form.flags().saved = 0;
    dialogs.confirmAnswers = {false};
    EXPECT_EQ(runLoopAfter([this] { form.Exit->trigger(); }), 0);
    EXPECT_EQ(boxKinds(), QList({ScriptedDialogs::BoxKind::Confirm}));
    EXPECT_EQ(readAll(settingsFile()), "[Lang]\r\nLang=0\r\n");
}

TEST_F(ExitTest, ClosingTheWindowRunsTheExitOnceAndEndsTheLoop) {
    form.show();
    form.flags().saved = 0;
    dialogs.confirmAnswers = {false};
    EXPECT_EQ(runLoopAfter([this] { form.close(); }), 0);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(boxKinds(), QList({ScriptedDialogs::BoxKind::Confirm}));
    EXPECT_EQ(readAll(settingsFile()), "[Lang]\r\nLang=0\r\n");
}

}  // namespace
}  // namespace trq::app::window
