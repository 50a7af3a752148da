/*
 * Tests the grid of 128 rows by 27 check boxes and the column of telephone numbers beside it,
 * inside the real editor form. Neither has a widget per entry: the grid draws its boxes and keeps
 * one current cell, and a single line edit moves to the number in use. The tests send keys and
 * clicks, then compare the current cell, the scroll position and the settings store, which the
 * widgets and the program both write to. Drawing is compared pixel by pixel with genuine Qt
 * widgets, and the accessible table is checked for names, states and announcements.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <vector>

#include "EditorFixture.h"
#include "Typing.h"
#include "app/editor/GridAccessible.h"
#include "app/editor/Hints.h"
#include "app/editor/NumberColumn.h"
#include "app/editor/PermissionGrid.h"
#include "app/editor/SpinField.h"
#include "settings/SettingsCatalogue.h"

namespace trq::app::editor {
namespace {

using namespace Qt::StringLiterals;
using testing::cellOf;
using testing::idOf;
using testing::isBox;
using Cell = PermissionGrid::Cell;

// Setting names count numbers from 1, while rows and cells count from 0, so PN5 is row 4. Most
// slips in these tests come from mixing the two.
class PermissionGridTest : public testing::EditorTabsTest {
  protected:
    void SetUp() override {
        editor->formCreate();
        showActive();
    }

    void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(target, key, modifiers);
    }

    // The focused widget after each Tab from the password field, until the password again.
    std::vector<QWidget*> tabStops() {
        // Keys go to whichever widget has the focus at that moment, as they would from a keyboard.
        // The limit of 20 presses ends the walk if the password is never reached again; the caller
        // then sees 20 stops and fails.
        std::vector<QWidget*> stops;
        password->setFocus(Qt::TabFocusReason);
        for (int presses = 0; presses < 20; ++presses) {
            press(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == password) break;
            stops.push_back(QApplication::focusWidget());
        }
        return stops;
    }

    QScrollBar* bar() { return editor->scrollBox1()->verticalScrollBar(); }

    // Maps the cell from grid to viewport coordinates, which takes in the current scroll position.
    // The whole cell has to be visible; a box cut off at the edge does not count.
    bool inView(Cell cell) {
        const QRect rect = grid()->cellRect(cell);
        const QRect shown(grid()->mapTo(editor->scrollBox1()->viewport(), rect.topLeft()),
                          rect.size());
        return editor->scrollBox1()->viewport()->rect().contains(shown);
    }

    QAccessibleInterface* table() { return QAccessible::queryAccessibleInterface(grid()); }
};

TEST_F(PermissionGridTest, TheKeysMoveTheCurrentBox) {
    // The number of whole rows that fit, by integer division. The table below relies on it: Page
    // Down from row 9 goes to 35 and Page Up from row 40 to 14. If the form's size changes, the
    // check on 26 fails first and tells why.
    const int page = editor->scrollBox1()->viewport()->height() / testing::kRowPitch;
    ASSERT_EQ(page, 26);
    const struct {
        Cell from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Cell to;
    } moves[] = {
        {{0, 0}, Qt::Key_Right, Qt::NoModifier, {0, 1}},
        {{0, 1}, Qt::Key_Left, Qt::NoModifier, {0, 0}},
        {{0, 0}, Qt::Key_Left, Qt::NoModifier, {0, 0}},
        {{0, 26}, Qt::Key_Right, Qt::NoModifier, {0, 26}},
        {{5, 3}, Qt::Key_Down, Qt::NoModifier, {6, 3}},
        {{5, 3}, Qt::Key_Up, Qt::NoModifier, {4, 3}},
        {{0, 3}, Qt::Key_Up, Qt::NoModifier, {0, 3}},
        {{127, 3}, Qt::Key_Down, Qt::NoModifier, {127, 3}},
        {{9, 12}, Qt::Key_Home, Qt::NoModifier, {9, 0}},
        {{9, 12}, Qt::Key_End, Qt::NoModifier, {9, 26}},
        {{9, 12}, Qt::Key_Home, Qt::ControlModifier, {0, 0}},
        {{9, 12}, Qt::Key_End, Qt::ControlModifier, {127, 26}},
        {{9, 12}, Qt::Key_PageDown, Qt::NoModifier, {9 + page, 12}},
        {{40, 12}, Qt::Key_PageUp, Qt::NoModifier, {40 - page, 12}},
        {{120, 12}, Qt::Key_PageDown, Qt::NoModifier, {127, 12}},
        {{10, 12}, Qt::Key_PageUp, Qt::NoModifier, {0, 12}},
    };
    // Beyond an edge the current box stops and never wraps: Right in column 26 stays in its row,
    // and Page Down from row 120 would give 146 but ends at 127. Each move also has to leave its
    // target box fully visible.
    for (const auto& m : moves) {
        grid()->setCurrent(m.from);
        press(grid(), m.key, m.modifiers);
        EXPECT_EQ(grid()->current(), m.to)
            << m.from.row << "," << m.from.column << " key " << m.key;
        EXPECT_TRUE(inView(m.to)) << m.to.row << "," << m.to.column;
    }
    // Moving changes no value.
    settings::SettingsStore atStart;
    expectValues(atStart);
}

TEST_F(PermissionGridTest, SpaceAndAClickTickTheBoxOfTheirSetting) {
    settings::Settings& settings = editor->settings();
    const settings::SettingId id = idOf("SAIN2_7");
    grid()->setCurrent(cellOf("SAIN2_7"));
    // Pressed twice to see both directions: the first press ticks the box, the second clears it
    // again.
    press(grid(), Qt::Key_Space);
    EXPECT_TRUE(settings.flag(id));
    press(grid(), Qt::Key_Space);
    EXPECT_FALSE(settings.flag(id));

    const Cell box = cellOf("DSOUT1_3");
    // A click does three things at once: it ticks the box, makes it current and gives the grid the
    // focus, so that the keyboard carries on from there.
    QTest::mouseClick(grid(), Qt::LeftButton, {}, grid()->cellRect(box).center());
    EXPECT_TRUE(settings.flag(idOf("DSOUT1_3")));
    EXPECT_EQ(grid()->current(), box);
    EXPECT_EQ(QApplication::focusWidget(), grid());
    // Pressed on one box and let go on another: nothing changes.
    QTest::mousePress(grid(), Qt::LeftButton, {}, grid()->cellRect(box).center());
    QTest::mouseRelease(grid(), Qt::LeftButton, {}, grid()->cellRect(cellOf("DSOUT2_3")).center());
    EXPECT_TRUE(settings.flag(idOf("DSOUT1_3")));
    EXPECT_FALSE(settings.flag(idOf("DSOUT2_3")));
    // A value set by the program shows, and Space takes it from there.
    settings.setFlag(idOf("SSMS_9"), true);
    EXPECT_TRUE(grid()->isChecked(cellOf("SSMS_9")));
    grid()->setCurrent(cellOf("SSMS_9"));
    press(grid(), Qt::Key_Space);
    EXPECT_FALSE(settings.flag(idOf("SSMS_9")));
}

TEST_F(PermissionGridTest, TheKeysScrollTheGridToTheCurrentBox) {
    QScrollArea* box = editor->scrollBox1();
    // The same test as inView, for a number field. Its rectangle depends on the row alone and is
    // relative to the number column, so it is mapped from there.
    const auto numberInView = [this, box](int row) {
        const QRect field = NumberColumn::fieldRect(row);
        return box->viewport()->rect().contains(
            QRect(numbers()->mapTo(box->viewport(), field.topLeft()), field.size()));
    };
    grid()->setCurrent({0, 0});
    press(grid(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar()->value(), bar()->maximum());
    press(grid(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar()->value(), 0);
    // Ctrl+Home left the current box in row 0, so 40 presses end in row 40, well past the 26 rows
    // that fit without scrolling.
    for (int row = 0; row < 40; ++row) press(grid(), Qt::Key_Down);
    EXPECT_TRUE(inView({40, 0}));
    EXPECT_GT(bar()->value(), 0);
    // The number field of the row shows whole too.
    EXPECT_TRUE(numberInView(40));

    // Tab into the grid shows its current box, Shift+Tab back the number being edited.
    QLineEdit* number = numberField(111);
    grid()->setCurrent({110, 3});
    number->setFocus(Qt::OtherFocusReason);
    // Scrolled back to the top after the focus is set, because taking the focus may scroll too.
    // Row 110 is then out of view, and only the Tab press can bring it back.
    bar()->setValue(0);
    press(number, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grid());
    EXPECT_TRUE(inView({110, 3}));
    bar()->setValue(0);
    press(grid(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), number);
    EXPECT_TRUE(numberInView(110));
}

TEST_F(PermissionGridTest, TabStopsAtThePasswordTheNumbersTheGridAndTheStatusSms) {
    std::vector<QWidget*> stops = tabStops();
    // Gives the position in the walk, or the number of stops if the widget was not reached. The
    // check on `pn1` below rules out that second case before positions are compared.
    const auto at = [&stops](QWidget* widget) {
        return std::find(stops.begin(), stops.end(), widget) - stops.begin();
    };
    QWidget* day = control<QWidget>("CSpinEditAutoDay");
    QWidget* hour = control<QWidget>("CSpinEditAutoHour");
    // The spin fields' own line edits take the focus for them.
    const auto focusOf = [](QWidget* widget) {
        return widget->focusProxy() ? widget->focusProxy() : widget;
    };
    // Fails if single numbers or boxes became stops of their own, and also if the walk ran into
    // its limit of 20.
    ASSERT_LT(stops.size(), 8u);
    const auto pn1 = at(numbers()->editor());
    ASSERT_LT(pn1, static_cast<long>(stops.size()));
    EXPECT_EQ(at(grid()), pn1 + 1);
    EXPECT_EQ(at(focusOf(day)), pn1 + 2);
    EXPECT_EQ(at(focusOf(hour)), pn1 + 3);

    // The number column is one stop: Up and Down move in it, Tab comes back to the number
    // last used, with what was typed into each number kept.
    QLineEdit* field = numberField(1);
    field->setFocus(Qt::TabFocusReason);
    // Four presses, from row 0 to row 4. `field` is the same line edit all along; what changes is
    // its place and the number it shows.
    for (int row = 1; row < 5; ++row) press(field, Qt::Key_Down);
    EXPECT_EQ(numbers()->current(), 4);
    testing::typeText(field, u"0905"_s);
    press(field, Qt::Key_Up);
    EXPECT_EQ(numbers()->current(), 3);
    EXPECT_EQ(QApplication::focusWidget(), field);
    // Typed text is in the settings under the row it was typed in, even though the editor has
    // since moved up.
    EXPECT_EQ(editor->settings().text(idOf("PN5")), u"0905"_s);
    // Four presses from row 3 are one more than needed, so this also shows that Up stops in row 0.
    press(field, Qt::Key_Up);
    press(field, Qt::Key_Up);
    press(field, Qt::Key_Up);
    press(field, Qt::Key_Up);
    EXPECT_EQ(numbers()->current(), 0);
    EXPECT_EQ(field->text(), u"+421"_s);
    press(field, Qt::Key_Down);
    press(field, Qt::Key_Down);
    press(field, Qt::Key_Down);
    // Leaves the column from row 3, so that coming back there differs from simply starting again
    // at the first number.
    press(field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), grid());
    press(grid(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(numbers()->current(), 3);
    EXPECT_EQ(field->accessibleName(), u"Číslo 4"_s);
}

// The box of an input's closing and that of its opening touch: the last column of a box is
// the first of the next one's.
constexpr QRect kOwnPixels(0, 0, 16, 17);

// A box of the grid looks as a QCheckBox of its value on its panel: the check box it replaces.
QImage checkBoxLook(bool ticked, QRgb panelColour, const QStyle& style) {
    QPalette palette = style.standardPalette();
    palette.setColor(QPalette::Window, QColor::fromRgb(panelColour));
    QWidget panel;
    panel.setPalette(palette);
    panel.setAutoFillBackground(true);
    panel.resize(17, 17);
    // Declared after its panel so that it is destroyed first. The other way round, the panel would
    // delete a child that lives on the stack.
    QCheckBox box(&panel);
    box.setGeometry(0, 0, 17, 17);
    box.setChecked(ticked);
    return panel.grab(kOwnPixels).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(PermissionGridTest, EachBoxIsDrawnAsACheckBoxOfItsValueOnItsPanel) {
    settings::Settings& settings = editor->settings();
    // Without this, the boxes compared below could all be clear and the ticked look would go
    // unchecked.
    settings.setFlag(idOf("SNIN4_3"), true);
    // The current box drawn focused, in the column of the boxes looked at.
    grid()->setCurrent(cellOf("CAIN1_2"));
    // Right and Left return to the same box but count as keyboard use, which switches the focus
    // look on. CAIN1_1 and CAIN1_3, above and below it, must still be drawn plain.
    press(grid(), Qt::Key_Right);
    press(grid(), Qt::Key_Left);
    // The second value is the background behind the box. It differs between the columns for
    // inputs, for outputs and for the status SMS.
    const struct {
        const char* name;
        QRgb panel;
    } boxes[] = {{"CAIN1_1", 0xEBF5EC},  {"CAIN1_3", 0xEBF5EC}, {"CNIN1_2", 0xEBF5EC},
                 {"SNIN4_3", 0xEBF5EC},  {"SNIN4_4", 0xEBF5EC}, {"RSOUT2_1", 0xBCD2EB},
                 {"DSOUT1_9", 0xBCD2EB}, {"SSMS_1", 0xFEFAA9},  {"SSMS_2", 0xFEFAA9}};
    // The compared area is moved to the box's top left corner, and the expected tick is read from
    // the settings, so a box drawn with an outdated value fails as well.
    for (const auto& b : boxes) {
        const Cell cell = cellOf(b.name);
        EXPECT_EQ(grid()
                      ->grab(kOwnPixels.translated(grid()->cellRect(cell).topLeft()))
                      .toImage()
                      .convertToFormat(QImage::Format_RGB32),
                  checkBoxLook(settings.flag(idOf(b.name)), b.panel, *grid()->style()))
            << b.name;
    }
}

TEST_F(PermissionGridTest, EachNumberIsDrawnAsALineEditOfItsText) {
    settings::Settings& settings = editor->settings();
    // Texts of different length, next to numbers left as they were at the start.
    settings.setText(idOf("PN3"), u"0903456789"_s);
    settings.setText(idOf("PN4"), u"+4219051234567"_s);
    for (const char* name : {"PN2", "PN3", "PN4", "PN128"}) {
        // The catalogue counts numbers from 1 and the column counts rows from 0: PN3 is row 2.
        const int row = settings::catalogue::locate(idOf(name)).first - 1;
        QWidget panel;
        // Palette and font are taken from the column and the size from the row's field. A
        // difference in any of them would change pixels that have nothing to do with how the text
        // is drawn.
        panel.setPalette(numbers()->palette());
        panel.setAutoFillBackground(true);
        panel.resize(NumberColumn::fieldRect(row).size());
        QLineEdit field(settings.text(idOf(name)), &panel);
        field.setFont(numbers()->font());
        field.resize(panel.size());
        EXPECT_EQ(numbers()
                      ->grab(NumberColumn::fieldRect(row))
                      .toImage()
                      .convertToFormat(QImage::Format_RGB32),
                  panel.grab().toImage().convertToFormat(QImage::Format_RGB32))
            << name;
    }
}

TEST_F(PermissionGridTest, AClickPutsTheEditorOnTheNumberClicked) {
    settings::Settings& settings = editor->settings();
    settings.setText(idOf("PN10"), u"0905"_s);
    // Row 9 is the place of PN10.
    const QRect field = NumberColumn::fieldRect(9);
    QTest::mouseClick(numbers(), Qt::LeftButton, {}, field.center());
    EXPECT_EQ(numbers()->current(), 9);
    // From here on `editor` is the line edit and hides the fixture's form of the same name. The
    // settings were fetched above for that reason of scope and stay usable.
    QLineEdit* editor = numbers()->editor();
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->geometry(), field);
    EXPECT_EQ(editor->text(), u"0905"_s);
    // The click loads the row's text with the caret at its end, so the typed digits follow: "0905"
    // becomes "090512".
    testing::typeText(editor, u"12"_s);
    EXPECT_EQ(settings.text(idOf("PN10")), u"090512"_s);
    // The row it left keeps its text and shows it.
    EXPECT_EQ(settings.text(idOf("PN1")), u"+421"_s);
    settings.setText(idOf("PN1"), u"+420"_s);
    // The program changed PN1 while the editor was on another row. On coming back it has to load
    // the text anew, not show the "+421" it had before, and must not write into PN10.
    QTest::mouseClick(numbers(), Qt::LeftButton, {}, NumberColumn::fieldRect(0).center());
    EXPECT_EQ(editor->text(), u"+420"_s);
    EXPECT_EQ(settings.text(idOf("PN10")), u"090512"_s);
}

TEST_F(PermissionGridTest, TheCurrentBoxIsDrawnFocusedOnceTheKeyboardIsUsed) {
    const Cell cell{2, 5};
    grid()->setCurrent(cell);
    grid()->setFocus(Qt::OtherFocusReason);
    // The picture with the focus set by the program. It has to equal the one without focus taken
    // next.
    const QImage before = grid()->grab(grid()->cellRect(cell)).toImage();
    // The grid takes the focus when the tab shows: the screen is as before a key is pressed.
    grid()->clearFocus();
    EXPECT_EQ(grid()->grab(grid()->cellRect(cell)).toImage(), before);
    grid()->setFocus(Qt::OtherFocusReason);
    press(grid(), Qt::Key_Right);
    // Back on the box that was grabbed before, so the focus look is the only thing that can differ
    // between the two pictures.
    press(grid(), Qt::Key_Left);
    const QImage focused = grid()->grab(grid()->cellRect(cell)).toImage();
    EXPECT_NE(focused, before);
    // Column 6 was current for a moment in row 2. It must look like the box below it, which never
    // was, so no trace of the focus may remain.
    EXPECT_EQ(grid()->grab(grid()->cellRect({2, 6})).toImage(),
              grid()->grab(grid()->cellRect({3, 6})).toImage());
}

TEST_F(PermissionGridTest, AScreenReaderSeesATableOfNamedCheckableCells) {
    QAccessibleInterface* accessible = table();
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Table);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Oprávnenia"_s);
    QAccessibleTableInterface* cells = accessible->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 128);
    EXPECT_EQ(cells->columnCount(), 27);
    // Every box is a direct child of the table, 3456 in all, although none of them is a widget.
    EXPECT_EQ(accessible->childCount(), 128 * 27);
    EXPECT_EQ(cells->rowDescription(6), u"Číslo 7"_s);

    // A cell's name is the row's description, a comma and the hint of its setting. It has to be
    // complete in itself, as it may be read out without the row or column.
    const struct {
        const char* name;
        QString accessibleName;
    } named[] = {
        {"CAIN1_7", u"Číslo 7, Volať pri zopnutí 1.vstupu na zem."_s},
        {"CNIN3_1", u"Číslo 1, Volať pri rozopnutí 3.vstupu na zem."_s},
        {"SNIN5_128", u"Číslo 128, Zasielať SMS pri rozopnutí 5.vstupu na zem."_s},
        {"RSOUT2_40", u"Číslo 40, Ovládať výstup 2 prezvonením."_s},
        {"SSMS_12", u"Číslo 12, Zasielať stavové SMS, programovať tel. čísla."_s},
    };
    for (const auto& n : named) {
        const Cell cell = cellOf(n.name);
        QAccessibleInterface* box = cells->cellAt(cell.row, cell.column);
        ASSERT_NE(box, nullptr) << n.name;
        EXPECT_EQ(box->text(QAccessible::Name), n.accessibleName) << n.name;
        EXPECT_EQ(box->role(), QAccessible::CheckBox) << n.name;
        EXPECT_TRUE(box->state().checkable) << n.name;
        EXPECT_EQ(box->state().checked, editor->settings().flag(idOf(n.name))) << n.name;
        EXPECT_EQ(box->parent(), accessible) << n.name;
        // Children are counted row by row: row 2, column 5 would be 2 * 27 + 5 = 59.
        EXPECT_EQ(accessible->indexOfChild(box), cell.row * 27 + cell.column) << n.name;
        EXPECT_EQ(box->tableCellInterface()->rowIndex(), cell.row) << n.name;
        EXPECT_EQ(box->tableCellInterface()->columnIndex(), cell.column) << n.name;
        // Asking again must return the same object, not an equal new one. The focus check below
        // and the announcement test compare these pointers.
        EXPECT_EQ(cells->cellAt(cell.row, cell.column), box) << n.name;
        // Accessible rectangles are in screen coordinates, and childAt expects them too, so
        // nothing is mapped in between.
        const QPoint centre = box->rect().center();
        EXPECT_EQ(accessible->childAt(centre.x(), centre.y()), box) << n.name;
    }

    // Ticked and cleared through its action, and the setting follows.
    const Cell cell = cellOf("SAIN4_3");
    QAccessibleInterface* box = cells->cellAt(cell.row, cell.column);
    EXPECT_FALSE(box->state().checked);
    // A screen reader takes a cell for a check box by an action named exactly "toggle".
    ASSERT_TRUE(box->actionInterface()->actionNames().contains(u"toggle"_s));
    box->actionInterface()->doAction(u"toggle"_s);
    EXPECT_TRUE(box->state().checked);
    EXPECT_TRUE(editor->settings().flag(idOf("SAIN4_3")));
    // The focused cell is the current one.
    grid()->setCurrent(cell);
    grid()->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(accessible->focusChild(), box);
    EXPECT_TRUE(box->state().focused);
}

// What a screen reader is told.
std::vector<std::pair<QAccessible::Event, QAccessibleInterface*>> announced;
void keepAnnouncement(QAccessibleEvent* event) {
    // Type and interface are copied out, because the event itself need not exist after the call.
    announced.emplace_back(event->type(), event->accessibleInterface());
}

TEST_F(PermissionGridTest, AScreenReaderHearsTheMovesAndTheTicks) {
    announced.clear();
    // The earlier listener is kept and put back further down. No ASSERT may stand between the two
    // calls: it would leave the test early with this listener still in place.
    const auto previous = setGridAnnouncementListener(keepAnnouncement);
    QAccessibleTableInterface* cells = table()->tableInterface();
    grid()->setCurrent({3, 4});
    grid()->setFocus(Qt::OtherFocusReason);
    // Drops what setting the start position and the focus announced. From here on only the two
    // keys and the changed setting are recorded.
    announced.clear();

    press(grid(), Qt::Key_Down);
    press(grid(), Qt::Key_Space);
    editor->settings().setFlag(idOf("SSMS_100"), true);
    // Lets announcements that wait in the event queue arrive while the listener is still in place.
    QCoreApplication::processEvents();
    setGridAnnouncementListener(previous);

    // One row below the start at (3, 4).
    QAccessibleInterface* moved = cells->cellAt(4, 4);
    const auto heard = [](QAccessible::Event type, QAccessibleInterface* about) {
        // Looks for type and cell together, since the right event about another cell would be of
        // no use to the listener.
        return std::find(announced.begin(), announced.end(), std::pair(type, about)) !=
               announced.end();
    };
    EXPECT_TRUE(heard(QAccessible::Focus, moved));
    EXPECT_TRUE(heard(QAccessible::StateChanged, moved));
    EXPECT_TRUE(moved->state().checked);
    // A value set by the program: the table's values changed, once.
    EXPECT_EQ(std::count(announced.begin(), announced.end(),
                         std::pair(QAccessible::TableModelChanged, table())),
              1);
}

TEST_F(PermissionGridTest, EveryOtherFieldHasAnAccessibleName) {
    // Runs through the whole catalogue, so a setting added later is checked without touching this
    // test. Boxes and telephone numbers are skipped because they have no field of their own; their
    // names come from the grid's cells and from the one number editor.
    for (settings::SettingId id = 0; id < settings::catalogue::settingCount(); ++id) {
        if (isBox(id) || testing::isTelephoneNumber(id)) continue;
        QWidget* field = editor->settings().control(id);
        ASSERT_NE(field, nullptr) << settings::catalogue::name(id).toStdString();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
            << settings::catalogue::name(id).toStdString();
    }
    const struct {
        const char* name;
        QString accessibleName;
    } named[] = {
        {"EditPassword", u"Nové heslo"_s},
        {"Time_O_1", u"Doba zopnutia výstupu 1. Hodnota 0 = trvalé zopnutie"_s},
        {"SMS_IN4_2", u"Text SMS odoslaný pri rozopnutí vstupu 4. na zem"_s},
        {"CSpinEditAutoHour", u"Čas, kedy bude automaticky odoslaná stavová SMS"_s},
    };
    // The editor's name follows the row it is on, here row 6, so it cannot be a fixed text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(numberField(7))->text(QAccessible::Name),
              u"Číslo 7"_s);
    for (const auto& n : named) {
        QWidget* field = control<QWidget>(n.name);
        ASSERT_NE(field, nullptr) << n.name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name),
                  n.accessibleName)
            << n.name;
    }
}

}  // namespace
}  // namespace trq::app::editor
