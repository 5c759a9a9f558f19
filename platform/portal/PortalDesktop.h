#pragma once

#include "PortalSession.h"
#include "TrackedDesktop.h"

#include <set>
#include <vector>

namespace platform::portal {

// The desktop through the desktop portal's remote desktop, where the compositor allows no virtual devices
// (GNOME, KDE): pointer and keyboard after the user's consent. The portal moves the pointer to a place only
// within a screen-cast stream, which would share the screen and show its indicator the whole time, so
// placements go as relative motion from the position this back end keeps (the portal's motion is not
// accelerated). Any thread; the D-Bus calls run on the session's own thread.
class PortalDesktop final : public kernel::TrackedDesktop
{
public:
    PortalDesktop(PortalSession::Options options, std::vector<MonitorInfo> monitors);
    // Lets go of what it holds down, then ends the session.
    ~PortalDesktop() override;
    PortalDesktop(const PortalDesktop&) = delete;
    PortalDesktop& operator=(const PortalDesktop&) = delete;

    PortalState State() const { return session.State(); }

    void SetCursorPos(int x, int y) override;
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override;
    void Button(MouseButton button, bool down, std::uint32_t extraInfo) override;
    // Whole notches as the portal's discrete steps; parts are kept for the next.
    void Wheel(int delta, std::uint32_t extraInfo) override;
    void Key(int virtualKey, bool down, std::uint32_t extraInfo) override;

private:
    void Press(PortalInput::Kind kind, int code, bool down);

    std::set<std::pair<int, int>> held;
    // Last, so that it ends first and no callback finds the rest gone.
    PortalSession session;
};

} // namespace platform::portal
