#include "WorkerThreads.h"

#include "FrameLoop.h"
#include "StatusWatchdog.h"
#include "WorkerFlags.h"

#include "ModeState.h"
#include "ScrollWorker.h"

#include "Quillon/CameraSystem.h"

#include <chrono>

namespace tessaly {

WorkerThreads::WorkerThreads(std::function<void()> dispatchMessages, std::function<void()> raiseFramePriority)
    : dispatchMessages(std::move(dispatchMessages)), raiseFramePriority(std::move(raiseFramePriority))
{}

WorkerThreads::~WorkerThreads()
{
    // Normally the main window has stopped the workers already; never leave a thread running behind.
    if (started != 0) {
        runningFlags->running.store(false);
        wakeFrames->Wake();
    }
    StopAndWait();
}

void WorkerThreads::Start(const WorkerContext& context)
{
    if (started != 0)
        return;
    finished.store(0);
    runningFlags = &context.flags;
    wakeFrames = &context.cameras.GetFrameBuffer();
    started = 3;
    frameThread = std::thread([this, context] { RunFrameThread(context); });
    watchdogThread = std::thread([this, context] { RunWatchdogThread(context); });
    scrollThread = std::thread([this, context] { RunScrollThread(context); });
}

void WorkerThreads::RunFrameThread(WorkerContext context)
{
    if (raiseFramePriority)
        raiseFramePriority();
    {
        // The tracker lives on this thread's stack for the thread's whole life.
        FrameLoop loop(context.flags, context.cameras, context.window, context.consumer);
        loop.SetTrace(frameTrace);
        Quillon::DoubleBuffer& queue = context.cameras.GetFrameBuffer();
        while (context.flags.running.load()) {
            loop.DrainQueue();
            loop.IdleTurn();
            if (!context.flags.running.load())
                break;
            if (!queue.HasQueuedFrame() &&
                !queue.WaitForFrame(std::chrono::milliseconds(FrameLoop::IdleWaitMs)) &&
                context.flags.running.load())
                loop.OnIdleTimeout();
        }
    }
    Finished();
}

void WorkerThreads::Finished()
{
    finished.fetch_add(1);
    finishedEvent.Set();
}

void WorkerThreads::RunWatchdogThread(WorkerContext context)
{
    StatusWatchdog watchdog(context.flags, context.cameras, context.window);
    while (context.flags.running.load()) {
        if (!watchdogWake.WaitFor(std::chrono::milliseconds(StatusWatchdog::TimeoutMs)))
            watchdog.OnTimeout();
    }
    Finished();
}

void WorkerThreads::RunScrollThread(WorkerContext context)
{
    ScrollWorker scroll(context.modes, context.desktop, context.cursors, context.screenHeight,
                        context.hardwareRevision);
    bool scrollCursorShown = true;
    while (context.flags.running.load()) {
        if (!context.modes.scrolling.load()) {
            scroll.Idle();
            scrollCursorShown = false;
            scrollWake.Wait();
            continue;
        }
        scroll.Tick();
        scrollCursorShown = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(ScrollWorker::TickMs));
    }
    // The scroll cursor never outlives the program.
    if (scrollCursorShown)
        scroll.Idle();
    Finished();
}

void WorkerThreads::StopAndWait()
{
    if (started == 0)
        return;
    // The caller has cleared `running`; the frame queue is woken by the camera system's owner.
    watchdogWake.Set();
    scrollWake.Set();
    // Keep the window's messages moving while waiting, so a worker waiting on the window can finish.
    while (finished.load() < started) {
        finishedEvent.WaitFor(std::chrono::milliseconds(100));
        if (dispatchMessages)
            dispatchMessages();
    }
    frameThread.join();
    watchdogThread.join();
    scrollThread.join();
    started = 0;
}

} // namespace tessaly
