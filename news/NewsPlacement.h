#pragma once

#include "platform/Monitors.h"

#include <vector>

namespace platform {
class SettingsStore;
}

namespace tessaly {

// The news window's place as stored in section "News": the top-left corner in screen pixels and the show
// command it had ("showcmd", 1 normal, 2 minimized, 3 maximized, 0 hidden, 5 never written).
struct NewsWindowPlacement
{
    int x = 30;
    int y = 30;
    int showCmd = 5;
};

NewsWindowPlacement ReadNewsWindowPlacement(const platform::SettingsStore& store);
void SaveNewsWindowPlacement(platform::SettingsStore& store, const NewsWindowPlacement& placement);

// The show command to keep when the window closes: its state while visible or minimized, else 0.
int NewsShowCommand(bool visible, bool minimized, bool maximized);

// Moves a stored corner that lies outside the work area of the monitor nearest to it back onto it: a
// corner left of (above) the area goes to its left (top) edge, one past its right (bottom) edge goes
// where the window's right (bottom) edge meets the area's. Sizes in pixels. No monitors: unchanged.
platform::Point PlaceNewsWindow(platform::Point corner, int widthPx, int heightPx,
                                const std::vector<platform::MonitorInfo>& monitors);

} // namespace tessaly
