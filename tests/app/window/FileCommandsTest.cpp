/*
 * Drives the main window's file commands end to end: opening and saving configurations, saving the
 * event log, writing a report, the recent-file list and dropped files. A test queues answers in
 * ScriptedDialogs, calls a command on the form, then compares the files on disk, the settings and
 * the recorded dialogs and message boxes. Answers are used in the order they are queued, one for
 * each file dialog, and a nullopt answer stands for Cancel. Recorded boxes pile up until a test
 * clears them, so a test that runs several commands clears them before it counts. The files
 * written by the tests lie in a temporary folder of the fixture.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "RecordingLink.h"
#include "ScriptedDialogs.h"
#include "app/editor/EditorTabs.h"
#include "app/editor/MultiLineField.h"
#include "app/editor/NumberColumn.h"
#include "app/window/MainWindow.h"
#include "config/AtomicFile.h"
#include "config/ConfigFile.h"
#include "config/IniReader.h"
#include "config/ProgramSettingsFile.h"
#include "device/Clock.h"
#include "settings/Settings.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"
#include "support/TestFiles.h"

namespace trq::app::window {

using settings::SettingId;
namespace {

using test::readAll;
using test::writeAll;

// A value of every setting that differs from its neighbours and from the values after New.
settings::Value sampleValue(SettingId id) {
    const auto where = settings::catalogue::locate(id);
    switch (where.family->kind) {
        case settings::Kind::Text:
            return QString::number(1000 + id);
        case settings::Kind::MultiLine:
            // The accented letters check the encoding on the way to the file and back, and the
            // equals sign checks that a value may hold the character that separates it from its
            // key.
            return QStringLiteral("SMS %1 á=č").arg(id);
        case settings::Kind::Flag:
            return id % 3 != 0;
        case settings::Kind::Number:
            break;
    }
    const settings::Family& family = *where.family;
    // The result runs from minimum + 1 to maximum, so it is never the minimum. With a range of 0
    // to 10, id 23 gives 0 + 1 + 23 % 10 = 4. The family must have a maximum above its minimum, or
    // the remainder would divide by zero.
    return family.minimum + 1 + id % (family.maximum - family.minimum);
}

// GoogleTest builds a new fixture for each test, so settings, answers and files do not carry over
// from one test to the next. The member order matters: the form is constructed from the dialogs,
// so they must be declared before it, and members are destroyed in reverse order.
class FileCommandsTest : public ::testing::Test {
  protected:
    // The name must be one that the catalogue knows, because the result of the search is
    // dereferenced without a check.
    SettingId id(const char* name) { return *settings::catalogue::find(QString::fromLatin1(name)); }
    settings::Settings& settings() { return form.settings(); }
    QString path(const char* name) { return folder.filePath(QLatin1String(name)); }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    TForm1 form{dialogs};
};

// Covers the whole catalogue in one round trip. Going through the Save and Open actions instead of
// the click methods also checks that the actions are connected.
TEST_F(FileCommandsTest, SaveThenOpenGivesBackEverySetting) {
    for (SettingId s = 0; s < settings::catalogue::settingCount(); ++s)
        setValue(settings(), s, sampleValue(s));
    dialogs.fileAnswers = {path("all.cfg")};
    form.Save->trigger();
    // New wipes the sample values, so what is compared later can only have come from the file. The
    // assertion below proves the wipe on one setting; without it, an Open that did nothing would
    // pass.
    form.NewClick();
    ASSERT_NE(valueOf(settings(), id("PN7")), sampleValue(id("PN7")));

    dialogs.fileAnswers = {path("all.cfg")};
    form.Open->trigger();
    EXPECT_TRUE(dialogs.boxes.empty());
    int differing = 0;
    for (SettingId s = 0; s < settings::catalogue::settingCount(); ++s) {
        if (valueOf(settings(), s) != sampleValue(s)) {
            ADD_FAILURE() << settings::catalogue::name(s).toStdString();
            // Five failures are enough to show a pattern; a broken format would otherwise report
            // the whole catalogue.
            if (++differing == 5) break;
        }
    }
}

TEST_F(FileCommandsTest, SaveWritesTheSettingsAsTheyWereWhenItStarted) {
    settings().setText(id("PN5"), "0905111222");
    // The expected bytes are taken before the click, while PN5 still holds the first number.
    const QByteArray expected = config::configurationBytes(settings());
    // Changes a setting while the file dialog is open. The file must still hold 0905111222 and not
    // 999, so Save has to take its copy of the settings before it asks for a name.
    dialogs.whileFileDialogOpen = [this] { settings().setText(id("PN5"), "999"); };
    dialogs.fileAnswers = {path("before.cfg")};
    form.SaveClick();
    EXPECT_EQ(readAll(path("before.cfg")), expected);
    EXPECT_TRUE(readAll(path("before.cfg")).contains("\r\nPN5=0905111222\r\n"));
}

// Saves twice, the second time with Cancel. The first dialog has no last name to offer, the second
// offers the file just written. While the dialog is open the window is disabled and shows the wait
// cursor, and both must be undone after a cancelled Save too.
TEST_F(FileCommandsTest, SaveDialogAndTheBusyWindow) {
    dialogs.fileAnswers = {path("first.cfg"), std::nullopt};
    form.SaveClick();
    form.SaveClick();
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    const ScriptedDialogs::FileRequest& first = dialogs.fileRequests[0];
    EXPECT_EQ(first.dialog.kind, FileDialog::Kind::Save);
    EXPECT_EQ(first.dialog.filters, QStringList({"cfg (*.cfg)", "All (*.*)"}));
    EXPECT_EQ(first.dialog.defaultSuffix, "cfg");
    EXPECT_TRUE(first.dialog.confirmOverwrite);
    EXPECT_EQ(first.dialog.lastName, QString());
    EXPECT_FALSE(first.parentEnabled);
    EXPECT_EQ(first.parentCursor, Qt::WaitCursor);
    EXPECT_EQ(dialogs.fileRequests[1].dialog.lastName, path("first.cfg"));
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FileCommandsTest, SavedFileIsForTheOwnerOnlyAndReplacedWhole) {
    // The old content is a long run of one letter, so a write that did not replace the file whole
    // would leave some of it behind and break the comparison of bytes.
    writeAll(path("old.cfg"), QByteArray(100000, 'x'));
    dialogs.fileAnswers = {path("old.cfg")};
    form.SaveClick();
    EXPECT_EQ(readAll(path("old.cfg")), config::configurationBytes(settings()));
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(path("old.cfg")).constData(), &status), 0);
    // The mask drops the file type bits that stat returns with the permissions. What remains must
    // be read and write for the owner and nothing for group or others; the file holds the password
    // in its PWD key.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(FileCommandsTest, EveryEndOfSaveButAFailedWriteSetsTheSavedFlag) {
    // The parent folder does not exist, so creating the file fails with ENOENT.
    const QString unwritable = path("no-such-folder/x.cfg");
    // Two kinds of failure give two messages. The missing folder stops Save when it creates the
    // file, while /dev/full is a Linux device that opens normally and fails on writing with
    // ENOSPC. Cancel counts as a good end: it sets the flag to 1 and shows no error.
    const struct {
        const char* what;
        std::optional<QString> answer;
        quint8 saved;
        QStringList errors;
    } cases[] = {
        {"written", path("ok.cfg"), 1, {}},
        {"cancelled", std::nullopt, 1, {}},
        {"failed",
         unwritable,
         0,
         {QStringLiteral("Cannot create file %1: %2")
              .arg(unwritable, config::systemErrorText(ENOENT))}},
        {"disk full",
         QStringLiteral("/dev/full"),
         0,
         {QStringLiteral("Nemožno zapísať súbor /dev/full: %1")
              .arg(config::systemErrorText(ENOSPC))}},
    };
    for (const auto& c : cases) {
        // Cleared before each case, so a 1 afterwards must have been set by this Save and not left
        // by the one before.
        form.flags().saved = 0;
        dialogs.boxes.clear();
        dialogs.fileAnswers = {c.answer};
        form.SaveClick();
        EXPECT_EQ(form.flags().saved, c.saved) << c.what;
        EXPECT_EQ(dialogs.errors(), c.errors) << c.what;
        EXPECT_TRUE(form.isEnabled()) << c.what;
        EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor) << c.what;
    }
    EXPECT_FALSE(QFile::exists(unwritable));
}

// Unlike Save, Open leaves the window enabled while its dialog is shown.
TEST_F(FileCommandsTest, OpenAsksForACfgFileAndCancelChangesNothing) {
    dialogs.fileAnswers = {std::nullopt};
    settings().setText(id("PN1"), "0900");
    form.OpenClick();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialog& dialog = dialogs.fileRequests[0].dialog;
    EXPECT_EQ(dialog.kind, FileDialog::Kind::Open);
    EXPECT_EQ(dialog.filters, QStringList({"cfg (*.cfg)", "All (*.*)"}));
    EXPECT_EQ(dialog.defaultSuffix, "cfg");
    EXPECT_TRUE(dialogs.fileRequests[0].parentEnabled);
    EXPECT_EQ(settings().text(id("PN1")), "0900");
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(FileCommandsTest, FileThatIsNoConfigurationChangesNothing) {
    // The type differs from the accepted one only in its letter case, so this file fails on an
    // exact comparison. Its PWD and PN1 are there to show up in the settings if anything were
    // applied before the type is checked.
    writeAll(path("other.cfg"), "[GENERAL]\r\nType=trq61-7n\r\nPWD=1\r\n[PN]\r\nPN1=555\r\n");
    writeAll(path("empty.cfg"), "");
    writeAll(path("text.txt"), "PN1=555\r\n");
    settings().setText(id("PN1"), "0900");
    // An empty file, a file without sections and a file that does not exist all end in the same
    // message as a wrong type; there is no separate error for a missing file.
    for (const char* name : {"other.cfg", "empty.cfg", "text.txt", "missing.cfg"}) {
        dialogs.boxes.clear();
        dialogs.fileAnswers = {path(name)};
        form.OpenClick();
        EXPECT_EQ(dialogs.errors(),
                  QStringList(QStringLiteral("Súbor neobsahuje konfiguráciu TRQ61-7N!")))
            << name;
        EXPECT_EQ(settings().text(id("PN1")), "0900") << name;
        EXPECT_EQ(settings().text(id("EditPassword")), settings::defaultPassword()) << name;
        EXPECT_TRUE(form.isEnabled());
    }
}

// The window writes what its fields show: a number is opened in the spelling the device stores,
// and a file with a number the device would store as another changes nothing.
TEST_F(FileCommandsTest, OpenTakesANumberAsTheDeviceStoresItOrRefusesTheFile) {
    // Spaces and the hyphen are dropped and the leading plus is kept, so the number arrives as
    // +421905123456.
    writeAll(path("spaced.cfg"), "[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN1=+421 905-123 456\r\n");
    // PWD and PN1 are valid and stand before the bad PN2. Both must stay unapplied, which shows
    // that the file is checked as a whole before any setting changes.
    writeAll(path("letter.cfg"),
             "[GENERAL]\r\nType=TRQ61-7N\r\nPWD=1111\r\n[PN]\r\nPN1=555\r\nPN2=0905 12a4\r\n");
    settings().setText(id("PN1"), "0900");
    dialogs.fileAnswers = {path("letter.cfg")};
    form.OpenClick();
    ASSERT_EQ(dialogs.errors().size(), 1);
    // The message starts with the file and the key, so that the user can find the line to correct.
    EXPECT_TRUE(dialogs.errors()[0].startsWith(path("letter.cfg") + ": PN2 "))
        << dialogs.errors()[0].toStdString();
    EXPECT_EQ(settings().text(id("PN1")), "0900");
    EXPECT_EQ(settings().text(id("EditPassword")), settings::defaultPassword());
    dialogs.boxes.clear();
    dialogs.fileAnswers = {path("spaced.cfg")};
    form.OpenClick();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(settings().text(id("PN1")), "+421905123456");
}

TEST_F(FileCommandsTest, OpenRefusesAFileTooLargeToBeAConfiguration) {
    // Past the limit: a file far larger than any configuration, and a stream without end.
    QFile large(path("large.cfg"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // The file begins as a valid configuration, so a refusal can come only from its size and not
    // from its content.
    large.write("[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN1=555\r\n");
    // Growing the file by resize fills it with zero bytes without writing them one by one; on file
    // systems with sparse files it takes hardly any disk space.
    ASSERT_TRUE(large.resize(1024LL * 1024 * 1024));
    large.close();
    settings().setText(id("PN1"), "0900");
    // The device /dev/zero reports no useful size and never ends, so the limit must hold for the
    // bytes actually read. A check of the file size alone would let it through and the read would
    // not finish.
    for (const QString& name : {path("large.cfg"), QStringLiteral("/dev/zero")}) {
        dialogs.boxes.clear();
        dialogs.fileAnswers = {name};
        form.OpenClick();
        ASSERT_EQ(dialogs.errors().size(), 1) << name.toStdString();
        EXPECT_TRUE(dialogs.errors()[0].startsWith(
            QStringLiteral("Nemožno čítať súbor %1: má viac ako 4 MB").arg(name)))
            << dialogs.errors()[0].toStdString();
        EXPECT_EQ(settings().text(id("PN1")), "0900");
        EXPECT_TRUE(form.isEnabled());
    }
}

// A file saved as UTF-8 is read as it was saved; without a byte-order mark the window says so,
// since the Windows program reads it otherwise. A marked file that code page 1250 cannot hold
// changes nothing.
TEST_F(FileCommandsTest, OpenReadsUnicodeFilesAsTheyWereSaved) {
    // The password begins with a letter that UTF-8 writes as two bytes and code page 1250 as one,
    // so a file read in the wrong encoding gives a visibly different password.
    const QString text = QStringLiteral("[GENERAL]\r\nType=TRQ61-7N\r\nPWD=\u010Daj1\r\n");
    writeAll(path("marked.cfg"), "\xEF\xBB\xBF" + text.toUtf8());
    writeAll(path("unmarked.cfg"), text.toUtf8());
    // The replacement letter, n with a tilde, has no place in code page 1250, while the letter it
    // replaces does.
    writeAll(path("lacking.cfg"),
             "\xEF\xBB\xBF" + QString(text).replace(u'\u010D', u'\u00F1').toUtf8());
    // The order of the names matters: boxes are cleared at the start of each pass, so the count
    // after the loop sees those of the unmarked file alone, and that file must be the last.
    for (const char* name : {"marked.cfg", "unmarked.cfg"}) {
        // Reset for each file, so the second pass cannot succeed on the password left by the
        // first.
        settings().setText(id("EditPassword"), "0000");
        dialogs.boxes.clear();
        dialogs.fileAnswers = {path(name)};
        form.OpenClick();
        EXPECT_EQ(settings().text(id("EditPassword")), QStringLiteral("\u010Daj1")) << name;
        EXPECT_TRUE(dialogs.errors().isEmpty()) << name;
    }
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, ScriptedDialogs::BoxKind::Warning);
    EXPECT_TRUE(dialogs.boxes[0].text.startsWith(
        QStringLiteral("Súbor %1 bol prečítaný ako UTF-8").arg(path("unmarked.cfg"))))
        << dialogs.boxes[0].text.toStdString();

    dialogs.boxes.clear();
    dialogs.fileAnswers = {path("lacking.cfg")};
    form.OpenClick();
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].startsWith(
        QStringLiteral("Nemožno čítať súbor %1: ").arg(path("lacking.cfg"))))
        << dialogs.errors()[0].toStdString();
    // Still the password from the loop above: the refused file has left it alone.
    EXPECT_EQ(settings().text(id("EditPassword")), QStringLiteral("\u010Daj1"));
    EXPECT_TRUE(form.isEnabled());
}

// A NUL byte would cut the value where the device stores it: the text takes its value after
// New, and the window names the keys it dropped, as trq61ctl does.
TEST_F(FileCommandsTest, OpenNamesTheTextsItDroppedForANulByte) {
    // The at signs hold the places of the NUL bytes and are swapped below. A NUL written in the
    // literal itself would end the string there when it is turned into a QByteArray.
    QByteArray file = "[GENERAL]\r\nType=TRQ61-7N\r\nPWD=73@957395\r\n[SMS]\r\nSMS_O1_2=V@YP\r\n";
    file.replace('@', '\0');
    writeAll(path("nul.cfg"), file);
    // Filled beforehand so that the empty text at the end proves a reset to the value after New,
    // and not that the old text was kept.
    settings().setText(id("SMS_O1_2"), "Zapni");
    dialogs.fileAnswers = {path("nul.cfg")};
    form.OpenClick();
    // A dropped text is a warning and not an error: the file is still opened. The keys are named
    // as the file spells them, so the password appears as PWD.
    EXPECT_TRUE(dialogs.errors().isEmpty());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, ScriptedDialogs::BoxKind::Warning);
    for (const char* key : {"SMS_O1_2", "PWD"}) {
        EXPECT_TRUE(dialogs.boxes[0].text.contains(
            QStringLiteral("%1: %2 obsahuje bajt NUL").arg(path("nul.cfg"), QLatin1String(key))))
            << dialogs.boxes[0].text.toStdString();
    }
    EXPECT_EQ(settings().text(id("SMS_O1_2")), QString());
    EXPECT_EQ(settings().text(id("EditPassword")), settings::defaultPassword());
}

TEST_F(FileCommandsTest, OpenLeavesTheSavedFlagAndTheLog) {
    writeAll(path("short.cfg"), "[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN3=0905\r\n");
    // Set to 0 because a finished Save sets it to 1; if Open did the same, the check below would
    // notice.
    form.flags().saved = 0;
    form.appendLine("a line");
    dialogs.fileAnswers = {path("short.cfg")};
    form.OpenClick();
    EXPECT_EQ(settings().text(id("PN3")), "0905");
    EXPECT_EQ(settings().text(id("PN1")), QString());  // missing keys take the values after New
    EXPECT_EQ(settings().text(id("EditPassword")), settings::defaultPassword());
    EXPECT_EQ(form.flags().saved, 0);
    EXPECT_EQ(form.eventLines(), QStringList("a line"));
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
}

// The SMS texts live on the second tab; an Open or a New while another tab is shown must reach
// them as the user sees them later and as a Save writes them meanwhile.
TEST_F(FileCommandsTest, TextsOpenedWhileTheirTabIsHiddenAreSavedAndShown) {
    form.show();
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    auto* field = form.findChild<editor::MultiLineField*>(QStringLiteral("SMS_IN2_1"));
    auto* other = form.findChild<editor::MultiLineField*>(QStringLiteral("SMS_O1_2"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(other, nullptr);
    field->setFocus();
    // Typing gives the field an undo history of its own, which the opened text must later wipe
    // out.
    QTest::keyClicks(field, QStringLiteral("typed"));
    ASSERT_EQ(field->toPlainText(), QStringLiteral("typed"));
    // From here the fields are hidden, and they stay hidden through both Open and Save.
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    ASSERT_FALSE(field->isVisible());

    // A separate store builds the file, so its texts reach the form through Open and by no other
    // way.
    settings::SettingsStore source;
    source.setText(id("SMS_IN2_1"), QStringLiteral("line 1\r\nline 2"));
    source.setText(id("SMS_O1_2"), QStringLiteral("Vypnuté"));
    writeAll(path("texts.cfg"), config::configurationBytes(source));
    // The first answer is for Open, the second for Save.
    dialogs.fileAnswers = {path("texts.cfg"), path("saved.cfg")};
    form.OpenClick();
    form.SaveClick();
    settings::SettingsStore saved;
    // Reads the saved file back into an empty store, which shows what Save wrote without asking
    // the hidden fields.
    config::applyConfiguration(config::IniReader::fromFile(path("saved.cfg")), saved);
    EXPECT_EQ(saved.text(id("SMS_IN2_1")), QStringLiteral("line 1\r\nline 2"));
    EXPECT_EQ(saved.text(id("SMS_O1_2")), QStringLiteral("Vypnuté"));

    form.PageControl1->setCurrentWidget(form.TabSheet2);
    // The setting keeps its lines apart with CR LF, while the field gives them back with LF alone;
    // the conversion must work in both directions.
    EXPECT_EQ(field->toPlainText(), QStringLiteral("line 1\nline 2"));
    EXPECT_EQ(other->toPlainText(), QStringLiteral("Vypnuté"));
    // As after any text the program puts in: the user's typing before it cannot be undone.
    EXPECT_FALSE(field->document()->isUndoAvailable());
    field->setFocus();
    field->moveCursor(QTextCursor::End);
    // A key typed after the Open must reach the setting with the CR LF of the opened text intact,
    // and a single undo must take back that key and nothing before it.
    QTest::keyClicks(field, QStringLiteral("!"));
    EXPECT_EQ(settings().text(id("SMS_IN2_1")), QStringLiteral("line 1\r\nline 2!"));
    field->undo();
    EXPECT_EQ(settings().text(id("SMS_IN2_1")), QStringLiteral("line 1\r\nline 2"));

    // Hides the fields again, so New is tested under the same condition as Open was.
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    form.NewClick();
    EXPECT_EQ(settings().text(id("SMS_IN2_1")), QString());
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    EXPECT_TRUE(field->document()->isEmpty());
    EXPECT_TRUE(other->document()->isEmpty());
}

TEST_F(FileCommandsTest, SaveLogWritesTheLinesInCodePage1250) {
    // The capital S with a caron is the byte 8A in code page 1250, and the expected bytes below
    // spell it that way. Each line ends in CR LF, the last one included.
    form.appendLine(QStringLiteral("05.03.2024  14:22:10 - Štart TRQ61-7N"));
    form.appendLine(QStringLiteral("06.03.2024  08:00:00 - 0905123456 - Pripojenie PC"));
    dialogs.fileAnswers = {path("events.log")};
    form.SaveLog->trigger();
    EXPECT_EQ(readAll(path("events.log")),
              QByteArray("05.03.2024  14:22:10 - \x8Atart TRQ61-7N\r\n"
                         "06.03.2024  08:00:00 - 0905123456 - Pripojenie PC\r\n"));
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialog& dialog = dialogs.fileRequests[0].dialog;
    EXPECT_EQ(dialog.kind, FileDialog::Kind::Save);
    EXPECT_EQ(dialog.filters, QStringList({"txt (*.log)", "All (*.*)"}));
    EXPECT_EQ(dialog.defaultSuffix, "log");
    // Unlike a configuration or a report, a log is saved over an existing file without a question.
    EXPECT_FALSE(dialog.confirmOverwrite);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(FileCommandsTest, SaveReportWritesTheSettingsAsAPdfOrAPageWithoutThePassword) {
    settings().setText(id("PN7"), QStringLiteral("+421900777000"));
    settings().setFlag(id("RSOUT2_7"), true);
    // A password that occurs nowhere else in the settings made here, so finding it in a report
    // would mean that the report prints it.
    settings().setText(id("EditPassword"), QStringLiteral("8642"));
    // The same command writes both formats, according to the name chosen: a PDF for the first, a
    // page for the second. The third dialog is cancelled and must show no message.
    dialogs.fileAnswers = {path("report.pdf"), path("report.html"), std::nullopt};
    form.SaveReport->trigger();
    form.SaveReportClick();
    form.SaveReportClick();
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.errors().join(u'|').toStdString();
    ASSERT_EQ(dialogs.fileRequests.size(), 3u);
    const FileDialog& dialog = dialogs.fileRequests[0].dialog;
    EXPECT_EQ(dialog.kind, FileDialog::Kind::Save);
    EXPECT_EQ(dialog.filters, QStringList({"PDF (*.pdf)", "HTML (*.html)", "All (*.*)"}));
    EXPECT_EQ(dialog.defaultSuffix, "pdf");
    EXPECT_TRUE(dialog.confirmOverwrite);

    EXPECT_TRUE(readAll(path("report.pdf")).startsWith("%PDF-"));
    QProcess pdftotext;
    // The text of a PDF cannot be relied on to be readable in its raw bytes, so the pdftotext
    // program extracts it; the dash sends its result to standard output. The test needs that
    // program installed and stops here if it cannot be started.
    pdftotext.start(QStringLiteral("pdftotext"), {path("report.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished());
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QString html = QString::fromUtf8(readAll(path("report.html")));
    for (const QString& document : {text, html}) {
        // Entry 1 holds "+421" and every permission at start.
        EXPECT_TRUE(document.contains(QStringLiteral("Číslo 1: +421"))) << document.toStdString();
        EXPECT_TRUE(document.contains(QStringLiteral("Volanie pri zopnutí vstupu 1, 2, 3, 4, 5")));
        EXPECT_TRUE(document.contains(QStringLiteral("Číslo 7: +421900777000")));
        EXPECT_TRUE(document.contains(QStringLiteral("Ovládanie výstupu 2 prezvonením")));
        EXPECT_FALSE(document.contains(QStringLiteral("8642")));
    }
    EXPECT_TRUE(html.startsWith(QStringLiteral("<?xml")));
}

// The report is stamped by the clock the window is given, as the signal history is.
TEST_F(FileCommandsTest, SaveReportIsStampedByTheWindowsClock) {
    RecordingLink link;
    // A fixed day that the system clock will not show by chance, so finding it in the report
    // proves which clock was asked.
    device::VirtualClock clock(QDateTime(QDate(2031, 7, 4), QTime(10, 20, 30)));
    form.attachDevice(link, clock);
    dialogs.fileAnswers = {path("report.html")};
    form.SaveReportClick();
    EXPECT_TRUE(QString::fromUtf8(readAll(path("report.html"))).contains(u"04.07.2031"))
        << readAll(path("report.html")).toStdString();
}

TEST_F(FileCommandsTest, SaveLogOfAnEmptyLogGivesAnEmptyFile) {
    // The old content must go even though there is nothing to put in its place; an empty log is no
    // reason to skip the write.
    writeAll(path("events.log"), "old content\r\n");
    dialogs.fileAnswers = {path("events.log")};
    form.SaveLogClick();
    EXPECT_EQ(readAll(path("events.log")), QByteArray());
}

TEST_F(FileCommandsTest, SaveLogFailureIsReportedAndCancelWritesNothing) {
    form.appendLine("a line");
    const QString unwritable = path("no-such-folder/events.log");
    dialogs.fileAnswers = {unwritable, std::nullopt};
    form.SaveLogClick();
    EXPECT_EQ(dialogs.errors(), QStringList(QStringLiteral("Cannot create file %1: %2")
                                                .arg(unwritable, config::systemErrorText(ENOENT))));
    // Cancelled, so the single box counted below is still the one from the failed save.
    form.SaveLogClick();
    EXPECT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(form.eventLines(), QStringList("a line"));
    // The folder must be empty at the end: neither the failed save nor the cancelled one may leave
    // a file behind, a temporary one included.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList());
}

}  // namespace
}  // namespace trq::app::window

namespace trq::app::window {
namespace {

// Goes through the actions of the File1 menu and not through recentItems, so the texts come in the
// order of the menu, and items that are not in the menu are left out.
QStringList shownRecentItems(const TForm1& window) {
    QStringList shown;
    for (QAction* item : window.File1->actions()) {
        if (window.recentItems.contains(item)) shown.append(item->text());
    }
    return shown;
}

TEST_F(FileCommandsTest, FilesOpenedOrSavedLastAreOfferedNewestFirstAndKeptForTheNextRun) {
    const QString settingsFile = path("trq61-programmer.INI");
    form.setProgramSettingsFile(settingsFile);
    // No file has been opened or saved yet, so there is nothing to set apart. An action keeps its
    // visibility itself, so the form need not be shown for this check.
    EXPECT_FALSE(form.recentSeparator->isVisible());
    // Six saves into a list of five push out the oldest: after f.cfg the list is f, e, d, c, b.
    // Opening d.cfg then moves it to the front without a second entry, which gives d, f, e, c, b.
    for (const char* name : {"a.cfg", "b.cfg", "c.cfg", "d.cfg", "e.cfg", "f.cfg"}) {
        dialogs.fileAnswers = {path(name)};
        form.SaveClick();
    }
    dialogs.fileAnswers = {path("d.cfg")};
    form.OpenClick();
    // A file that is no configuration is not remembered, nor a Save that failed.
    writeAll(path("text.txt"), "PN1=555\r\n");
    // The first answer makes Open fail, the second makes Save fail because its folder does not
    // exist. Neither may change the list.
    dialogs.fileAnswers = {path("text.txt"), path("none/g.cfg")};
    form.OpenClick();
    form.SaveClick();
    dialogs.boxes.clear();
    const QStringList expected = {path("d.cfg"), path("f.cfg"), path("e.cfg"), path("c.cfg"),
                                  path("b.cfg")};
    EXPECT_EQ(form.recentFiles(), expected);
    EXPECT_TRUE(form.recentSeparator->isVisible());
    // The number in the label follows the position in the list from 1, and the ampersand makes it
    // the access key.
    EXPECT_EQ(shownRecentItems(form).value(1), "&2 " + QDir::toNativeSeparators(path("f.cfg")));

    // The item opens the file as Open does, with its checks.
    settings().setText(id("PN4"), "0904");
    // Spoils f.cfg after it was remembered, so its menu item must run the check of the type again
    // and leave PN4 alone.
    writeAll(path("f.cfg"), "[GENERAL]\r\nType=trq61-7n\r\n");
    form.recentItems[1]->trigger();
    EXPECT_EQ(dialogs.errors(),
              QStringList(QStringLiteral("Súbor neobsahuje konfiguráciu TRQ61-7N!")));
    EXPECT_EQ(settings().text(id("PN4")), "0904");
    // The failed item has not changed the order, so the first item is still d.cfg. It was saved
    // with PN4 empty, and opening it empties PN4 again.
    form.recentItems[0]->trigger();
    EXPECT_EQ(settings().text(id("PN4")), QString());

    dialogs.confirmAnswers = {false};
    form.ExitClick();
    ScriptedDialogs answers;
    // A second window on the same settings file plays the next run of the program; it must offer
    // the same files in the same order.
    TForm1 next(answers);
    next.setProgramSettingsFile(settingsFile);
    EXPECT_EQ(next.recentFiles(), expected);
    EXPECT_EQ(shownRecentItems(next), shownRecentItems(form));
}

TEST_F(FileCommandsTest, RecentFilesKeepTheSettingsFileReadableAndItsOtherLines) {
    // Each case gives the bytes before and after one write. The language line is replaced, the
    // unrelated section stays, and the new section goes to the end. The letter z with a caron
    // shows the encoding kept: 9E in code page 1250, C5 BE after a UTF-8 mark. The name ending in
    // a space is written in quotes, and reading it back must return that space.
    const struct {
        const char* what;
        QByteArray before;
        QString file;
        QByteArray after;
    } cases[] = {
        {"code page 1250", "[Lang]\r\nLang=1\r\n[Okno]\r\nX=5\r\n", u"/home/jož/a&b.cfg"_qs,
         "[Lang]\r\nLang=0\r\n[Okno]\r\nX=5\r\n[Recent]\r\nFile1=/home/jo\x9E/a&b.cfg\r\n"},
        {"UTF-8 after its mark", "\xEF\xBB\xBF[Lang]\r\nLang=0\r\n", u"/home/jož/c.cfg "_qs,
         "\xEF\xBB\xBF[Lang]\r\nLang=0\r\n[Recent]\r\nFile1=\"/home/jo\xC5\xBE/c.cfg \"\r\n"},
    };
    for (const auto& c : cases) {
        const QString file = path("settings.INI");
        writeAll(file, c.before);
        EXPECT_EQ(config::writeProgramSettings(file, 0, {c.file}), std::nullopt) << c.what;
        EXPECT_EQ(readAll(file), c.after) << c.what;
        EXPECT_EQ(config::readRecentFiles(file), QStringList(c.file)) << c.what;
    }
    // A name that the file's code page cannot spell is not remembered.
    EXPECT_EQ(config::withRecentFile({"/a.cfg"}, u"/路/b.cfg"_qs), QStringList("/a.cfg"));
}

TEST_F(FileCommandsTest, AConfigurationDroppedOnAnyControlOpensAsOpenDoes) {
    form.show();
    writeAll(path("dropped.cfg"), "[GENERAL]\r\nType=TRQ61-7N\r\n[PN]\r\nPN2=0902\r\n");
    writeAll(path("other.cfg"), "[GENERAL]\r\nType=trq61-7n\r\n");
    const auto drop = [this](QWidget* target, const QString& file) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        // Text travels with the address because a line edit takes dropped text itself. If the
        // control got the drop first, it would insert the address instead of opening the file.
        mime.setText(QUrl::fromLocalFile(file).toString());
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The enter event comes first, as in a real drag, where Qt delivers a drop only to a
        // target that has accepted the enter.
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        // Lets work that the drop has put off to the event loop finish before the caller looks at
        // the settings.
        QCoreApplication::processEvents();
    };
    QLineEdit* number = form.editorTabs().numberColumn()->editor();
    drop(number, path("dropped.cfg"));
    EXPECT_EQ(settings().text(id("PN2")), "0902");
    EXPECT_EQ(settings().text(id("PN1")), QString());
    // The dropped file is opened directly, without a file dialog, yet it joins the recent files
    // like any other.
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_EQ(form.recentFiles().value(0), path("dropped.cfg"));
    drop(form.PageControl1, path("other.cfg"));
    EXPECT_EQ(dialogs.errors(),
              QStringList(QStringLiteral("Súbor neobsahuje konfiguráciu TRQ61-7N!")));
}

}  // namespace
}  // namespace trq::app::window
