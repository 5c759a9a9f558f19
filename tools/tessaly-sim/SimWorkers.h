#pragma once

#include "FrameLoop.h"
#include "ScrollWorker.h"
#include "SimScheduler.h"
#include "StatusWatchdog.h"
#include "Workers.h"

#include <functional>
#include <memory>

namespace tessaly::sim {

// The main window's workers on the virtual clock: the frame loop runs when a frame is delivered and at
// each idle wait's time-out, the watchdog every second from the start, the scroll thread every 50 ms from
// its wake-up while scrolling.
class SimWorkers final : public Workers
{
public:
    explicit SimWorkers(platform::sim::SimScheduler& scheduler) : scheduler(scheduler) {}
    ~SimWorkers() override { StopAndWait(); }

    void Start(const WorkerContext& context) override;
    void WakeScroll() override;
    void StopAndWait() override;

    // A frame was queued: the frame loop takes it now, then waits again.
    void OnFrameQueued();
    void SetTrace(FrameTrace* trace);
    bool IsRunning() const { return loop != nullptr; }

private:
    void ArmIdleWait();
    void ArmWatchdog();
    void ScrollTurn();

    platform::sim::SimScheduler& scheduler;
    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<StatusWatchdog> watchdog;
    std::unique_ptr<ScrollWorker> scroll;
    const WorkerFlags* flags = nullptr;
    const ModeState* modes = nullptr;
    // The scroll thread is waiting for its wake event.
    bool scrollWaiting = false;
    bool scrollCursorShown = false;
    FrameTrace* trace = nullptr;
    platform::sim::SimScheduler::TaskId idleTask = 0;
    platform::sim::SimScheduler::TaskId watchdogTask = 0;
    platform::sim::SimScheduler::TaskId scrollTask = 0;
};

} // namespace tessaly::sim
