/*
 * Builds the two editor pages inside a plain window and checks their controls by name, place,
 * value and reaction to keys, wheel and focus. Values go in and out through editor->settings(),
 * which works on the controls themselves, and are often compared with a SettingsStore that holds
 * the expected ones. The fixture does not call formCreate(), so a test that needs the start values
 * or the full hints calls it first. Tests of focus, scrolling or visible parts call showActive()
 * before anything else.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "Typing.h"
#include "app/SettingsCatalogue.h"
#include "app/SettingsStore.h"
#include "app/editor/EditorTabs.h"
#include "app/editor/Hints.h"
#include "app/editor/MultiLineField.h"
#include "app/editor/SpinField.h"

namespace trq::app::editor {
namespace {

using namespace Qt::StringLiterals;
using catalogue::Phase;
using testing::typeText;

// Row n of the grid stands kRowPitch * (n - 1) below row 1: PN17 is at 12 + 24 * 16 = 396.
constexpr int kRowPitch = 24;

// An unknown name fails the test but still yields 0, so the test runs on to its other checks.
// EXPECT is used because gtest's ASSERT macros need a function that returns void.
SettingId idOf(const char* name) {
    const auto id = catalogue::find(QString::fromLatin1(name));
    EXPECT_TRUE(id.has_value()) << name;
    return id.value_or(0);
}

// The main window's frame as the window builds it: the page control with the editor's two
// pages and one more, and the password field of the header row.
class EditorTabsTest : public ::testing::Test {
  protected:
    // The pages must exist before EditorTabs, which gets them as arguments. The password field
    // lies outside both pages, so it is handed over separately by attachPassword(); the setting
    // EditPassword then works on it.
    EditorTabsTest() {
        window.resize(1157, 832);
        pages = new QTabWidget(&window);
        pages->setGeometry(2, 30, 1135, 740);
        tabSheet1 = addPage("TabSheet1", u" Tel. čísla a oprávnenia "_s);
        tabSheet2 = addPage("TabSheet2", u"Vstupy a výstupy"_s);
        addPage("TabSheet5", u" Denník "_s);
        password = new QLineEdit(&window);
        password->setObjectName(u"EditPassword"_s);
        editor = std::make_unique<EditorTabs>(tabSheet1, tabSheet2);
        editor->attachPassword(password);
    }

    QWidget* addPage(const char* name, const QString& caption) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(name));
        pages->addTab(page, caption);
        return page;
    }

    template <class Control>
    Control* control(const char* name) {
        auto* found = window.findChild<Control*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void showActive() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void expectValues(SettingsStore& expected) {
        Settings& settings = editor->settings();
        for (SettingId id = 0; id < catalogue::settingCount(); ++id) {
            const QString& name = catalogue::name(id);
            switch (catalogue::locate(id).family->kind) {
                case Kind::Text:
                case Kind::MultiLine:
                    EXPECT_EQ(settings.text(id), expected.text(id)) << name.toStdString();
                    break;
                case Kind::Flag:
                    EXPECT_EQ(settings.flag(id), expected.flag(id)) << name.toStdString();
                    break;
                case Kind::Number:
                    EXPECT_EQ(settings.number(id), expected.number(id)) << name.toStdString();
                    break;
            }
        }
    }

    // Members are destroyed in reverse order: the editor goes first, while the window and the
    // pages it was built on still exist. The plain pointers are owned by the window through Qt's
    // parent links.
    QWidget window;
    QTabWidget* pages;
    QWidget* tabSheet1;
    QWidget* tabSheet2;
    QLineEdit* password;
    std::unique_ptr<EditorTabs> editor;
};

// Counts the named objects of the whole window, so both a missing control (0) and a doubled name
// (2) fail. Names with a padded number, such as PN01, must exist neither in the catalogue nor in
// the window.
TEST_F(EditorTabsTest, EverySettingIsOneControlUnderItsExactName) {
    QHash<QString, int> named;
    for (QObject* child : window.findChildren<QObject*>()) {
        if (!child->objectName().isEmpty()) ++named[child->objectName()];
    }
    for (SettingId id = 0; id < catalogue::settingCount(); ++id) {
        EXPECT_EQ(named.value(catalogue::name(id)), 1) << catalogue::name(id).toStdString();
    }
    EXPECT_EQ(named.value(u"ScrollBox1"_s), 1);
    for (const char* notAName : {"PN01", "CAIN03_17", "SSMS_017", "Time_IN_01"}) {
        EXPECT_FALSE(catalogue::find(QString::fromLatin1(notAName))) << notAName;
        EXPECT_FALSE(named.contains(QLatin1String(notAName))) << notAName;
    }
    EXPECT_NE(control<QLineEdit>("PN128"), nullptr);
    EXPECT_NE(control<QCheckBox>("SNIN5_128"), nullptr);
    EXPECT_NE(control<MultiLineField>("SMS_O2_2"), nullptr);
    EXPECT_NE(control<QLineEdit>("DTMF_O2_2"), nullptr);
    EXPECT_NE(control<SpinField>("Time_O_2"), nullptr);
    EXPECT_NE(control<SpinField>("CSpinEditAutoHour"), nullptr);
    EXPECT_TRUE(control<QCheckBox>("SSMS_1")->text().isEmpty());
}

// A default constructed SettingsStore holds the start values, and the window must match it
// throughout. The checks after that pin some values directly, since the comparison alone would
// pass if both sides changed together.
TEST_F(EditorTabsTest, FormCreateGivesTheStartValues) {
    editor->formCreate();
    SettingsStore atStart;
    expectValues(atStart);

    Settings& settings = editor->settings();
    EXPECT_EQ(settings.text(idOf("PN1")), u"+421"_s);
    EXPECT_EQ(settings.text(idOf("PN2")), QString());
    int ticked = 0;
    for (SettingId id = 0; id < catalogue::settingCount(); ++id) {
        const catalogue::Location where = catalogue::locate(id);
        if (where.family->kind != Kind::Flag) continue;
        // The index that counts the telephone numbers is the second one in CAIN3_17 and the first
        // in SSMS_17; at the start a box is ticked only where that index is 1.
        const int entry = where.family->entry == EntryIndex::First ? where.first : where.second;
        EXPECT_EQ(settings.flag(id), entry == 1) << catalogue::name(id).toStdString();
        ticked += settings.flag(id);
    }
    // One ticked box per column: four kinds for five inputs make 20, three kinds for two outputs
    // make 6, and the status SMS adds 1.
    EXPECT_EQ(ticked, 27);
    EXPECT_EQ(settings.number(idOf("Time_IN_5")), 0);
    EXPECT_EQ(settings.number(idOf("CSpinEditAutoDay")), 0);
    EXPECT_EQ(settings.number(idOf("CSpinEditAutoHour")), 10);
    EXPECT_EQ(settings.text(idOf("EditPassword")), defaultPassword());
    EXPECT_EQ(password->text(), defaultPassword());
}

// One setting of each kind is changed first, so that formCreate() has something to reset; on an
// untouched window it could pass by leaving controls alone.
TEST_F(EditorTabsTest, FormCreateEmptiesWhatTheWindowHeld) {
    Settings& settings = editor->settings();
    settings.setText(idOf("PN7"), u"0905"_s);
    settings.setFlag(idOf("DSOUT2_9"), true);
    settings.setText(idOf("SMS_IN3_2"), u"Poplach"_s);
    settings.setNumber(idOf("Time_O_1"), 30);
    editor->formCreate();
    SettingsStore atStart;
    expectValues(atStart);
}

// The values after New differ from those at the start: PN1 loses its "+421" and the ticks of row 1
// go, while the hour returns to 10 and the password to the default.
TEST_F(EditorTabsTest, NewGivesTheValuesAfterNew) {
    editor->formCreate();
    Settings& settings = editor->settings();
    settings.setText(idOf("PN7"), u"0905"_s);
    settings.setNumber(idOf("CSpinEditAutoHour"), 3);
    settings.setText(idOf("EditPassword"), u"1111"_s);
    editor->newClick();

    SettingsStore afterNew;
    applyInitial(afterNew, Phase::AfterNew);
    expectValues(afterNew);
    EXPECT_EQ(settings.text(idOf("PN1")), QString());
    EXPECT_FALSE(settings.flag(idOf("SSMS_1")));
    EXPECT_FALSE(settings.flag(idOf("CAIN1_1")));
    EXPECT_EQ(settings.number(idOf("CSpinEditAutoHour")), 10);
    EXPECT_EQ(settings.text(idOf("EditPassword")), defaultPassword());
}

// The same writes go to a plain store and to the window, and both must end up with equal values,
// even where a value lies beyond what can be typed. Code that works through Settings can then use
// either one.
TEST_F(EditorTabsTest, WindowSettingsReadBackWhatTheStoreDoes) {
    SettingsStore store;
    // Hides the fixture's window of the same name for the rest of this test.
    Settings& window = editor->settings();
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
    for (Settings* settings : {static_cast<Settings*>(&store), &window}) {
        for (const auto& w : writes) {
            const SettingId id = idOf(w.name);
            if (catalogue::locate(id).family->kind == Kind::Number) {
                settings->setNumber(id, w.number);
            } else {
                settings->setText(id, w.text);
            }
        }
        settings->setFlag(idOf("RSOUT2_77"), true);
    }
    expectValues(store);
    // Fixed numbers are checked too, as two equal results could both be unlimited: 70000 is held
    // at 65535 and hour 25 at 23.
    EXPECT_EQ(window.number(idOf("Time_IN_1")), 65535);
    EXPECT_EQ(window.number(idOf("CSpinEditAutoHour")), 23);
}

TEST_F(EditorTabsTest, HintsAreOnExactlyTheSettingControls) {
    const auto withHint = [this] {
        int count = 0;
        for (QWidget* widget : window.findChildren<QWidget*>())
            count += !widget->toolTip().isEmpty();
        return count;
    };
    // Before the window's creation handler only the two fixed hints are there.
    EXPECT_EQ(withHint(), 2);
    EXPECT_EQ(control<SpinField>("CSpinEditAutoDay")->toolTip(),
              u"Deň v mesiaci, kedy bude automaticky odoslaná stavová SMS"_s);

    editor->formCreate();
    const SettingId passwordId = idOf("EditPassword");
    for (SettingId id = 0; id < catalogue::settingCount(); ++id) {
        if (id == passwordId) continue;
        QWidget* widget = window.findChild<QWidget*>(catalogue::name(id));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->toolTip(), hintOf(id)) << catalogue::name(id).toStdString();
    }
    // Counting over the whole window shows that no other widget, such as a label or a panel, got a
    // hint by mistake.
    EXPECT_EQ(withHint(), catalogue::settingCount() - 1);  // the password's is the window's
    EXPECT_EQ(control<QCheckBox>("CNIN2_40")->toolTip(), u"Volať pri rozopnutí 2.vstupu na zem."_s);
    EXPECT_EQ(control<SpinField>("Time_O_1")->toolTip(),
              u"Doba zopnutia výstupu 1. Hodnota 0 = trvalé zopnutie"_s);
}

TEST_F(EditorTabsTest, ControlsStandAtTheirPlaces) {
    // Geometry is relative to the parent, so the parent's name is checked along with it; a control
    // moved to another panel could keep the same numbers. Row 128 follows from the pitch: 12 + 24
    // * 127 = 3060 for PN128.
    const struct {
        const char* name;
        const char* parent;
        QRect geometry;
    } places[] = {
        {"PN1", "Panel1", {34, 12, 105, 21}},
        {"PN17", "Panel1", {34, 12 + kRowPitch * 16, 105, 21}},
        {"PN128", "Panel1", {34, 3060, 105, 21}},
        {"CAIN1_1", "Panel2", {4, 16, 17, 17}},
        {"CAIN3_17", "Panel2", {100, 16 + kRowPitch * 16, 17, 17}},
        {"CNIN3_17", "Panel2", {116, 16 + kRowPitch * 16, 17, 17}},
        {"SAIN5_2", "Panel9", {196, 40, 17, 17}},
        {"SNIN5_128", "Panel9", {212, 3064, 17, 17}},
        {"SSOUT2_1", "Panel16", {70, 16, 17, 17}},
        {"RSOUT1_3", "Panel17", {22, 64, 17, 17}},
        {"DSOUT2_128", "Panel18", {70, 3064, 17, 17}},
        {"SSMS_128", "Panel19", {44, 3064, 17, 17}},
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
        {"Panel4", {10, 24, 145, 49}, 0xE8BBC8},   {"Panel11", {160, 0, 487, 24}, 0xEBF5EC},
        {"Panel5", {406, 24, 241, 49}, 0xEBF5EC},  {"Panel14", {872, 24, 110, 49}, 0xBCD2EB},
        {"Panel15", {984, 0, 105, 73}, 0xFEFAA9},  {"Panel1", {0, 0, 145, 3100}, 0xE8BBC8},
        {"Panel9", {395, 0, 242, 3100}, 0xEBF5EC}, {"Panel19", {973, 0, 105, 3100}, 0xFEFAA9},
        {"Panel6", {4, 4, 489, 585}, 0xC5DAC6},    {"Panel21", {536, 491, 489, 118}, 0xC5D8D1},
    };
    for (const auto& p : panels) {
        auto* panel = control<QWidget>(p.name);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->geometry(), p.geometry) << p.name;
        // The table gives colours as 0xRRGGBB; rgb() also carries the alpha byte, so full opacity
        // is added before comparing.
        EXPECT_EQ(panel->palette().color(QPalette::Window).rgb(), p.colour | 0xFF000000u) << p.name;
    }
    EXPECT_EQ(control<QWidget>("ScrollBox1")->geometry(), QRect(8, 74, 1113, 638));
    EXPECT_EQ(control<QWidget>("Panel25")->parentWidget(), tabSheet2);
}

// Every column of the grid is drawn to its full width, and the status SMS column stands under
// its header as wide as it, its boxes in the middle.
TEST_F(EditorTabsTest, ColumnsAreDrawnWhole) {
    showActive();
    for (const char* name :
         {"Panel1", "Panel2", "Panel9", "Panel16", "Panel17", "Panel18", "Panel19"}) {
        auto* column = control<QWidget>(name);
        // visibleRegion() leaves out what parents clip or siblings cover. Only the width is
        // compared, since a column 3100 high does not fit the viewport in height.
        EXPECT_EQ(column->visibleRegion().boundingRect().width(), column->width()) << name;
    }
    auto* column = control<QWidget>("Panel19");
    auto* header = control<QWidget>("Panel15");
    // Column and header have different parents, so the column is mapped to the tab before they are
    // compared. One pixel is allowed for the rounding of the centres.
    const QRect columnOnTab(column->mapTo(tabSheet1, QPoint(0, 0)), column->size());
    EXPECT_EQ(columnOnTab.width(), header->width());
    EXPECT_LE(std::abs(columnOnTab.center().x() - header->geometry().center().x()), 1);
    for (const char* name : {"SSMS_1", "SSMS_128"}) {
        EXPECT_LE(
            std::abs(control<QWidget>(name)->geometry().center().x() - column->rect().center().x()),
            1)
            << name;
    }
}

TEST_F(EditorTabsTest, RowsAreNumberedAndCaptionsBold) {
    auto* panel1 = control<QWidget>("Panel1");
    QLabel* row17 = nullptr;
    for (auto* label : panel1->findChildren<QLabel*>()) {
        if (label->text() == u"17."_s) row17 = label;
    }
    ASSERT_NE(row17, nullptr);
    EXPECT_EQ(row17->pos(), QPoint(8, 16 + kRowPitch * 16));
    EXPECT_TRUE(row17->font().bold());
    EXPECT_EQ(row17->font().pixelSize(), 11);
    EXPECT_EQ(panel1->findChildren<QLabel*>().size(), 128);

    auto* title = control<QWidget>("Panel11")->findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"Vstupy - volania a SMS"_s);
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->font().pixelSize(), 13);

    // The setting controls are regular, though the tabs' font is bold.
    QFont tabsFont = pages->font();
    // A widget without a font of its own would take over the bold from its parents, so this shows
    // that the controls keep theirs.
    tabsFont.setBold(true);
    pages->setFont(tabsFont);
    for (const char* name : {"PN3", "SMS_IN1_1", "Time_IN_1", "DTMF_O1_1"}) {
        EXPECT_FALSE(control<QWidget>(name)->font().bold()) << name;
        EXPECT_EQ(control<QWidget>(name)->font().pixelSize(), 11) << name;
    }
}

TEST_F(EditorTabsTest, TheGridScrollsOneRowAWheelNotch) {
    showActive();
    QScrollBar* bar = editor->scrollBox1()->verticalScrollBar();
    const int viewportHeight = editor->scrollBox1()->viewport()->height();
    // The range ends at a content height of 3084, just below the last boxes, which end at 3064 +
    // 17 = 3081, though the columns themselves are 3100 high.
    EXPECT_EQ(bar->maximum(), 3084 - viewportHeight);
    EXPECT_EQ(bar->singleStep(), kRowPitch);
    EXPECT_EQ(editor->scrollBox1()->horizontalScrollBar()->maximum(), 0);
    EXPECT_GE(editor->scrollBox1()->viewport()->width(), 1063);

    // A notch is 120 units and moves 24 pixels, so a unit is 0.2 pixels, and the fraction is
    // dropped: 40 moves 8, 9 gives 1.8 and moves 1, 4 gives 0.8 and moves nothing. A turn past
    // either end stops there.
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
    auto* box = control<QCheckBox>("CAIN3_17");
    // The wheel has to act alike wherever the pointer is: on the area, its viewport, a panel, a
    // check box, a text field or the scroll bar itself.
    QWidget* targets[] = {editor->scrollBox1(),       editor->scrollBox1()->viewport(),
                          control<QWidget>("Panel2"), box,
                          control<QWidget>("PN40"),   bar};
    for (QWidget* target : targets) {
        for (const auto& t : turns) {
            bar->setValue(t.from);
            QWheelEvent wheel({5, 5}, target->mapToGlobal(QPointF(5, 5)), {}, {0, t.wheelDelta},
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
            EXPECT_EQ(bar->value(), t.to)
                << target->objectName().toStdString() << " " << t.from << " " << t.wheelDelta;
        }
    }
    EXPECT_FALSE(box->isChecked());
}

TEST_F(EditorTabsTest, AtTheEndOfTheGridRow128IsInFullView) {
    showActive();
    QScrollArea* box = editor->scrollBox1();
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    for (const char* name : {"PN128", "CAIN1_128", "SSMS_128"}) {
        QWidget* widget = control<QWidget>(name);
        // The rectangle is mapped into the viewport's coordinates; contains() is true only when
        // the whole of it lies inside, so a row cut at the lower edge fails.
        const QRect inView(widget->mapTo(box->viewport(), QPoint(0, 0)), widget->size());
        EXPECT_TRUE(box->viewport()->rect().contains(inView)) << name;
    }
}

TEST_F(EditorTabsTest, TheGridHasTheFocusWheneverTheFirstTabIsShown) {
    showActive();
    EXPECT_EQ(QApplication::focusWidget(), editor->scrollBox1());
    // PN5 takes the focus first, so the return to the tab must move it to the grid and not merely
    // leave or restore it. The way back is tried from the editor's second page and from a page
    // that is not the editor's.
    control<QWidget>("PN5")->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), control<QWidget>("PN5"));
    pages->setCurrentIndex(1);
    pages->setCurrentIndex(0);
    EXPECT_EQ(QApplication::focusWidget(), editor->scrollBox1());
    pages->setCurrentIndex(2);
    pages->setCurrentIndex(0);
    EXPECT_EQ(QApplication::focusWidget(), editor->scrollBox1());
}

TEST_F(EditorTabsTest, TheSecondTabIsFilledByItsSilverPanel) {
    showActive();
    pages->setCurrentIndex(1);
    QWidget* panel25 = control<QWidget>("Panel25");
    EXPECT_EQ(panel25->geometry(), tabSheet2->rect());
    EXPECT_EQ(panel25->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
}

// The typed number can be read before it is limited, so the settings give 70000 during typing;
// leaving the field is what brings it down to 65535. Leaving is tried with the focus reasons of
// both the Tab key and the mouse.
TEST_F(EditorTabsTest, ATimerTypedBeyondItsLimitIsReadAsTypedUntilTheFocusLeaves) {
    showActive();
    pages->setCurrentIndex(1);
    auto* timer = control<SpinField>("Time_IN_1");
    timer->setFocus();
    timer->selectAll();
    typeText(timer, u"70000"_s);
    const SettingId id = idOf("Time_IN_1");
    EXPECT_EQ(editor->settings().number(id), 70000);
    control<QWidget>("Time_IN_2")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(editor->settings().number(id), 65535);
    EXPECT_EQ(timer->text(), u"65535"_s);

    auto* hour = control<SpinField>("CSpinEditAutoHour");
    // Showing the first tab puts the focus on the grid, so the hour field has to take it after the
    // switch.
    pages->setCurrentIndex(0);
    hour->setFocus();
    hour->selectAll();
    typeText(hour, u"25"_s);
    control<QWidget>("PN1")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(editor->settings().number(idOf("CSpinEditAutoHour")), 23);
}

// Characters a field does not take are dropped and do not count towards its length. PN9 loses the
// space, the dash and the final 9, which would be its 16th character. EditPassword keeps the
// accented letters, drops the Chinese one and ends at 15 characters, while SMS_O1_2 drops accented
// letters and so keeps two spaces in a row.
TEST_F(EditorTabsTest, FieldsCarryTheirFiltersAndLengths) {
    const struct {
        const char* name;
        QString typed;
        QString value;
    } cases[] = {
        {"PN9", u"+421 905-123456789"_s, u"+42190512345678"_s},
        {"DTMF_O2_1", u"*1A#b2"_s, u"*1#2"_s},
        {"SMS_O1_2", u"Vypni á výstup!"_s, u"Vypni  vstup!"_s},
        {"Time_O_1", u"1-2+3"_s, u"123"_s},
        {"EditPassword", u"áé\u4E2D1234567890123456"_s, u"áé1234567890123"_s},
    };
    Settings& settings = editor->settings();
    for (const auto& c : cases) {
        const SettingId id = idOf(c.name);
        const bool isNumber = catalogue::locate(id).family->kind == Kind::Number;
        if (isNumber) {
            settings.setNumber(id, 0);
            // Selected, so that the typed digits replace the 0 instead of being added to it.
            static_cast<SpinField*>(window.findChild<QWidget*>(QLatin1String(c.name)))->selectAll();
        } else {
            settings.setText(id, {});
        }
        typeText(window.findChild<QWidget*>(QLatin1String(c.name)), c.typed);
        if (isNumber) {
            EXPECT_EQ(settings.number(id), c.value.toInt()) << c.name;
        } else {
            EXPECT_EQ(settings.text(id), c.value) << c.name;
        }
    }
}

}  // namespace
}  // namespace trq::app::editor
