#include "StatusParts.h"

#include <QEvent>
#include <QStyle>

#include <algorithm>

namespace tessaly {

StatusParts::StatusParts(int count, QWidget* parent) : QWidget(parent)
{
    for (int i = 0; i < count; ++i) {
        auto* part = new QLabel(this);
        part->setFrameShape(QFrame::Panel);
        part->setFrameShadow(QFrame::Sunken);
        part->setObjectName(QStringLiteral("part%1").arg(i));
        parts.push_back(part);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void StatusParts::SetText(int part, const QString& text)
{
    if (part < 0 || part >= static_cast<int>(parts.size()))
        return;
    parts[static_cast<std::size_t>(part)]->setText(text);
    updateGeometry();
    Place();
}

QString StatusParts::Text(int part) const
{
    return part >= 0 && part < static_cast<int>(parts.size()) ? parts[static_cast<std::size_t>(part)]->text()
                                                              : QString();
}

int StatusParts::Spacing() const
{
    return style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) / 2 + 1;
}

QSize StatusParts::minimumSizeHint() const
{
    QSize widest(0, MinimumHeightPx);
    for (const QLabel* part : parts)
        widest = widest.expandedTo(part->sizeHint() + QSize(0, 6));
    const int count = static_cast<int>(parts.size());
    return QSize(widest.width() * count + Spacing() * (count - 1), widest.height());
}

QSize StatusParts::sizeHint() const
{
    return minimumSizeHint();
}

void StatusParts::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Place();
}

void StatusParts::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    if (event->type() == QEvent::LayoutDirectionChange)
        Place();
}

void StatusParts::Place()
{
    // Equal parts with the last one reaching to the edge, as the right edges at a quarter, a half, ... say.
    const int count = static_cast<int>(parts.size());
    const int spacing = Spacing();
    const int each = (width() - spacing * (count - 1)) / std::max(count, 1);
    for (int i = 0; i < count; ++i) {
        const int left = i * (each + spacing);
        const int right = i == count - 1 ? width() : left + each;
        // Placed by hand, so mirrored by hand: a right-to-left language reads the first part at the right.
        parts[static_cast<std::size_t>(i)]->setGeometry(
            QStyle::visualRect(layoutDirection(), rect(), QRect(left, 0, right - left, height())));
    }
}

} // namespace tessaly
