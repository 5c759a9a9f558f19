#include "DemoCamera.h"

#include <chrono>

namespace platform::demo {

DemoCamera::~DemoCamera()
{
    Close();
}

bool DemoCamera::Open(Quillon::DoubleBuffer& frames)
{
    Close();
    std::lock_guard lock(mutex);
    stopping = false;
    open = true;
    streamer = std::thread([this, &frames] { Stream(frames); });
    return true;
}

void DemoCamera::Close()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
        open = false;
    }
    stopSignal.notify_all();
    if (streamer.joinable())
        streamer.join();
}

bool DemoCamera::IsOpen() const
{
    std::lock_guard lock(mutex);
    return open;
}

void DemoCamera::Stream(Quillon::DoubleBuffer& frames)
{
    const std::int64_t period = clock.Frequency() / 100;
    std::int64_t due = clock.Counter();
    std::vector<Quillon::LineSegment> segments;
    for (;;) {
        if (Quillon::Frame* frame = frames.AcquireForFill()) {
            frame->SetCaptureCounter(clock.Counter());
            for (const Quillon::ObjectDescription& object : scene.Next()) {
                Quillon::EllipseSegmentsInto(object, segments);
                frame->AddObject(object, segments);
            }
            frames.Queue(frame);
        }
        // A late frame is not made up for: the schedule starts again from now.
        due += period;
        const std::int64_t now = clock.Counter();
        if (due < now)
            due = now;
        const auto waitUs = std::chrono::microseconds((due - now) * 1'000'000 / clock.Frequency());
        std::unique_lock lock(mutex);
        if (stopSignal.wait_for(lock, waitUs, [this] { return stopping; }))
            return;
    }
}

void DemoCamera::SetLight(Quillon::Light light, bool on)
{
    std::lock_guard lock(mutex);
    recorded.lights[light] = on;
}

void DemoCamera::SetVideoType(int videoType)
{
    std::lock_guard lock(mutex);
    recorded.videoType = videoType;
}

void DemoCamera::SetThreshold(int threshold)
{
    std::lock_guard lock(mutex);
    recorded.threshold = threshold;
}

void DemoCamera::SetWantEmptyFrames(bool want)
{
    std::lock_guard lock(mutex);
    recorded.wantEmptyFrames = want;
}

void DemoCamera::OnScorerValues(int, double, double, double)
{
    std::lock_guard lock(mutex);
    ++recorded.scorerValues;
}

DemoCamera::Recorded DemoCamera::Record() const
{
    std::lock_guard lock(mutex);
    return recorded;
}

} // namespace platform::demo
