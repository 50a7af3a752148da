#include "app/window/PlugIcons.h"

#include <QPainter>

#include "app/window/Look.h"

namespace trq::app::window {

namespace {

constexpr int kDisconnectedSize = 20;
constexpr int kConnectedSize = 25;

// Drawn on a grid of 25 x 25 units: a cable coming in from the left into the plug's body with
// two pins, and a socket's body with its cable going out to the right. The plug's body starts
// at `plugLeft`, the socket's at `socketLeft`; a socket that meets the pins hides them.
QPixmap plugPicture(int size, qreal plugLeft, qreal socketLeft, const QColor& colour) {
    constexpr qreal kGrid = 25.0;
    constexpr qreal kBodyWidth = 7.0;
    constexpr qreal kPinLength = 3.0;
    constexpr qreal kBodyTop = 5.0;
    constexpr qreal kBodyHeight = 15.0;
    constexpr qreal kMiddle = 12.5;

    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kGrid, size / kGrid);
    const QColor outline = colour.darker(170);

    painter.setPen(QPen(outline, 3.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(0, kMiddle), QPointF(plugLeft, kMiddle));
    painter.drawLine(QPointF(socketLeft + kBodyWidth, kMiddle), QPointF(kGrid, kMiddle));

    const qreal pinsLeft = plugLeft + kBodyWidth;
    painter.setPen(QPen(outline, 2.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(pinsLeft, 9), QPointF(pinsLeft + kPinLength, 9));
    painter.drawLine(QPointF(pinsLeft, 16), QPointF(pinsLeft + kPinLength, 16));

    painter.setPen(QPen(outline, 1.0));
    painter.setBrush(colour);
    constexpr qreal kCorner = 2.0;
    painter.drawRoundedRect(QRectF(plugLeft, kBodyTop, kBodyWidth, kBodyHeight), kCorner, kCorner);
    painter.drawRoundedRect(QRectF(socketLeft, kBodyTop, kBodyWidth, kBodyHeight), kCorner,
                            kCorner);
    return picture;
}

}  // namespace

QPixmap disconnectedPlug() {
    // The pins end four units short of the socket.
    return plugPicture(kDisconnectedSize, 2.0, 16.0, QColor(look::kRed));
}

QPixmap connectedPlug() {
    return plugPicture(kConnectedSize, 5.0, 12.0, QColor(look::kGreen).lighter(130));
}

}  // namespace trq::app::window
