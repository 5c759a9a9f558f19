#include "TraceLog.h"

#include <cstdio>
#include <string>

namespace tessaly::headless {

namespace {

std::string Shortest(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

TraceLog::TraceLog(const platform::Clock& clock, std::ostream& out)
    : clock(clock), out(out), start(clock.Counter())
{}

void TraceLog::Event(std::string_view text)
{
    const std::int64_t ms = (clock.Counter() - start) * 1000 / clock.Frequency();
    std::lock_guard lock(mutex);
    out << ms << ' ' << text << '\n' << std::flush;
}

void TraceLog::Target(bool found, int id, float x, float y)
{
    if (found)
        Event("target " + std::to_string(id) + ' ' + Shortest(x) + ' ' + Shortest(y));
    else
        Event("target none");
}

void TracedDesktop::SetCursorPos(int x, int y)
{
    trace.Event("cursor " + std::to_string(x) + ' ' + std::to_string(y));
    desktop.SetCursorPos(x, y);
}

void TracedDesktop::MoveRelative(int dx, int dy, std::uint32_t extraInfo)
{
    trace.Event("move " + std::to_string(dx) + ' ' + std::to_string(dy));
    desktop.MoveRelative(dx, dy, extraInfo);
}

void TracedDesktop::Button(platform::MouseButton button, bool down, std::uint32_t extraInfo)
{
    const char* name = button == platform::MouseButton::Left    ? "left"
                       : button == platform::MouseButton::Right ? "right"
                                                                : "middle";
    trace.Event(std::string("button ") + name + (down ? " down" : " up"));
    desktop.Button(button, down, extraInfo);
}

void TracedDesktop::Wheel(int delta, std::uint32_t extraInfo)
{
    trace.Event("wheel " + std::to_string(delta));
    desktop.Wheel(delta, extraInfo);
}

void TracedDesktop::Key(int virtualKey, bool down, std::uint32_t extraInfo)
{
    trace.Event("key " + std::to_string(virtualKey) + (down ? " down" : " up"));
    desktop.Key(virtualKey, down, extraInfo);
}

} // namespace tessaly::headless
