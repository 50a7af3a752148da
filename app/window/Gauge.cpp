/*
 * Draws a bar with its percentage in the middle and reports the same percentage to screen readers.
 * setMaximum and setProgress keep the progress within 0 and the maximum; the percentage and the
 * filled width are both worked out from these two numbers whenever needed. Repaints and
 * accessibility events are each held back until something a user would notice has changed.
 */
#include "app/window/Gauge.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>

#include "app/window/Look.h"

namespace trq::app::window {

namespace {

constexpr int kPercent = 100;

// A screen reader sees the gauge as a progress bar whose value is the percentage drawn on it.
class AccessibleGauge final : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit AccessibleGauge(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return percentText(gauge()->percentDone());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return gauge()->percentDone(); }
    // Does nothing, as the gauge only displays: a screen reader cannot move it.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return kPercent; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

  private:
    Gauge* gauge() const { return static_cast<Gauge*>(widget()); }
};

QAccessibleInterface* gaugeFactory(const QString& className, QObject* object) {
    // Qt passes the class name with its namespaces, so renaming either means changing this string,
    // or the gauge loses its progress bar role. The cast below relies on this match.
    if (className == QLatin1String("trq::app::window::Gauge") && object && object->isWidgetType()) {
        return new AccessibleGauge(static_cast<Gauge*>(object));
    }
    return nullptr;
}

}  // namespace

Gauge::Gauge(QWidget* parent) : QWidget(parent), foreColor_(look::kBlack) {
    // A static initialiser runs once, so the first gauge installs the factory for all of them.
    static const bool accessible = [] {
        QAccessible::installFactory(gaugeFactory);
        return true;
    }();
    Q_UNUSED(accessible);
}

void Gauge::setMaximum(int maximum) {
    const int before = maximum_;
    maximum_ = std::max(maximum, 0);
    // Clamps the progress to a lowered maximum: 80 of 100 becomes 50 of 50. It already measures
    // with the new maximum, so going from 100 to 200 at progress 50 looks like 25% before and
    // after; hence the separate update below.
    setProgress(progress_);
    if (maximum_ != before) update();
}

bool Gauge::setProgress(int progress) {
    const int percentBefore = percentDone();
    const int filledBefore = filledWidth();
    progress_ = std::clamp(progress, 0, maximum_);
    // A read moves it 513 times across a bar of a few hundred pixels: painted only when the
    // picture changes.
    if (filledWidth() != filledBefore || percentDone() != percentBefore) update();
    // Told as it moves at a listener's pace, not for each of a read's 513 blocks.
    if (percentDone() / kToldPercentStep == percentBefore / kToldPercentStep) return false;
    // Reached only when the percentage enters another step, upwards or downwards: with a step of
    // 10, 19 to 20 is told and 20 to 29 is not. The result says whether it was.
    QAccessibleValueChangeEvent event(this, percentDone());
    QAccessible::updateAccessibility(&event);
    return true;
}

void Gauge::setForeColor(const QColor& colour) {
    foreColor_ = colour;
    update();
}

int wholePercent(int value, int maximum) {
    if (maximum == 0) return 0;
    // Rounds down, so 100 appears only at the very end: 512 of 513 gives 99. The product is taken
    // in 64 bits, as value * 100 could overflow an int.
    return static_cast<int>(static_cast<qint64>(value) * kPercent / maximum);
}

QString percentText(int percent) { return QStringLiteral("%1%").arg(percent); }

int Gauge::percentDone() const { return wholePercent(progress_, maximum_); }

QRect Gauge::inside() const { return rect().adjusted(1, 1, -1, -1); }

int Gauge::filledWidth() const {
    if (maximum_ == 0) return 0;
    return static_cast<int>(static_cast<qint64>(inside().width()) * progress_ / maximum_);
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = this->inside();
    painter.fillRect(rect(), QColor(look::kBlack));
    // Leaves one pixel of the black fill showing as the border.
    painter.fillRect(inside, QColor(look::kWhite));
    QRect filled = inside;
    filled.setWidth(filledWidth());
    painter.fillRect(filled, foreColor_);

    // The text is drawn twice so that it reads on both the filled and the empty part.
    const QString text = percentText(percentDone());
    const bool darkFill = foreColor_.lightness() < 128;
    painter.setClipRect(filled);
    painter.setPen(QColor(darkFill ? look::kWhite : look::kBlack));
    painter.drawText(inside, Qt::AlignCenter, text);
    // Replaces the first clip. At progress 0 filled is empty and its right() is left() - 1, so
    // this clip starts at the left edge and the whole text is drawn in black.
    painter.setClipRect(QRect(filled.right() + 1, inside.top(), inside.width(), inside.height()));
    painter.setPen(QColor(look::kBlack));
    painter.drawText(inside, Qt::AlignCenter, text);
}

}  // namespace trq::app::window
