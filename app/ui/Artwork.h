#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>

namespace tessaly {

// The program's pictures, drawn by code: the application icon (a camera view with its dot) and the logo as
// an image and a mask. Window thread.
QIcon ApplicationIcon();
// The logo on black (black around the letters).
QImage LogoImage();
// White where the background shows through, black under the letters.
QImage LogoMask();
// Draws image over the target at point through mask: the mask ANDed, then the image ORed.
void DrawMasked(const QImage& image, const QImage& mask, QPainter& painter, QPoint point);

} // namespace tessaly
