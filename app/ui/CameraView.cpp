#include "CameraView.h"

#include "Quillon/Settings.h"

#include <QMetaObject>
#include <QPainter>

namespace tessaly {

void CameraView::Layout(int newHeight)
{
    const int revision = hardwareRevision.load();
    const auto cameraWidth = static_cast<long long>(Quillon::Settings::GetMaxScanLineWidth(revision));
    const auto cameraHeight = static_cast<long long>(Quillon::Settings::GetMaxNumScanLines(revision));
    height.store(newHeight);
    width.store(static_cast<int>(newHeight * cameraWidth / cameraHeight));
}

QImage CameraView::Render(double x, double y) const
{
    const int w = width.load();
    const int h = height.load();
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(BackgroundColour));
    QPainter painter(&picture);
    painter.setPen(QColor::fromRgb(CrossColour));
    painter.drawLine(0, h / 2, w, h / 2);
    painter.drawLine(w / 2, 0, w / 2, h);
    if (x >= 0 && y >= 0) {
        const int revision = hardwareRevision.load();
        const double cameraWidth = Quillon::Settings::GetMaxScanLineWidth(revision);
        const double cameraHeight = Quillon::Settings::GetMaxNumScanLines(revision);
        // The camera faces the user, so its x runs against the user's own left and right.
        const int cx = static_cast<int>((cameraWidth - x) * w / cameraWidth);
        const int cy = static_cast<int>(y * h / cameraHeight);
        const int r = dotRadius.load();
        painter.setPen(QColor::fromRgb(DotColour));
        painter.setBrush(QColor::fromRgb(DotColour));
        painter.drawEllipse(QRect(QPoint(cx - r, cy - r), QPoint(cx + r - 1, cy + r - 1)));
    }
    return picture;
}

CameraViewWidget::CameraViewWidget(CameraView& view, QWidget* parent) : QWidget(parent), view(view)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CameraViewWidget::PresentDot(double x, double y)
{
    {
        QMutexLocker lock(&mutex);
        pending = true;
        pendingX = x;
        pendingY = y;
    }
    presented.fetch_add(1);
    QMetaObject::invokeMethod(
        this, [this] { repaint(); }, Qt::QueuedConnection);
}

void CameraViewWidget::paintEvent(QPaintEvent*)
{
    double x = -1.0;
    double y = -1.0;
    {
        QMutexLocker lock(&mutex);
        if (pending) {
            x = pendingX;
            y = pendingY;
        }
        pending = false;
    }
    const QImage picture = view.Render(x, y);
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawImage(0, 0, picture);
}

} // namespace tessaly
