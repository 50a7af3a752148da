/*
 * Builds the diagnostics page once from fixed rectangles and then shows device status on it. The
 * constructor makes the boxes, fields, lamps and history plot and calls nameFields last, because
 * that touches widgets from all the builders. Afterwards show displays a decoded status frame,
 * record adds a sample to the history and redraws the plot, and clear empties the readings. Both
 * show and clear end in nameStates, which turns the lamps' visibility into the captions'
 * accessible names. On a language change retranslate renews the captions first, then the names
 * built from them, then the hints copied from the names.
 */
#include "app/window/DiagnosticsTab.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/editor/AccessibleUpdates.h"
#include "app/editor/FixedBackground.h"
#include "app/window/Gauge.h"
#include "app/window/Lamp.h"
#include "app/window/Look.h"
#include "app/window/SignalPlot.h"
#include "device/StatusFrame.h"

namespace trq::app::window {

namespace {

// The left boxes stand 16 apart: 24 + 96 + 16 = 136, then 136 + 64 + 16 = 216. Nothing computes
// this, so a change of one height means moving the boxes below it.
constexpr QRect kLteBox(24, 24, 300, 96);
constexpr QRect kSupplyBox(24, 136, 300, 64);
constexpr QRect kDateTimeBox(24, 216, 300, 64);
constexpr QRect kLampsBox(348, 24, 284, 256);
// The history takes the free area below the boxes, at their distance from each other.
constexpr int kBoxGap = 16;
// QRect::bottom() is the last row inside, here 24 + 256 - 1 = 279, hence the + 1; the history
// starts at 280 + 16 = 296. The date box ends at 216 + 64 = 280 too, so the history clears both
// columns.
constexpr int kHistoryTop = kLampsBox.bottom() + 1 + kBoxGap;

constexpr int kCaptionX = 16;
constexpr int kFieldX = 72;
constexpr int kFieldHeight = 21;
// The lamp columns are 80 apart, just the width of a heading, so two headings centred over them
// meet without overlapping.
constexpr int kLeftLampX = 116;
constexpr int kRightLampX = 196;
constexpr int kHeadingWidth = 80;
constexpr int kInputHeadingsY = 24;
constexpr int kOutputHeadingsY = 176;
constexpr int kRowPitch = 24;
// Half the difference in size centres a lamp in its frame.
constexpr int kLampInset = (LampFrame::kSize - Lamp::kSize) / 2;

// A caption's translatable source, and the number for its %1.
struct Text {
    const char* source;
    // Used by caption only; groupBox and columnHeading pass on the source alone.
    int number = 0;
};

// Has no default case, so a compiler that checks switches can point out a colour added to the
// enum. Green leaves the switch for the return below it, which also gives the function a result on
// every path.
QColor colourOf(device::Colour colour) {
    switch (colour) {
        case device::Colour::Red:
            return QColor(look::kRed);
        case device::Colour::Yellow:
            return QColor(look::kYellow);
        case device::Colour::Green:
            break;
    }
    return QColor(look::kGreen);
}

QGroupBox* groupBox(editor::TranslatedTexts& texts, Text title, const QRect& place,
                    QWidget* panel) {
    auto* box = new QGroupBox(panel);
    texts.set(box, "Diagnostics", title.source);
    box->setGeometry(place);
    editor::setFixedBackground(*box, QColor(look::kDiagnosticsGroup));
    return box;
}

QLabel* caption(editor::TranslatedTexts& texts, Text text, int x, int y, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->move(x, y);
    texts.set(label, "Diagnostics", text.source, text.number);
    // The label takes its size from its text, so this has to follow the text being set.
    label->adjustSize();
    return label;
}

QLineEdit* readOnlyField(const char* name, const QRect& place, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(place);
    field->setReadOnly(true);
    field->setFont(look::pixelFont(field->font(), look::kDefaultFontPixels, false));
    // White, as the panels keep their colours: the green and red of the SIM state read on it
    // under a dark palette too.
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, QColor(look::kWhite));
    colours.setColor(QPalette::Text, QColor(look::kBlack));
    field->setPalette(colours);
    return field;
}

// A heading centred over a lamp column whose frame starts at `lampX`.
void columnHeading(editor::TranslatedTexts& texts, Text text, int lampX, int y, QWidget* parent) {
    auto* label = new QLabel(parent);
    texts.set(label, "Diagnostics", text.source);
    label->setAlignment(Qt::AlignHCenter);
    label->setGeometry(lampX + LampFrame::kSize / 2 - kHeadingWidth / 2, y, kHeadingWidth,
                       kFieldHeight);
}

// One lamp place: frame, grey lamp, and the lit lamp hidden on top of it.
void lampPlace(const QString& greyName, Lamp*& grey, const QString& litName, Lamp*& lit,
               const QColor& litColour, int x, int y, QWidget* parent) {
    // Siblings stack in the order they are made: the frame lies lowest, the grey lamp on it and
    // the lit one on top. Showing or hiding the lit lamp is therefore enough to switch the place;
    // the grey one is never touched again.
    auto* frame = new LampFrame(parent);
    frame->move(x, y);
    grey = new Lamp(QColor(look::kGrey), parent);
    grey->setObjectName(greyName);
    grey->move(x + kLampInset, y + kLampInset);
    lit = new Lamp(litColour, parent);
    lit->setObjectName(litName);
    lit->move(x + kLampInset, y + kLampInset);
    lit->hide();
}

// The field whose text a poll is setting without telling a screen reader.
const QLineEdit* untoldField = nullptr;

void keepUntold(QAccessibleEvent* event, const editor::UpdateChain& rest) {
    // An event is silenced by not passing it on. Events of other objects still go through while a
    // field is being set.
    if (untoldField == nullptr || event->object() != untoldField) rest.pass(event);
}

enum class Told { WhenChanged, Never };

// A poll sets the fields every 2 s; a screen reader resting on one would read it out each time.
// A value is told when it changes; the clock, which changes every poll, is read when the user
// asks for it.
void setPolledText(QLineEdit& field, const QString& text, Told told) {
    // Equal text is left alone, since QLineEdit::setText would also move the caret to the end and
    // drop the selection of a user reading or copying the value.
    if (field.text() == text) return;
    if (told == Told::WhenChanged) {
        field.setText(text);
        return;
    }
    // The field sends its accessibility events from within setText, so the rule and the mark must
    // be in place before it. The mark is taken off right after, so that later events of the field,
    // such as those of the user moving through it, are passed on.
    editor::addUpdateRule(keepUntold);
    untoldField = &field;
    field.setText(text);
    untoldField = nullptr;
}

}  // namespace

