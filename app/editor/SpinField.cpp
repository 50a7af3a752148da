#include "app/editor/SpinField.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include "app/editor/TextFieldInput.h"

namespace trq::app::editor {

SpinField::SpinField(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), rules_(minimum, maximum, minimum) {
    auto* edit = new QLineEdit(this);
    input_ = new TextFieldInput(edit, OnlyDigit, kUnlimitedLength);
    // The spin box keeps a validator the edit already has.
    setLineEdit(edit);
    display(rules_.text());
}

int SpinField::value() {
    rules_.setText(input_->text());
    const int value = rules_.value();
    display(rules_.text());
    return value;
}

void SpinField::setValue(qint64 value) {
    rules_.setValue(value);
    display(rules_.text());
}

void SpinField::stepBy(int steps) {
    setValue(qint64{value()} + steps);
    selectAll();
}

QAbstractSpinBox::StepEnabled SpinField::stepEnabled() const {
    // Asked while painting, so it must not rewrite a text that is not a number.
    int typed = rules_.minimum();
    settings::NumberField::parse(input_->text(), &typed);
    StepEnabled enabled = StepNone;
    if (typed < rules_.maximum()) enabled |= StepUpEnabled;
    if (typed > rules_.minimum()) enabled |= StepDownEnabled;
    return enabled;
}

void SpinField::focusOutEvent(QFocusEvent* event) {
    // Opening a menu or leaving the window keeps the focus in the field, so a command chosen
    // from the menu still reads the value as typed.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
        rules_.setText(input_->text());
        rules_.leave();
        display(rules_.text());
    }
    QAbstractSpinBox::focusOutEvent(event);
}

void SpinField::wheelEvent(QWheelEvent* event) {
    // The wheel never changes a setting; the parent may scroll instead.
    event->ignore();
}

void SpinField::display(const QString& text) {
    if (input_->text() != text) input_->setText(text);
}

}  // namespace trq::app::editor
