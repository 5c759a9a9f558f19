#pragma once

namespace Quillon {
class CameraSystem;
}
namespace platform {
class DesktopInput;
class MessageTarget;
class SystemCursors;
} // namespace platform

namespace tessaly {

class FrameConsumer;
struct ModeState;
struct WorkerFlags;

// What the workers share with the main window.
struct WorkerContext
{
    WorkerFlags& flags;
    Quillon::CameraSystem& cameras;
    platform::MessageTarget& window;
    FrameConsumer& consumer;
    // The scroll thread's.
    ModeState& modes;
    platform::DesktopInput& desktop;
    platform::SystemCursors& cursors;
    int screenHeight;
    int hardwareRevision;
};

// Runs the main window's workers (frame loop, status watchdog, scroll thread): on threads in the program,
// on the virtual clock in the scenario harness. Window thread only.
class Workers
{
public:
    virtual ~Workers() = default;
    virtual void Start(const WorkerContext& context) = 0;
    // Sets the scroll thread's wake event.
    virtual void WakeScroll() = 0;
    // Called after `running` is cleared: wakes every worker and returns once all have ended.
    virtual void StopAndWait() = 0;
};

} // namespace tessaly
