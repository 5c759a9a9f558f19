#pragma once

#include "Workers.h"

#include "platform/WakeEvent.h"

#include <atomic>
#include <functional>
#include <thread>

namespace Quillon {
class DoubleBuffer;
}

namespace tessaly {

class FrameTrace;
struct WorkerFlags;

// The main window's workers on real threads: the frame thread runs the frame loop's steps, waiting for
// frames up to the idle wait; the watchdog thread waits on its wake event up to its time-out; the scroll
// thread ticks every 50 ms while scrolling and otherwise waits on its wake event.
// Start and StopAndWait are called on the window thread.
class WorkerThreads final : public Workers
{
public:
    // dispatchMessages handles the window thread's waiting messages while the shutdown waits;
    // raiseFramePriority runs first thing on the frame thread (the platform raises its priority there).
    explicit WorkerThreads(std::function<void()> dispatchMessages = {},
                           std::function<void()> raiseFramePriority = {});
    ~WorkerThreads() override;

    // Told of every frame's target from the next Start on (the headless runner's trace); none: nothing.
    void SetFrameTrace(FrameTrace* trace) { frameTrace = trace; }

    void Start(const WorkerContext& context) override;
    void WakeScroll() override { scrollWake.Set(); }
    void StopAndWait() override;

private:
    void RunFrameThread(WorkerContext context);
    void RunWatchdogThread(WorkerContext context);
    void RunScrollThread(WorkerContext context);
    void Finished();

    std::function<void()> dispatchMessages;
    std::function<void()> raiseFramePriority;
    FrameTrace* frameTrace = nullptr;
    WorkerFlags* runningFlags = nullptr;
    Quillon::DoubleBuffer* wakeFrames = nullptr;
    platform::WakeEvent watchdogWake;
    platform::WakeEvent scrollWake;
    platform::WakeEvent finishedEvent;
    std::atomic<int> finished{0};
    int started = 0;
    std::thread frameThread;
    std::thread watchdogThread;
    std::thread scrollThread;
};

} // namespace tessaly
