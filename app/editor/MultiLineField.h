#pragma once

#include <QPlainTextEdit>
#include <optional>

#include "app/editor/FieldTyping.h"

namespace trq::app::editor {

// A multi-line field: word wrap, no scroll bars. Its value is the whole text with CR LF between
// lines. Typed, pasted and dropped characters go through the key filter and the length limit,
// which counts a line break as the two characters it has in the value.
class MultiLineField final : public QPlainTextEdit {
    Q_OBJECT
  public:
    MultiLineField(KeyFilter filter, int maxLength, QWidget* parent);

    QString text() const;
    void setText(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void showEvent(QShowEvent* event) override;

  private:
    QString admittedHere(QStringView typed) const;
    void putProgramTextInDocument();

    KeyFilter filter_;
    int maxLength_;
    // The text as the program put it in, returned exactly (lone CR or LF, no-break spaces)
    // until the user edits the field.
    std::optional<QString> programText_;
    // Laying a text out is most of what a file's Open costs the window, so a field on a hidden
    // tab of a shown window leaves its document as it was until it is shown; it cannot be
    // reached for editing meanwhile, and its value is the program's text.
    bool documentBehind_ = false;
};

}  // namespace trq::app::editor
