#include "HistoryPlot.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tessaly::pointing {

HistoryPlot::HistoryPlot(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(320, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(tr("History of pointing test runs"));
}

void HistoryPlot::SetRuns(std::vector<HistoryPoint> newRuns)
{
    if (newRuns.size() > static_cast<std::size_t>(MaxRuns))
        newRuns.erase(newRuns.begin(), newRuns.end() - MaxRuns);
    runs = std::move(newRuns);
    setAccessibleDescription(
        runs.empty() ? tr("No runs yet")
                     : tr("%n runs; the last: %1 bits/s, %2 % misses", nullptr, static_cast<int>(runs.size()))
                           .arg(runs.back().throughput, 0, 'f', 2)
                           .arg(runs.back().errorRate * 100.0, 0, 'f', 0));
    update();
}

double HistoryPlot::ScaleTop() const
{
    double best = 1.0;
    for (const HistoryPoint& run : runs)
        best = std::max(best, run.throughput);
    return std::ceil(best);
}

void HistoryPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    const QFontMetrics metrics = fontMetrics();
    const int margin = metrics.height();
    const QRect area = rect().adjusted(3 * margin, margin, -3 * margin, -2 * margin);
    painter.setPen(colours.text().color());
    painter.drawRect(area);
    if (runs.empty()) {
        painter.drawText(area, Qt::AlignCenter, tr("No runs yet"));
        return;
    }
    const double top = ScaleTop();
    const int count = static_cast<int>(runs.size());
    const double step = static_cast<double>(area.width()) / count;
    // Error rate: bars from the bottom, on the right scale.
    const QColor misses(220, 80, 60, 140);
    for (int i = 0; i < count; ++i) {
        const double height = std::clamp(runs[i].errorRate, 0.0, 1.0) * area.height();
        painter.fillRect(
            QRectF(area.left() + i * step + step * 0.3, area.bottom() - height, step * 0.4, height), misses);
    }
    // Throughput: a line through the runs, on the left scale.
    QPainterPath line;
    for (int i = 0; i < count; ++i) {
        const QPointF point(area.left() + (i + 0.5) * step,
                            area.bottom() - std::clamp(runs[i].throughput / top, 0.0, 1.0) * area.height());
        i == 0 ? line.moveTo(point) : line.lineTo(point);
    }
    painter.setPen(QPen(colours.highlight().color(), 2.0));
    painter.drawPath(line);
    for (int i = 0; i < count; ++i)
        painter.drawEllipse(line.elementAt(i), 3.0, 3.0);
    // The scales and what they mean.
    painter.setPen(colours.text().color());
    painter.drawText(QRect(0, area.top() - margin / 2, area.left() - 4, margin), Qt::AlignRight,
                     QString::number(top, 'f', 0));
    painter.drawText(QRect(0, area.bottom() - margin / 2, area.left() - 4, margin), Qt::AlignRight,
                     QStringLiteral("0"));
    painter.drawText(QRect(area.right() + 4, area.top() - margin / 2, 3 * margin, margin), Qt::AlignLeft,
                     QStringLiteral("100 %"));
    painter.drawText(QRect(area.left(), area.bottom() + 4, area.width(), margin), Qt::AlignCenter,
                     tr("Throughput (bits/s, line) and misses (bars), one per run"));
}

} // namespace tessaly::pointing
