#pragma once

#include "WorkerFlags.h"

namespace Quillon {
class CameraSystem;
}
namespace platform {
class MessageTarget;
}

namespace tessaly {

// Turns the green light off once more about a second after each spell of tracking ends. Its thread waits
// up to TimeoutMs on a wake event and calls OnTimeout when the wait timed out.
class StatusWatchdog
{
public:
    static constexpr int TimeoutMs = 1000;

    StatusWatchdog(WorkerFlags& flags, Quillon::CameraSystem& cameras, platform::MessageTarget& window)
        : flags(flags), cameras(cameras), window(window)
    {}

    void OnTimeout();

private:
    WorkerFlags& flags;
    Quillon::CameraSystem& cameras;
    platform::MessageTarget& window;
    bool armed = true;
};

} // namespace tessaly
