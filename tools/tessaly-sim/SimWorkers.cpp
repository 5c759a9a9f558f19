#include "SimWorkers.h"

namespace tessaly::sim {

void SimWorkers::Start(const WorkerContext& context)
{
    loop = std::make_unique<FrameLoop>(context.flags, context.cameras, context.window, context.consumer);
    loop->SetTrace(trace);
    watchdog = std::make_unique<StatusWatchdog>(context.flags, context.cameras, context.window);
    scroll = std::make_unique<ScrollWorker>(context.modes, context.desktop, context.cursors, context.screenHeight,
                                            context.hardwareRevision);
    flags = &context.flags;
    modes = &context.modes;
    loop->IdleTurn();
    ArmIdleWait();
    ArmWatchdog();
    scrollCursorShown = true;
    ScrollTurn();
}

void SimWorkers::WakeScroll()
{
    if (scroll && scrollWaiting) {
        scrollWaiting = false;
        scrollTask = scheduler.ScheduleAfter(0, [this] { ScrollTurn(); });
    }
}

void SimWorkers::ScrollTurn()
{
    if (!flags->running.load())
        return;
    if (!modes->scrolling.load()) {
        scroll->Idle();
        scrollCursorShown = false;
        scrollWaiting = true;
        return;
    }
    scroll->Tick();
    scrollCursorShown = true;
    scrollTask = scheduler.ScheduleAfter(ScrollWorker::TickMs, [this] { ScrollTurn(); });
}

void SimWorkers::StopAndWait()
{
    scheduler.Cancel(idleTask);
    scheduler.Cancel(watchdogTask);
    scheduler.Cancel(scrollTask);
    // The scroll thread leaves the system's cursors as it ends.
    if (scroll && scrollCursorShown)
        scroll->Idle();
    loop.reset();
    watchdog.reset();
    scroll.reset();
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
    });
}

void SimWorkers::ArmWatchdog()
{
    watchdogTask = scheduler.ScheduleAfter(StatusWatchdog::TimeoutMs, [this] {
        watchdog->OnTimeout();
        ArmWatchdog();
    });
}

} // namespace tessaly::sim
