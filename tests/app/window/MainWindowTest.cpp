/*
 * Checks the main window as its user meets it: layout and Slovak texts, menus and keys, the signs
 * of the connection, transfers, the event log, and how the tabs pass on the focus. The tests call
 * the form's handlers, trigger its actions or send keys, then read its public widgets and flags().
 * ScriptedDialogs stands between the form and the user, giving answers queued beforehand and
 * recording what was asked, so no dialog blocks a test. Commands for the device do no transfer
 * here: they leave a request in the flags, and only in the connected state. Tests of the focus
 * have to show and activate the window first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "RecordingLink.h"
#include "ScriptedDialogs.h"
#include "app/editor/EditorTabs.h"
#include "app/editor/PermissionGrid.h"
#include "app/window/DiagnosticsTab.h"
#include "app/window/Gauge.h"
#include "app/window/MainWindow.h"
#include "app/window/Mnemonics.h"
#include "app/window/PasswordDialog.h"
#include "app/window/ProgressWindow.h"
#include "device/Clock.h"
#include "settings/Settings.h"
#include "settings/SettingsCatalogue.h"
#include "support/TestFiles.h"

namespace trq::app::window {
namespace {

using transfer::kClosed;
using transfer::kConnected;
using transfer::kIdentifying;
using transfer::kLoggingIn;

class MainWindowTest : public ::testing::Test {
  protected:
    // Reads the form's settings, not a widget. The name has to be one the catalogue holds, as the
    // result of the search is used without a check.
    QString text(const char* name) {
        return form.settings().text(*settings::catalogue::find(QString::fromLatin1(name)));
    }

    ScriptedDialogs dialogs;
    TForm1 form{dialogs};
};

TEST_F(MainWindowTest, OpensCentredAtItsSizeWithTheTimerRunningAndItsDialogsHidden) {
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Programátor TRQ61-7N v1.1"));
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_FALSE(form.font().bold());
    form.show();
    EXPECT_EQ(form.frameGeometry().size(), QSize(1157, 832));
    // Both centres are whole pixels, so each may be rounded by one across and one down; the 2
    // allowed is the sum of those.
    const QPoint offset =
        form.frameGeometry().center() - form.screen()->availableGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2);

    // The timer runs from construction, without waiting for the window to be shown.
    EXPECT_EQ(form.TimerUSBcomm->interval(), 2000);
    EXPECT_TRUE(form.TimerUSBcomm->isActive());
    // As children of the form, both windows go when it goes, and a test may use them as long as
    // the form exists.
    EXPECT_EQ(form.passwordDialog().parentWidget(), &form);
    EXPECT_EQ(form.Form3->parentWidget(), &form);
    EXPECT_FALSE(form.passwordDialog().isVisible());
    EXPECT_FALSE(form.Form3->isVisible());
}

TEST_F(MainWindowTest, HeaderRow) {
    EXPECT_EQ(form.Label_Password->text(), QStringLiteral("Nové heslo"));
    EXPECT_EQ(form.Label_Password->pos(), QPoint(416, 5));
    EXPECT_TRUE(form.Label_Password->font().bold());
    EXPECT_EQ(form.Label_Password->font().pixelSize(), 13);
    // Sized for the font it is drawn in, so its text stands where the layout puts it.
    EXPECT_EQ(form.Label_Password->size(), form.Label_Password->sizeHint());

    EXPECT_EQ(form.EditPassword->geometry(), QRect(504, 4, 113, 21));
    EXPECT_EQ(form.EditPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(form.EditPassword->toolTip(), QStringLiteral("Prístupové heslo"));
    // The access password is a setting like the others, and the field is its view: both have to
    // start with the same default.
    EXPECT_EQ(form.EditPassword->text(), settings::defaultPassword());
    EXPECT_EQ(text("EditPassword"), settings::defaultPassword());

    // The two plugs share one corner of the header, so exactly one may be shown at a time. A new
    // window shows the disconnected one.
    EXPECT_EQ(form.Image_Disconn->geometry(), QRect(704, 2, 21, 21));
    EXPECT_EQ(form.Image_Conn->geometry(), QRect(704, 2, 25, 25));
    EXPECT_EQ(form.Image_Disconn->pixmap().size(), QSize(20, 20));
    EXPECT_EQ(form.Image_Conn->pixmap().size(), QSize(25, 25));
    EXPECT_FALSE(form.Image_Disconn->isHidden());
    EXPECT_TRUE(form.Image_Conn->isHidden());

    // The text a new window starts with is written "TRQ 61-7N", with a space. showDisconnected
    // sets another, with "TRQ61-7N", so the two are not interchangeable in a comparison.
    EXPECT_EQ(form.Label_Conn->text(), QStringLiteral("Nepripojený TRQ 61-7N"));
    EXPECT_EQ(form.Label_Conn->pos(), QPoint(752, 5));
    EXPECT_TRUE(form.Label_Conn->font().bold());
    EXPECT_EQ(form.Label_Conn->font().pixelSize(), 13);
    EXPECT_EQ(form.Label_Conn->size(), form.Label_Conn->sizeHint());
}

// TabSheet5 stands before TabSheet4, so a page's index cannot be told from its name.
TEST_F(MainWindowTest, TabsInOrder) {
    EXPECT_EQ(form.PageControl1->geometry(), QRect(2, 30, 1135, 740));
    EXPECT_TRUE(form.PageControl1->font().bold());
    EXPECT_EQ(form.PageControl1->font().pixelSize(), 11);
    const struct {
        QWidget* page;
        const char* name;
        QString caption;
    } tabs[] = {
        {form.TabSheet1, "TabSheet1", QStringLiteral(" Tel. čísla a oprávnenia ")},
        {form.TabSheet2, "TabSheet2", QStringLiteral("Vstupy a výstupy")},
        {form.TabSheet5, "TabSheet5", QStringLiteral(" Denník ")},
        {form.TabSheet4, "TabSheet4", QStringLiteral(" Diagnostika ")},
    };
    ASSERT_EQ(form.PageControl1->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form.PageControl1->widget(i), tabs[i].page);
        EXPECT_EQ(tabs[i].page->objectName(), tabs[i].name);
        EXPECT_EQ(form.PageControl1->tabText(i), tabs[i].caption);
    }
    EXPECT_EQ(form.PageControl1->currentIndex(), 0);
    // The telephone numbers are the rows of the panel Panel1, painted but for the one edited.
    EXPECT_TRUE(form.TabSheet1->isAncestorOf(form.findChild<QWidget*>("Panel1")));
    // The page is found through a control that has to lie somewhere below it, at any depth, which
    // leaves the layout in between free to change.
    EXPECT_TRUE(form.TabSheet2->isAncestorOf(form.editorTabs().settings().control(
        *settings::catalogue::find(QStringLiteral("Time_O_2")))));
    EXPECT_TRUE(form.TabSheet5->isAncestorOf(form.MemoEvent));
    EXPECT_TRUE(form.MemoEvent->isReadOnly());
    EXPECT_EQ(form.MemoEvent->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Calling diagnostics() makes the contents of this tab if nothing has used them yet.
    EXPECT_TRUE(form.TabSheet4->isAncestorOf(form.diagnostics().EditSIM));
}

TEST_F(MainWindowTest, MenusHoldTheirCommandsInOrderWithDataOffUntilConnected) {
    const QList<QAction*> menus = form.menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0], form.File1->menuAction());
    EXPECT_EQ(menus[1], form.Data1->menuAction());
    EXPECT_EQ(menus[2], form.Lang1->menuAction());
    // What the menus say; a mnemonic underlines one letter of it.
    EXPECT_EQ(form.File1->title(), QStringLiteral("&Súbor"));
    EXPECT_EQ(form.Data1->title(), QStringLiteral("&Dáta"));
    EXPECT_EQ(form.Lang1->title(), QStringLiteral("&Jazyk"));
    EXPECT_EQ(form.File1->accessibleName(), QStringLiteral("Súbor"));
    EXPECT_EQ(form.File1->objectName(), "File1");
    EXPECT_EQ(form.Data1->objectName(), "Data1");
    EXPECT_EQ(form.Lang1->objectName(), "Lang1");

    const struct {
        QMenu* menu;
        QStringList captions;
        QStringList names;
        QStringList keys;
    } items[] = {
        {form.File1,
         {QStringLiteral("&Nový"), QStringLiteral("&Otvoriť"), QStringLiteral("&Uložiť nastavenia"),
          QStringLiteral("Uložiť &denník"), QStringLiteral("Uložiť &prehľad konfigurácie"),
          QStringLiteral("&Koniec")},
         {"New", "Open", "Save", "SaveLog", "SaveReport", "Exit"},
         {"Ctrl+N", "Ctrl+O", "Ctrl+S", "", "", "Ctrl+Q"}},
        {form.Data1,
         {QStringLiteral("&Načítať"), QStringLiteral("&Odoslať")},
         {"Read", "Odosla1"},
         {"F5", "Ctrl+Shift+F5"}},
        {form.Lang1,
         {QStringLiteral("&Slovensky"), QStringLiteral("&Česky"), QStringLiteral("&English")},
         {"Slovensky1", "Cesky1", "English1"},
         {"", "", ""}},
    };
    for (const auto& menu : items) {
        QList<QAction*> actions;
        // Without the separators and the recent files, of which there are none yet.
        for (QAction* action : menu.menu->actions()) {
            if (!action->isSeparator() && action->isVisible()) actions.append(action);
        }
        // Has to stop the test on a difference, since the loop below uses one index for the
        // actions and for the three lists.
        ASSERT_EQ(actions.size(), menu.captions.size());
        for (int i = 0; i < actions.size(); ++i) {
            EXPECT_EQ(actions[i]->text(), menu.captions[i]);
            EXPECT_EQ(actions[i]->objectName(), menu.names[i]);
            // An empty text gives an empty key sequence, so these rows check that the command has
            // no key at all.
            EXPECT_EQ(actions[i]->shortcut(), QKeySequence(menu.keys[i]))
                << menu.names[i].toStdString();
            // Holds for the two commands of the Data menu too. It is the menu that is switched off
            // until connected, in the check below, not its items.
            EXPECT_TRUE(actions[i]->isEnabled());
        }
    }
    EXPECT_TRUE(form.File1->menuAction()->isEnabled());
    EXPECT_FALSE(form.Data1->menuAction()->isEnabled());
    EXPECT_TRUE(form.Lang1->menuAction()->isEnabled());
}

TEST(Mnemonics, EachTextTakesTheFirstFreeLetterAWordBeginsWithElseAnyFreeOne) {
    // In the second row "Save log" takes S. "Save report" finds S taken and marks the r its next
    // word begins with. "Salt" has no other word, so it falls back on its first free letter, a.
    // The fourth row shows that case does not count, as A also uses up a, and that an ampersand in
    // the text is doubled to be shown as one. In the last, a and b are both taken and the third
    // text stays unmarked.
    const struct {
        QStringList texts;
        QStringList marked;
    } cases[] = {
        {{"Soubor", "Data", "Jazyk"}, {"&Soubor", "&Data", "&Jazyk"}},
        {{"Save log", "Save report", "Salt"}, {"&Save log", "Save &report", "S&alt"}},
        {{"Uložiť nastavenia", "Uložiť denník"}, {"&Uložiť nastavenia", "Uložiť &denník"}},
        {{"A & B", "ab"}, {"&A && B", "a&b"}},
        {{"ab", "ba", "ab"}, {"&ab", "&ba", "ab"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withMnemonics(c.texts), c.marked) << c.texts.join('|').toStdString();
}

TEST_F(MainWindowTest, KeysRunTheMenuCommandsAndF10OpensTheFirstMenu) {
    form.show();
    // Qt runs shortcuts for the active window, so without this the key presses could go unheard.
    QApplication::setActiveWindow(&form);
    // Two things make a connection here: the state lets a read or write request through, and
    // showConnected switches the Data menu on.
    form.flags().connectionState = kConnected;
    form.showConnected();
    // One answer for each file dialog, Ctrl+O and Ctrl+S. An empty answer is a cancelled dialog,
    // so no file is read or written.
    dialogs.fileAnswers = {std::nullopt, std::nullopt};
    QTest::keyClick(&form, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(dialogs.fileRequests[0].dialog.kind, FileDialog::Kind::Open);
    EXPECT_EQ(dialogs.fileRequests[1].dialog.kind, FileDialog::Kind::Save);
    QTest::keyClick(&form, Qt::Key_F5);
    // The key leaves a request and nothing more; no link is attached in this test.
    EXPECT_EQ(form.flags().readRequest, 1);
    EXPECT_EQ(form.flags().writeRequest, 0);
    QTest::keyClick(&form, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form.flags().writeRequest, 1);
    // Puts a number in first, so that Ctrl+N has something to clear.
    form.editorTabs().settings().setText(*settings::catalogue::find(u"PN3"), "0903");
    QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form.editorTabs().settings().text(*settings::catalogue::find(u"PN3")), QString());

    QTest::keyClick(&form, Qt::Key_F10);
    EXPECT_EQ(form.menuBar()->activeAction(), form.File1->menuAction());
    EXPECT_TRUE(form.File1->isVisible());
    // An open menu takes keyboard and mouse for itself, so it is closed before the test ends.
    form.File1->hide();
}

// The manual page and the window's guide name every key of the menus, and F10.
TEST_F(MainWindowTest, TheManualPageAndTheGuideNameEveryKeyOfTheMenus) {
    // F10 belongs to no action of the menus, so the loop below would not find it.
    QStringList keys{QKeySequence(Qt::Key_F10).toString()};
    for (const QMenu* menu : {form.File1, form.Data1, form.Lang1}) {
        for (const QAction* action : menu->actions()) {
            if (!action->shortcut().isEmpty()) keys << action->shortcut().toString();
        }
    }
    // Makes sure the loop did collect the menus' keys. With the list holding just F10, the check
    // of the pages would prove little.
    EXPECT_TRUE(keys.contains(QStringLiteral("Ctrl+Shift+F5"))) << keys.join(' ').toStdString();
    for (const char* page : {"/packaging/man/trq61-programmer.1", "/docs/window.md"}) {
        // The data folder need not exist, so the path is cleaned before the system walks it.
        const QString text = QString::fromUtf8(
            test::readAll(QDir::cleanPath(QStringLiteral(TRQ61_TEST_DATA "/../../../..") + page)));
        // The pages have to spell a key the way Qt writes it, such as "Ctrl+Shift+F5", for it to
        // be found.
        for (const QString& key : keys) {
            EXPECT_TRUE(text.contains(key)) << page << " lacks " << key.toStdString();
        }
    }
}

// Slovak is already the language, so choosing it again must open nothing and lock nothing. With
// saved at 0, a question about unsaved settings would show up among the boxes.
TEST_F(MainWindowTest, SlovenskyDoesNothing) {
    form.flags().saved = 0;
    form.Slovensky1->trigger();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(dialogs.fileRequests.empty());
    EXPECT_EQ(form.flags().languageIndex, 0);
    EXPECT_TRUE(form.isEnabled());
}

// The diagnostics tab is made when first used, after the window put its hints on: it gets them
// then.
TEST_F(MainWindowTest, TheDiagnosticsTabMadeWhenFirstUsedHasItsHints) {
    EXPECT_EQ(form.diagnostics().EditSIM->toolTip(), QStringLiteral("Stav SIM-karty"));
    EXPECT_EQ(form.diagnostics().CGaugeSignal->toolTip(), QStringLiteral("Úroveň 4G/LTE signálu"));
    EXPECT_EQ(form.diagnostics().EditVoltage->toolTip(),
              QStringLiteral("Hodnota napájacieho napätia na svorkách TRQ"));
    EXPECT_EQ(form.diagnostics().EditDatetime->toolTip(), QString());
}

TEST_F(MainWindowTest, ConnectionIndicatorsFollowTheStates) {
    const auto expectShown = [this](bool connectedPlug, const QString& label, bool dataMenu) {
        // Asks isHidden, since the form is never shown in this test and isVisible would be false
        // for every widget in it.
        EXPECT_EQ(form.Image_Conn->isHidden(), !connectedPlug);
        EXPECT_EQ(form.Image_Disconn->isHidden(), connectedPlug);
        EXPECT_EQ(form.Label_Conn->text(), label);
        EXPECT_EQ(form.Data1->menuAction()->isEnabled(), dataMenu);
    };
    // The states come in the order of a real connection. The plug changes as soon as the link
    // opens, but the Data menu waits for showConnected and goes off again with the connection.
    form.showLinkOpened();
    expectShown(true, QStringLiteral("Čakám na TRQ61-7N..."), false);
    form.showLoggingIn();
    expectShown(true, QStringLiteral("Pripájam sa k TRQ61-7N - zadajte heslo"), false);
    form.showConnected();
    expectShown(true, QStringLiteral("Komunikujem s TRQ61-7N"), true);
    form.showDisconnected();
    expectShown(false, QStringLiteral("Nepripojený TRQ61-7N"), false);
    // The whole status text shows, whatever its length.
    form.showLoggingIn();
    // This is the longest of the four status texts, so a label that kept an earlier width would
    // cut it off.
    EXPECT_GE(form.Label_Conn->width(), form.Label_Conn->sizeHint().width());
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainWindowTest, MessagesOfTheConnection) {
    // Filled in so that the check at the end can see the readings cleared: values of a device that
    // no longer answers must not stay on show.
    form.diagnostics().EditVoltage->setText("12,0");
    form.showPasswordRefused();
    form.reportLinkFailure();
    EXPECT_EQ(dialogs.errors(), QStringList({QStringLiteral("Nesprávne heslo!"),
                                             QStringLiteral("TRQ61-7N neodpovedá.")}));
    EXPECT_EQ(form.diagnostics().EditVoltage->text(), QString());
}

TEST_F(MainWindowTest, PasswordDialogRunsModallyAndSendsOnTheLink) {
    RecordingLink link;
    device::VirtualClock clock;
    form.attachDevice(link, clock);
    // Left over as from an earlier login. The script checks that the field has been emptied by the
    // time the dialog runs.
    form.passwordDialog().EditPass->setText("stale");
    // Runs in place of the modal loop and plays the user: it types the password and presses OK.
    dialogs.modalScripts.push_back([](QDialog& dialog) {
        auto& password = static_cast<TForm2&>(dialog);
        EXPECT_EQ(password.EditPass->text(), QString());
        password.EditPass->setText("7395");
        password.BitBtnOK->click();
    });
    form.runPasswordDialog();
    ASSERT_EQ(link.writes.size(), 1u);
    // The length of 5 takes in the zero that ends the literal, so the device is sent the four
    // digits and a zero byte, in a single write.
    EXPECT_EQ(link.writes[0], QByteArray("7395", 5));
    // The script was used up, which shows that the dialog was really run.
    EXPECT_TRUE(dialogs.modalScripts.empty());
}

TEST_F(MainWindowTest, ReadAndSendAreRequestedOnlyWhenConnected) {
    for (const quint8 state : {kClosed, kIdentifying, kLoggingIn, kConnected}) {
        // Clears the requests of the state before, which would otherwise be taken for new ones.
        form.flags() = {};
        form.flags().connectionState = state;
        form.ReadClick();
        // The state is turned into an int because a quint8 would be printed as a character.
        EXPECT_EQ(form.flags().readRequest, state == kConnected ? 1 : 0) << int(state);
        EXPECT_EQ(form.flags().writeRequest, 0);
        form.Odosla1->trigger();
        // When connected, both requests may stand at once: asking to write leaves the read request
        // in place, and asking again to read leaves the write.
        form.Read->trigger();
        EXPECT_EQ(form.flags().writeRequest, state == kConnected ? 1 : 0) << int(state);
        EXPECT_EQ(form.flags().readRequest, state == kConnected ? 1 : 0) << int(state);
    }
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainWindowTest, TransferShowsProgressOverTheDisabledWindow) {
    form.show();
    form.beginTransfer(8192);
    EXPECT_TRUE(form.Form3->isVisible());
    // Form3 is a child of the form, yet disabling the form for the transfer must not reach it.
    EXPECT_TRUE(form.Form3->isEnabled());
    EXPECT_FALSE(form.isEnabled());
    EXPECT_EQ(form.Form3->CGauge1->maximum(), 8192);
    EXPECT_EQ(form.Form3->CGauge1->progress(), 0);
    form.setProgress(4096);
    EXPECT_EQ(form.Form3->CGauge1->progress(), 4096);

    // Neither the close box nor anything else starts the exit halfway through a transfer.
    form.flags().saved = 0;
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(form.TimerUSBcomm->isActive());

    form.endTransfer();
    EXPECT_FALSE(form.Form3->isVisible());
    EXPECT_TRUE(form.isEnabled());
    // A second transfer of another size has to start the gauge afresh. The first one left it at
    // 4096, which against the new maximum of 4096 would look finished before anything was sent.
    form.beginTransfer(4096);
    EXPECT_EQ(form.Form3->CGauge1->maximum(), 4096);
    EXPECT_EQ(form.Form3->CGauge1->progress(), 0);
    EXPECT_TRUE(form.Form3->isEnabled());
    form.endTransfer();
}

TEST_F(MainWindowTest, EventLogView) {
    EXPECT_EQ(form.eventLines(), QStringList());
    form.appendLine("first");
    form.appendLine("second");
    EXPECT_EQ(form.eventLines(), QStringList({"first", "second"}));
    form.clearLog();
    EXPECT_EQ(form.eventLines(), QStringList());
}

// New works on the settings and the log. The diagnostics readings come from the device, so they
// stay, unlike after a failed link.
TEST_F(MainWindowTest, NewResetsTheSettingsAndEmptiesOnlyTheLog) {
    form.flags().saved = 0;
    form.appendLine("05.03.2024  14:22:10 - event");
    form.diagnostics().EditVoltage->setText("12,0");
    form.settings().setText(*settings::catalogue::find(u"PN2"), "0901");
    // A window just opened has this prefix in the first number. New does not bring it back but
    // leaves the number empty, so the two states differ.
    EXPECT_EQ(text("PN1"), "+421");

    form.New->trigger();
    EXPECT_EQ(text("PN1"), QString());
    EXPECT_EQ(text("PN2"), QString());
    EXPECT_EQ(text("EditPassword"), settings::defaultPassword());
    EXPECT_EQ(form.eventLines(), QStringList());
    EXPECT_EQ(form.diagnostics().EditVoltage->text(), "12,0");
    // New neither marks the settings as saved nor asks about them, even though saved is 0.
    EXPECT_EQ(form.flags().saved, 0);
    EXPECT_TRUE(dialogs.boxes.empty());
}

// The pages out of view are disabled, so that the window's lock for a command has only the
// shown page's controls to disable; a page is enabled as it is shown, in time for the focus.
// Ctrl+Tab and Ctrl+Shift+Tab switch tabs from every field, the SMS texts and the access
// password included, and leave the focus on the tab bar.
TEST_F(MainWindowTest, CtrlTabSwitchesTabsFromEveryField) {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The tabs go round: backwards from 0 leads to 3, and forwards from 3 to 0. EditPassword lies
    // in the header above the tabs, so it is tried with different pages shown.
    const struct {
        int page;
        const char* field;
        bool backwards;
        int shown;
    } cases[] = {
        {1, "SMS_IN1_1", false, 2},   {1, "SMS_O2_2", true, 0},
        {1, "Time_IN_3", false, 2},   {0, "EditPassword", false, 1},
        {2, "EditPassword", true, 1}, {0, "CSpinEditAutoDay", true, 3},
        {3, "EditSIM", false, 0},
    };
    for (const auto& c : cases) {
        // Has to come before the focus is set: a field on a page out of view is disabled and
        // cannot take it.
        form.PageControl1->setCurrentIndex(c.page);
        auto* field = form.findChild<QWidget*>(QLatin1String(c.field));
        ASSERT_NE(field, nullptr) << c.field;
        field->setFocus(Qt::MouseFocusReason);
        // The keys go to the widget that really has the focus, which for a compound field such as
        // a spin box may be another than the one found by name.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << c.field;
        if (c.backwards) {
            // Qt reports Tab with Shift held as Key_Backtab, so a real Ctrl+Shift+Tab arrives as
            // this key with both modifiers.
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
        }
        EXPECT_EQ(form.PageControl1->currentIndex(), c.shown) << c.field;
        EXPECT_EQ(QApplication::focusWidget(), form.PageControl1->tabBar()) << c.field;
    }
}

TEST_F(MainWindowTest, OnlyTheShownPageIsEnabledAndTakesTheFocus) {
    // Collects the pages in tab order, so one comparison shows both that the right page is enabled
    // and that no other is.
    const auto enabledPages = [this] {
        QList<QWidget*> pages;
        for (int index = 0; index < form.PageControl1->count(); ++index) {
            if (form.PageControl1->widget(index)->isEnabled())
                pages << form.PageControl1->widget(index);
        }
        return pages;
    };
    EXPECT_EQ(enabledPages(), QList<QWidget*>{form.TabSheet1});
    // Also before the window is shown.
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    EXPECT_EQ(enabledPages(), QList<QWidget*>{form.TabSheet2});

    form.show();
    form.activateWindow();
    // Qt names a focus widget only for an active window, so without this wait the checks of the
    // focus would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* sms = form.findChild<QWidget*>(QStringLiteral("SMS_IN1_1"));
    ASSERT_NE(sms, nullptr);
    sms->setFocus();
    // The focus has to be in a field first; only then does finding it on the tab bar show that the
    // switch moved it.
    ASSERT_EQ(QApplication::focusWidget(), sms);
    // A tab switch leaves the keyboard on the tab bar, not in a field of the page shown,
    // the first tab's grid included.
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    EXPECT_EQ(enabledPages(), QList<QWidget*>{form.TabSheet1});
    EXPECT_EQ(QApplication::focusWidget(), form.PageControl1->tabBar());
    form.PageControl1->setCurrentWidget(form.TabSheet2);
    EXPECT_EQ(QApplication::focusWidget(), form.PageControl1->tabBar());

    // A command's lock and its end leave the pages out of view as they were.
    dialogs.fileAnswers = {std::nullopt};
    form.SaveClick();
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(enabledPages(), QList<QWidget*>{form.TabSheet2});
    // Hiding the window hides its pages too, which must not be taken for a tab switch that would
    // disable the current one.
    form.hide();
    EXPECT_EQ(enabledPages(), QList<QWidget*>{form.TabSheet2});
}

}  // namespace
}  // namespace trq::app::window
