#include "ClickThroughOverlay.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform::qt {

ClickThroughOverlay::ClickThroughOverlay(QSize size)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                           Qt::X11BypassWindowManagerHint)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(size);
}

void ClickThroughOverlay::PlaceBeside(QPoint pointer, QPoint offset)
{
    QPoint at = pointer + offset;
    if (const QScreen* screen = QGuiApplication::screenAt(pointer)) {
        const QRect area = screen->geometry();
        const QPoint mirrored = 2 * pointer - at - QPoint(width(), height());
        if (at.x() < area.left() || at.x() + width() > area.right() + 1)
            at.setX(mirrored.x());
        if (at.y() < area.top() || at.y() + height() > area.bottom() + 1)
            at.setY(mirrored.y());
    }
    if (pos() != at)
        move(at);
}

} // namespace platform::qt
