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
        if (at.x() + width() > area.right() + 1)
            at.setX(pointer.x() - offset.x() - width());
        if (at.y() + height() > area.bottom() + 1)
            at.setY(pointer.y() - offset.y() - height());
    }
    if (pos() != at)
        move(at);
}

} // namespace platform::qt
