#include "app/editor/NumberColumn.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "app/editor/AccessibleUpdates.h"
#include "app/editor/Announcer.h"
#include "app/editor/GridLayout.h"
#include "app/editor/Hints.h"
#include "app/editor/TextFieldInput.h"

namespace trq::app::editor {

namespace {

// Both rectangles are those of row 0; the other rows are the same, moved down by the row pitch.
constexpr QRect kFirstRowNumber{8, grid::kFirstBoxTop, 26, 13};
constexpr QRect kFirstField{34, grid::kFirstEditTop, 105, 21};

// The hidden field that draws the numbers not being edited; a screen reader lists it all the same.
QString stampName() { return QCoreApplication::translate("Editor", "Tel. čísla"); }

// The stamp is never shown, yet Qt tells a screen reader of every text it is given to draw a
// row, a flood after each read. A field out of view is no place a reader can be: its text
// changes go to no one.
void quietHiddenFields(QAccessibleEvent* event, const UpdateChain& rest) {
    switch (event->type()) {
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
            if (const auto* field = qobject_cast<const QLineEdit*>(event->object());
                field != nullptr && !field->isVisible()) {
                return;
            }
            break;
        default:
            break;
    }
    rest.pass(event);
}

}  // namespace

NumberColumn::NumberColumn(QWidget* parent, KeyFilter filter, int maxLength)
    : QFrame(parent), texts_(kRows) {
    setObjectName(QLatin1String(grid::kNumbersPanel.name));
    setGeometry(grid::kNumbersPanel.geometry());
    addUpdateRule(quietHiddenFields);
    stamp_ = new QLineEdit(this);
    stamp_->hide();
    stamp_->setFocusPolicy(Qt::NoFocus);
    stamp_->resize(kFirstField.size());
    stamp_->setAccessibleName(stampName());
    editor_ = new QLineEdit(this);
    editor_->setGeometry(fieldRect(0));
    editor_->setAccessibleName(numberName(0));
    editor_->installEventFilter(this);
    input_ = new TextFieldInput(editor_, filter, maxLength);
}

// The current row's slot in texts_ is not its value: setCurrent empties it while the editor holds
// the text.
QString NumberColumn::text(int row) const { return row == current_ ? input_->text() : texts_[row]; }

void NumberColumn::setText(int row, const QString& text) {
    if (row == current_) {
        input_->setText(text);
        return;
    }
    // An unchanged text needs no repaint.
    if (texts_[row] == text) return;
    texts_[row] = text;
    update(fieldRect(row));
}

void NumberColumn::setCurrent(int row) {
    // Up on the first row and Down on the last therefore stay where they are.
    row = std::clamp(row, 0, kRows - 1);
    if (row != current_) {
        // The order matters: the old row's text must be saved before the editor is given the new
        // one, and the old field's area repainted, since from now on paintEvent draws it.
        texts_[current_] = input_->text();
        update(fieldRect(current_));
        current_ = row;
        input_->setText(texts_[row]);
        texts_[row].clear();
        editor_->setGeometry(fieldRect(row));
        editor_->setAccessibleName(numberName(row));
        // As when Tab brings the focus to a field.
        if (editor_->hasFocus()) editor_->selectAll();
    }
    // Emitted even when the row did not change, so a key press at either end is reported as well.
    emit currentShown();
}

QRect NumberColumn::fieldRect(int row) { return kFirstField.translated(0, grid::kRowPitch * row); }

void NumberColumn::showHints(const QString& hint) {
    hint_ = hint;
    editor_->setToolTip(hint);
}

int NumberColumn::rowAt(QPoint point) const {
    // Fields are 21 pixels high at a pitch of 24, which leaves gaps. At y = 34 the division gives
    // row 0, but its field ends at 32, so the result is -1.
    const int row = (point.y() - kFirstField.top()) / grid::kRowPitch;
    if (point.y() < kFirstField.top() || row >= kRows || !fieldRect(row).contains(point)) {
        return -1;
    }
    return row;
}

bool NumberColumn::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAt(help->pos());
        if (!hint_.isEmpty() && row >= 0) {
            // The tip is tied to this row's rectangle and goes away once the mouse leaves it.
            QToolTip::showText(help->globalPos(), hint_, this, fieldRect(row));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QFrame::event(event);
}

void NumberColumn::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    // Black on the panel's own colour, whatever the desktop's palette.
    QPalette palette = style()->standardPalette();
    // The standard palette takes over the widget's current colour group, so that the numbers of a
    // disabled column look disabled.
    palette.setCurrentColorGroup(this->palette().currentColorGroup());
    for (int row = 0; row < kRows; ++row) {
        const QRect number = kFirstRowNumber.translated(0, grid::kRowPitch * row);
        // Only rows that touch the area to repaint are drawn.
        if (number.intersects(event->rect())) {
            style()->drawItemText(&painter, number, Qt::AlignLeft | Qt::AlignVCenter, palette,
                                  isEnabled(), QStringLiteral("%1.").arg(row + 1),
                                  QPalette::WindowText);
        }
        const QRect field = fieldRect(row);
        // The current row is left out, as the editor lies over it.
        if (row != current_ && field.intersects(event->rect())) {
            painter.drawPixmap(field.topLeft(), fieldLook(texts_[row]));
        }
    }
}

