#include "SimDesktop.h"

#include <algorithm>
#include <string>

namespace platform::sim {

SimDesktop::SimDesktop(EventLog& log, int width, int height)
    : log(log), width(width), height(height), cursor{width / 2, height / 2}
{}

Point SimDesktop::Clamped(int x, int y) const
{
    return Point{std::clamp(x, 0, std::max(0, width - 1)), std::clamp(y, 0, std::max(0, height - 1))};
}

void SimDesktop::SetCursorPos(int x, int y)
{
    log.Event("cursor " + std::to_string(x) + ' ' + std::to_string(y));
    cursor = Clamped(x, y);
}

void SimDesktop::MoveRelative(int dx, int dy, std::uint32_t)
{
    log.Event("move " + std::to_string(dx) + ' ' + std::to_string(dy));
    cursor = Clamped(cursor.x + dx, cursor.y + dy);
}

void SimDesktop::Button(MouseButton button, bool down, std::uint32_t)
{
    const char* name = button == MouseButton::Left    ? "left"
                       : button == MouseButton::Right ? "right"
                                                      : "middle";
    log.Event(std::string("button ") + name + (down ? " down" : " up"));
}

void SimDesktop::Wheel(int delta, std::uint32_t)
{
    log.Event("wheel " + std::to_string(delta));
}

void SimDesktop::Key(int virtualKey, bool down, std::uint32_t)
{
    log.Event("key " + std::to_string(virtualKey) + (down ? " down" : " up"));
}

} // namespace platform::sim
