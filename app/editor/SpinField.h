#pragma once

#include <QAbstractSpinBox>

#include "settings/NumberField.h"

namespace trq::app::editor {

class TextFieldInput;

// A number field: an edit with up and down buttons under the value rules of NumberField. The
// buttons and the arrow keys step by one and stop at the limits; a typed value beyond them
// stays as typed until the focus moves to another control.
class SpinField final : public QAbstractSpinBox {
    Q_OBJECT
  public:
    SpinField(int minimum, int maximum, QWidget* parent);

    // The typed value, not clamped; a text that is not an integer reads as the minimum, which
    // the field then shows.
    int value();
    void setValue(qint64 value);

    void stepBy(int steps) override;

  protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void display(const QString& text);

    settings::NumberField rules_;
    TextFieldInput* input_;
};

}  // namespace trq::app::editor