DiagnosticsTab::DiagnosticsTab(QWidget* tabSheet4) {
    // The panel hangs on the page and the other widgets hang on the panel, directly or through a
    // box, so Qt deletes them with the page and this class deletes nothing.
    auto* panel = new QWidget(tabSheet4);
    panel_ = panel;
    editor::setFixedBackground(*panel, QColor(look::kSilver));
    auto* fill = new QVBoxLayout(tabSheet4);
    // Without margins the panel covers the whole page, and the fixed coordinates count from the
    // page's corner.
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(panel);

    buildLte(panel);
    buildSupply(panel);
    buildDateTime(panel);
    buildLamps(panel);
    SignalHistoryPlot = new SignalPlot(history_, kHistoryTop, panel);
    // Beside the lamps, level with the foot of the boxes, just above the history.
    ClearHistory = new QPushButton(panel);
    ClearHistory->setObjectName(QStringLiteral("ClearHistory"));
    // The handler keeps this object's address, so the tab must stay where it is for as long as the
    // button can be clicked.
    QObject::connect(ClearHistory, &QPushButton::clicked, [this] { clearHistory(); });
    nameFields();
}

void DiagnosticsTab::buildLte(QWidget* panel) {
    QGroupBox* box =
        groupBox(texts_, Text{QT_TRANSLATE_NOOP("Diagnostics", " LTE ")}, kLteBox, panel);
    caption(texts_, Text{QT_TRANSLATE_NOOP("Diagnostics", "SIM")}, kCaptionX, 31, box);
    EditSIM = readOnlyField("EditSIM", QRect(kFieldX, 28, 121, kFieldHeight), box);
    caption(texts_, Text{QT_TRANSLATE_NOOP("Diagnostics", "Signál")}, kCaptionX, 63, box);
    CGaugeSignal = new Gauge(box);
    CGaugeSignal->setObjectName(QStringLiteral("CGaugeSignal"));
    CGaugeSignal->setGeometry(kFieldX, 60, 209, kFieldHeight);
    // Has to come before the first reading, because setProgress clamps to the maximum.
    CGaugeSignal->setMaximum(device::kSignalMaximum);
    CGaugeSignal->setForeColor(QColor(look::kActiveCaptionGradient));
    // Read from the keyboard as the fields beside it are.
    CGaugeSignal->setFocusPolicy(Qt::TabFocus);
}

void DiagnosticsTab::buildSupply(QWidget* panel) {
    QGroupBox* box =
        groupBox(texts_, Text{QT_TRANSLATE_NOOP("Diagnostics", " Napájanie ")}, kSupplyBox, panel);
    EditVoltage = readOnlyField("EditVoltage", QRect(kFieldX, 28, 81, kFieldHeight), box);
    caption(texts_, Text{QT_TRANSLATE_NOOP("Diagnostics", "V")}, kFieldX + 81 + 6, 31, box);
}

