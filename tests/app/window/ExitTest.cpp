/*
 * Runs the exit of the main window with scripted dialogs and a recording link, and checks the
 * question about unsaved data, the save it may start, the program settings file, the closing of
 * the link and the end of the message loop. The exit is reached by calling ExitClick, by
 * triggering the Exit action or by closing the window. Answers have to be queued in the dialogs
 * before the step that asks for them. Windows that exit are first pointed at a settings file in a
 * temporary folder, whose bytes are then compared exactly, line ends included.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "RecordingLink.h"
#include "ScriptedDialogs.h"
#include "app/editor/EditorTabs.h"
#include "app/editor/NumberColumn.h"
#include "app/editor/PermissionGrid.h"
#include "app/editor/SpinField.h"
#include "app/window/MainWindow.h"
#include "config/ConfigFile.h"
#include "device/Clock.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"

namespace trq::app::window {
namespace {

const QString kQuestion = QStringLiteral("Konfiguračné dáta boli zmenené. Chcete ich uložiť ?");

// Gives a marker for a file that cannot be opened, so that a missing file is not mistaken for an
// empty one.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The form comes last among the members because it is handed the dialogs, the link and the clock:
// it is built after them and destroyed before them.
class ExitTest : public ::testing::Test {
  protected:
    // Without this the exit would write to the default path beside the test program, and one test
    // would find the file of another.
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
    // The fixture's form already has its path replaced, so a window of its own is needed to see
    // the default one.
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
    // The link is attached but the connection state was never raised, so the exit has nothing to
    // close.
    EXPECT_EQ(link.closes, 0);
    EXPECT_EQ(readAll(settingsFile()), "[Lang]\r\nLang=0\r\n");
}

TEST_F(ExitTest, UnsavedDataAsksAndCancelSavesNothing) {
    // A zero flag marks the data as unsaved, which is enough for the question even though no
    // setting was changed.
    form.flags().saved = 0;
    dialogs.confirmAnswers = {false};
    form.ExitClick();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, ScriptedDialogs::BoxKind::Confirm);
    EXPECT_EQ(dialogs.boxes[0].text, kQuestion);
    EXPECT_TRUE(dialogs.fileRequests.empty());
    // Cancel declines the save and not the exit: no file dialog opens, yet the settings file is
    // still written.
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
        // The exit keeps sections it does not write itself, so without the removal the [Recent]
        // entry of the saved case would still be there in the cancelled one.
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
        // A successful save adds its path as File1 under [Recent]; a cancelled or failed one
        // leaves just the language entry. The answer is read only where the file was written, as
        // the cancelled case has none.
        EXPECT_EQ(readAll(settingsFile()),
                  c.written ? "[Lang]\r\nLang=0\r\n[Recent]\r\nFile1=" + c.answer->toUtf8() + "\r\n"
                            : QByteArray("[Lang]\r\nLang=0\r\n"))
            << c.what;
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
        // Any state but closed counts as open, including the two steps before the connection
        // stands, and the exit closes the link once without changing the state.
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
    // Lang=3 becomes Lang=0 in its place, while the other section, the other key beside it and
    // their order stay as they were.
    EXPECT_EQ(readAll(settingsFile()), "[Window]\r\nLeft=10\r\n[Lang]\r\nLang=0\r\nOther=x\r\n");
}

TEST_F(ExitTest, SettingsFileThatCannotBeWrittenIsReportedOnce) {
    // A folder under the file's name makes opening it for writing fail.
    ASSERT_TRUE(QDir().mkdir(settingsFile()));
    form.ExitClick();
    EXPECT_EQ(dialogs.errors(),
              QStringList(QStringLiteral("Unable to write to %1").arg(settingsFile())));
    form.close();
    // The count covers both the exit and the later close, so a second attempt to write would show
    // up as a second box.
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(ExitTest, ClosingAfterKoniecDoesNotRunTheExitAgain) {
    form.show();
    form.flags().saved = 0;
    dialogs.confirmAnswers = {false};
    form.Exit->trigger();
    // Just one answer was queued, for the one question expected; the close has to go through
    // without asking again.
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(boxKinds(), QList({ScriptedDialogs::BoxKind::Confirm}));
}

// Types as a user does: key by key into the focused control.
void typeInto(QWidget* widget, const QString& text) {
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(widget, text);
}

void typeNumber(TForm1& window, int row, const QString& text) {
    editor::NumberColumn* numbers = window.editorTabs().numberColumn();
    // The row is made current first, because the editor is then fetched to type into that row.
    numbers->setCurrent(row);
    typeInto(numbers->editor(), text);
}

void tickByHand(TForm1& window, editor::PermissionGrid::Cell cell) {
    editor::PermissionGrid* grid = window.editorTabs().permissionGrid();
    grid->setCurrent(cell);
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Space);
}

void typeTimer(TForm1& window, const QString& text) {
    // The page has to be shown before the lookup, as its controls are made at the first showing.
    window.PageControl1->setCurrentWidget(window.TabSheet2);
    auto* timer = window.findChild<editor::SpinField*>(QStringLiteral("Time_IN_1"));
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_NE(timer, nullptr);
    // With everything selected, the typed digits replace the value shown instead of joining it.
    timer->selectAll();
    typeInto(timer, text);
}

// The cases show two separate reasons to ask: the flag, and a difference from the settings as they
// stood at the start, the last read or the last save. Opening a file or New does not move that
// point of comparison, so both are asked about until a save.
TEST_F(ExitTest, ChangesSinceTheStartTheLastReadOrSaveAreAskedAbout) {
    const QString other = folder.filePath("other.cfg");
    {
        // Builds a valid configuration that differs from the start values in one number. The inner
        // block ends the life of the file object, so the bytes are written out before a window
        // opens the file.
        settings::SettingsStore store;
        store.setText(*settings::catalogue::find(u"PN5"), QStringLiteral("0905111222"));
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(config::configurationBytes(store));
    }
    const QString saved = folder.filePath("saved.cfg");
    const QString start = folder.filePath("start.cfg");
    const auto save = [](ScriptedDialogs& answers, TForm1& window, std::optional<QString> path) {
        answers.fileAnswers.push_back(path);
        window.SaveClick();
    };
    const auto open = [](ScriptedDialogs& answers, TForm1& window, const QString& path) {
        answers.fileAnswers.push_back(path);
        window.OpenClick();
    };
    // A read as the connection runs it: the saved flag cleared at its start, the settings
    // taken from the device.
    const auto read = [](TForm1& window) {
        window.beginTransfer(513);
        window.flags().saved = 0;
        // Set between the begin and the end of the transfer, the number counts as read from the
        // device and not as a change by the user.
        window.settings().setText(*settings::catalogue::find(u"PN9"), QStringLiteral("0911"));
        window.endTransfer();
    };
    const struct {
        const char* what;
        std::function<void(ScriptedDialogs&, TForm1&)> action;
        bool asked;
    } cases[] = {
        {"nothing done", [](ScriptedDialogs&, TForm1&) {}, false},
        {"a number typed", [](ScriptedDialogs&, TForm1& w) { typeNumber(w, 1, "0903"); }, true},
        {"a box ticked by Space",
         [](ScriptedDialogs&, TForm1& w) {
             tickByHand(w, {4, 2});
         },
         true},
        {"a timer typed, the focus still in it",
         [](ScriptedDialogs&, TForm1& w) { typeTimer(w, "12"); }, true},
        {"the password typed", [](ScriptedDialogs&, TForm1& w) { typeInto(w.EditPassword, "1"); },
         true},
        {"New", [](ScriptedDialogs&, TForm1& w) { w.New->trigger(); }, true},
        {"a file opened", [&](ScriptedDialogs& a, TForm1& w) { open(a, w, other); }, true},
        {"a number typed, then saved",
         [&](ScriptedDialogs& a, TForm1& w) {
             typeNumber(w, 1, "0903");
             // An answered save makes the typed number the new point of comparison.
             save(a, w, saved);
         },
         false},
        {"saved, then a number typed",
         [&](ScriptedDialogs& a, TForm1& w) {
             save(a, w, saved);
             typeNumber(w, 1, "0903");
         },
         true},
        {"a number typed and its Save cancelled",
         [&](ScriptedDialogs& a, TForm1& w) {
             typeNumber(w, 1, "0903");
             // A cancelled save leaves the point of comparison alone, so the typed number still
             // differs.
             save(a, w, std::nullopt);
         },
         true},
        {"a number typed and deleted again",
         [](ScriptedDialogs&, TForm1& w) {
             // Two digits and two Backspaces bring the number back to what it was: contents are
             // compared, and having typed does not count in itself.
             typeNumber(w, 1, "09");
             QTest::keyClick(w.editorTabs().numberColumn()->editor(), Qt::Key_Backspace);
             QTest::keyClick(w.editorTabs().numberColumn()->editor(), Qt::Key_Backspace);
         },
         false},
        {"a file opened, then saved",
         [&](ScriptedDialogs& a, TForm1& w) {
             open(a, w, other);
             save(a, w, saved);
         },
         false},
        {"a file of the start values opened",
         [&](ScriptedDialogs& a, TForm1& w) {
             // The save fixes the start values as the point of comparison, New moves away from
             // them, and opening the file brings them back, so nothing differs in the end.
             save(a, w, start);
             w.New->trigger();
             open(a, w, start);
         },
         false},
        {"read, then Save cancelled",
         [&](ScriptedDialogs& a, TForm1& w) {
             read(w);
             // The read cleared the flag, which alone would make the exit ask, yet after the
             // cancelled save no question is expected.
             save(a, w, std::nullopt);
         },
         false},
        {"read, Save cancelled, then a box ticked",
         [&](ScriptedDialogs& a, TForm1& w) {
             read(w);
             save(a, w, std::nullopt);
             // The values read are now the point of comparison, so a box ticked by hand is a
             // change again.
             tickByHand(w, {0, 0});
         },
         true},
        {"read, then saved",
         [&](ScriptedDialogs& a, TForm1& w) {
             read(w);
             save(a, w, saved);
         },
         false},
    };
    for (const auto& c : cases) {
        ScriptedDialogs answers;
        TForm1 window(answers);
        window.setProgramSettingsFile(settingsFile());
        window.show();
        c.action(answers, window);
        // Boxes raised by the action itself are dropped, so that the count below covers the
        // closing alone.
        answers.boxes.clear();
        answers.confirmAnswers = {false};
        window.close();
        EXPECT_EQ(answers.boxes.size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked && !answers.boxes.empty()) {
            EXPECT_EQ(answers.boxes[0].text, kQuestion) << c.what;
        }
        // An answer left over would mean that a save or open in the action never reached its file
        // dialog.
        EXPECT_TRUE(answers.fileAnswers.empty()) << c.what;
    }
}

// A bound for the loop in case the exit does not end it; the tests fail then instead of hanging.
constexpr int kLoopBoundMs = 10000;
// Differs from the 0 of a normal end, so the tests can tell the two apart by the loop's return
// value.
constexpr int kLoopNotEnded = 1;

// The action is queued with a zero timer because an exit called before exec() would have no
// effect; this way it runs inside the loop. The bounding timer dies with the function and cannot
// end the loop of a later test.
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
    // One Confirm box shows that closing the window and ending the loop together run the exit a
    // single time.
    EXPECT_EQ(boxKinds(), QList({ScriptedDialogs::BoxKind::Confirm}));
    EXPECT_EQ(readAll(settingsFile()), "[Lang]\r\nLang=0\r\n");
}

}  // namespace
}  // namespace trq::app::window
