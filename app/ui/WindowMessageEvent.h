#pragma once

#include <QEvent>

#include <cstdint>

namespace tessaly {

// A posted window message (number, wParam, lParam) carried to a window as a queued Qt event.
class WindowMessageEvent final : public QEvent
{
public:
    static QEvent::Type EventType()
    {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    WindowMessageEvent(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
        : QEvent(EventType()), message(message), wParam(wParam), lParam(lParam)
    {}

    const std::uint32_t message;
    const std::uintptr_t wParam;
    const std::intptr_t lParam;
};

} // namespace tessaly
