/*
 * Draws a small coloured disc and the sunken square around it, each at a fixed size, and has
 * screen readers pass over both. Either constructor first sees to it that one accessibility
 * factory is installed for the whole program. When Qt later asks for a widget's accessible
 * interface, the factory answers for these two classes with one that reports itself invisible.
 */
#include "app/window/Lamp.h"

#include <QAccessibleWidget>
#include <QPainter>

#include "app/window/Look.h"

namespace trq::app::window {

namespace {

// A lamp and its frame are pictures: the caption of their row tells a screen reader the state
// they show, and they stay out of its way.
class PictureOnly final : public QAccessibleWidget {
  public:
    explicit PictureOnly(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* lampFactory(const QString& className, QObject* object) {
    // Matched as text against the qualified class name, so renaming a class or its namespace must
    // be followed here.
    if ((className == QLatin1String("trq::app::window::Lamp") ||
         className == QLatin1String("trq::app::window::LampFrame")) &&
        object && object->isWidgetType()) {
        return new PictureOnly(static_cast<QWidget*>(object));
    }
    return nullptr;
}

void hideLampsFromScreenReaders() {
    // The static's initialiser runs once, so further lamps do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(lampFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

Lamp::Lamp(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    hideLampsFromScreenReaders();
    setFixedSize(kSize, kSize);
}

void Lamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour_.darker(160));
    painter.setBrush(colour_);
    // The one-pixel pen straddles the outline: running from 0.5 to 8.5, it covers 0 to 9, the
    // whole widget.
    painter.drawEllipse(QRectF(0.5, 0.5, kSize - 1, kSize - 1));
}

LampFrame::LampFrame(QWidget* parent) : QWidget(parent) {
    hideLampsFromScreenReaders();
    setFixedSize(kSize, kSize);
}

void LampFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor(look::kGrey));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(QColor(look::kWhite));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
}

}  // namespace trq::app::window
