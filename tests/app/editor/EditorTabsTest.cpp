/*
 * Drives the editor's two pages through the fixture's window and checks names, values, hints,
 * places, colours, scrolling, focus and input filters. The settings catalogue is the reference:
 * tests walk its ids or look names up, reach the editor through its settings interface or its
 * widgets, and compare with a plain SettingsStore that took the same steps. Boxes and telephone
 * numbers are painted areas rather than widgets, so they are asked for by cell or row. The second
 * page does not exist until it is shown or one of its settings is used, which decides the order of
 * steps in several tests.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <memory>

#include "EditorFixture.h"
#include "Typing.h"
#include "app/editor/EditorTabs.h"
#include "app/editor/GridLayout.h"
#include "app/editor/Hints.h"
#include "app/editor/MultiLineField.h"
#include "app/editor/NumberColumn.h"
#include "app/editor/PermissionGrid.h"
#include "app/editor/SpinField.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsStore.h"

namespace trq::app::editor {

using settings::SettingId;
namespace {

using namespace Qt::StringLiterals;
using settings::catalogue::Phase;
using testing::cellOf;
using testing::EditorTabsTest;
using testing::idOf;
using testing::isBox;
using testing::isTelephoneNumber;
using testing::kRowPitch;
using testing::typeText;

// Counts object names over the whole window and sorts the settings into three kinds: grid boxes
// and number rows must have no object of their name, and the others exactly one.
TEST_F(EditorTabsTest, EverySettingIsOneControlUnderItsExactNameOrOneBoxOfTheGrid) {
    // Without this the second page's controls would not exist yet and their names would count 0
    // instead of 1.
    editor->settings().buildDeferred();
    QHash<QString, int> named;
    for (QObject* child : window.findChildren<QObject*>()) {
        if (!child->objectName().isEmpty()) ++named[child->objectName()];
    }
    QHash<int, SettingId> boxes;
    for (SettingId id = 0; id < settings::catalogue::settingCount(); ++id) {
        const std::string name = settings::catalogue::name(id).toStdString();
        if (isBox(id)) {
            // A box is painted by the grid, so an object of its name would be a second control for
            // the same setting.
            EXPECT_FALSE(named.contains(settings::catalogue::name(id))) << name;
            const auto cell = PermissionGrid::cellOf(id);
            ASSERT_TRUE(cell.has_value()) << name;
            EXPECT_EQ(PermissionGrid::settingOf(*cell), id) << name;
            // Row and column folded into one key, unique because a column is below kColumns: with
            // 27 columns CAIN3_17 at row 16, column 4 gives 16 * 27 + 4 = 436.
            boxes.insert(cell->row * PermissionGrid::kColumns + cell->column, id);
        } else if (isTelephoneNumber(id)) {
            // A row of the number column.
            EXPECT_FALSE(named.contains(settings::catalogue::name(id))) << name;
        } else {
            EXPECT_EQ(named.value(settings::catalogue::name(id)), 1) << name;
            EXPECT_FALSE(PermissionGrid::cellOf(id).has_value()) << name;
        }
    }
    // Two settings on one cell would share a key, and a cell without a setting would add none, so
    // the full size means the settings and the cells match one to one.
    EXPECT_EQ(boxes.size(), PermissionGrid::kRows * PermissionGrid::kColumns);
    EXPECT_EQ(named.value(u"ScrollBox1"_s), 1);
    // Names with a leading zero in an index must not be taken for PN1, CAIN3_17, SSMS_17 or
    // Time_IN_1.
    for (const char* notAName : {"PN01", "CAIN03_17", "SSMS_017", "Time_IN_01"}) {
        EXPECT_FALSE(settings::catalogue::find(QString::fromLatin1(notAName))) << notAName;
        EXPECT_FALSE(named.contains(QLatin1String(notAName))) << notAName;
    }
    EXPECT_NE(control<MultiLineField>("SMS_O2_2"), nullptr);
    EXPECT_NE(control<QLineEdit>("DTMF_O2_2"), nullptr);
    EXPECT_NE(control<SpinField>("Time_O_2"), nullptr);
    EXPECT_NE(control<SpinField>("CSpinEditAutoHour"), nullptr);
    // Rows are telephone numbers, columns permissions, left to right as on the screen.
    const struct {
        const char* name;
        int row;
        int column;
    } cells[] = {{"CAIN1_1", 0, 0},      {"CNIN1_1", 0, 1},    {"CAIN3_17", 16, 4},
                 {"SNIN5_128", 127, 19}, {"SSOUT1_2", 1, 20},  {"RSOUT2_3", 2, 23},
                 {"DSOUT2_9", 8, 25},    {"SSMS_128", 127, 26}};
    for (const auto& c : cells) {
        EXPECT_EQ(cellOf(c.name), (PermissionGrid::Cell{c.row, c.column})) << c.name;
    }
}

TEST_F(EditorTabsTest, FormCreateGivesTheStartValues) {
    editor->formCreate();
    // A fresh store already holds the start values, so it serves as the expected side without
    // further setup.
    settings::SettingsStore atStart;
    expectValues(atStart);

    settings::Settings& settings = editor->settings();
    EXPECT_EQ(settings.text(idOf("PN1")), u"+421"_s);
    EXPECT_EQ(settings.text(idOf("PN2")), QString());
    int ticked = 0;
    for (SettingId id = 0; id < settings::catalogue::settingCount(); ++id) {
        const settings::catalogue::Location where = settings::catalogue::locate(id);
        // Only boxes go on from here; `where` of a text or number setting has no telephone entry
        // to compare.
        if (where.family->kind != settings::Kind::Flag) continue;
        const int entry =
            where.family->entry == settings::EntryIndex::First ? where.first : where.second;
        // At the start the boxes of the first telephone number are ticked and all others are not.
        // The number's index is the second in CAIN3_17 but the first in SSMS_128, hence the choice
        // by family above.
        EXPECT_EQ(settings.flag(id), entry == 1) << settings::catalogue::name(id).toStdString();
        ticked += settings.flag(id);
    }
    // One tick for each column of row 1, columns 0 to 26.
    EXPECT_EQ(ticked, 27);
    EXPECT_EQ(settings.number(idOf("Time_IN_5")), 0);
    EXPECT_EQ(settings.number(idOf("CSpinEditAutoDay")), 0);
    EXPECT_EQ(settings.number(idOf("CSpinEditAutoHour")), 10);
    EXPECT_EQ(settings.text(idOf("EditPassword")), settings::defaultPassword());
    // The password is kept in the header field attached to the editor, so the field itself must
    // show what the setting reads.
    EXPECT_EQ(password->text(), settings::defaultPassword());
}

// Changes a telephone number, a box, an SMS text and a timer before the window's creation handler
// runs; every setting must then be back at its start value.
TEST_F(EditorTabsTest, FormCreateEmptiesWhatTheWindowHeld) {
    settings::Settings& settings = editor->settings();
    settings.setText(idOf("PN7"), u"0905"_s);
    settings.setFlag(idOf("DSOUT2_9"), true);
    settings.setText(idOf("SMS_IN3_2"), u"Poplach"_s);
    settings.setNumber(idOf("Time_O_1"), 30);
    editor->formCreate();
    settings::SettingsStore atStart;
    expectValues(atStart);
}

// The values after New are not those of the start: PN1 loses its prefix and the boxes of row 1
// their ticks, while the hour and the password come back to the same defaults.
TEST_F(EditorTabsTest, NewGivesTheValuesAfterNew) {
    editor->formCreate();
    settings::Settings& settings = editor->settings();
    settings.setText(idOf("PN7"), u"0905"_s);
    settings.setNumber(idOf("CSpinEditAutoHour"), 3);
    settings.setText(idOf("EditPassword"), u"1111"_s);
    editor->newClick();

    settings::SettingsStore afterNew;
    // Applied over a store that holds the start values, so a setting this phase leaves alone would
    // be expected at its start value.
    settings::applyInitial(afterNew, Phase::AfterNew);
    expectValues(afterNew);
    EXPECT_EQ(settings.text(idOf("PN1")), QString());
    EXPECT_FALSE(settings.flag(idOf("SSMS_1")));
    EXPECT_FALSE(settings.flag(idOf("CAIN1_1")));
    EXPECT_EQ(settings.number(idOf("CSpinEditAutoHour")), 10);
    EXPECT_EQ(settings.text(idOf("EditPassword")), settings::defaultPassword());
}

// Makes the same writes to a plain store and to the window, then compares every setting, so that
// both must keep, cut or clamp a value alike.
TEST_F(EditorTabsTest, WindowSettingsReadBackWhatTheStoreDoes) {
    settings::SettingsStore store;
    // Hides the fixture's `window` widget for the rest of this test; here the name means the
    // editor's settings.
    settings::Settings& window = editor->settings();
    const struct {
        const char* name;
        QString text;
        qint64 number;
    } writes[] = {
        {"PN5", u"1234567890123456"_s, 0},  // 16 digits, as a read may bring
        {"DTMF_O1_2", u"*12#"_s, 0},
        {"SMS_IN1_1", u"Zopnutie\r\nvstupu 1"_s, 0},
        {"SMS_O2_1", QString(150, u'x'), 0},  // longer than can be typed
        {"EditPassword", u"heslo-príliš-dlhé"_s, 0},
        {"Time_IN_1", {}, 70000},
        {"Time_O_2", {}, -5},
        {"CSpinEditAutoDay", {}, 31},
        {"CSpinEditAutoHour", {}, 25},
    };
    // The cast gives both list elements one pointer type, without which the list's type could not
    // be deduced.
    for (settings::Settings* settings : {static_cast<settings::Settings*>(&store), &window}) {
        for (const auto& w : writes) {
            const SettingId id = idOf(w.name);
            // The catalogue's kind decides which column of the table is used; the other one is
            // only a filler.
            if (settings::catalogue::locate(id).family->kind == settings::Kind::Number) {
                settings->setNumber(id, w.number);
            } else {
                settings->setText(id, w.text);
            }
        }
        settings->setFlag(idOf("RSOUT2_77"), true);
    }
    expectValues(store);
    // The comparison alone would pass if both sides failed to clamp, so two limits are pinned:
    // 70000 becomes 65535 and hour 25 becomes 23.
    EXPECT_EQ(window.number(idOf("Time_IN_1")), 65535);
    EXPECT_EQ(window.number(idOf("CSpinEditAutoHour")), 23);
}

// The second tab is made when it is first shown or one of its settings is first used; either
// way its controls hold the start values and take the hints and names of the window's creation.
class SecondTabMade : public EditorTabsTest, public ::testing::WithParamInterface<bool> {};

// Runs once for each way of making the page, and looks the controls up without making them itself.
TEST_P(SecondTabMade, WithItsStartValuesHintsAndNames) {
    const bool shown = GetParam();
    editor->formCreate();
    // The creation handler must not build the second page, or the two cases below would test
    // nothing.
    EXPECT_EQ(window.findChild<QWidget*>(u"SMS_IN2_1"_s), nullptr);
    const SettingId timer = idOf("Time_O_2");
    const int start = std::get<int>(settings::catalogue::initialValue(timer, Phase::Start));
    if (shown) {
        pages->setCurrentWidget(tabSheet2);
    } else {
        // This read does two things: it checks the value and, as the first use of one of the
        // page's settings, has the page made.
        EXPECT_EQ(editor->settings().number(timer), start);
    }
    for (const char* name : {"SMS_IN2_1", "DTMF_O1_2", "Time_O_2"}) {
        // A plain lookup on purpose: the fixture's control(), hidden here by this variable, uses
        // the setting first and would make the page even if the step above had not.
        auto* control = window.findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(tabSheet2->isAncestorOf(control)) << name;
        EXPECT_EQ(control->toolTip(), hintOf(idOf(name))) << name;
        EXPECT_EQ(control->accessibleName(), hintOf(idOf(name))) << name;
    }
    EXPECT_EQ(window.findChild<SpinField*>(u"Time_O_2"_s)->value(), start);
    // The panel must fill the page also when the page was made by use and has not been shown.
    EXPECT_EQ(tabSheet2->findChild<QFrame*>(u"Panel25"_s)->geometry(), tabSheet2->rect());
}

// Names the two runs Shown and Used rather than by their index.
INSTANTIATE_TEST_SUITE_P(ShownOrUsed, SecondTabMade, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Shown" : "Used";
                         });

TEST_F(EditorTabsTest, HintsAreOnExactlyTheSettingControls) {
    showActive();
    const auto withHint = [this] {
        int count = 0;
        for (QWidget* widget : window.findChildren<QWidget*>())
            count += !widget->toolTip().isEmpty();
        return count;
    };
    // Before the window's creation handler only the two fixed hints are there.
    EXPECT_EQ(withHint(), 2);
    // One of the two fixed hints; it is there without formCreate().
    EXPECT_EQ(control<SpinField>("CSpinEditAutoDay")->toolTip(),
              u"Deň v mesiaci, kedy bude automaticky odoslaná stavová SMS"_s);
    // A painted area without a hint leaves the help event unaccepted, which the fixture's helpers
    // report as an empty string.
    EXPECT_EQ(gridHint(cellOf("CAIN1_1")), QString());
    EXPECT_EQ(numberHint(5), QString());

    editor->formCreate();
    const SettingId passwordId = idOf("EditPassword");
    // Settings whose hint comes from a help event on the grid or the number column. withHint()
    // looks at widgets' toolTip() and cannot see them, so they are taken off the expected count
    // below.
    int painted = 0;
    for (SettingId id = 0; id < settings::catalogue::settingCount(); ++id) {
        if (id == passwordId) continue;
        const std::string name = settings::catalogue::name(id).toStdString();
        if (isBox(id)) {
            EXPECT_EQ(gridHint(*PermissionGrid::cellOf(id)), hintOf(id)) << name;
            ++painted;
            continue;
        }
        if (isTelephoneNumber(id)) {
            // The editor's row shows the editor's own.
            const int row = settings::catalogue::locate(id).first - 1;
            // The editor lies over its row and would get the mouse there, so that row is left out
            // and the editor's own tooltip is checked after the loop.
            if (row != numbers()->current()) {
                EXPECT_EQ(numberHint(row), hintOf(id)) << name;
            }
            ++painted;
            continue;
        }
        // The second tab, built only now, takes the hints of the window's creation too.
        QWidget* widget = control<QWidget>(name.c_str());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->toolTip(), hintOf(id)) << name;
    }
    EXPECT_EQ(numbers()->editor()->toolTip(), hintOf(idOf("PN1")));
    // The password's is the window's; the number column's editor has one.
    EXPECT_EQ(withHint(), settings::catalogue::settingCount() - 1 - painted + 1);
    EXPECT_EQ(gridHint(cellOf("CNIN2_40")), u"Volať pri rozopnutí 2.vstupu na zem."_s);
    EXPECT_EQ(control<SpinField>("Time_O_1")->toolTip(),
              u"Doba zopnutia výstupu 1. Hodnota 0 = trvalé zopnutie"_s);
    // Between the boxes there is no hint.
    const QPoint between = grid()->cellRect(cellOf("SSOUT1_1")).topLeft() - QPoint(3, 0);
    // The point is 3 pixels left of a box; the event must stay unaccepted, not merely show an
    // empty text.
    QHelpEvent help(QEvent::ToolTip, between, grid()->mapToGlobal(between));
    QApplication::sendEvent(grid(), &help);
    EXPECT_FALSE(help.isAccepted());
}

// Compares geometry, parents and colours with fixed tables. A box's place is given within its
// panel, though the panels are no widgets but part of the grid's painting.
TEST_F(EditorTabsTest, ControlsStandAtTheirPlaces) {
    // The boxes of the grid, in the rows of the scroll box: their panel's x and their place in it.
    const struct {
        const char* name;
        int panelX;
        QRect geometry;
    } boxes[] = {
        {"CAIN1_1", 152, {4, 16, 17, 17}},
        {"CAIN3_17", 152, {100, 16 + kRowPitch * 16, 17, 17}},
        {"CNIN3_17", 152, {116, 16 + kRowPitch * 16, 17, 17}},
        {"SAIN5_2", 395, {196, 40, 17, 17}},
        {"SNIN5_128", 395, {212, 3064, 17, 17}},
        {"SSOUT2_1", 637, {70, 16, 17, 17}},
        {"RSOUT1_3", 749, {22, 64, 17, 17}},
        {"DSOUT2_128", 861, {70, 3064, 17, 17}},
        {"SSMS_128", 973, {44, 3064, 17, 17}},
    };
    for (const auto& b : boxes) {
        // Panel x plus place in the panel gives the place in the rows: CAIN3_17 is expected at x
        // 152 + 100 = 252, y 16 + 24 * 16 = 400.
        EXPECT_EQ(inRows(grid(), grid()->cellRect(cellOf(b.name))),
                  b.geometry.translated(b.panelX, 0))
            << b.name;
    }

    // The number fields on their panel, the editor on the one of its row.
    EXPECT_EQ(numbers()->objectName(), u"Panel1"_s);
    // The first element names the pair type, which the bare braces after it take over. Rows count
    // from 0, so row 127 starts at 12 + 24 * 127 = 3060.
    for (const auto& [row, geometry] : {std::pair{0, QRect(34, 12, 105, 21)},
                                        {16, {34, 12 + kRowPitch * 16, 105, 21}},
                                        {127, {34, 3060, 105, 21}}}) {
        EXPECT_EQ(NumberColumn::fieldRect(row), geometry) << row;
        // numberField() counts telephone numbers from 1 and moves the one shared editor, so this
        // checks that the editor follows its row to the painted field's rectangle.
        EXPECT_EQ(numberField(row + 1)->geometry(), geometry) << row;
        EXPECT_EQ(numbers()->editor()->parentWidget(), numbers());
    }

    const struct {
        const char* name;
        const char* parent;
        QRect geometry;
    } places[] = {
        {"CSpinEditAutoDay", "Panel15", {56, 24, 41, 22}},
        {"CSpinEditAutoHour", "Panel15", {56, 48, 41, 22}},
        {"SMS_IN1_1", "Panel6", {72, 64, 193, 97}},
        {"SMS_IN5_2", "Panel6", {280, 480, 193, 97}},
        {"Time_IN_4", "Panel20", {304, 64, 65, 22}},
        {"SMS_O2_1", "Panel7", {72, 168, 193, 97}},
        {"DTMF_O2_2", "Panel8", {272, 112, 145, 21}},
        {"Time_O_1", "Panel21", {80, 64, 73, 22}},
        {"Time_O_2", "Panel21", {296, 64, 73, 22}},
    };
    for (const auto& p : places) {
        // Settings of the second page are used by this call, which makes the page before the
        // lookup.
        auto* widget = control<QWidget>(p.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), QLatin1String(p.parent)) << p.name;
        EXPECT_EQ(widget->geometry(), p.geometry) << p.name;
    }

    const struct {
        const char* name;
        QRect geometry;
        QRgb colour;
    } panels[] = {
        {"Panel4", {10, 24, 145, 49}, 0xE8BBC8},  {"Panel11", {160, 0, 487, 24}, 0xEBF5EC},
        {"Panel5", {406, 24, 241, 49}, 0xEBF5EC}, {"Panel14", {872, 24, 110, 49}, 0xBCD2EB},
        {"Panel15", {984, 0, 105, 73}, 0xFEFAA9}, {"Panel1", {0, 0, 145, 3100}, 0xE8BBC8},
        {"Panel6", {4, 4, 489, 585}, 0xC5DAC6},   {"Panel21", {536, 491, 489, 118}, 0xC5D8D1},
    };
    for (const auto& p : panels) {
        auto* panel = control<QWidget>(p.name);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->geometry(), p.geometry) << p.name;
        // The table leaves out the alpha byte, while rgb() reports an opaque colour as 0xFFrrggbb;
        // the OR brings both to the same form.
        EXPECT_EQ(panel->palette().color(QPalette::Window).rgb(), p.colour | 0xFF000000u) << p.name;
    }

    // The panels of the boxes are the grid's painting, each whole, the last one too: its
    // colour just inside its left and right bevels, and the box's own colour between them.
    const QImage rows = editor->scrollBox1()->widget()->grab().toImage();
    const struct {
        int x;
        int width;
        QRgb colour;
    } painted[] = {{152, 241, 0xEBF5EC}, {395, 242, 0xEBF5EC}, {637, 111, 0xBCD2EB},
                   {749, 111, 0xBCD2EB}, {861, 111, 0xBCD2EB}, {973, 105, 0xFEFAA9}};
    // x 148 lies past Panel1, which ends at 145, and before the first painted panel at 152, so it
    // shows the scroll box's own colour.
    const QRgb between = rows.pixel(148, 300);
    EXPECT_NE(between, 0xFFEBF5ECu);
    for (const auto& p : painted) {
        EXPECT_EQ(rows.pixel(p.x + 2, 5), p.colour | 0xFF000000u) << p.x;
        // The right edge is the pixel x + width - 1, so - 3 is two pixels inside it, as + 2 is on
        // the left: for the first panel 152 + 241 - 3 = 390.
        EXPECT_EQ(rows.pixel(p.x + p.width - 3, 3000), p.colour | 0xFF000000u) << p.x;
        EXPECT_NE(rows.pixel(p.x + p.width, 3000), p.colour | 0xFF000000u) << p.x;
    }
    EXPECT_EQ(control<QWidget>("ScrollBox1")->geometry(), QRect(8, 74, 1113, 638));
    EXPECT_EQ(control<QWidget>("Panel25")->parentWidget(), tabSheet2);
}

// Every column of the grid is drawn to its full width, and the status SMS column stands under
// its header as wide as it, its boxes in the middle.
TEST_F(EditorTabsTest, ColumnsAreDrawnWhole) {
    // visibleRegion() below is empty for a widget that is not shown.
    showActive();
    QWidget* rows = editor->scrollBox1()->widget();
    PermissionGrid* boxes = editor->permissionGrid();
    EXPECT_GE(editor->scrollBox1()->viewport()->width(), rows->width());
    EXPECT_EQ(boxes->visibleRegion().boundingRect().width(), boxes->width());
    for (const grid::ColumnPanel& panel : grid::kBoxPanels) {
        // QRect::right() is the last pixel inside the rectangle, x + width - 1, so one is added to
        // compare it with a panel's outer edge.
        EXPECT_LE(panel.x + panel.width, boxes->geometry().right() + 1) << panel.name;
    }
    const grid::ColumnPanel& status = grid::kBoxPanels.back();
    auto* header = control<QWidget>("Panel15");
    // The column lives in the scrolled rows and the header on the tab, so the column is mapped
    // into the tab's coordinates before the two are compared.
    const QRect columnOnTab(rows->mapTo(tabSheet1, QPoint(status.x, 0)),
                            QSize(status.width, grid::kColumnHeight));
    EXPECT_EQ(columnOnTab.width(), header->width());
    EXPECT_LE(std::abs(columnOnTab.center().x() - header->geometry().center().x()), 1);
    for (const int row : {0, PermissionGrid::kRows - 1}) {
        const QRect box = boxes->cellRect({row, PermissionGrid::kColumns - 1});
        const int boxCentre = boxes->mapTo(rows, box.center()).x();
        // With the panel at 973, 105 wide, the middle is 1025; the box starts 44 further in and is
        // 17 wide, so its middle is 973 + 44 + 8 = 1025 too.
        EXPECT_LE(std::abs(boxCentre - status.geometry().center().x()), 1) << row;
    }
}

TEST_F(EditorTabsTest, RowsAreNumberedAndCaptionsBold) {
    // Row 17's number as a bold label of the tabs' font at its place would draw it.
    NumberColumn* column = editor->numberColumn();
    const QRect place(8, 16 + kRowPitch * 16, 26, 13);
    QLabel label(u"17."_s);
    QFont bold = column->font();
    bold.setBold(true);
    label.setFont(bold);
    // The label borrows the column's palette as well as its font, since the images are compared
    // whole, background included.
    label.setPalette(column->palette());
    label.setAutoFillBackground(true);
    label.resize(place.size());
    EXPECT_EQ(column->grab(place).toImage(), label.grab().toImage());
    // The same place one row down shows another number and must differ; otherwise the match above
    // could come from two blank images.
    EXPECT_NE(column->grab(place.translated(0, kRowPitch)).toImage(), label.grab().toImage());
    EXPECT_EQ(bold.pixelSize(), 11);

    auto* title = control<QWidget>("Panel11")->findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"Vstupy - volania a SMS"_s);
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().pixelSize(), 13);

    // The setting controls are regular, though the tabs' font is bold.
    QFont tabsFont = pages->font();
    // The number editor exists by now, while the second page's fields are made by the control()
    // calls below, so the bold font meets both a finished field and new ones.
    tabsFont.setBold(true);
    pages->setFont(tabsFont);
    for (QWidget* field :
         {static_cast<QWidget*>(numbers()->editor()), control<QWidget>("SMS_IN1_1"),
          control<QWidget>("Time_IN_1"), control<QWidget>("DTMF_O1_1")}) {
        EXPECT_FALSE(field->font().bold()) << field->objectName().toStdString();
        EXPECT_EQ(field->font().pixelSize(), 11) << field->objectName().toStdString();
    }
}

TEST_F(EditorTabsTest, TheGridScrollsOneRowAWheelNotch) {
    showActive();
    QScrollBar* bar = editor->scrollBox1()->verticalScrollBar();
    const int viewportHeight = editor->scrollBox1()->viewport()->height();
    // The rows end at 12 + 24 * 128 = 3084, and the bar runs until their end meets the viewport's
    // lower edge.
    EXPECT_EQ(bar->maximum(), 3084 - viewportHeight);
    EXPECT_EQ(bar->singleStep(), kRowPitch);
    EXPECT_EQ(editor->scrollBox1()->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(editor->scrollBox1()->viewport()->width(), 1078);

    // A notch is 120 units and moves one row of 24 pixels; smaller turns move in proportion, with
    // the fraction dropped. 40 units give 8 pixels, 9 give 1.8 and so 1 (240 to 239), 4 give 0.8
    // and so none. A positive delta scrolls up, and the ends of the bar stop it.
    const struct {
        int from;
        int wheelDelta;
        int to;
    } turns[] = {
        {0, -120, 24},   {0, 120, 0},
        {240, 120, 216}, {240, -120, 264},
        {240, 40, 232},  {240, -40, 248},
        {240, 4, 240},   {240, -4, 240},
        {240, 9, 239},   {bar->maximum(), -120, bar->maximum()},
    };
    // The widgets the mouse may be over when the wheel turns; the distance must be the same for
    // each, the number editor and the scroll bar included.
    QWidget* targets[] = {editor->scrollBox1(),
                          editor->scrollBox1()->viewport(),
                          control<QWidget>("Panel1"),
                          grid(),
                          numberField(40),
                          bar};
    for (QWidget* target : targets) {
        for (const auto& t : turns) {
            // Set anew for each turn, so that no case depends on where the one before it ended.
            bar->setValue(t.from);
            QWheelEvent wheel({5, 5}, target->mapToGlobal(QPointF(5, 5)), {}, {0, t.wheelDelta},
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
            EXPECT_EQ(bar->value(), t.to)
                << target->objectName().toStdString() << " " << t.from << " " << t.wheelDelta;
        }
    }
    // Turning the wheel over the grid must scroll it without ticking a box.
    EXPECT_FALSE(editor->settings().flag(idOf("CAIN3_17")));
}

TEST_F(EditorTabsTest, AtTheEndOfTheGridRow128IsInFullView) {
    showActive();
    QScrollArea* box = editor->scrollBox1();
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    const QRect number = NumberColumn::fieldRect(127);
    // The whole rectangle, mapped into the viewport, must lie inside it; a row cut off at the
    // lower edge would fail.
    EXPECT_TRUE(box->viewport()->rect().contains(
        QRect(numbers()->mapTo(box->viewport(), number.topLeft()), number.size())));
    for (const char* name : {"CAIN1_128", "SSMS_128"}) {
        const QRect cell = grid()->cellRect(cellOf(name));
        const QRect inView(grid()->mapTo(box->viewport(), cell.topLeft()), cell.size());
        EXPECT_TRUE(box->viewport()->rect().contains(inView)) << name;
    }
}

TEST_F(EditorTabsTest, TheGridHasTheFocusWheneverTheFirstTabIsShown) {
    // Focus is given in the active window only, so without this focusWidget() would not be the
    // grid.
    showActive();
    EXPECT_EQ(QApplication::focusWidget(), grid());
    // Takes the focus away from the grid first, so that finding it there again is the work of the
    // tab change.
    numberField(5)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), numbers()->editor());
    pages->setCurrentIndex(1);
    pages->setCurrentIndex(0);
    EXPECT_EQ(QApplication::focusWidget(), grid());
    // The third page does not belong to the editor, yet coming back from it must give the grid the
    // focus as well.
    pages->setCurrentIndex(2);
    pages->setCurrentIndex(0);
    EXPECT_EQ(QApplication::focusWidget(), grid());
}

// Tab from a number goes to the first box of its row, Shift+Tab from the grid to the number of
// the current row.
TEST_F(EditorTabsTest, TabMovesBetweenANumberAndTheBoxesOfItsRow) {
    showActive();
    for (const int entry : {1, 7, 128}) {
        numberField(entry)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), grid()) << entry;
        // Entries count from 1 and rows from 0: Tab from number 7 lands on cell {6, 0}.
        EXPECT_EQ(grid()->current(), (PermissionGrid::Cell{entry - 1, 0})) << entry;
    }
    for (const PermissionGrid::Cell cell : {PermissionGrid::Cell{9, 4}, {0, 26}, {127, 13}}) {
        grid()->setCurrent(cell);
        grid()->setFocus(Qt::MouseFocusReason);
        // Qt delivers Shift+Tab as Key_Backtab. The current column plays no part: from {127, 13}
        // the focus goes to the number of row 127.
        QTest::keyClick(grid(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), numbers()->editor()) << cell.row;
        EXPECT_EQ(numbers()->current(), cell.row);
    }
}

// The second tab, made when first shown, is silver to its edges: its panel covers the page and
// paints its background, inside the panel's bevel.
TEST_F(EditorTabsTest, TheSecondTabIsPaintedSilverToItsEdges) {
    constexpr int kBevel = 2;
    showActive();
    pages->setCurrentIndex(1);
    const QImage shown = tabSheet2->grab().toImage();
    ASSERT_FALSE(shown.isNull());
    // The last pixel inside the right bevel: an image 100 wide has its last pixel at 99, and 99 -
    // 2 = 97.
    const int right = shown.width() - 1 - kBevel;
    const int bottom = shown.height() - 1 - kBevel;
    for (const QPoint corner : {QPoint(kBevel, kBevel), QPoint(right, kBevel),
                                QPoint(kBevel, bottom), QPoint(right, bottom)}) {
        EXPECT_EQ(shown.pixelColor(corner), QColor(0xC0, 0xC0, 0xC0))
            << corner.x() << ',' << corner.y();
    }
}

// A number beyond the limit is not cut while it is being typed; losing the focus is what brings it
// down to the limit.
TEST_F(EditorTabsTest, ATimerTypedBeyondItsLimitIsReadAsTypedUntilTheFocusLeaves) {
    showActive();
    pages->setCurrentIndex(1);
    auto* timer = control<SpinField>("Time_IN_1");
    timer->setFocus();
    // The typed digits replace the selected text instead of joining the 0 that is there.
    timer->selectAll();
    typeText(timer, u"70000"_s);
    const SettingId id = idOf("Time_IN_1");
    EXPECT_EQ(editor->settings().number(id), 70000);
    control<QWidget>("Time_IN_2")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(editor->settings().number(id), 65535);
    EXPECT_EQ(timer->text(), u"65535"_s);

    auto* hour = control<SpinField>("CSpinEditAutoHour");
    // The hour field is on the first page, and a field on a hidden page cannot take the focus, so
    // the page is changed before setFocus().
    pages->setCurrentIndex(0);
    hour->setFocus();
    hour->selectAll();
    typeText(hour, u"25"_s);
    numberField(1)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(editor->settings().number(idOf("CSpinEditAutoHour")), 23);
}

// Types into emptied fields and compares what is kept. PN9 loses the blank and the dash and ends
// at 15 characters, plus sign included; the SMS loses á and ý but keeps the blanks on both sides
// of á, hence two in a row; the password keeps á and é, drops the Chinese character and ends at 15
// too.
TEST_F(EditorTabsTest, FieldsCarryTheirFiltersAndLengths) {
    expectEntries(typeText,
                  {
                      {"PN9", u"+421 905-123456789"_s, u"+42190512345678"_s},
                      {"DTMF_O2_1", u"*1A#b2"_s, u"*1#2"_s},
                      {"SMS_O1_2", u"Vypni á výstup!"_s, u"Vypni  vstup!"_s},
                      {"Time_O_1", u"1-2+3"_s, u"123"_s},
                      {"EditPassword", u"áé\u4E2D1234567890123456"_s, u"áé1234567890123"_s},
                  });
}

// Backspace passes every filter as the key that deletes; pasted, it is no character to keep.
TEST_F(EditorTabsTest, APastedBackspaceStaysOutOfEveryField) {
    // Goes through the clipboard and Ctrl+V, so that the text reaches the field in one piece by
    // its paste handling and \b arrives as a character, not as a key.
    const auto paste = [](QWidget* field, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    };
    // The character beside \b must survive: 12\b3 becomes 123, where a Backspace carried out would
    // leave 13.
    expectEntries(paste, {
                             {"PN9", u"12\b3"_s, u"123"_s},
                             {"DTMF_O2_1", u"*1\b#"_s, u"*1#"_s},
                             {"SMS_O1_2", u"Vypni\b!"_s, u"Vypni!"_s},
                             {"Time_O_1", u"12\b3"_s, u"123"_s},
                             {"EditPassword", u"ab\bc"_s, u"abc"_s},
                         });
}

}  // namespace
}  // namespace trq::app::editor
