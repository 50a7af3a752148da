/*
 * Builds the two tabs at fixed pixel positions, ties settings to the widget, grid box or number
 * row that shows them, and fills in start values. The first tab is made at once, the second when
 * it is first shown or one of its settings is first used. Values go through settings_, which hides
 * the kind of control behind an id. formCreate and buildSecondTab may come in either order: they
 * share formCreated_ and panel25_, and the later one finishes the second tab. An event filter
 * joins the number column, the grid and the scroll box in focus and scrolling.
 */
#include "app/editor/EditorTabs.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>

#include "app/editor/ColumnHeader.h"
#include "app/editor/FieldTyping.h"
#include "app/editor/FirstShow.h"
#include "app/editor/FixedBackground.h"
#include "app/editor/GridLayout.h"
#include "app/editor/Hints.h"
#include "app/editor/MultiLineField.h"
#include "app/editor/NumberColumn.h"
#include "app/editor/PermissionGrid.h"
#include "app/editor/SpinField.h"
#include "app/editor/TextFieldInput.h"
#include "app/editor/TranslatedText.h"
#include "settings/SettingsCatalogue.h"

namespace trq::app::editor {

using settings::FamilyId;
using settings::SettingId;

namespace {

using settings::catalogue::kEntries;
using settings::catalogue::kInputs;
using settings::catalogue::kOutputs;
using settings::catalogue::Phase;

using grid::closesBoxX;
using grid::kBoxSize;
using grid::kInputsColour;
using grid::kNumbersColour;
using grid::kOutputsColour;
using grid::kRowPitch;
using grid::kStatusColour;
using grid::opensBoxX;
using grid::outputBoxX;
using grid::rowTop;

// These carry no alpha byte. stylePanel passes them to QColor::fromRgb, which ignores alpha and
// gives an opaque colour.
constexpr QRgb kSilver = 0xC0C0C0;
constexpr QRgb kInputTextsColour = 0xC5DAC6;
constexpr QRgb kOutputTextsColour = 0xC5D8D1;

// Used both as the frame's line width and in kGridLeftOnTab. If the two differed, the header
// captions would no longer stand over their box columns.
constexpr int kScrollBoxFrame = 2;
// Starts just below the header panels, which end at 24 + 49 = 73. Its left edge of 8 is repeated
// in kGridLeftOnTab, so moving the box sideways means changing both.
constexpr QRect kScrollBox1{8, 74, 1113, 638};
// Where the grid's x = 0 lies on the tab, so the header marks stand over the box columns.
constexpr int kGridLeftOnTab = 8 + kScrollBoxFrame;
// Below the boxes of the row in view.
constexpr int kCurrentBoxMargin = 4;

// A notch of a standard wheel (WheelDelta 120) scrolls the grid by exactly one row.
constexpr int kWheelDeltaPerNotch = 120;
// With a row pitch of 24, for example, this would be 5, and a notch of 120 would move the bar by
// 120 / 5 = 24 pixels, one row.
constexpr int kWheelDeltaPerPixel = kWheelDeltaPerNotch / kRowPitch;
// A pitch that does not divide 120 would make the quotient above round down, and a notch would
// then scroll by more than a row.
static_assert(kWheelDeltaPerNotch % kRowPitch == 0);

// Font sizes in pixels.
constexpr int kControlPixels = 11;
constexpr int kCaptionPixels = 11;
constexpr int kHeaderPixels = 12;
constexpr int kTitlePixels = 13;

// Second tab: two texts or codes per input or output, one for each event.
int smsTextX(int event) { return event == 1 ? 72 : 280; }
// The index counts from 1. Input 5 starts at 64 + 104 * 4 = 480 and ends at 577, within the 585
// pixels of Panel6; a step of 104 leaves 7 pixels between fields of height 97.
int smsTextTop(int index) { return 64 + 104 * (index - 1); }
constexpr QSize kSmsTextSize{193, 97};
int dtmfX(int event) { return event == 1 ? 80 : 272; }
// Output 2 starts at 64 + 48 = 112 and, with a height of 21, ends at 133, within Panel8's 177.
int dtmfTop(int output) { return 64 + 48 * (output - 1); }
constexpr QSize kDtmfSize{145, 21};
constexpr int kTimerTop = 64;
// Input 5 starts at 16 + 96 * 4 = 400 and is 65 wide, so its unit label begins at 469 and ends at
// 489, exactly the width of Panel20. A wider field or step would push that label out of the panel.
int inputTimerX(int input) { return 16 + 96 * (input - 1); }
constexpr QSize kInputTimerSize{65, 22};
int outputTimerX(int output) { return output == 1 ? 80 : 296; }
constexpr QSize kOutputTimerSize{73, 22};

QFont pixelFont(int pixels, bool bold) {
    // Only size and weight are set, so the family follows the window's font.
    QFont font;
    // A size in pixels, not points, keeps the text in proportion to the fixed rectangles it is
    // placed in, whatever the screen's resolution in dots per inch.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The font set here passes down to children that set none of their own; labels made by makeLabel
// override its size and weight.
void stylePanel(QFrame* panel, QRgb colour) {
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFixedBackground(*panel, QColor::fromRgb(colour));
    panel->setFont(pixelFont(kControlPixels, false));
}

// Panel may be any QFrame that can be made from a parent alone, such as ColumnHeader. The parent
// owns the result, so callers keep a pointer just where they need the panel later.
template <typename Panel = QFrame>
Panel* makePanel(QWidget* parent, const char* name, QRect geometry, QRgb colour) {
    auto* panel = new Panel(parent);
    panel->setObjectName(QLatin1String(name));
    // Has to be set before titles or captions are added, as makeTitle and the column headers
    // measure the panel's width.
    panel->setGeometry(geometry);
    stylePanel(panel, colour);
    return panel;
}

// A caption's translatable source, and the number for its %1.
struct Text {
    const char* source;
    // Stays 0 for texts without a %1.
    int number = 0;
};

QLabel* makeLabel(TranslatedTexts& texts, QWidget* parent, Text text, QRect geometry, int pixels,
                  bool bold, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(parent);
    // Goes through the table of texts instead of setText, so that retranslate can later put the
    // label into another language without a pointer to it being kept here.
    texts.set(label, "Editor", text.source, text.number);
    label->setGeometry(geometry);
    label->setFont(pixelFont(pixels, bold));
    label->setAlignment(alignment);
    return label;
}

QLabel* makeTitle(TranslatedTexts& texts, QFrame* panel, Text text, int top, int height,
                  int pixels) {
    return makeLabel(texts, panel, text, {0, top, panel->width(), height}, pixels, true,
                     Qt::AlignCenter);
}

// The header over the boxes of the five inputs: a title, then "Vstup1" to "Vstup5" and under
// each a "Z" (closes) and an "R" (opens) over that input's two box columns.
void markInputColumns(ColumnHeader* header, int columnPanelX, Text title) {
    // Turns an x inside a column panel of the grid into an x inside this header: columnPanelX is
    // the panel's place in the grid, and kGridLeftOnTab, 10, the grid's place on the tab. For
    // Panel3 that is 152 + 10 - 162 = 0, for Panel5 395 + 10 - 406 = -1.
    const int offset = columnPanelX + kGridLeftOnTab - header->x();
    // Must come before the other captions, since ColumnHeader takes the first one added as its
    // title.
    header->addCaption({title.source, 0, {0, 2, header->width(), 15}, kHeaderPixels});
    for (int input = 1; input <= kInputs; ++input) {
        const int closes = closesBoxX(input) + offset;
        const int opens = opensBoxX(input) + offset;
        // The middle between the left edge of the first box and the right edge of the second.
        // Boxes 16 wide at 10 and 30, for example, span 10 to 46 and give 28.
        const int centre = (closes + opens + kBoxSize) / 2;
        // Kept inside the bevel: the first input's boxes lie close to the panel's edge.
        const QRect caption = QRect(centre - 22, 17, 44, 14).intersected(header->contentsRect());
        header->addCaption(
            {QT_TRANSLATE_NOOP("Editor", "Vstup%1"), input, caption, kCaptionPixels});
        header->addCaption(
            {QT_TRANSLATE_NOOP("Editor", "Z"), 0, {closes, 32, kBoxSize, 14}, kCaptionPixels});
        header->addCaption(
            {QT_TRANSLATE_NOOP("Editor", "R"), 0, {opens, 32, kBoxSize, 14}, kCaptionPixels});
    }
}

// The header over the boxes of the two outputs.
void markOutputColumns(ColumnHeader* header, int columnPanelX, Text title) {
    // The same shift as for the inputs. The three output headers all come to -1, for example 637 +
    // 10 - 648.
    const int offset = columnPanelX + kGridLeftOnTab - header->x();
    header->addCaption({title.source, 0, {0, 4, header->width(), 15}, kHeaderPixels});
    for (int output = 1; output <= kOutputs; ++output) {
        // One box per output, so the caption is centred on that box, not on a pair.
        const int centre = outputBoxX(output) + offset + kBoxSize / 2;
        header->addCaption({QT_TRANSLATE_NOOP("Editor", "Výstup%1"),
                            output,
                            {centre - 24, 26, 48, 14},
                            kCaptionPixels});
    }
}

QLabel* makeCaption(TranslatedTexts& texts, QWidget* parent, Text text, QRect geometry,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    return makeLabel(texts, parent, text, geometry, kCaptionPixels, true, alignment);
}

// The name a screen reader reads for a setting control; a number field's edit inside is the
// same field to it.
void nameControl(QWidget* control, const QString& name) {
    control->setAccessibleName(name);
    if (qobject_cast<QAbstractSpinBox*>(control) != nullptr) {
        // The edit inside a spin box is the widget that holds the text, and it does not take over
        // the accessible name of the box, so it is given the same one.
        for (QLineEdit* edit : control->findChildren<QLineEdit*>()) edit->setAccessibleName(name);
    }
}

// QRect::right() is x + width - 1, so the label starts 4 pixels past the field's outer edge: a
// field at 16 with width 65 has its right at 80 and its unit at 85.
void makeUnit(TranslatedTexts& texts, QWidget* parent, QRect field) {
    makeLabel(texts, parent, Text{QT_TRANSLATE_NOOP("Editor", "s.")},
              {field.right() + 5, field.top(), 20, field.height()}, kControlPixels, false);
}

}  // namespace

EditorTabs::EditorTabs(QWidget* tabSheet1, QWidget* tabSheet2)
    : tabSheet1_(tabSheet1), tabSheet2_(tabSheet2) {
    // The order matters. The header makes panel15_, which hosts the day and hour fields, and the
    // grid step makes numberColumn_ and grid_; buildFirstTabControls uses all three. Start values
    // need the controls to be attached already.
    buildHeader();
    buildGrid();
    buildFirstTabControls();
    forEachSetting(Tab::First, [this](SettingId id) { applyStartValue(id); });
    // The second tab is built when it is first shown or one of its settings is first used.
    forEachSetting(Tab::Second,
                   [this](SettingId id) { settings_.attach(id, WindowSettings::Deferred{}); });
    // Both ways to the second tab, its first show and the first use of one of its settings, go
    // through settings_, which calls back here to build it.
    settings_.deferUntilUsed([this] { buildSecondTab(); });
    buildOnFirstShow(*tabSheet2_, [this] { settings_.buildDeferred(); });

    // Installed last, because eventFilter uses scrollBox1_, numberColumn_ and grid_ without
    // checking them for null. The tabs themselves are watched for being shown and resized.
    tabSheet1_->installEventFilter(this);
    tabSheet2_->installEventFilter(this);
    // Every control inside the grid hands the wheel to the grid, none turns it into a value;
    // the numbers and the grid also hand each other the row when Tab moves between them.
    scrollBox1_->installEventFilter(this);
    // Takes in just the widgets that exist now. One added to the scroll box later would need the
    // filter installed on it too, or it would handle the wheel in its own way.
    for (QWidget* widget : scrollBox1_->findChildren<QWidget*>()) widget->installEventFilter(this);
}

void EditorTabs::buildHeader() {
    QWidget* tab = tabSheet1_;
    auto* panel4 = makePanel(tab, "Panel4", {10, 24, 145, 49}, kNumbersColour);
    makeTitle(texts_, panel4, Text{QT_TRANSLATE_NOOP("Editor", "Tel. čísla")}, 0, 49,
              kHeaderPixels);

    auto* panel11 = makePanel(tab, "Panel11", {160, 0, 487, 24}, kInputsColour);
    makeTitle(texts_, panel11, Text{QT_TRANSLATE_NOOP("Editor", "Vstupy - volania a SMS")}, 0, 24,
              kTitlePixels);
    // The last number is the x of the matching column panel in the grid, not on the tab; it
    // differs from the header's own x by the grid's offset and, for some headers, one pixel more.
    markInputColumns(makePanel<ColumnHeader>(tab, "Panel3", {162, 24, 241, 49}, kInputsColour), 152,
                     Text{QT_TRANSLATE_NOOP("Editor", "Volania")});
    markInputColumns(makePanel<ColumnHeader>(tab, "Panel5", {406, 24, 241, 49}, kInputsColour), 395,
                     Text{QT_TRANSLATE_NOOP("Editor", "SMS")});

    auto* panel12 = makePanel(tab, "Panel12", {648, 0, 334, 24}, kOutputsColour);
    makeTitle(texts_, panel12, Text{QT_TRANSLATE_NOOP("Editor", "Výstupy - ovládanie")}, 0, 24,
              kTitlePixels);
    markOutputColumns(makePanel<ColumnHeader>(tab, "Panel10", {648, 24, 110, 49}, kOutputsColour),
                      637, Text{QT_TRANSLATE_NOOP("Editor", "SMS")});
    markOutputColumns(makePanel<ColumnHeader>(tab, "Panel13", {760, 24, 110, 49}, kOutputsColour),
                      749, Text{QT_TRANSLATE_NOOP("Editor", "Prezvonenie")});
    markOutputColumns(makePanel<ColumnHeader>(tab, "Panel14", {872, 24, 110, 49}, kOutputsColour),
                      861, Text{QT_TRANSLATE_NOOP("Editor", "DTMF")});

    // Kept as a member because placeOf later puts the day and hour fields to the right of the two
    // labels made below: the labels end at 8 + 48 = 56, where the fields begin.
    panel15_ = makePanel(tab, "Panel15", {984, 0, 105, 73}, kStatusColour);
    makeTitle(texts_, panel15_, Text{QT_TRANSLATE_NOOP("Editor", "Stavové SMS")}, 3, 17,
              kTitlePixels);
    makeLabel(texts_, panel15_, Text{QT_TRANSLATE_NOOP("Editor", "Deň")}, {8, 24, 48, 22},
              kHeaderPixels, true);
    makeLabel(texts_, panel15_, Text{QT_TRANSLATE_NOOP("Editor", "Hodina")}, {8, 48, 48, 22},
              kHeaderPixels, true);
}

void EditorTabs::buildGrid() {
    scrollBox1_ = new QScrollArea(tabSheet1_);
    scrollBox1_->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox1_->setGeometry(kScrollBox1);
    scrollBox1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    scrollBox1_->setLineWidth(kScrollBoxFrame);
    // The grid inside takes the focus; the box itself is no stop of the Tab key.
    scrollBox1_->setFocusPolicy(Qt::NoFocus);
    scrollBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBox1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The bar's arrows then move by a whole row, like a notch of the wheel.
    scrollBox1_->verticalScrollBar()->setSingleStep(kRowPitch);

    // Made without a parent, as setWidget below hands it to the scroll area. Its fixed size is
    // what gives the scroll bar its range.
    auto* rows = new QWidget;
    rows->setFixedSize(grid::kWidth, grid::kHeight);
    const settings::Family& numbers = settings::catalogue::family(FamilyId::PN);
    numberColumn_ = new NumberColumn(rows, keyFilterOf(numbers.id), numbers.maxLength);
    stylePanel(numberColumn_, grid::kNumbersPanel.colour);
    // Follows the current number into view. fieldRect is relative to the number column, while
    // scrolling works in coordinates of the widget inside the scroll area, hence the shift by the
    // column's position; the grid's signal below is handled the same way.
    connect(numberColumn_, &NumberColumn::currentShown, this, [this] {
        const int row = numberColumn_->current();
        showRow(row, NumberColumn::fieldRect(row).translated(numberColumn_->pos()));
    });
    grid_ = new PermissionGrid(rows);
    grid_->setFont(pixelFont(kControlPixels, false));
    connect(grid_, &PermissionGrid::currentShown, this, [this] {
        const PermissionGrid::Cell cell = grid_->current();
        showRow(cell.row, grid_->cellRect(cell).translated(grid_->pos()));
    });
    scrollBox1_->setWidget(rows);
}

// The panels come first, because placeOf hands out their pointers as hosts and buildControl makes
// no field where the host is null. Attaching a real control then takes the place of the Deferred
// entry from the constructor.
void EditorTabs::buildSecondTab() {
    buildSecondTabPanels();
    forEachSetting(Tab::Second, [this](SettingId id) {
        buildControl(id);
        applyStartValue(id);
    });
    // If the window's creation has not been through formCreate yet, that call will do this part,
    // as it then finds panel25_ set.
    if (formCreated_) startSecondTab();
    emit secondTabBuilt();
}

void EditorTabs::buildSecondTabPanels() {
    // Also serves as the sign that the second tab exists: formCreate and the resize handling test
    // it for null. The other panels are its children and keep their positions when it is resized.
    panel25_ = makePanel(tabSheet2_, "Panel25", tabSheet2_->rect(), kSilver);

    panel6_ = makePanel(panel25_, "Panel6", {4, 4, 489, 585}, kInputTextsColour);
    makeTitle(
        texts_, panel6_,
        Text{QT_TRANSLATE_NOOP("Editor", "Texty SMS zasielané pri zopnutí/rozopnutí vstupov")}, 8,
        17, kTitlePixels);
    makeCaption(texts_, panel6_, Text{QT_TRANSLATE_NOOP("Editor", "Zopnutý")},
                {smsTextX(1), 44, 193, 16}, Qt::AlignCenter);
    makeCaption(texts_, panel6_, Text{QT_TRANSLATE_NOOP("Editor", "Rozopnutý")},
                {smsTextX(2), 44, 193, 16}, Qt::AlignCenter);
    for (int input = 1; input <= kInputs; ++input) {
        makeCaption(texts_, panel6_, Text{QT_TRANSLATE_NOOP("Editor", "Vstup%1"), input},
                    {8, smsTextTop(input), 60, kSmsTextSize.height()});
    }

    panel20_ = makePanel(panel25_, "Panel20", {4, 594, 489, 115}, kInputTextsColour);
    makeTitle(texts_, panel20_, Text{QT_TRANSLATE_NOOP("Editor", "Časovače vstupov")}, 8, 17,
              kTitlePixels);
    for (int input = 1; input <= kInputs; ++input) {
        // Computed from the same functions as in placeOf, so the caption and unit stand by a field
        // that is not built yet. Changing the position in one place alone would part them.
        const QRect field({inputTimerX(input), kTimerTop}, kInputTimerSize);
        makeCaption(texts_, panel20_, Text{QT_TRANSLATE_NOOP("Editor", "Vstup %1"), input},
                    {field.x(), 48, 65, 14});
        makeUnit(texts_, panel20_, field);
    }

    panel7_ = makePanel(panel25_, "Panel7", {538, 4, 489, 289}, kOutputTextsColour);
    makeTitle(texts_, panel7_,
              Text{QT_TRANSLATE_NOOP("Editor", "Texty SMS pre zapnutie/vypnutie výstupov")}, 8, 17,
              kTitlePixels);
    makeCaption(texts_, panel7_, Text{QT_TRANSLATE_NOOP("Editor", "Zapnúť")},
                {smsTextX(1), 44, 193, 16}, Qt::AlignCenter);
    makeCaption(texts_, panel7_, Text{QT_TRANSLATE_NOOP("Editor", "Vypnúť")},
                {smsTextX(2), 44, 193, 16}, Qt::AlignCenter);
    for (int output = 1; output <= kOutputs; ++output) {
        makeCaption(texts_, panel7_, Text{QT_TRANSLATE_NOOP("Editor", "Výstup%1"), output},
                    {8, smsTextTop(output), 60, kSmsTextSize.height()});
    }

    panel8_ = makePanel(panel25_, "Panel8", {538, 304, 489, 177}, kOutputTextsColour);
    makeTitle(texts_, panel8_,
              Text{QT_TRANSLATE_NOOP("Editor", "DTMF kódy pre zapnutie/vypnutie výstupov")}, 8, 17,
              kTitlePixels);
    makeCaption(texts_, panel8_, Text{QT_TRANSLATE_NOOP("Editor", "Zapnúť")},
                {dtmfX(1), 44, 145, 16}, Qt::AlignCenter);
    makeCaption(texts_, panel8_, Text{QT_TRANSLATE_NOOP("Editor", "Vypnúť")},
                {dtmfX(2), 44, 145, 16}, Qt::AlignCenter);
    for (int output = 1; output <= kOutputs; ++output) {
        makeCaption(texts_, panel8_, Text{QT_TRANSLATE_NOOP("Editor", "Výstup%1"), output},
                    {8, dtmfTop(output), 70, kDtmfSize.height()});
    }

    panel21_ = makePanel(panel25_, "Panel21", {536, 491, 489, 118}, kOutputTextsColour);
    makeTitle(texts_, panel21_, Text{QT_TRANSLATE_NOOP("Editor", "Časovače výstupov")}, 8, 17,
              kTitlePixels);
    for (int output = 1; output <= kOutputs; ++output) {
        const QRect field({outputTimerX(output), kTimerTop}, kOutputTimerSize);
        makeCaption(texts_, panel21_, Text{QT_TRANSLATE_NOOP("Editor", "Výstup %1"), output},
                    {field.x(), 48, 73, 14});
        makeUnit(texts_, panel21_, field);
    }
}

EditorTabs::Place EditorTabs::placeOf(SettingId id) const {
    // Both numbers count from 1: first is the input or output, second the event. The SMS text of
    // input 3 for event 2 lands in panel6_ at x 280 and y 64 + 104 * 2 = 272, with size 193 by 97.
    const settings::catalogue::Location where = settings::catalogue::locate(id);
    const int first = where.first;
    const int second = where.second;
    // The numbers and the boxes are painted, the password lies in the header row.
    switch (where.family->id) {
        case FamilyId::SMS_IN:
            return {panel6_, {{smsTextX(second), smsTextTop(first)}, kSmsTextSize}};
        case FamilyId::SMS_O:
            return {panel7_, {{smsTextX(second), smsTextTop(first)}, kSmsTextSize}};
        case FamilyId::DTMF_O:
            return {panel8_, {{dtmfX(second), dtmfTop(first)}, kDtmfSize}};
        case FamilyId::Time_IN:
            return {panel20_, {{inputTimerX(first), kTimerTop}, kInputTimerSize}};
        case FamilyId::Time_O:
            return {panel21_, {{outputTimerX(first), kTimerTop}, kOutputTimerSize}};
        case FamilyId::AutoDay:
            return {panel15_, {56, 24, 41, 22}};
        case FamilyId::AutoHour:
            return {panel15_, {56, 48, 41, 22}};
        case FamilyId::PN:
        case FamilyId::CAIN:
        case FamilyId::CNIN:
        case FamilyId::SAIN:
        case FamilyId::SNIN:
        case FamilyId::SSOUT:
        case FamilyId::RSOUT:
        case FamilyId::DSOUT:
        case FamilyId::SSMS:
        case FamilyId::Password:
            break;
    }
    // A null host tells buildControl that there is no field of its own to create for this setting.
    return {nullptr, {}};
}

// By family, not by setting: the grid alone holds 3,456 settings, and a start visits each.
void EditorTabs::forEachSetting(Tab tab, const std::function<void(SettingId)>& visit) {
    // Families missing from this list count as first-tab ones, the password's too. A new family
    // for the second tab has to be added here as well as in placeOf.
    constexpr FamilyId kSecondTab[] = {FamilyId::SMS_IN, FamilyId::SMS_O, FamilyId::DTMF_O,
                                       FamilyId::Time_IN, FamilyId::Time_O};
    for (const settings::Family& family : settings::catalogue::families()) {
        const bool second = std::ranges::find(kSecondTab, family.id) != std::end(kSecondTab);
        // Skips the family when its tab is not the one asked for; the comparison of two booleans
        // covers both tabs.
        if (second != (tab == Tab::Second)) continue;
        const SettingId first = settings::catalogue::id(family.id, 1, 1);
        // Relies on the ids of a family being consecutive from member (1, 1) on. A family of 10
        // whose first id is 200 would be visited as 200 to 209.
        for (int member = 0; member < family.memberCount(); ++member) visit(first + member);
    }
}

void EditorTabs::buildControl(SettingId id) {
    const settings::Family& family = *settings::catalogue::locate(id).family;
    if (family.kind == settings::Kind::Flag) {
        // The box is painted by the grid, so no widget is made. The result of cellOf is used
        // without a check, so a setting of kind Flag must have a cell.
        settings_.attach(id, WindowSettings::GridBox{grid_, *PermissionGrid::cellOf(id)});
        return;
    }
    if (family.id == FamilyId::PN) {
        // Rows count from 0 and the catalogue from 1: number 1 belongs to row 0.
        settings_.attach(id, WindowSettings::NumberRow{numberColumn_,
                                                       settings::catalogue::locate(id).first - 1});
        return;
    }
    const Place place = placeOf(id);
    // The password ends here, as its field is made elsewhere and arrives through attachPassword.
    if (!place.host) return;
    const KeyFilter filter = keyFilterOf(family.id);
    QWidget* control = nullptr;
    switch (family.kind) {
        case settings::Kind::Text: {
            auto* edit = new QLineEdit(place.host);
            // A plain line edit is attached through a separate input object, while the multi-line
            // and number fields below are attached themselves. The edit is still what gets the
            // name and geometry.
            settings_.attach(id, new TextFieldInput(edit, filter, family.maxLength));
            control = edit;
            break;
        }
        case settings::Kind::MultiLine: {
            auto* field = new MultiLineField(filter, family.maxLength, place.host);
            settings_.attach(id, field);
            control = field;
            break;
        }
        case settings::Kind::Number: {
            auto* spin = new SpinField(family.minimum, family.maximum, place.host);
            settings_.attach(id, spin);
            control = spin;
            break;
        }
        // Cannot be reached, since flags returned above; otherwise control would still be null in
        // the lines that follow.
        case settings::Kind::Flag:
            break;
    }
    control->setObjectName(settings::catalogue::name(id));
    control->setGeometry(place.geometry);
    // The hint says what the field holds, also to a screen reader.
    nameControl(control, hintOf(id));
    // Lists just the settings with a widget made here, so retranslate can ask for their control
    // without a null check and without touching a second tab that is not built.
    namedControls_.push_back(id);
}

void EditorTabs::buildFirstTabControls() {
    forEachSetting(Tab::First, [this](SettingId id) { buildControl(id); });
    // For the keyboard: the numbers, the grid, then the day and hour of the status SMS.
    QWidget* autoDay = settings_.control(settings::catalogue::id(FamilyId::AutoDay));
    // Each call puts its second widget right after its first, so the calls have to run from the
    // front of the chain to its end.
    QWidget::setTabOrder(numberColumn_->editor(), grid_);
    QWidget::setTabOrder(grid_, autoDay);
    QWidget::setTabOrder(autoDay, settings_.control(settings::catalogue::id(FamilyId::AutoHour)));
    // Shown from the start, not given by the window's creation.
    hintOn(settings::catalogue::id(FamilyId::AutoDay));
    hintOn(settings::catalogue::id(FamilyId::AutoHour));
}

void EditorTabs::attachPassword(QLineEdit* editPassword) {
    const settings::Family& family = settings::catalogue::family(FamilyId::Password);
    const SettingId id = settings::catalogue::id(FamilyId::Password);
    // The field is made by the caller and is not in namedControls_. Its pointer is kept so that
    // retranslate can rename it, and must stay valid as long as that may be called.
    settings_.attach(id,
                     new TextFieldInput(editPassword, keyFilterOf(family.id), family.maxLength));
    editPassword_ = editPassword;
    editPassword->setAccessibleName(QCoreApplication::translate("Editor", "Nové heslo"));
    applyStartValue(id);
}

void EditorTabs::hintOn(SettingId id) { settings_.control(id)->setToolTip(hintOf(id)); }

void EditorTabs::applyStartValue(SettingId id) {
    // The type held in the value, not the setting's family, decides which setter is used.
    const settings::Value value = settings::catalogue::initialValue(id, Phase::Start);
    if (const auto* text = std::get_if<QString>(&value)) {
        settings_.setText(id, *text);
    } else if (const auto* ticked = std::get_if<bool>(&value)) {
        settings_.setFlag(id, *ticked);
    } else if (const auto* number = std::get_if<int>(&value)) {
        settings_.setNumber(id, *number);
    }
}

void EditorTabs::formCreate() {
    using settings::catalogue::id;
    numberColumn_->showHints(hintOf(id(FamilyId::PN, 1)));
    // Clears every number, the first one included, which is why its start value is applied after
    // the loop and not before.
    for (int entry = 1; entry <= kEntries; ++entry) {
        settings_.setText(id(FamilyId::PN, entry), QString());
    }
    applyStartValue(id(FamilyId::PN, 1));

    // The boxes' hints: the grid shows them from now on.
    grid_->showHints();
    constexpr FamilyId kInputFamilies[] = {FamilyId::CAIN, FamilyId::CNIN, FamilyId::SAIN,
                                           FamilyId::SNIN};
    for (int input = 1; input <= kInputs; ++input) {
        for (int entry = 1; entry <= kEntries; ++entry) {
            for (const FamilyId family : kInputFamilies) {
                // Entry 1 is unticked along with the rest and gets its start value back just after
                // the loop over the entries. In the reverse order that value would be lost.
                settings_.setFlag(id(family, input, entry), false);
            }
        }
        for (const FamilyId family : kInputFamilies) applyStartValue(id(family, input, 1));
    }

    constexpr FamilyId kOutputFamilies[] = {FamilyId::SSOUT, FamilyId::RSOUT, FamilyId::DSOUT};
    for (int output = 1; output <= kOutputs; ++output) {
        for (int entry = 1; entry <= kEntries; ++entry) {
            for (const FamilyId family : kOutputFamilies) {
                settings_.setFlag(id(family, output, entry), false);
            }
        }
        for (const FamilyId family : kOutputFamilies) applyStartValue(id(family, output, 1));
    }
    // The status SMS boxes keep the ticks they were built with.

    formCreated_ = true;
    // A second tab not built yet takes its part when it is.
    if (panel25_ != nullptr) startSecondTab();
}

// Called from buildSecondTab, this sets values that were applied a moment before, and the hints
// are what it adds. Called from formCreate for a tab built earlier, it also puts any changed value
// back to its start. The panels and controls must exist in both cases.
void EditorTabs::startSecondTab() {
    using settings::catalogue::id;
    for (int input = 1; input <= kInputs; ++input) {
        for (int event = 1; event <= 2; ++event) {
            applyStartValue(id(FamilyId::SMS_IN, input, event));
            hintOn(id(FamilyId::SMS_IN, input, event));
        }
    }
    for (int output = 1; output <= kOutputs; ++output) {
        for (const FamilyId family : {FamilyId::SMS_O, FamilyId::DTMF_O}) {
            for (int event = 1; event <= 2; ++event) {
                applyStartValue(id(family, output, event));
                hintOn(id(family, output, event));
            }
        }
    }
    for (int input = 1; input <= kInputs; ++input) {
        applyStartValue(id(FamilyId::Time_IN, input));
        hintOn(id(FamilyId::Time_IN, input));
    }
    for (int output = 1; output <= kOutputs; ++output) {
        applyStartValue(id(FamilyId::Time_O, output));
        hintOn(id(FamilyId::Time_O, output));
    }
}

void EditorTabs::retranslate() {
    texts_.retranslate();
    // Accessible names are renewed for all of these controls, tooltips just where there is one
    // already; otherwise a change of language before formCreate would give hints too early.
    for (const SettingId id : namedControls_) {
        QWidget* control = settings_.control(id);
        nameControl(control, hintOf(id));
        // Only the controls the window's creation gave a hint have one.
        if (!control->toolTip().isEmpty()) control->setToolTip(hintOf(id));
    }
    // The column has no hints before formCreate, and showing them here would switch them on. The
    // hint of number 1 serves the whole column.
    if (numberColumn_->hasHints()) {
        numberColumn_->showHints(hintOf(settings::catalogue::id(FamilyId::PN, 1)));
    }
    if (editPassword_ != nullptr) {
        editPassword_->setAccessibleName(QCoreApplication::translate("Editor", "Nové heslo"));
    }
}

// Takes the values of the AfterNew phase, where the constructor and formCreate use those of Start.
void EditorTabs::newClick() { settings::applyInitial(settings_, Phase::AfterNew); }

void EditorTabs::TabSheet1Show() {
    // Lets a user who walks along the tabs by keyboard stay on the tab bar. Without this the grid
    // would take the focus as soon as the first tab appeared.
    if (tabBarKeepsFocus_ && qobject_cast<QTabBar*>(QApplication::focusWidget()) != nullptr) return;
    grid_->setFocus();
}

void EditorTabs::showRow(int row, QRect place) {
    // The whole row: from its number field, which stands highest, to its boxes; the first
    // row with the panels' top.
    const int top = row == 0 ? 0 : grid::rowTop(row + 1, grid::kFirstEditTop);
    // rowTop counts rows from 1, the row given here from 0, hence the + 1.
    const int bottom = grid::rowTop(row + 1, grid::kFirstBoxTop) + kBoxSize + kCurrentBoxMargin;
    // ensureVisible takes a point and margins, so the band from top to bottom is given as its
    // middle and half its height: 100 to 130 becomes y 115 with a margin of 15. From the given
    // rectangle just the x is used, so that the box or field itself also comes into view sideways.
    scrollBox1_->ensureVisible(place.center().x(), (top + bottom) / 2, 0, (bottom - top) / 2);
}

void EditorTabs::ScrollBox1MouseWheel(int wheelDelta) {
    // The bar keeps the position between 0 and the range less the visible height.
    QScrollBar* bar = scrollBox1_->verticalScrollBar();
    // A positive delta means the wheel was turned away from the user, which scrolls up, so it is
    // subtracted from the position.
    bar->setValue(bar->value() - wheelDelta / kWheelDeltaPerPixel);
}

bool EditorTabs::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Wheel:
            // The cast holds because the filter is installed on widgets alone. A wheel event on
            // either tab outside the scroll box goes on as usual.
            if (watched == scrollBox1_ ||
                scrollBox1_->isAncestorOf(static_cast<QWidget*>(watched))) {
                ScrollBox1MouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
                return true;  // instead of the box's own scrolling, three lines a notch
            }
            break;
        case QEvent::FocusOut:
            // Tab from the number being edited goes to the boxes of its row, Shift+Tab from
            // the grid to the number of the row.
            if (const auto reason = static_cast<QFocusEvent*>(event)->reason();
                watched == numberColumn_->editor() && reason == Qt::TabFocusReason) {
                // Focus leaves the old widget before the new one receives it, so the grid is
                // already on the right row when it gets the focus. From row 7 of the numbers, Tab
                // leads to box 0 of row 7.
                grid_->setCurrent({numberColumn_->current(), 0});
            } else if (watched == grid_ && reason == Qt::BacktabFocusReason) {
                numberColumn_->setCurrent(grid_->current().row);
            }
            break;
        case QEvent::FocusIn:
            // A field reached by the keyboard comes into view.
            if (const auto reason = static_cast<QFocusEvent*>(event)->reason();
                (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
                scrollBox1_->isAncestorOf(static_cast<QWidget*>(watched))) {
                // Limited to Tab and Shift+Tab, so a click on a partly visible field does not move
                // the grid under the mouse.
                scrollBox1_->ensureWidgetVisible(static_cast<QWidget*>(watched), 0,
                                                 kCurrentBoxMargin);
            }
            break;
        case QEvent::Show:
            // Not when the window comes back from being minimised.
            if (watched == tabSheet1_ && !event->spontaneous()) TabSheet1Show();
            break;
        case QEvent::Resize:
            if (watched == tabSheet2_ && panel25_ != nullptr) {
                // No layout manages this panel, so it is resized by hand. While it is not built
                // there is nothing to do, as buildSecondTabPanels takes the tab's size at that
                // time.
                panel25_->setGeometry(tabSheet2_->rect());
            }
            break;
        default:
            break;
    }
    // Reached by everything but the wheel over the scroll box: the focus, show and resize events
    // handled above still go on to their widgets.
    return QObject::eventFilter(watched, event);
}

}  // namespace trq::app::editor