// The reference holds only until the next call, which may clear the cache or insert into it;
// paintEvent draws it at once.
const QPixmap& NumberColumn::fieldLook(const QString& text) {
    // Texts come and go with every file; the drawings of gone ones are not kept for long.
    constexpr int kLooksKept = 2 * kRows;
    if (const auto found = looks_.constFind(text); found != looks_.cend()) return *found;
    // The cache is emptied as a whole once it holds twice as many drawings as there are rows; what
    // is still visible is drawn anew when needed.
    if (looks_.size() >= kLooksKept) looks_.clear();
    stamp_->setText(text);
    return *looks_.insert(text, stamp_->grab());
}

void NumberColumn::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::EnabledChange:
        case QEvent::ActivationChange:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            // Each drawing has the colours, font, style and enabled state of its time fixed in it,
            // so a change of these makes it stale.
            looks_.clear();
            break;
        case QEvent::LanguageChange:
            editor_->setAccessibleName(numberName(current_));
            stamp_->setAccessibleName(stampName());
            break;
        default:
            break;
    }
    QFrame::changeEvent(event);
}

void NumberColumn::mousePressEvent(QMouseEvent* event) {
    const int row = rowAt(event->position().toPoint());
    if (row < 0 || event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // The editor has to be at the clicked row before the event is forwarded, because the position
    // is mapped to where the editor lies then.
    setCurrent(row);
    editor_->setFocus(Qt::MouseFocusReason);
    forwardToEditor(event);
    // Remembered so that the matching release goes to the editor too, wherever the mouse is by
    // then.
    pressForwarded_ = true;
}

void NumberColumn::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressForwarded_) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    pressForwarded_ = false;
    forwardToEditor(event);
}

void NumberColumn::forwardToEditor(QMouseEvent* event) {
    // The caret goes where the field was clicked, as in a field that was there all along.
    QMouseEvent inEditor(event->type(), editor_->mapFrom(this, event->position()),
                         event->globalPosition(), event->button(), event->buttons(),
                         event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(editor_, &inEditor);
}

bool NumberColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int before = current_;
            setCurrent(current_ + (key == Qt::Key_Up ? -1 : 1));
            // The same field under a new name is no new focus to a screen reader, and Qt's bridge
            // tells it of the name in a form it cannot speak: told as a notice, the row and its
            // number, as a field of their own would be heard.
            if (current_ != before) {
                const QString number = input_->text();
                announce(*this, number.isEmpty()
                                    ? numberName(current_)
                                    : QStringLiteral("%1: %2").arg(numberName(current_), number));
            }
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace trq::app::editor
