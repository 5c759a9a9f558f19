#include "LiveFigures.h"

#include <algorithm>
#include <cmath>

namespace tessaly::pointing {

void RestJitter::Add(double timeMs, double x, double y)
{
    samples.Push({timeMs, x, y});
    // One sample older than the window is kept, so that the window is known to be covered.
    while (samples.Size() > 2 && samples[1].timeMs <= timeMs - WindowMs)
        samples.PopFront();
}

std::optional<double> RestJitter::Value() const
{
    if (samples.Size() < 3 || samples.Back().timeMs - samples.Front().timeMs < WindowMs)
        return std::nullopt;
    // Over the window itself: the oldest sample stands only for its cover.
    const double n = static_cast<double>(samples.Size() - 1);
    double mx = 0.0;
    double my = 0.0;
    for (std::size_t i = 1; i < samples.Size(); ++i) {
        mx += samples[i].x;
        my += samples[i].y;
    }
    mx /= n;
    my /= n;
    double squares = 0.0;
    for (std::size_t i = 1; i < samples.Size(); ++i) {
        const Sample& s = samples[i];
        const double d2 = (s.x - mx) * (s.x - mx) + (s.y - my) * (s.y - my);
        if (d2 > StillRadius * StillRadius)
            return std::nullopt;
        squares += d2;
    }
    return std::sqrt(squares / n);
}

void FrameTiming::AddFrame(double frameMs, double cursorCallMs)
{
    latencies.Push(cursorCallMs - frameMs);
    frameTimes.Push(frameMs);
    while (frameTimes.Size() > 2 && frameTimes.Front() < frameMs - WindowMs)
        frameTimes.PopFront();
}

std::optional<double> FrameTiming::LatencyPercentile(double p) const
{
    if (latencies.Empty())
        return std::nullopt;
    std::vector<double> sorted;
    sorted.reserve(latencies.Size());
    for (std::size_t i = 0; i < latencies.Size(); ++i)
        sorted.push_back(latencies[i]);
    std::sort(sorted.begin(), sorted.end());
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
    const std::size_t index = static_cast<std::size_t>(std::max(1.0, rank)) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

std::optional<double> FrameTiming::FramesPerSecond() const
{
    if (frameTimes.Size() < 2 || frameTimes.Back() <= frameTimes.Front())
        return std::nullopt;
    return 1000.0 * static_cast<double>(frameTimes.Size() - 1) / (frameTimes.Back() - frameTimes.Front());
}

void FrameTiming::Clear()
{
    latencies.Clear();
    frameTimes.Clear();
}

void LiveFigures::OnCursorCall(double frameMs, double cursorCallMs, double x, double y)
{
    std::lock_guard lock(mutex);
    jitter.Add(cursorCallMs, x, y);
    timing.AddFrame(frameMs, cursorCallMs);
}

LiveSnapshot LiveFigures::Snapshot() const
{
    std::lock_guard lock(mutex);
    return {jitter.Value(), timing.LatencyPercentile(50.0), timing.LatencyPercentile(99.0),
            timing.FramesPerSecond()};
}

void LiveFigures::Clear()
{
    std::lock_guard lock(mutex);
    jitter.Clear();
    timing.Clear();
}

} // namespace tessaly::pointing
