#include "ScrollCursorOverlay.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>

namespace tessaly {

namespace {

constexpr int SizePx = 28;
// Below and right of the pointer's hot spot, so the shape never covers what the pointer points at.
constexpr QPoint OffsetPx{14, 14};
constexpr int FollowIntervalMs = 30;

// A triangle pointing up (direction -1) or down (+1) in the band [top, top + height).
QPainterPath Arrow(int direction, double top, double height)
{
    const double mid = SizePx / 2.0, half = SizePx * 0.32;
    QPainterPath path;
    const double tip = direction < 0 ? top : top + height, base = direction < 0 ? top + height : top;
    path.moveTo(mid, tip);
    path.lineTo(mid + half, base);
    path.lineTo(mid - half, base);
    path.closeSubpath();
    return path;
}

} // namespace

ScrollCursorOverlay::ScrollCursorOverlay() : ClickThroughOverlay(QSize(SizePx, SizePx))
{
    follow.setInterval(FollowIntervalMs);
    connect(&follow, &QTimer::timeout, this, &ScrollCursorOverlay::FollowPointer);
}

void ScrollCursorOverlay::SetScrollCursor(int cursorId)
{
    // Called on every scroll tick: only a change of shape reaches the window thread.
    if (wanted.exchange(cursorId) != cursorId)
        QMetaObject::invokeMethod(this, &ScrollCursorOverlay::Apply, Qt::QueuedConnection);
}

void ScrollCursorOverlay::RestoreSystemCursors()
{
    SetScrollCursor(0);
}

void ScrollCursorOverlay::Apply()
{
    const int cursorId = wanted.load();
    if (cursorId == shown)
        return;
    shown = cursorId;
    if (shown == 0) {
        follow.stop();
        hide();
        return;
    }
    FollowPointer();
    update();
    show();
    raise();
    follow.start();
}

void ScrollCursorOverlay::FollowPointer()
{
    PlaceBeside(QCursor::pos(), OffsetPx);
}

void ScrollCursorOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    const double gap = 2.0;
    switch (shown) {
    case ScrollUp:
        shape = Arrow(-1, 3, SizePx - 6);
        break;
    case ScrollDown:
        shape = Arrow(+1, 3, SizePx - 6);
        break;
    default: // neutral: both ways
        shape = Arrow(-1, 2, SizePx / 2.0 - 2 - gap);
        shape.addPath(Arrow(+1, SizePx / 2.0 + gap, SizePx / 2.0 - 2 - gap));
        break;
    }
    // Dark on a light rim, readable on any background.
    painter.setPen(QPen(Qt::white, 2.0));
    painter.setBrush(Qt::black);
    painter.drawPath(shape);
}

} // namespace tessaly
