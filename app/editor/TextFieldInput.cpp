#include "app/editor/TextFieldInput.h"

#include <QLineEdit>

namespace trq::app::editor {

TextFieldInput::TextFieldInput(QLineEdit* field, KeyFilter filter, int maxLength)
    : QValidator(field),
      field_(field),
      filter_(filter),
      maxLength_(maxLength),
      before_(field->text()) {
    field->setValidator(this);
    connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

QString TextFieldInput::text() const { return field_->text(); }

void TextFieldInput::setText(const QString& text) {
    before_ = text;  // nothing inserted, so validate() leaves it whole
    field_->setText(text);
}

QValidator::State TextFieldInput::validate(QString& input, int& cursor) const {
    const auto edit = admitEdit(filter_, maxLength_, before_, input, cursor);
    // Invalid makes the field undo the edit: the text, the selection and the caret stay.
    if (!edit) return Invalid;
    input = edit->text;
    cursor = edit->cursor;
    return Acceptable;
}

}  // namespace trq::app::editor
