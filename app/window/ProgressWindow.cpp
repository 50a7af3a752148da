#include "app/window/ProgressWindow.h"

#include <QLabel>

#include "app/editor/FixedBackground.h"
#include "app/window/Gauge.h"
#include "app/window/Look.h"

namespace trq::app::window {

namespace {
constexpr QSize kClientSize(314, 76);
constexpr QRect kLabelPlace(16, 10, 281, 17);
constexpr QRect kGaugePlace(16, 38, 281, 25);
}  // namespace

TForm3::TForm3(QWidget* mainWindow) : BareDialog(mainWindow, kClientSize) {
    setObjectName(QStringLiteral("Form3"));
    editor::setFixedBackground(*this, QColor(look::kProgressWindow));
    setCursor(Qt::WaitCursor);

    Label1 = new QLabel(QStringLiteral("Prenášajú sa dáta. Prosím, čakajte."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(look::pixelFont(font(), look::kTitleFontPixels, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setGeometry(kLabelPlace);

    CGauge1 = new Gauge(this);
    CGauge1->setObjectName(QStringLiteral("CGauge1"));
    CGauge1->setGeometry(kGaugePlace);
    CGauge1->setForeColor(QColor(look::kNavy));
}

}  // namespace trq::app::window
