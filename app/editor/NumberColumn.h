#pragma once

#include <QFrame>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <vector>

#include "app/editor/FieldTyping.h"

class QLineEdit;

namespace trq::app::editor {

class TextFieldInput;

// The panel of the telephone numbers: the row numbers and the 128 number fields, painted as
// line edits, with one real line edit, the editor, on the current row. For the keyboard the
// column is one stop: Tab comes to the editor, Up and Down take it to the number above or
// below; a click puts it on the number clicked.
class NumberColumn final : public QFrame {
    Q_OBJECT
  public:
    static constexpr int kRows = 128;

    // Typed text goes through `filter` and `maxLength`, as in every number field.
    NumberColumn(QWidget* parent, KeyFilter filter, int maxLength);

    // Row 0 is telephone number 1. Text from the program is taken whole, unfiltered.
    QString text(int row) const;
    void setText(int row, const QString& text);

    QLineEdit* editor() const { return editor_; }
    int current() const { return current_; }
    // The editor moves to `row`, keeping the focus if it has it.
    void setCurrent(int row);
    // In the column's coordinates.
    static QRect fieldRect(int row);

    // The creation of the window puts the hint on every number field.
    void showHints(const QString& hint);
    bool hasHints() const { return !hint_.isEmpty(); }

  signals:
    // The editor has moved to another row: the view should show it.
    void currentShown();

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int rowAt(QPoint point) const;
    // A field without the editor, holding `text`, as its line edit would draw it on the panel.
    const QPixmap& fieldLook(const QString& text);
    void forwardToEditor(QMouseEvent* event);

    std::vector<QString> texts_;  // the current row's lives in the editor
    QLineEdit* editor_;
    TextFieldInput* input_;
    // Never shown: draws the rows without the editor exactly as a line edit of theirs would.
    QLineEdit* stamp_;
    // Its drawings by text; most rows are empty and share one.
    QHash<QString, QPixmap> looks_;
    int current_ = 0;
    QString hint_;
    bool pressForwarded_ = false;
};

}  // namespace trq::app::editor
