#include "app/window/Gauge.h"

#include <QPainter>
#include <algorithm>

#include "app/window/Look.h"

namespace trq::app::window {

namespace {
constexpr int kPercent = 100;
}

Gauge::Gauge(QWidget* parent) : QWidget(parent), foreColor_(look::kBlack) {}

void Gauge::setMaximum(int maximum) {
    maximum_ = std::max(maximum, 0);
    setProgress(progress_);
}

void Gauge::setProgress(int progress) {
    progress_ = std::clamp(progress, 0, maximum_);
    update();
}

void Gauge::setForeColor(const QColor& colour) {
    foreColor_ = colour;
    update();
}

int Gauge::percentDone() const {
    if (maximum_ == 0) return 0;
    return static_cast<int>(static_cast<qint64>(progress_) * kPercent / maximum_);
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(rect(), QColor(look::kBlack));
    painter.fillRect(inside, QColor(look::kWhite));
    QRect filled = inside;
    filled.setWidth(maximum_ == 0 ? 0
                                  : static_cast<int>(static_cast<qint64>(inside.width()) *
                                                     progress_ / maximum_));
    painter.fillRect(filled, foreColor_);

    // The text is drawn twice so that it reads on both the filled and the empty part.
    const QString text = QStringLiteral("%1%").arg(percentDone());
    const bool darkFill = foreColor_.lightness() < 128;
    painter.setClipRect(filled);
    painter.setPen(QColor(darkFill ? look::kWhite : look::kBlack));
    painter.drawText(inside, Qt::AlignCenter, text);
    painter.setClipRect(QRect(filled.right() + 1, inside.top(), inside.width(), inside.height()));
    painter.setPen(QColor(look::kBlack));
    painter.drawText(inside, Qt::AlignCenter, text);
}

}  // namespace trq::app::window
