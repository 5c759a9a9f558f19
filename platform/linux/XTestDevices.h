#pragma once

#include <X11/Xlib.h>

#include <vector>

namespace platform::linux_desktop {

// The ids of the server's XTest slave devices: input that any program synthesized through XTest comes
// from them, so XInput2 events with one of these source ids are synthesized input (Tessaly's own, as
// another program tells it). Empty without XInput2. Call on the thread that owns display.
std::vector<int> XTestDeviceIds(Display* display);

} // namespace platform::linux_desktop
