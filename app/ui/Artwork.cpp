#include "Artwork.h"

#include <QFont>
#include <QPainterPath>

namespace tessaly {

namespace {

// The logo's size matches the hidden picture control that places it (91 x 9 dialog units).
constexpr QSize LogoSize(136, 15);

QPainterPath LogoText()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    QPainterPath path;
    path.addText(2, 12, font, QStringLiteral("TESSALY"));
    return path;
}

} // namespace

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0x00, 0x00, 0x40));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        painter.setPen(QPen(QColor(0x00, 0x00, 0xFF), std::max(1, size / 16)));
        painter.drawLine(QPointF(size / 8.0, size / 2.0), QPointF(size * 7 / 8.0, size / 2.0));
        painter.drawLine(QPointF(size / 2.0, size / 8.0), QPointF(size / 2.0, size * 7 / 8.0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0xFF, 0x00));
        painter.drawEllipse(QPointF(size * 0.62, size * 0.38), size / 7.0, size / 7.0);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

QImage LogoImage()
{
    QImage image(LogoSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(LogoText(), QColor(0x00, 0x33, 0x99));
    return image;
}

QImage LogoMask()
{
    QImage mask(LogoSize, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(LogoText(), Qt::black);
    return mask;
}

void DrawMasked(const QImage& image, const QImage& mask, QPainter& painter, QPoint point)
{
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(point, mask);
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(point, image);
    painter.restore();
}

} // namespace tessaly
