/*
 * Switches the language of a live main window and checks that what it shows, reports and gives a
 * screen reader follows without a restart. The tests drive TForm1 through chooseLanguage or the
 * items of its language menu, then compare the result with texts written out per language. The
 * choice reaches beyond the window, since Qt's own texts and the file errors change with it, so
 * the fixture puts Slovak back at the end. Widgets hear of a change by posted events, so the loop
 * has to turn before their texts are read. The accessible names are checked without that turn.
 */
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "ScriptedDialogs.h"
#include "app/editor/ColumnHeader.h"
#include "app/editor/EditorTabs.h"
#include "app/editor/Hints.h"
#include "app/editor/PermissionGrid.h"
#include "app/window/DiagnosticsTab.h"
#include "app/window/Gauge.h"
#include "app/window/MainWindow.h"
#include "app/window/PasswordDialog.h"
#include "app/window/ProgressWindow.h"
#include "app/window/QtDialogs.h"
#include "config/AtomicFile.h"
#include "settings/SettingsCatalogue.h"

namespace trq::app::window {
namespace {

using translations::Language;

// 15.03.2024 10:20:30, event 84 ("Pripojenie PC").
constexpr std::array<quint8, transfer::kBlockSize> kRecord{
    0x24, 0x03, 0x15, 0x10, 0x20, 0x30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 84};

// The members are built in the order they are declared and destroyed in reverse: the form is given
// a reference to the dialogs, so it has to come after them and go before them.
class LanguageSwitch : public ::testing::Test {
  protected:
    // ExitClick writes this path and readProgramSettings reads it. Pointing it into the temporary
    // folder keeps one test's language from reaching another, or a file outside the folder.
    LanguageSwitch() { form.setProgramSettingsFile(settingsFile()); }
    // The body runs while the form still exists. The language belongs to the application and would
    // outlast the form, so a later test in the same process that expects Slovak texts would fail
    // without this.
    ~LanguageSwitch() override { form.chooseLanguage(Language::Slovak); }

