#include "SvgArtwork.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tessaly {

namespace {

QString Path(const QString& name)
{
    return QStringLiteral(":/artwork/%1.svg").arg(name);
}

} // namespace

QPixmap RenderArtwork(const QString& name, QSize logicalSize, qreal devicePixelRatio)
{
    QPixmap pixmap(logicalSize * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintArtwork(name, painter, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    return pixmap;
}

void PaintArtwork(const QString& name, QPainter& painter, const QRectF& rect)
{
    QSvgRenderer renderer(Path(name));
    if (!renderer.isValid())
        return;
    const QSizeF shown = QSizeF(renderer.defaultSize()).scaled(rect.size(), Qt::KeepAspectRatio);
    const QPointF origin = rect.topLeft() + QPointF((rect.width() - shown.width()) / 2.0,
                                                    (rect.height() - shown.height()) / 2.0);
    renderer.render(&painter, QRectF(origin, shown));
}

qreal ArtworkAspect(const QString& name)
{
    const QSize size = QSvgRenderer(Path(name)).defaultSize();
    return size.height() > 0 ? qreal(size.width()) / size.height() : 1.0;
}

QIcon ArtworkIcon(const QString& name)
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        for (qreal ratio : {1.0, 2.0})
            icon.addPixmap(RenderArtwork(name, QSize(size, size), ratio));
    return icon;
}

} // namespace tessaly
