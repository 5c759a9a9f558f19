#pragma once

#include "platform/DesktopInput.h"
#include "platform/Monitors.h"

#include <memory>
#include <mutex>
#include <string>

namespace platform::linux_desktop {

class OwnKeyLedger;

// The desktop on an X server: the pointer read with XQueryPointer and moved, clicked, scrolled and typed
// through XTest, so that other programs see it as synthesized input (from the XTest devices); relative
// moves bypass the server's pointer acceleration. Geometry from RandR: the primary monitor is the screen.
// Keys synthesized with OwnInputTag are told to the ledger, so Tessaly's own keyboard hook skips them.
// One connection of its own, shared under a lock: any thread.
class X11Desktop final : public DesktopInput, public Monitors
{
public:
    // displayName empty: $DISPLAY.
    explicit X11Desktop(const std::string& displayName = {}, OwnKeyLedger* ledger = nullptr);
    ~X11Desktop() override;
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    // False when the server could not be reached or has no XTest; then input does nothing.
    bool IsOpen() const;

    Point GetCursorPos() const override;
    void SetCursorPos(int x, int y) override;
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override;
    void Button(MouseButton button, bool down, std::uint32_t extraInfo) override;
    // Whole notches are X button clicks (4 away from the user, 5 toward); parts are kept for the next.
    void Wheel(int delta, std::uint32_t extraInfo) override;
    void Key(int virtualKey, bool down, std::uint32_t extraInfo) override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    Rect DesktopRect() const override;

    // RandR's monitors; the work area leaves out the panels the window manager announces.
    std::vector<MonitorInfo> Enumerate() const override;

private:
    struct Connection;
    Rect PrimaryBounds() const;

    std::unique_ptr<Connection> connection;
    OwnKeyLedger* ledger;
    mutable std::mutex mutex;
    int wheelRemainder = 0;
};

} // namespace platform::linux_desktop