void DiagnosticsTab::buildDateTime(QWidget* panel) {
    QGroupBox* box =
        groupBox(texts_, Text{QT_TRANSLATE_NOOP("Diagnostics", "Systémový dátum a čas")},
                 kDateTimeBox, panel);
    EditDatetime = readOnlyField("EditDatetime", QRect(kFieldX, 28, 161, kFieldHeight), box);
}

void DiagnosticsTab::buildLamps(QWidget* panel) {
    QGroupBox* box = groupBox(texts_, Text{QT_TRANSLATE_NOOP("Diagnostics", " Vstupy / výstupy ")},
                              kLampsBox, panel);
    const QColor litGreen(look::kGreen);
    const QColor litRed(look::kRed);

    columnHeading(texts_, Text{QT_TRANSLATE_NOOP("Diagnostics", "Rozopnutý")}, kLeftLampX,
                  kInputHeadingsY, box);
    columnHeading(texts_, Text{QT_TRANSLATE_NOOP("Diagnostics", "Zopnutý")}, kRightLampX,
                  kInputHeadingsY, box);
    for (int n = 1; n <= 5; ++n) {
        // Row 0 is the headings' row, so the lamps start one pitch below: input 1 at 24 + 24 = 48,
        // input 5 at 24 + 5 * 24 = 144.
        const int y = kInputHeadingsY + n * kRowPitch;
        inputCaptions_[n - 1] = caption(
            texts_, Text{QT_TRANSLATE_NOOP("Diagnostics", "Vstup %1"), n}, kCaptionX, y + 1, box);
        // A label takes no focus by itself; this lets the Tab key reach it, so that a screen
        // reader reads out its name with the lamp's state.
        inputCaptions_[n - 1]->setFocusPolicy(Qt::TabFocus);
        lampPlace(QStringLiteral("INNR%1").arg(n), INNR[n - 1], QStringLiteral("INR%1").arg(n),
                  INR[n - 1], litGreen, kLeftLampX, y, box);
        lampPlace(QStringLiteral("INNZ%1").arg(n), INNZ[n - 1], QStringLiteral("INZ%1").arg(n),
                  INZ[n - 1], litRed, kRightLampX, y, box);
    }

    columnHeading(texts_, Text{QT_TRANSLATE_NOOP("Diagnostics", "Vypnutý")}, kLeftLampX,
                  kOutputHeadingsY, box);
    columnHeading(texts_, Text{QT_TRANSLATE_NOOP("Diagnostics", "Zapnutý")}, kRightLampX,
                  kOutputHeadingsY, box);
    for (int k = 1; k <= 2; ++k) {
        const int y = kOutputHeadingsY + k * kRowPitch;
        outputCaptions_[k - 1] = caption(
            texts_, Text{QT_TRANSLATE_NOOP("Diagnostics", "Výstup %1"), k}, kCaptionX, y + 1, box);
        outputCaptions_[k - 1]->setFocusPolicy(Qt::TabFocus);
        lampPlace(QStringLiteral("OUTNV%1").arg(k), OUTNV[k - 1], QStringLiteral("OUTV%1").arg(k),
                  OUTV[k - 1], litGreen, kLeftLampX, y, box);
        lampPlace(QStringLiteral("OUTNZ%1").arg(k), OUTNZ[k - 1], QStringLiteral("OUTZ%1").arg(k),
                  OUTZ[k - 1], litRed, kRightLampX, y, box);
    }
}

void DiagnosticsTab::show(const device::StatusView& status) {
    setPolledText(*EditDatetime, status.dateTime, Told::Never);
    // The arrays hold five inputs and two outputs, as buildLamps fills them, so the device's
    // counts must not exceed these. Just one lit lamp of each pair shows after a frame.
    for (int n = 0; n < device::kStatusInputs; ++n) {
        INZ[n]->setVisible(status.inputClosed[n]);
        INR[n]->setVisible(!status.inputClosed[n]);
    }
    for (int k = 0; k < device::kStatusOutputs; ++k) {
        OUTZ[k]->setVisible(status.outputOn[k]);
        OUTV[k]->setVisible(!status.outputOn[k]);
    }
    setPolledText(*EditVoltage, status.voltage, Told::WhenChanged);
    CGaugeSignal->setProgress(status.signal);
    CGaugeSignal->setForeColor(colourOf(status.signalColour));
    QPalette colours = EditSIM->palette();
    // The colour is renewed with each frame, even one without a SIM text; in that case the field
    // keeps its last text in the new colour.
    colours.setColor(QPalette::Text, colourOf(status.simColour));
    EditSIM->setPalette(colours);
    if (status.simText) setPolledText(*EditSIM, *status.simText, Told::WhenChanged);
    // Comes after the lamps are set, since the names are read from them.
    nameStates();
}

