#pragma once

#include "TrackedDesktop.h"
#include "platform/Monitors.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform::wayland {

// The desktop of a wlroots compositor (sway, Hyprland, labwc, river, Wayfire) through its virtual pointer
// and virtual keyboard protocols, and its outputs' logical geometry from xdg-output. Placements go as
// absolute motion over the extents of the whole output layout; relative moves as the protocol's motion,
// which the compositor does not accelerate; typed keys through a keyboard with an xkb keymap. Wayland
// tells no client where the pointer is, so the position is the one kept from Tessaly's own moves and the
// user's pointer. Requests: any thread; the compositor's events are read on a thread of its own.
class WaylandDesktop final : public kernel::TrackedDesktop, public Monitors
{
public:
    // displayName empty: $WAYLAND_DISPLAY. nullptr with error naming the display and the cause when it
    // cannot be reached or offers no virtual pointer.
    static std::unique_ptr<WaylandDesktop> Open(const std::string& displayName, std::string& error);
    // Lets go of what it holds down and waits until the compositor has it.
    ~WaylandDesktop() override;
    WaylandDesktop(const WaylandDesktop&) = delete;
    WaylandDesktop& operator=(const WaylandDesktop&) = delete;

    void SetCursorPos(int x, int y) override;
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override;
    void Button(MouseButton button, bool down, std::uint32_t extraInfo) override;
    // Wheel steps as the compositor's discrete axis steps, 15 units of scroll a notch, parts kept.
    void Wheel(int delta, std::uint32_t extraInfo) override;
    void Key(int virtualKey, bool down, std::uint32_t extraInfo) override;

    // The outputs by their logical geometry (the layout's coordinates), in the order the compositor
    // announced them; Wayland gives no work area, so it is the whole output.
    std::vector<MonitorInfo> Enumerate() const override;

    // False when the typed keys have no keyboard (the compositor offers no virtual keyboard).
    bool CanType() const;
    // Waits until the compositor has handled every request sent so far; false once the connection failed or
    // the compositor gave no answer within half a minute.
    bool Sync();
    // The connection failed or the compositor ended it.
    bool Failed() const { return failed.load(); }

    // The connection and its protocol objects; named here for the protocol's callbacks.
    struct Connection;

private:
    explicit WaylandDesktop(std::unique_ptr<Connection> connection);
    void Run();
    // Under the lock: sends what was queued.
    void Flush();
    // Under the lock: one frame's motion, sent unless the compositor is that far behind; then only the
    // last place is kept for when it has caught up.
    void Motion(bool absolute, Point place, int dx, int dy);
    void SendHeldMotion();
    // Event thread: asks the compositor to say when it has read what was sent so far, and its answer.
    void AskForPace();
    void Paced();

    std::unique_ptr<Connection> connection;
    unsigned buttonsDown = 0;
    // Motion frames sent that the compositor has not yet said it read, of which the pending question
    // covers the first framesAsked; and the motion held back meanwhile.
    int framesAhead = 0;
    int framesAsked = 0;
    bool paceWanted = false;
    bool holding = false;
    bool heldAbsolute = false;
    int heldDx = 0;
    int heldDy = 0;
    std::atomic<bool> failed{false};
    std::atomic<bool> stopping{false};
    std::thread thread;
};

} // namespace platform::wayland
