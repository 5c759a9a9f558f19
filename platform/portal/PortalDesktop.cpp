#include "PortalDesktop.h"

#include "KernelKeyCodes.h"

#include <linux/input-event-codes.h>

namespace platform::portal {

namespace {

constexpr int ButtonCodes[] = {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE};

} // namespace

PortalDesktop::PortalDesktop(PortalSession::Options options, std::vector<MonitorInfo> monitors)
    : TrackedDesktop(std::move(monitors)), session(std::move(options))
{}

PortalDesktop::~PortalDesktop()
{
    std::lock_guard lock(mutex);
    for (const auto& [kind, code] : held)
        session.Send({static_cast<PortalInput::Kind>(kind), code, 0});
}

void PortalDesktop::SetCursorPos(int x, int y)
{
    std::lock_guard lock(mutex);
    const Point before = cursor.Position();
    const Point target = cursor.Place({x, y});
    if (target != before)
        session.Send({PortalInput::Motion, target.x - before.x, target.y - before.y});
}

void PortalDesktop::MoveRelative(int dx, int dy, std::uint32_t)
{
    std::lock_guard lock(mutex);
    cursor.Move(dx, dy);
    if (dx != 0 || dy != 0)
        session.Send({PortalInput::Motion, dx, dy});
}

void PortalDesktop::Press(PortalInput::Kind kind, int code, bool down)
{
    const std::pair<int, int> key{kind, code};
    if (held.contains(key) == down)
        return;
    if (down)
        held.insert(key);
    else
        held.erase(key);
    session.Send({kind, code, down ? 1 : 0});
}

void PortalDesktop::Button(MouseButton button, bool down, std::uint32_t)
{
    std::lock_guard lock(mutex);
    Press(PortalInput::Button, ButtonCodes[static_cast<int>(button)], down);
}

void PortalDesktop::Wheel(int delta, std::uint32_t)
{
    std::lock_guard lock(mutex);
    // The portal counts steps toward the user; our wheel counts away from the user.
    if (const int notches = TakeWholeNotches(delta); notches != 0)
        session.Send({PortalInput::Axis, -notches, 0});
}

void PortalDesktop::Key(int virtualKey, bool down, std::uint32_t)
{
    const int code = kernel::KernelKeyFromVirtualKey(virtualKey);
    if (code == 0)
        return;
    std::lock_guard lock(mutex);
    Press(PortalInput::Key, code, down);
}

} // namespace platform::portal
