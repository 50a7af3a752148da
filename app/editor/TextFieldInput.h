#pragma once

#include <QValidator>

#include "app/editor/FieldTyping.h"

class QLineEdit;

namespace trq::app::editor {

// Keeps what reaches a single-line field by typing, pasting or dropping within the field's key
// filter and length. Text that the program puts in (start values, New, a file, the device) is
// taken whole and unfiltered, so it goes through setText here, never QLineEdit::setText.
class TextFieldInput final : public QValidator {
    Q_OBJECT
  public:
    // Becomes the field's validator and a child of it.
    TextFieldInput(QLineEdit* field, KeyFilter filter, int maxLength);

    QLineEdit* field() const { return field_; }
    QString text() const;
    void setText(const QString& text);

    State validate(QString& input, int& cursor) const override;

  private:
    QLineEdit* field_;
    KeyFilter filter_;
    int maxLength_;
    QString before_;  // the text an edit under validation started from
};

}  // namespace trq::app::editor
