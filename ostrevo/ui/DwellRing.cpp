#include "DwellRing.h"

#include <QPainter>

namespace ostrevo {

DwellRing::DwellRing() : ClickThroughOverlay(QSize(SizePx, SizePx))
{
    setAccessibleName(QStringLiteral("Dwell progress"));
}

void DwellRing::Show(QPoint pointer, int doneTicks, int totalTicks)
{
    if (doneTicks <= 0 || totalTicks <= 0) {
        done = 0;
        hide();
        return;
    }
    done = doneTicks;
    total = totalTicks;
    PlaceBeside(pointer, OffsetPx);
    update();
    if (!isVisible()) {
        show();
        raise();
    }
}

void DwellRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = SizePx / 5.0;
    const QRectF ring = QRectF(rect()).adjusted(width / 2 + 1, width / 2 + 1, -width / 2 - 1, -width / 2 - 1);
    // A dark track in a light rim, and the counted part in a strong blue over it: readable on light and
    // dark backgrounds alike.
    painter.setPen(QPen(Qt::white, width + 2));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(40, 40, 40), width));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(30, 120, 255), width, Qt::SolidLine, Qt::FlatCap));
    // Clockwise from twelve o'clock.
    painter.drawArc(ring, 90 * 16, -360 * 16 * done / total);
}

} // namespace ostrevo
