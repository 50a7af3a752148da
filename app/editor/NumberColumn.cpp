#include "app/editor/NumberColumn.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "app/editor/GridLayout.h"

namespace trq::app::editor {

namespace {

constexpr QRect kFirstRowNumber{8, grid::kFirstBoxTop, 26, 13};

}  // namespace

NumberColumn::NumberColumn(QWidget* parent) : QFrame(parent) {
    setObjectName(QLatin1String(grid::kNumbersPanel.name));
    setGeometry(grid::kNumbersPanel.geometry());
}

void NumberColumn::addField(QLineEdit* field) {
    field->setAccessibleName(QStringLiteral("Číslo %1").arg(fields_.size() + 1));
    field->setFocusPolicy(fields_.empty() ? Qt::StrongFocus : Qt::ClickFocus);
    field->installEventFilter(this);
    fields_.push_back(field);
}

void NumberColumn::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    // Black on the panel's own colour, whatever the desktop's palette.
    QPalette palette = style()->standardPalette();
    palette.setCurrentColorGroup(this->palette().currentColorGroup());
    const int entries = static_cast<int>(fields_.size());
    for (int entry = 1; entry <= entries; ++entry) {
        const QRect place = kFirstRowNumber.translated(0, grid::kRowPitch * (entry - 1));
        if (!place.intersects(event->rect())) continue;
        style()->drawItemText(&painter, place, Qt::AlignLeft | Qt::AlignVCenter, palette,
                              isEnabled(), QStringLiteral("%1.").arg(entry), QPalette::WindowText);
    }
}

bool NumberColumn::eventFilter(QObject* watched, QEvent* event) {
    const auto at = std::find(fields_.begin(), fields_.end(), watched);
    if (at == fields_.end()) return QFrame::eventFilter(watched, event);
    const int index = static_cast<int>(at - fields_.begin());
    if (event->type() == QEvent::FocusIn) {
        makeCurrent(index);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int to = key == Qt::Key_Up ? index - 1 : key == Qt::Key_Down ? index + 1 : -1;
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && to >= 0 &&
            to < static_cast<int>(fields_.size())) {
            fields_[to]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void NumberColumn::makeCurrent(int index) {
    if (index == current_) return;
    fields_[current_]->setFocusPolicy(Qt::ClickFocus);
    fields_[index]->setFocusPolicy(Qt::StrongFocus);
    current_ = index;
}

}  // namespace trq::app::editor
