#pragma once

class QColor;
class QWidget;

namespace trq::app::editor {

// Gives `widget` a background of its own, filled, and the text colour that reads on it, so
// that its captions read the same under a light or a dark desktop palette. Disabled text is
// grey, as the toolkit draws it.
void setFixedBackground(QWidget& widget, const QColor& background);

}  // namespace trq::app::editor
