#include "RotationIcons.h"

#include "SvgArtwork.h"

#include <QPainter>

namespace tessaly {

QPixmap RotationIcon(int quarterTurns, qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(RotationIconSize, RotationIconSize) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal half = RotationIconSize / 2.0;
    painter.translate(half, half);
    painter.rotate(90.0 * quarterTurns);
    PaintArtwork(QStringLiteral("camera"), painter, QRectF(-half, -half, RotationIconSize, RotationIconSize));
    return pixmap;
}

} // namespace tessaly
