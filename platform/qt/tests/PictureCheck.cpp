#include "PictureCheck.h"

#include <QPainter>

#include <cstdlib>

namespace platform::qt::test {

int MixedBlocks(const QImage& doubleDensity)
{
    const QImage image = doubleDensity.convertToFormat(QImage::Format_ARGB32);
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb first = image.pixel(x, y);
            if (image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
                image.pixel(x + 1, y + 1) != first)
                ++mixed;
        }
    return mixed;
}

int EdgePixels(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int edges = 0;
    for (int y = 0; y + 1 < image.height(); ++y)
        for (int x = 0; x + 1 < image.width(); ++x)
            edges += image.pixel(x, y) != image.pixel(x + 1, y) || image.pixel(x, y) != image.pixel(x, y + 1)
                         ? 1
                         : 0;
    return edges;
}

double VisibleShare(const QImage& picture, QColor background)
{
    QImage laid(picture.size(), QImage::Format_RGB32);
    laid.fill(background);
    {
        QPainter painter(&laid);
        QImage flat = picture;
        flat.setDevicePixelRatio(1.0);
        painter.drawImage(0, 0, flat);
    }
    const int ground = qGray(background.rgb());
    int visible = 0;
    for (int y = 0; y < laid.height(); ++y)
        for (int x = 0; x < laid.width(); ++x)
            visible += std::abs(qGray(laid.pixel(x, y)) - ground) >= 85 ? 1 : 0;
    return laid.isNull() ? 0.0 : double(visible) / (laid.width() * laid.height());
}

} // namespace platform::qt::test
