#include "OstrevoSimDesktop.h"

#include <algorithm>
#include <string>

namespace ostrevo::sim {

OstrevoSimDesktop::OstrevoSimDesktop(platform::sim::EventLog& log, int width, int height)
    : log(log), width(width), height(height), cursor{width / 2, height / 2}
{}

platform::Point OstrevoSimDesktop::Clamped(int x, int y) const
{
    return platform::Point{std::clamp(x, 0, std::max(0, width - 1)),
                           std::clamp(y, 0, std::max(0, height - 1))};
}

void OstrevoSimDesktop::MoveByUser(int x, int y)
{
    cursor = Clamped(x, y);
}

void OstrevoSimDesktop::SetCursorPos(int x, int y)
{
    log.Event("cursor " + std::to_string(x) + ' ' + std::to_string(y));
    cursor = Clamped(x, y);
}

void OstrevoSimDesktop::MoveRelative(int dx, int dy, std::uint32_t)
{
    log.Event("move " + std::to_string(dx) + ' ' + std::to_string(dy));
    cursor = Clamped(cursor.x + dx, cursor.y + dy);
}

void OstrevoSimDesktop::Button(platform::MouseButton button, bool down, std::uint32_t)
{
    const char* name = button == platform::MouseButton::Left    ? "left"
                       : button == platform::MouseButton::Right ? "right"
                                                                : "middle";
    log.Event(std::string("button ") + name + (down ? " down" : " up"));
    if (onButton)
        onButton(button, down, cursor);
}

void OstrevoSimDesktop::Wheel(int delta, std::uint32_t)
{
    log.Event("wheel " + std::to_string(delta));
}

void OstrevoSimDesktop::Key(int virtualKey, bool down, std::uint32_t)
{
    log.Event("key " + std::to_string(virtualKey) + (down ? " down" : " up"));
}

} // namespace ostrevo::sim
