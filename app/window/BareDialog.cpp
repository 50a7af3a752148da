/*
 * A frameless dialog of fixed size that centres itself on its parent's window whenever it is shown
 * and paints its own one-pixel border.
 */
#include "app/window/BareDialog.h"

#include <QPainter>

#include "app/window/Look.h"

namespace trq::app::window {

const QString BareDialog::kEmptyTitle = QStringLiteral(" ");

BareDialog::BareDialog(QWidget* mainWindow, QSize clientSize)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle(kEmptyTitle);
    setFixedSize(clientSize);
}

void BareDialog::showEvent(QShowEvent* event) {
    // Qt would place it as if it had the main window's frame.
    if (const QWidget* parent = parentWidget()) {
        move(parent->window()->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(event);
}

void BareDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(look::kGrey));
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height; without the
    // -1 its right and bottom edges would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace trq::app::window
