#pragma once

#include "ForeignPointer.h"
#include "TrackedCursor.h"
#include "platform/DesktopInput.h"

#include <mutex>
#include <vector>

namespace platform::kernel {

// The part of a desktop that cannot ask the display server where the pointer is (Wayland tells no
// client): the position kept from its own placements and moves and from the user's pointer, the
// geometry of the monitors it was told, and the wheel's parts of a notch. Any thread, under its lock.
class TrackedDesktop : public DesktopInput, public ForeignPointer
{
public:
    explicit TrackedDesktop(std::vector<MonitorInfo> monitors) : cursor(std::move(monitors)) {}

    // The outputs and their places changed (window thread).
    void SetMonitors(std::vector<MonitorInfo> monitors);

    // The kept position.
    Point GetCursorPos() const override;
    // The first monitor's size; the desktop rectangle is that monitor too, as on X11.
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    Rect DesktopRect() const override;

    void ForeignMotion(int dx, int dy) override;
    void ForeignPosition(double fx, double fy) override;

protected:
    // Adds wheel input in 120ths of a notch and takes out the whole notches made so far. Under the lock.
    int TakeWholeNotches(int delta);

    mutable std::mutex mutex;
    TrackedCursor cursor;

private:
    int wheelRemainder = 0;
};

} // namespace platform::kernel
