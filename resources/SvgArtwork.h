#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace tessaly {

// The programs' vector pictures ("logo", "tessaly", "camera", and Ostrevo's icon "org.quillon.Ostrevo"),
// drawn sharp at any pixel density. Window
// thread.
// The picture at a logical size for a screen of devicePixelRatio device pixels per logical pixel.
QPixmap RenderArtwork(const QString& name, QSize logicalSize, qreal devicePixelRatio);
// The picture drawn into a rectangle of the painter, keeping its proportions, centred.
void PaintArtwork(const QString& name, QPainter& painter, const QRectF& rect);
// The picture's own proportions (width / height).
qreal ArtworkAspect(const QString& name);
// An icon of the picture at the usual icon sizes, each also at twice its density.
QIcon ArtworkIcon(const QString& name);

} // namespace tessaly
