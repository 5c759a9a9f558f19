#pragma once

#include "FrameLoop.h"
#include "SimScheduler.h"
#include "StatusWatchdog.h"
#include "Workers.h"

#include <functional>
#include <memory>

namespace tessaly::sim {

// The main window's workers on the virtual clock: the frame loop runs when a frame is delivered and at
// each idle wait's time-out, the watchdog every second from the start. afterStep runs after each of their
// steps (the harness dispatches the window's messages there).
class SimWorkers final : public Workers
{
public:
    SimWorkers(platform::sim::SimScheduler& scheduler, std::function<void()> afterStep)
        : scheduler(scheduler), afterStep(std::move(afterStep))
    {
    }
    ~SimWorkers() override { StopAndWait(); }

    void Start(const WorkerContext& context) override;
    void StopAndWait() override;

    // A frame was queued: the frame loop takes it now, then waits again.
    void OnFrameQueued();
    void SetTrace(FrameTrace* trace);
    bool IsRunning() const { return loop != nullptr; }

private:
    void ArmIdleWait();
    void ArmWatchdog();

    platform::sim::SimScheduler& scheduler;
    std::function<void()> afterStep;
    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<StatusWatchdog> watchdog;
    FrameTrace* trace = nullptr;
    platform::sim::SimScheduler::TaskId idleTask = 0;
    platform::sim::SimScheduler::TaskId watchdogTask = 0;
};

} // namespace tessaly::sim