void DiagnosticsTab::record(const diagnostics::SignalSample& sample) {
    history_.add(sample);
    SignalHistoryPlot->refresh();
}

void DiagnosticsTab::historyOf(const QString& identity) {
    // Call this before recording the first sample of a newly connected device: the change of
    // identity empties the history, and samples added earlier would go with it. The same identity
    // again keeps the history.
    if (identity != historyDevice_) clearHistory();
    historyDevice_ = identity;
}

void DiagnosticsTab::clearHistory() {
    history_.clear();
    SignalHistoryPlot->refresh();
}

void DiagnosticsTab::clear() {
    // A cable that slipped must not lose the minutes measured before.
    history_.markGap();
    SignalHistoryPlot->refresh();
    EditSIM->clear();
    CGaugeSignal->setProgress(0);
    EditVoltage->clear();
    EditDatetime->clear();
    // With both lit lamps of a pair hidden only the grey ones remain, which stands for an unknown
    // state, and nameStates then leaves the state out of the name.
    for (Lamp* lamp : INZ) lamp->hide();
    for (Lamp* lamp : INR) lamp->hide();
    for (Lamp* lamp : OUTZ) lamp->hide();
    for (Lamp* lamp : OUTV) lamp->hide();
    nameStates();
}

void DiagnosticsTab::putHintsOn() {
    hintsOn_ = true;
    showHints();
}

void DiagnosticsTab::showHints() {
    // The hints are copies of the accessible names, so nameFields must have run in the current
    // language before this.
    EditSIM->setToolTip(EditSIM->accessibleName());
    CGaugeSignal->setToolTip(CGaugeSignal->accessibleName());
    EditVoltage->setToolTip(EditVoltage->accessibleName());
}

void DiagnosticsTab::nameFields() {
    // Each field is named by its hint, shown or not, as in the editor; the date by its box.
    EditSIM->setAccessibleName(QCoreApplication::translate("Diagnostics", "Stav SIM-karty"));
    CGaugeSignal->setAccessibleName(
        QCoreApplication::translate("Diagnostics", "Úroveň 4G/LTE signálu"));
    EditVoltage->setAccessibleName(
        QCoreApplication::translate("Diagnostics", "Hodnota napájacieho napätia na svorkách TRQ"));
    EditDatetime->setAccessibleName(
        QCoreApplication::translate("Diagnostics", "Systémový dátum a čas"));
    ClearHistory->setText(QCoreApplication::translate("Diagnostics", "Vymazať históriu"));
    ClearHistory->adjustSize();
    // Placed after adjustSize because the height is needed: x is 348 + 284 + 16 = 648, and a
    // button 24 high would get y = 280 - 24 = 256.
    ClearHistory->move(kLampsBox.right() + 1 + kBoxGap,
                       kLampsBox.bottom() + 1 - ClearHistory->height());
    nameStates();
}

void DiagnosticsTab::nameStates() {
    // The heading over the lit lamp; none before the first status frame.
    const auto name = [](QLabel* caption, const Lamp* left, const char* leftState,
                         const Lamp* right, const char* rightState) {
        // isHidden tells whether the lamp itself was hidden. isVisible would be false for every
        // lamp while another tab is in front, and the states would be lost from the names.
        const char* state = !left->isHidden()    ? leftState
                            : !right->isHidden() ? rightState
                                                 : nullptr;
        const QString named =
            state == nullptr
                ? caption->text()
                : QStringLiteral("%1: %2").arg(caption->text(),
                                               QCoreApplication::translate("Diagnostics", state));
        // Polls come here too, so an unchanged name is not set again, which could make a screen
        // reader announce it anew.
        if (caption->accessibleName() != named) caption->setAccessibleName(named);
    };
    for (int n = 0; n < device::kStatusInputs; ++n)
        name(inputCaptions_[n], INR[n], "Rozopnutý", INZ[n], "Zopnutý");
    for (int k = 0; k < device::kStatusOutputs; ++k)
        name(outputCaptions_[k], OUTV[k], "Vypnutý", OUTZ[k], "Zapnutý");
}

void DiagnosticsTab::retranslate() {
    // Must come first: nameFields ends in nameStates, which builds its names from the captions'
    // new texts.
    texts_.retranslate();
    nameFields();
    // The captions take the width of their text; the column headings keep theirs, centred.
    for (QLabel* label : panel_->findChildren<QLabel*>()) {
        // Captions keep QLabel's default left alignment, so the centring flag set by columnHeading
        // tells the two kinds apart.
        if (!(label->alignment() & Qt::AlignHCenter)) label->adjustSize();
    }
    if (hintsOn_) showHints();
}

}  // namespace trq::app::window
