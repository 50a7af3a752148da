#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTabWidget>

#include "WindowOnDevice.h"
#include "app/editor/EditorTabs.h"
#include "app/editor/NumberColumn.h"
#include "app/editor/PermissionGrid.h"
#include "settings/SettingsCatalogue.h"

namespace trq::app::window::engine_test {
namespace {

// The field of setting `name`; a telephone number's is the number column's editor, moved to
// its row.
QWidget* control(TForm1& form, const char* name) {
    const settings::catalogue::Location place =
        settings::catalogue::locate(*settings::catalogue::find(QString::fromLatin1(name)));
    if (place.family->id != settings::FamilyId::PN)
        return form.findChild<QWidget*>(QLatin1String(name));
    editor::NumberColumn* numbers = form.editorTabs().numberColumn();
    numbers->setCurrent(place.first - 1);
    return numbers->editor();
}

// A key typed as the user types it: to whichever control has the keyboard focus.
void typeDigit(char digit) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return;  // lost, as on a screen without a window manager
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (digit - '0'), Qt::NoModifier,
                    QString(QLatin1Char(digit)));
    QApplication::sendEvent(focus, &press);
}

// What a window manager does once the progress window or a dialog is gone.
void activate(TForm1& form) {
    form.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(form.isActiveWindow());
}

class FocusAfterCommand : public ::testing::Test {
  public:
    void SetUp() override {
        desk.connect();
        activate(desk.form);
    }

    QWidget* focusOn(const char* name) {
        QWidget* target = control(desk.form, name);
        for (QWidget* page : {desk.form.TabSheet1, desk.form.TabSheet2}) {
            if (page->isAncestorOf(target)) desk.form.PageControl1->setCurrentWidget(page);
        }
        target->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), target);
        return target;
    }

    QString path(const char* name) const { return desk.folder.filePath(QLatin1String(name)); }

    WindowOnDevice desk;
};

// Every command that takes the window's input while it works gives the focus back where it
// was, so a digit typed next goes into that field and never into the access password.
TEST_F(FocusAfterCommand, ReturnsToTheControlThatHadIt) {
    const struct {
        const char* command;
        const char* focused;
        std::function<void(FocusAfterCommand&)> run;
    } cases[] = {
        {"Načítať", "PN7",
         [](FocusAfterCommand& t) {
             t.desk.form.Read->trigger();
             t.desk.tick();
         }},
        {"Odoslať", "PN7",
         [](FocusAfterCommand& t) {
             t.desk.form.Odosla1->trigger();
             t.desk.tick();
         }},
        {"Uložiť nastavenia", "PN7",
         [](FocusAfterCommand& t) {
             t.desk.dialogs.fileAnswers = {t.path("saved.cfg")};
             t.desk.form.Save->trigger();
         }},
        {"Otvoriť", "PN7",
         [](FocusAfterCommand& t) {
             t.desk.dialogs.fileAnswers = {t.path("opened.cfg")};
             t.desk.form.Save->trigger();
             t.desk.dialogs.fileAnswers = {t.path("opened.cfg")};
             t.desk.form.Open->trigger();
         }},
        {"Načítať", "DTMF_O1_1",
         [](FocusAfterCommand& t) {
             t.desk.form.Read->trigger();
             t.desk.tick();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " from " + c.focused);
        QWidget* target = focusOn(c.focused);
        const int numberRow = desk.form.editorTabs().numberColumn()->current();
        const QString password = desk.form.EditPassword->text();
        c.run(*this);
        ASSERT_TRUE(desk.dialogs.boxes.empty()) << desk.errors();
        activate(desk.form);
        EXPECT_EQ(QApplication::focusWidget(), target);
        EXPECT_EQ(desk.form.editorTabs().numberColumn()->current(), numberRow);
        const settings::SettingId focused =
            *settings::catalogue::find(QString::fromLatin1(c.focused));
        const QString before = desk.form.settings().text(focused);
        typeDigit('5');
        EXPECT_EQ(desk.form.EditPassword->text(), password);
        EXPECT_EQ(desk.form.settings().text(focused), before + u'5');
    }
}

TEST_F(FocusAfterCommand, LostLinkDuringAReadStillGivesItBack) {
    WindowOnDevice failing(sim::Faults{.hangupAfter = 100});
    failing.connect();
    activate(failing.form);
    QWidget* pn7 = control(failing.form, "PN7");
    pn7->setFocus();
    failing.form.Read->trigger();
    failing.tick();
    ASSERT_EQ(failing.dialogs.errors(), QStringList(kNotAnswering));
    activate(failing.form);
    EXPECT_EQ(QApplication::focusWidget(), pn7);
}

// A control that cannot take the focus any more hands it to the grid, as showing the first
// tab does.
TEST_F(FocusAfterCommand, ControlThatTakesNoFocusHandsItToTheGrid) {
    QWidget* pn7 = focusOn("PN7");
    desk.dialogs.whileFileDialogOpen = [pn7] { pn7->hide(); };
    desk.dialogs.fileAnswers = {path("saved.cfg")};
    desk.form.Save->trigger();
    activate(desk.form);
    EXPECT_EQ(QApplication::focusWidget(), desk.form.editorTabs().permissionGrid());
}

}  // namespace
}  // namespace trq::app::window::engine_test
