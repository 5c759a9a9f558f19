#include "StatusWatchdog.h"

#include "Quillon/CameraSystem.h"
#include "platform/MessageTarget.h"
#include "platform/WindowMessages.h"

namespace tessaly {

void StatusWatchdog::OnTimeout()
{
    if (flags.tracking.load()) {
        armed = true;
        return;
    }
    if (!armed)
        return;
    if (cameras.IsDevicePresent()) {
        cameras.StatusGreenOff();
        window.PostMessage(platform::UM_STATUS_CHANGED, 0, 0);
    }
    armed = false;
}

} // namespace tessaly
