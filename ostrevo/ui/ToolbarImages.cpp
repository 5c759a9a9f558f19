#include "ToolbarImages.h"

#include "ToolbarGeometry.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace ostrevo {

namespace {

const QColor Face(212, 208, 200);
const QColor Ink(32, 32, 32);
const QColor Blue(0, 0, 255);
const QColor Green(0, 170, 0);
const QColor Red(210, 0, 0);

// The caption in the chosen language.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ToolbarImages", text);
}

QString Caption(Picture picture)
{
    switch (picture) {
    case Picture::On:
    case Picture::Off:
        //: A caption under a picture of the toolbar: capitals, as short as the English.
        return Tr(QT_TRANSLATE_NOOP("ToolbarImages", "ON/OFF"));
    case Picture::Single:
        //: A caption under a picture of the toolbar: capitals, as short as the English.
        return Tr(QT_TRANSLATE_NOOP("ToolbarImages", "LEFT"));
    case Picture::Double:
        //: A caption under a picture of the toolbar: capitals, as short as the English.
        return Tr(QT_TRANSLATE_NOOP("ToolbarImages", "DOUBLE"));
    case Picture::Drag:
        //: A caption under a picture of the toolbar: capitals, as short as the English.
        return Tr(QT_TRANSLATE_NOOP("ToolbarImages", "DRAG"));
    case Picture::Right:
        //: A caption under a picture of the toolbar: capitals, as short as the English.
        return Tr(QT_TRANSLATE_NOOP("ToolbarImages", "RIGHT"));
    case Picture::Setup:
        //: A caption under a picture of the toolbar: capitals, as short as the English.
        return Tr(QT_TRANSLATE_NOOP("ToolbarImages", "SETUP"));
    case Picture::Exit:
        //: A caption under a picture of the toolbar: capitals, as short as the English.
        return Tr(QT_TRANSLATE_NOOP("ToolbarImages", "EXIT"));
    case Picture::Move:
        //: A caption under a picture of the toolbar: capitals, as short as the English.
        return Tr(QT_TRANSLATE_NOOP("ToolbarImages", "MOVE"));
    }
    return {};
}

// A mouse pointer with its tip at (x, y), s pixels tall, drawn to the right or mirrored to the left.
void Pointer(QPainter& painter, double x, double y, double s, bool mirrored = false)
{
    const double m = mirrored ? -1.0 : 1.0;
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x, y + s);
    path.lineTo(x + m * s * 0.28, y + s * 0.75);
    path.lineTo(x + m * s * 0.45, y + s * 1.05);
    path.lineTo(x + m * s * 0.58, y + s * 0.98);
    path.lineTo(x + m * s * 0.42, y + s * 0.68);
    path.lineTo(x + m * s * 0.72, y + s * 0.68);
    path.closeSubpath();
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(path);
}

void Arrow(QPainter& painter, QPointF from, QPointF to, double head)
{
    painter.drawLine(from, to);
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    QPolygonF tip;
    tip << to << to - QPointF(std::cos(angle - 0.5) * head, std::sin(angle - 0.5) * head)
        << to - QPointF(std::cos(angle + 0.5) * head, std::sin(angle + 0.5) * head);
    painter.save();
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(tip);
    painter.restore();
}

void Symbol(QPainter& painter, Picture picture, const QRectF& area)
{
    const double s = std::min(area.width(), area.height());
    const QPointF c = area.center();
    switch (picture) {
    case Picture::On:
    case Picture::Off: {
        const QColor colour = picture == Picture::On ? Green : Red;
        painter.setPen(QPen(colour, std::max(2.0, s / 9), Qt::SolidLine, Qt::RoundCap));
        const double r = s * 0.36;
        painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 125 * 16, 290 * 16);
        painter.drawLine(QPointF(c.x(), c.y() - r * 1.15), QPointF(c.x(), c.y()));
        break;
    }
    case Picture::Single:
        Pointer(painter, c.x() - s * 0.25, area.top() + 1, s * 0.8);
        break;
    case Picture::Double:
        Pointer(painter, c.x() - s * 0.4, area.top() + 1, s * 0.7);
        Pointer(painter, c.x() + s * 0.02, area.top() + s * 0.2, s * 0.7);
        break;
    case Picture::Drag:
        painter.setPen(QPen(Ink, 1, Qt::DotLine));
        painter.drawLine(QPointF(area.left() + 2, area.bottom() - 2), QPointF(c.x(), c.y()));
        Pointer(painter, c.x(), c.y() - s * 0.3, s * 0.65);
        break;
    case Picture::Right:
        Pointer(painter, c.x() + s * 0.25, area.top() + 1, s * 0.8, true);
        break;
    case Picture::Setup: {
        // A wrench: a handle ending in an open jaw.
        painter.setPen(QPen(Ink, std::max(3.0, s / 6), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(c.x() - s * 0.3, c.y() + s * 0.3),
                         QPointF(c.x() + s * 0.1, c.y() - s * 0.1));
        painter.setPen(QPen(Ink, std::max(2.0, s / 9)));
        painter.setBrush(Qt::NoBrush);
        const double r = s * 0.2;
        painter.drawArc(QRectF(c.x() + s * 0.1 - r, c.y() - s * 0.1 - r * 1.6, 2 * r, 2 * r), -60 * 16,
                        270 * 16);
        break;
    }
    case Picture::Exit:
        painter.setPen(QPen(Red, std::max(3.0, s / 6), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(c.x() - s * 0.3, c.y() - s * 0.3),
                         QPointF(c.x() + s * 0.3, c.y() + s * 0.3));
        painter.drawLine(QPointF(c.x() + s * 0.3, c.y() - s * 0.3),
                         QPointF(c.x() - s * 0.3, c.y() + s * 0.3));
        break;
    case Picture::Move: {
        painter.setPen(QPen(Ink, std::max(1.5, s / 14)));
        const double r = s * 0.45;
        const double head = s * 0.18;
        Arrow(painter, c, c + QPointF(r, 0), head);
        Arrow(painter, c, c - QPointF(r, 0), head);
        Arrow(painter, c, c + QPointF(0, r), head);
        Arrow(painter, c, c - QPointF(0, r), head);
        break;
    }
    }
}

} // namespace

