/*
 * Paints a filled round lamp and a sunken one-pixel border, each a fixed-size widget.
 */
#include "app/window/Lamp.h"

#include <QPainter>

#include "app/window/Look.h"

namespace trq::app::window {

Lamp::Lamp(const QColor& colour, QWidget* parent) : QWidget(parent), colour_(colour) {
    setFixedSize(kSize, kSize);
}

void Lamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour_.darker(160));
    painter.setBrush(colour_);
    // Inset by half the one-pixel pen: for kSize 9 the ellipse spans 0.5 to 8.5, so its stroke
    // stays within 0 to 9.
    painter.drawEllipse(QRectF(0.5, 0.5, kSize - 1, kSize - 1));
}

LampFrame::LampFrame(QWidget* parent) : QWidget(parent) { setFixedSize(kSize, kSize); }

void LampFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor(look::kGrey));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    // White comes second, so it covers the grey at the shared top-right and bottom-left corners.
    painter.setPen(QColor(look::kWhite));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
}

}  // namespace trq::app::window
