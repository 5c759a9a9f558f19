#include "DemoCamera.h"

#include "Quillon/Frame.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

namespace tessaly::standin {

namespace {

constexpr double DotRadius = 5.0;
constexpr auto FramePeriod = std::chrono::microseconds(16'667);

// The dot's line segments: one chord of the disc per scan line.
std::vector<Quillon::LineSegment> Chords(double x, double y)
{
    std::vector<Quillon::LineSegment> chords;
    const int top = static_cast<int>(std::ceil(y - DotRadius));
    const int bottom = static_cast<int>(std::floor(y + DotRadius));
    for (int line = top; line <= bottom; ++line) {
        const double dy = line - y;
        const double half = std::sqrt(std::max(0.0, DotRadius * DotRadius - dy * dy));
        chords.emplace_back(line, static_cast<float>(x - half), static_cast<float>(x + half));
    }
    return chords;
}

} // namespace

DemoCamera::~DemoCamera()
{
    Close();
}

bool DemoCamera::Open(Quillon::DoubleBuffer& frames)
{
    if (open.load())
        return true;
    open.store(true);
    streamer = std::jthread([this, &frames](std::stop_token stop) { Stream(stop, frames); });
    return true;
}

void DemoCamera::Close()
{
    if (streamer.joinable()) {
        streamer.request_stop();
        streamer.join();
    }
    open.store(false);
}

Quillon::CameraConfigurationData DemoCamera::Identity() const
{
    return Quillon::CameraConfigurationData(HardwareRevision, ModelType, 1, 0);
}

void DemoCamera::Stream(std::stop_token stop, Quillon::DoubleBuffer& frames)
{
    const auto start = std::chrono::steady_clock::now();
    auto next = start;
    while (!stop.stop_requested()) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A head nodding and turning slowly: a Lissajous figure over the middle of the 640 x 480 image.
        const double x = 320.0 + 90.0 * std::sin(2.0 * std::numbers::pi * seconds / 7.0);
        const double y = 240.0 + 60.0 * std::sin(2.0 * std::numbers::pi * seconds / 5.0);
        const std::vector<Quillon::LineSegment> chords = Chords(x, y);
        Quillon::ObjectDescription dot;
        dot.x = dot.centerMassX = x;
        dot.y = dot.centerMassY = y;
        dot.width = static_cast<float>(2.0 * DotRadius);
        dot.height = static_cast<unsigned>(chords.size());
        dot.area = static_cast<float>(std::numbers::pi * DotRadius * DotRadius);
        if (Quillon::Frame* frame = frames.AcquireForFill()) {
            if (frame->AddObject(dot, chords))
                frames.Queue(frame);
            else
                frames.Discard(frame);
        }
        next += FramePeriod;
        std::this_thread::sleep_until(next);
    }
}

} // namespace tessaly::standin
