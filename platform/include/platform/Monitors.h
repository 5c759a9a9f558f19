#pragma once

#include "platform/DesktopInput.h"

#include <vector>

namespace platform {

// One display of the desktop in screen pixels: its whole rectangle and the part left free by panels.
struct MonitorInfo
{
    Rect bounds;
    Rect workArea;
    friend bool operator==(const MonitorInfo&, const MonitorInfo&) = default;
};

// The desktop's monitors, in the order the display server lists them. Call on the window thread.
class Monitors
{
public:
    virtual ~Monitors() = default;
    virtual std::vector<MonitorInfo> Enumerate() const = 0;
};

} // namespace platform
