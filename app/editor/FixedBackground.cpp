/*
 * Sets one palette and auto-fill on a widget, choosing white or black captions by the background's
 * lightness.
 */
#include "app/editor/FixedBackground.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace trq::app::editor {

namespace {
constexpr int kDarkBelowLightness = 128;
}

void setFixedBackground(QWidget& widget, const QColor& background) {
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Window, background);
    // Lightness runs from 0 to 255: 127 still gives white text, 128 already gives black.
    const QColor text(background.lightness() < kDarkBelowLightness ? Qt::white : Qt::black);
    colours.setColor(QPalette::Active, QPalette::WindowText, text);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, text);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    widget.setPalette(colours);
    widget.setAutoFillBackground(true);
}

}  // namespace trq::app::editor
