#pragma once

namespace Quillon {
class CameraSystem;
}
namespace platform {
class MessageTarget;
}

namespace tessaly {

class FrameConsumer;
struct WorkerFlags;

// What the workers share with the main window.
struct WorkerContext
{
    WorkerFlags& flags;
    Quillon::CameraSystem& cameras;
    platform::MessageTarget& window;
    FrameConsumer& consumer;
};

// Runs the main window's workers (frame loop, status watchdog): on threads in the program, on the virtual
// clock in the scenario harness. Window thread only.
class Workers
{
public:
    virtual ~Workers() = default;
    virtual void Start(const WorkerContext& context) = 0;
    // Called after `running` is cleared: wakes every worker and returns once all have ended.
    virtual void StopAndWait() = 0;
};

} // namespace tessaly
