#include "SimWorkers.h"

namespace tessaly::sim {

void SimWorkers::Start(const WorkerContext& context)
{
    loop = std::make_unique<FrameLoop>(context.flags, context.cameras, context.window, context.consumer);
    loop->SetTrace(trace);
    watchdog = std::make_unique<StatusWatchdog>(context.flags, context.cameras, context.window);
    loop->IdleTurn();
    ArmIdleWait();
    ArmWatchdog();
}

void SimWorkers::StopAndWait()
{
    scheduler.Cancel(idleTask);
    scheduler.Cancel(watchdogTask);
    loop.reset();
    watchdog.reset();
}

void SimWorkers::SetTrace(FrameTrace* frameTrace)
{
    trace = frameTrace;
    if (loop)
        loop->SetTrace(trace);
}

void SimWorkers::OnFrameQueued()
{
    if (!loop)
        return;
    loop->DrainQueue();
    loop->IdleTurn();
    ArmIdleWait();
}

void SimWorkers::ArmIdleWait()
{
    scheduler.Cancel(idleTask);
    idleTask = scheduler.ScheduleAfter(FrameLoop::IdleWaitMs, [this] {
        loop->OnIdleTimeout();
        loop->DrainQueue();
        loop->IdleTurn();
        ArmIdleWait();
        afterStep();
    });
}

void SimWorkers::ArmWatchdog()
{
    watchdogTask = scheduler.ScheduleAfter(StatusWatchdog::TimeoutMs, [this] {
        watchdog->OnTimeout();
        ArmWatchdog();
        afterStep();
    });
}

} // namespace tessaly::sim
