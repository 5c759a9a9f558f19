#include "FrameLoop.h"

#include "Quillon/CameraSystem.h"
#include "platform/MessageTarget.h"
#include "platform/WindowMessages.h"

namespace tessaly {

FrameLoop::FrameLoop(WorkerFlags& flags, Quillon::CameraSystem& cameras, platform::MessageTarget& window,
                     FrameConsumer& consumer)
    : flags(flags), cameras(cameras), window(window), consumer(consumer)
{}

int FrameLoop::DrainQueue()
{
    Quillon::DoubleBuffer& queue = cameras.GetFrameBuffer();
    int processed = 0;
    while (Quillon::Frame* frame = queue.TakeFrame()) {
        // A frame taken while shutting down still goes back to the queue, so no frame is ever lost to it.
        if (!flags.running.load()) {
            queue.GiveBack(frame);
            break;
        }
        ProcessFrame(*frame);
        queue.GiveBack(frame);
        ++processed;
    }
    return processed;
}

void FrameLoop::ProcessFrame(const Quillon::Frame& frame)
{
    consumer.OnFrameCaptured(frame.CaptureCounter());
    if (frameTrace != nullptr)
        frameTrace->FrameTaken(frame);
    tracker.BeginFrame();
    for (const Quillon::CameraObject& object : frame.Objects())
        tracker.AddObject(static_cast<float>(object.GetX()), static_cast<float>(object.GetY()),
                          static_cast<int>(object.GetArea()), static_cast<int>(object.GetWidth()),
                          static_cast<int>(object.GetHeight()));
    tracker.Update();
    float x = 0.0f;
    float y = 0.0f;
    const bool found = tracker.GetTarget(x, y);
    if (frameTrace != nullptr)
        frameTrace->Target(found, tracker.SelectedId(), x, y);

    if (!flags.tracking.load() && found) {
        flags.tracking.store(true);
        window.PostMessage(platform::UM_STATUS_CHANGED, 0, 0);
        cameras.StatusGreenOn();
    } else if (flags.tracking.load() && !found) {
        LoseTracking();
        consumer.OnTargetLost();
    }

    // The cursor first: the preview is for the eye and may wait.
    if (found)
        consumer.OnTrackedFrame(x, y);
    consumer.OnPreview(frame, tracker);
}

void FrameLoop::LoseTracking()
{
    flags.tracking.store(false);
    window.PostMessage(platform::UM_STATUS_CHANGED, 0, 0);
    cameras.StatusGreenOff();
}

void FrameLoop::IdleTurn()
{
    consumer.OnSwitchPoll(cameras.GetCamera().GetSwitchState());
}

void FrameLoop::OnIdleTimeout()
{
    if (flags.tracking.load())
        LoseTracking();
}

} // namespace tessaly
