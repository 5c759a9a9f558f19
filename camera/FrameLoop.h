#pragma once

#include "TargetTracker.h"
#include "WorkerFlags.h"

#include <cstdint>

namespace Quillon {
class CameraSystem;
class Frame;
} // namespace Quillon

namespace platform {
class MessageTarget;
}

namespace tessaly {

// What the frame loop hands on, all called on the frame thread.
class FrameConsumer
{
public:
    virtual ~FrameConsumer() = default;
    // The target was lost in a frame: the smoother restarts when it comes back.
    virtual void OnTargetLost() = 0;
    // A frame in which the target was found, at (x, y) camera pixels.
    virtual void OnTrackedFrame(double x, double y) = 0;
    // Every frame first: the clock's counter when its picture was taken (0 where the source does not say).
    virtual void OnFrameCaptured(std::int64_t) {}
    // Every frame, after the cursor call and before the frame is given back, for the tracking page's preview.
    virtual void OnPreview(const Quillon::Frame&, const TargetTracker&) {}
    // The camera's switch state as each idle turn reads it (bit 4 switch one, bit 8 switch two).
    virtual void OnSwitchPoll(int) {}
};

// Told of the target of every processed frame (the harness's trace).
class FrameTrace
{
public:
    virtual ~FrameTrace() = default;
    // A frame taken from the queue, before the tracker sees it.
    virtual void FrameTaken(const Quillon::Frame&) {}
    virtual void Target(bool found, int id, float x, float y) = 0;
};

// The frame thread's work as steps: every queued frame is filtered, tracked and handed on; between frames
// the switches are polled; a wait for frames that times out ends the tracking state. The thread (or the
// harness on its virtual clock) decides when each step runs. Owns the tracker, so it lives on the frame
// thread for the thread's whole life.
class FrameLoop
{
public:
    static constexpr int IdleWaitMs = 500;

    FrameLoop(WorkerFlags& flags, Quillon::CameraSystem& cameras, platform::MessageTarget& window,
              FrameConsumer& consumer);

    // Processes every frame that is queued now; returns how many.
    int DrainQueue();
    // The idle turn between frames: reads the switch state and hands it on.
    void IdleTurn();
    // The idle wait ended without a frame.
    void OnIdleTimeout();

    void SetTrace(FrameTrace* trace) { frameTrace = trace; }
    const TargetTracker& Tracker() const { return tracker; }

private:
    void ProcessFrame(const Quillon::Frame& frame);
    void LoseTracking();

    WorkerFlags& flags;
    Quillon::CameraSystem& cameras;
    platform::MessageTarget& window;
    FrameConsumer& consumer;
    FrameTrace* frameTrace = nullptr;
    TargetTracker tracker;
};

} // namespace tessaly