QImage ToolbarImages::Draw(Picture picture, ButtonLook look, int appSize, qreal devicePixelRatio)
{
    const Size size = PictureSize(appSize);
    QImage image(qRound(size.width * devicePixelRatio), qRound(size.height * devicePixelRatio),
                 QImage::Format_RGB888);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Face);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const int captionHeight = size.height / 4;
    const QRectF symbolArea(4, 4, size.width - 8, size.height - captionHeight - 6);
    Symbol(painter, picture, symbolArea);

    QFont font;
    font.setPixelSize(std::max(7, captionHeight - 2));
    font.setBold(true);
    font.setStretch(QFont::Condensed);
    // A caption longer than the picture is wide (some languages' words are) is set smaller to fit.
    const QString caption = Caption(picture);
    const qreal wide = QFontMetricsF(font).horizontalAdvance(caption);
    if (wide > size.width)
        font.setPixelSize(std::max(6, static_cast<int>(font.pixelSize() * (size.width - 2) / wide)));
    painter.setFont(font);
    painter.setPen(Ink);
    painter.drawText(QRectF(0, size.height - captionHeight - 2, size.width, captionHeight),
                     Qt::AlignCenter | Qt::TextDontClip, caption);

    // The frames are drawn without smoothing so that their pixels are exact.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    if (look == ButtonLook::Armed) {
        QPen dashed(Ink, 1, Qt::CustomDashLine);
        dashed.setDashPattern({3, 2});
        painter.setPen(dashed);
        painter.drawRect(0, 0, size.width - 1, size.height - 1);
        painter.drawRect(1, 1, size.width - 3, size.height - 3);
    } else if (look == ButtonLook::Default) {
        painter.setPen(QPen(Blue, 1));
        painter.drawRect(0, 0, size.width - 1, size.height - 1);
        painter.drawRect(1, 1, size.width - 3, size.height - 3);
    }
    return image;
}

int ToolbarImages::Index(Picture picture, ButtonLook look)
{
    switch (picture) {
    case Picture::On:
        return 0;
    case Picture::Off:
        return 1;
    case Picture::Single:
    case Picture::Double:
    case Picture::Drag:
    case Picture::Right:
        return 2 + (static_cast<int>(picture) - static_cast<int>(Picture::Single)) * 3 +
               static_cast<int>(look);
    case Picture::Setup:
        return 14;
    case Picture::Exit:
        return 15;
    case Picture::Move:
        return 16;
    }
    return 0;
}

void ToolbarImages::Load(int appSize, qreal devicePixelRatio)
{
    for (const Picture picture : {Picture::On, Picture::Off, Picture::Setup, Picture::Exit, Picture::Move})
        pixmaps[Index(picture, ButtonLook::Normal)] =
            QPixmap::fromImage(Draw(picture, ButtonLook::Normal, appSize, devicePixelRatio));
    for (const Picture picture : {Picture::Single, Picture::Double, Picture::Drag, Picture::Right}) {
        for (const ButtonLook look : {ButtonLook::Normal, ButtonLook::Armed, ButtonLook::Default})
            pixmaps[Index(picture, look)] =
                QPixmap::fromImage(Draw(picture, look, appSize, devicePixelRatio));
    }
}

const QPixmap& ToolbarImages::Get(Picture picture, ButtonLook look) const
{
    return pixmaps[Index(picture, look)];
}

} // namespace ostrevo
