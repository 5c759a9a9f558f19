#pragma once

#include "platform/Monitors.h"

#include <vector>

namespace platform::kernel {

// Where the pointer is, for a back end that cannot ask the display server: the positions it placed it at,
// moved by its own relative moves and by the user's real pointer, always kept on one of the monitors.
// Exact after an own placement until the user's pointer moves. Screen pixels. Not locked: its owner guards
// it.
class TrackedCursor
{
public:
    // No monitors: one of 1920 x 1080 pixels until the desktop's outputs are known.
    explicit TrackedCursor(std::vector<MonitorInfo> monitors = {});

    void SetMonitors(std::vector<MonitorInfo> monitors);
    const std::vector<MonitorInfo>& Monitors() const { return monitors; }
    // The rectangle around every monitor, and the first monitor (the one the main window is taken to be on).
    Rect Bounds() const { return bounds; }
    Rect Primary() const { return monitors.front().bounds; }

    Point Position() const { return position; }
    bool IsExact() const { return exact; }

    // Own placement and own relative move; each returns the position kept on a monitor.
    Point Place(Point p);
    Point Move(int dx, int dy);
    // The user's pointer: moved by about (dx, dy), or placed at a fraction of the desktop. No longer exact.
    void ForeignMove(int dx, int dy);
    void ForeignPlace(double fx, double fy);

private:
    Point KeptOnMonitor(Point p) const;

    std::vector<MonitorInfo> monitors;
    Rect bounds;
    Point position;
    bool exact = false;
};

} // namespace platform::kernel