    QString settingsFile() const { return folder.filePath("trq61-programmer.INI"); }
    // Returns void because ASSERT_TRUE needs it; a failure leaves this helper, not the test that
    // called it. WriteOnly cuts off the old content, so a case never sees a rest of the one
    // before, and the file is closed on return, before the form reads it.
    void putSettingsFile(const QByteArray& content) const {
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The widgets hear of the change through posted events.
    void choose(Language language) {
        form.chooseLanguage(language);
        QCoreApplication::processEvents();
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    TForm1 form{dialogs};
};

// What a screen reader reads follows at once, without waiting for the posted events: the
// windows' names, the open menus', the tab bar's scroll buttons' (from Qt's translation) and
// the scroll bars'.
TEST_F(LanguageSwitch, TheAccessibleNamesFollowAtOnce) {
    // The form opens in Slovak, so Czech comes first to make the first switch a real change, and
    // Slovak last to check the way back.
    const struct {
        Language language;
        const char *file, *login, *progressBar, *scrollLeft, *logScrollBar;
    } cases[] = {
        {Language::Czech, "Soubor", "Přihlášení k TRQ61-7N", "Průběh přenosu", "Projíždět doleva",
         "Deník, svislý posuvník"},
        {Language::English, "File", "Log in to the TRQ61-7N", "Transfer progress", "Scroll Left",
         "Event log, vertical scroll bar"},
        {Language::Slovak, "Súbor", "Prihlásenie k TRQ61-7N", "Priebeh prenosu", "Posunúť vľavo",
         "Denník, zvislý posuvník"},
    };
    for (const auto& c : cases) {
        // Not choose(), which would turn the loop and so hide a name that changes only when the
        // posted events arrive.
        form.chooseLanguage(c.language);
        EXPECT_EQ(form.File1->accessibleName(), QString::fromUtf8(c.file));
        EXPECT_EQ(form.passwordDialog().accessibleName(), QString::fromUtf8(c.login));
        EXPECT_EQ(form.Form3->CGauge1->accessibleName(), QString::fromUtf8(c.progressBar));
        // Qt gives the tab bar's button this object name itself. The search goes down through the
        // tab widget to any depth, and the null check stops the test before the pointer is used.
        auto* scrollLeft =
            form.PageControl1->findChild<QWidget*>(QStringLiteral("ScrollLeftButton"));
        ASSERT_NE(scrollLeft, nullptr);
        EXPECT_EQ(scrollLeft->accessibleName(), QString::fromUtf8(c.scrollLeft));
        EXPECT_EQ(form.MemoEvent->verticalScrollBar()->accessibleName(),
                  QString::fromUtf8(c.logScrollBar));
    }
}

TEST_F(LanguageSwitch, TheWholeWindowFollowsTheChosenItem) {
    // The English words for Qt's texts are its source strings, which translate() returns when no
    // translation is installed. That row therefore also shows that the Czech translation of the
    // row before is no longer in use.
    const struct {
        Language language;
        QAction* item;
        const char* texts[7];  // File, Data, Language menus, tabs 1 and 3, status, password
        const char* qtLookIn;  // the file dialog's, from Debian's translations of Qt
        const char* qtCancel;
    } cases[] = {
        {Language::Czech,
         form.Cesky1,
         {"Soubor", "Data", "Jazyk", " Tel. čísla a oprávnění ", " Deník ", "Nepřipojený TRQ 61-7N",
          "Zadejte heslo"},
         "Hledat v:",
         "Zrušit"},
        {Language::English,
         form.English1,
         {"File", "Data", "Language", " Phone numbers and permissions ", " Event log ",
          "TRQ61-7N not connected", "Enter the password"},
         "Look in:",
         "Cancel"},
        {Language::Slovak,
         form.Slovensky1,
         {"Súbor", "Dáta", "Jazyk", " Tel. čísla a oprávnenia ", " Denník ",
          "Nepripojený TRQ 61-7N", "Zadajte heslo"},
         "Hľadať v:",
         "Zrušiť"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(translations::languageCode(c.language).toStdString());
        // Triggering the item takes the same way as a user's click, so this covers the connection
        // from the menu to the switch, not just chooseLanguage.
        c.item->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(form.language(), c.language);
        // The index is kept apart from the language itself and is the number the settings file
        // holds: 0 for Slovak, 1 for Czech, 2 for English. The two have to change together.
        EXPECT_EQ(form.flags().languageIndex, translations::languageIndex(c.language));
        EXPECT_TRUE(c.item->isChecked());
        EXPECT_EQ(form.languageItems->checkedAction(), c.item);
        // What the menus say: their mnemonics only underline a letter.
        const QString shown[] = {
            form.File1->menuAction()->iconText(), form.Data1->menuAction()->iconText(),
            form.Lang1->menuAction()->iconText(), form.PageControl1->tabText(0),
            form.PageControl1->tabText(2),        form.Label_Conn->text(),
            form.passwordDialog().Label1->text()};
        // The order is that of the table's texts. The tabs 1 and 3 there count from one, so they
        // are the indexes 0 and 2 in the tab widget. The index printed on a failure tells which
        // text is wrong.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(shown[i], QString::fromUtf8(c.texts[i])) << i;
        // The language items keep their own names.
        EXPECT_EQ(form.Cesky1->iconText(), QStringLiteral("Česky"));
        // Asking under Qt's own context name finds the text a file dialog would use, without
        // opening one.
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"),
                  QString::fromUtf8(c.qtLookIn));
        // The message box's button, which the program adds where Qt's translation lacks it.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.qtCancel));
    }
}

// Finds labels at any depth below root, so a test can look for a caption by its words without
// knowing which label holds it.
QStringList labelTexts(QWidget* root) {
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>()) texts << label->text();
    return texts;
}

TEST_F(LanguageSwitch, TheEditorAndTheDiagnosticsFollow) {
    const settings::SettingId closes = *settings::catalogue::find(QStringLiteral("CAIN1_3"));
    // The pointer is taken once and used after every switch: the field has to be given new texts
    // in place. A switch that built the editor anew would leave this pointer, and callsHeader
    // below, dangling.
    auto* smsField = form.editorTabs().settings().control(
        *settings::catalogue::find(QStringLiteral("SMS_IN2_1")));
    ASSERT_NE(smsField, nullptr);
    std::array<quint8, device::kFrameLength> status{};
    status[9] = 1;  // no SIM
    // The status arrives once, before the first switch. The SIM text can then follow the language
    // only if the diagnostics tab draws it again from what it kept, with no new status from the
    // device.
    form.Show_Diag(status);
    // Czech stands in the middle because English and Slovak share "NO SIM": the text has to turn
    // to "BEZ SIM" and back, so a switch that left it alone would be noticed.
    const struct {
        Language language;
        const char* gridCell;  // row 3, the first input's call when it closes
        const char* smsHint;
        const char* caption;  // on both tabs
        const char* diagnosticsCaption;
        const char* sim;
        QStringList callsHeader;  // its title, then the first input's captions
    } cases[] = {
        {Language::English,
         "Number 3, Call when input 1 closes to ground.",
         "SMS text sent when input 2 closes to ground",
         "Input timers",
         "Signal",
         "NO SIM",
         {"Calls", "Input 1", "C", "O"}},
        {Language::Czech,
         "Číslo 3, Volat při sepnutí 1. vstupu na zem.",
         "Text SMS odeslaný při sepnutí vstupu 2 na zem",
         "Časovače vstupů",
         "Signál",
         "BEZ SIM",
         {"Volání", "Vstup1", "S", "R"}},
        {Language::Slovak,
         "Číslo 3, Volať pri zopnutí 1.vstupu na zem.",
         "Text SMS odoslaný pri zopnutí vstupu 2. na zem",
         "Časovače vstupov",
         "Signál",
         "NO SIM",
         {"Volania", "Vstup1", "Z", "R"}},
    };
    const auto* callsHeader = form.TabSheet1->findChild<editor::ColumnHeader*>("Panel3");
    ASSERT_NE(callsHeader, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(translations::languageCode(c.language).toStdString());
        choose(c.language);
        // The cell comes from the setting, CAIN1_3, which gives row 3 and so "Number 3". cellName
        // takes just the cell and puts its words together in the language of the moment.
        const auto cell = *editor::PermissionGrid::cellOf(closes);
        EXPECT_EQ(editor::PermissionGrid::cellName(cell), QString::fromUtf8(c.gridCell));
        EXPECT_EQ(smsField->toolTip(), QString::fromUtf8(c.smsHint));
        EXPECT_EQ(smsField->accessibleName(), QString::fromUtf8(c.smsHint));
        // The list's contains() compares whole texts, so a label that merely includes the caption
        // does not count.
        EXPECT_TRUE(labelTexts(form.TabSheet2).contains(QString::fromUtf8(c.caption)));
        EXPECT_TRUE(labelTexts(form.TabSheet4).contains(QString::fromUtf8(c.diagnosticsCaption)));
        EXPECT_EQ(form.diagnostics().EditSIM->text(), QString::fromUtf8(c.sim));
        // The header goes on with the captions of further inputs. The first four are the title and
        // the first input's three, and the title alone is the accessible name.
        EXPECT_EQ(callsHeader->captions().mid(0, 4), c.callsHeader);
        EXPECT_EQ(callsHeader->accessibleName(), c.callsHeader.front());
    }
}

// An event is kept as its record and put into words again at each switch, while a line added as
// text has nothing to be translated from and stays as it is.
TEST_F(LanguageSwitch, TheEventLogShownIsDrawnAgainInTheNewLanguage) {
    form.appendLine(QStringLiteral("a line of its own"));
    form.appendEvent(kRecord);
    EXPECT_EQ(form.eventLines(),
              QStringList({"a line of its own", "15.03.2024  10:20:30 - Pripojenie PC"}));
    choose(Language::English);
    EXPECT_EQ(form.eventLines(),
              QStringList({"a line of its own", "15.03.2024  10:20:30 - PC connected"}));
    choose(Language::Czech);
    EXPECT_EQ(form.eventLines().last(), QStringLiteral("15.03.2024  10:20:30 - Připojení PC"));
    // New has to drop the kept events along with the lines shown. If it emptied just the view, the
    // next switch would draw the old events again.
    form.NewClick();
    choose(Language::Slovak);
    EXPECT_TRUE(form.eventLines().isEmpty());
}

TEST_F(LanguageSwitch, TheSettingsFileKeepsAndRestoresTheIndex) {
    form.English1->trigger();
    // Leaving the program is what writes the file; the open below fails if it did not.
    form.ExitClick();
    EXPECT_TRUE(QFile(settingsFile()).open(QIODevice::ReadOnly));
    {
        // A second window, as after a restart, so its language can come from the file and not from
        // what the first window remembers.
        TForm1 again(dialogs);
        again.setProgramSettingsFile(settingsFile());
        again.readProgramSettings();
        EXPECT_EQ(again.language(), Language::English);
        EXPECT_TRUE(again.English1->isChecked());
        EXPECT_EQ(again.flags().languageIndex, 2);
    }
    // Section and key are found whatever their case and with other sections before them. An index
    // out of range, 3 or -1, a value that is no number and an empty file give Slovak.
    const struct {
        const char* content;
        Language language;
    } cases[] = {
        {"[Lang]\r\nLang=1\r\n", Language::Czech},
        {"[Other]\r\nA=1\r\n[LANG]\r\nlang=2\r\n", Language::English},
        {"[Lang]\r\nLang=0\r\n", Language::Slovak},
        {"[Lang]\r\nLang=3\r\n", Language::Slovak},
        {"[Lang]\r\nLang=-1\r\n", Language::Slovak},
        {"[Lang]\r\nLang=cs\r\n", Language::Slovak},
        {"", Language::Slovak},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        putSettingsFile(c.content);
        // Starting from English, a row that expects Slovak or Czech passes only if reading changes
        // the language.
        form.chooseLanguage(Language::English);
        form.readProgramSettings();
        EXPECT_EQ(form.language(), c.language);
    }
    // A missing file counts as index 0. Czech is chosen first so that Slovak has to come from the
    // reading.
    QFile::remove(settingsFile());
    form.chooseLanguage(Language::Czech);
    form.readProgramSettings();
    EXPECT_EQ(form.language(), Language::Slovak);
}

TEST_F(LanguageSwitch, AWriteShowsTheLanguageOfItsReportWords) {
    const struct {
        Language language;
        const char* line;
    } cases[] = {
        {Language::Slovak, "Slová hlásení: Slovensky"},
        {Language::Czech, "Slova hlášení: Česky"},
        {Language::English, "Language of the device's SMS reports: English"},
    };
    for (const auto& c : cases) {
        choose(c.language);
        // beginTransfer takes the direction from the request flags, so the test sets them itself
        // and needs no connected device.
        form.flags().writeRequest = 1;
        form.beginTransfer(4096);
        EXPECT_TRUE(form.Form3->LabelReportWords->isVisible());
        EXPECT_EQ(form.Form3->LabelReportWords->text(), QString::fromUtf8(c.line));
        // The line makes the window 24 pixels taller: 100 with it, 76 for a read without it.
        EXPECT_EQ(form.Form3->size(), QSize(314, 100));
        form.endTransfer();
        // Cleared by hand so that the read below does not start with a write still requested.
        form.flags().writeRequest = 0;
    }
    // A read sends no words.
    form.flags().readRequest = 1;
    form.beginTransfer(8192);
    EXPECT_FALSE(form.Form3->LabelReportWords->isVisible());
    EXPECT_EQ(form.Form3->size(), QSize(314, 76));
    form.endTransfer();
}

// The title and the text of the box a QtDialogs call opens, which it closes.
std::pair<QString, QString> shownBox(const std::function<void()>& open) {
    std::pair<QString, QString> shown;
    // Queued before open() is called, because open() does not return until the box is closed. The
    // timer fires in the box's own event loop, notes what it shows and closes it.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no message box active the pair stays empty, and the comparison in the test fails.
        if (box == nullptr) return;
        shown = {box->windowTitle(), box->text()};
        box->reject();
    });
    open();
    return shown;
}

TEST_F(LanguageSwitch, TheFileErrorsAndTheirBoxesFollow) {
    // The folder "none" is never made, so the file cannot be created. This gives the creation
    // error, where /dev/full gives the one for writing.
    const QString missingFolder = folder.filePath(QStringLiteral("none/x.cfg"));
    const struct {
        Language language;
        const char* error;
        const char* confirm;
        const char* cannotWrite;
        const char* cannotCreate;  // the toolkit's words, kept in Slovak as they were
    } cases[] = {
        {Language::Slovak, "Chyba", "Potvrdenie",
         "Nemožno zapísať súbor /dev/full: ", "Cannot create file "},
        {Language::Czech, "Chyba", "Potvrzení",
         "Nelze zapsat soubor /dev/full: ", "Nelze vytvořit soubor "},
        {Language::English, "Error", "Confirm",
         "Cannot write file /dev/full: ", "Cannot create file "},
    };
    // The real dialogs, not the fixture's scripted ones, since the test is about the boxes a user
    // sees.
    QtDialogs boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        choose(c.language);
        // Linux's /dev/full refuses every write for lack of space, which gives a write error
        // without filling a disk. The result holds the error text, or nothing on success, so it is
        // checked before it is used.
        const auto full = config::writeFileAtomically(QStringLiteral("/dev/full"), "x");
        ASSERT_TRUE(full);
        const auto shown = shownBox([&] { boxes.showError(&form, *full); });
        EXPECT_EQ(shown.first, QString::fromUtf8(c.error));
        // Only the beginning is compared: the reason after the colon is not part of the table.
        EXPECT_TRUE(shown.second.startsWith(QString::fromUtf8(c.cannotWrite)))
            << shown.second.toStdString();
        const auto created = config::writeFileAtomically(missingFolder, "x");
        ASSERT_TRUE(created);
        EXPECT_TRUE(created->startsWith(QString::fromUtf8(c.cannotCreate) + missingFolder))
            << created->toStdString();
        EXPECT_EQ(shownBox([&] { boxes.confirm(&form, QStringLiteral("?")); }).first,
                  QString::fromUtf8(c.confirm));
    }
}

}  // namespace
}  // namespace trq::app::window
