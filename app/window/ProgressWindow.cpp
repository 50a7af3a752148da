/*
 * Shows a transfer's progress and passes it on to a screen reader. A transfer calls `begin`, then
 * `setProgress` for each block, and `outcome` at the end. The report words' language, kept between
 * calls, sets the window's height and decides whether `outcome` speaks of blocks sent or loaded,
 * so it must be right before `outcome` is asked.
 */
#include "app/window/ProgressWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include "app/editor/Announcer.h"
#include "app/editor/FixedBackground.h"
#include "app/window/Gauge.h"
#include "app/window/Look.h"
#include "app/window/NameChanges.h"

namespace trq::app::window {

namespace {
constexpr QSize kClientSize(314, 76);
constexpr QRect kLabelPlace(16, 10, 281, 17);
constexpr QRect kGaugePlace(16, 38, 281, 25);
// Lies below the normal client area, 76 high: the label spans 72 to 89 and fits only once the
// extra 24 make the window 100 high.
constexpr QRect kReportWordsPlace(16, 72, 281, 17);
constexpr int kReportWordsHeight = 24;
}  // namespace

TForm3::TForm3(QWidget* mainWindow) : BareDialog(mainWindow, kClientSize) {
    setObjectName(QStringLiteral("Form3"));
    editor::setFixedBackground(*this, QColor(look::kProgressWindow));
    setCursor(Qt::WaitCursor);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(look::pixelFont(font(), look::kTitleFontPixels, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setGeometry(kLabelPlace);

    CGauge1 = new Gauge(this);
    CGauge1->setObjectName(QStringLiteral("CGauge1"));
    CGauge1->setGeometry(kGaugePlace);
    CGauge1->setForeColor(QColor(look::kNavy));

    LabelReportWords = new QLabel(this);
    LabelReportWords->setObjectName(QStringLiteral("LabelReportWords"));
    LabelReportWords->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelReportWords->setGeometry(kReportWordsPlace);
    LabelReportWords->hide();
    // Comes last, as it writes to all three child widgets.
    retranslate();
}

// The notices go to the main window, which stays on the screen: in this window, hidden at the
// end, each would be told gone too, as the reader is catching up with the transfer.
void TForm3::begin(int maximum) {
    // Restarts the count, so `outcome` tells of this transfer alone.
    blocks_ = 0;
    CGauge1->setMaximum(maximum);
    CGauge1->setProgress(0);
    editor::announce(*parentWidget(), Label1->text());
}

void TForm3::setProgress(int position) {
    // Counts calls, whatever the position: the gauge's units need not be blocks.
    ++blocks_;
    // The gauge's return value decides whether this step is announced, which keeps the reader from
    // hearing every block.
    if (CGauge1->setProgress(position)) {
        editor::announce(*parentWidget(), QStringLiteral("%1 %").arg(CGauge1->percentDone()));
    }
}

QString TForm3::outcome() const {
    // An empty language stands for a read, any other for a write.
    return reportWordsLanguage_.isEmpty()
               ? QCoreApplication::translate("ProgressWindow", "Načítané bloky: %1").arg(blocks_)
               : QCoreApplication::translate("ProgressWindow", "Odoslané bloky: %1").arg(blocks_);
}

// An empty `language` hides the label and restores the normal height. The language is stored first
// because `retranslate` puts it into the label's text.
void TForm3::showReportWordsLanguage(const QString& language) {
    reportWordsLanguage_ = language;
    LabelReportWords->setVisible(!language.isEmpty());
    setFixedSize(kClientSize + QSize(0, language.isEmpty() ? 0 : kReportWordsHeight));
    retranslate();
}

void TForm3::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    BareDialog::changeEvent(event);
}

void TForm3::retranslate() {
    const QString waiting =
        QCoreApplication::translate("ProgressWindow", "Prenášajú sa dáta. Prosím, čakajte.");
    setLabelText(*Label1, waiting);
    // The window has no title bar; a screen reader names it by what it says.
    setAccessibleName(waiting);
    CGauge1->setAccessibleName(QCoreApplication::translate("ProgressWindow", "Priebeh prenosu"));
    setLabelText(*LabelReportWords,
                 QCoreApplication::translate("ProgressWindow", "Slová hlásení: %1")
                     .arg(reportWordsLanguage_));
}

}  // namespace trq::app::window
