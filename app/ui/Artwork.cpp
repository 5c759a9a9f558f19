#include "Artwork.h"

#include "SvgArtwork.h"

#include <QPainter>

namespace tessaly {

namespace {

const QString Logo = QStringLiteral("logo");
// The logo is as high as a line of text, and never smaller than it was drawn at first (15 pixels).
constexpr int LogoMinimumHeightPx = 15;

} // namespace

QIcon ApplicationIcon()
{
    return ArtworkIcon(QStringLiteral("tessaly"));
}

void PaintLogo(QPainter& painter, const QRect& rect)
{
    const qreal aspect = ArtworkAspect(Logo);
    const qreal height = std::min<qreal>(rect.height(), rect.width() / aspect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintArtwork(Logo, painter,
                 QRectF(rect.left(), rect.top() + (rect.height() - height) / 2.0, height * aspect, height));
    painter.restore();
}

LogoWidget::LogoWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("control1144"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize LogoWidget::minimumSizeHint() const
{
    const int height = std::max(LogoMinimumHeightPx, fontMetrics().height());
    return QSize(static_cast<int>(height * ArtworkAspect(Logo)), height);
}

QSize LogoWidget::sizeHint() const
{
    return minimumSizeHint();
}

void LogoWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintLogo(painter, rect());
}

} // namespace tessaly
