#include "RotationIcons.h"

#include <QPainter>

namespace tessaly {

QPixmap RotationIcon(int quarterTurns)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(16, 16);
    painter.rotate(90.0 * quarterTurns);
    // The camera's body with its lens, and its cable leaving the top, so each turn looks different.
    painter.setPen(Qt::black);
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    painter.drawRoundedRect(QRectF(-12, -7, 24, 14), 3, 3);
    painter.setBrush(QColor(0x80, 0x00, 0x00));
    painter.drawEllipse(QPointF(0, 0), 4, 4);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(8, -7), QPointF(8, -15));
    return pixmap;
}

} // namespace tessaly
