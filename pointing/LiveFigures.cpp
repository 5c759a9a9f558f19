#include "LiveFigures.h"

#include <algorithm>
#include <cmath>

namespace tessaly::pointing {

void RestJitter::Add(double timeMs, double x, double y)
{
    samples.push_back({timeMs, x, y});
    // One sample older than the window is kept, so that the window is known to be covered.
    while (samples.size() > 2 && samples[1].timeMs <= timeMs - WindowMs)
        samples.pop_front();
}

std::optional<double> RestJitter::Value() const
{
    if (samples.size() < 3 || samples.back().timeMs - samples.front().timeMs < WindowMs)
        return std::nullopt;
    // Over the window itself: the oldest sample stands only for its cover.
    const auto first = samples.begin() + 1;
    const double n = static_cast<double>(samples.end() - first);
    double mx = 0.0;
    double my = 0.0;
    for (auto s = first; s != samples.end(); ++s) {
        mx += s->x;
        my += s->y;
    }
    mx /= n;
    my /= n;
    double squares = 0.0;
    for (auto s = first; s != samples.end(); ++s) {
        const double d2 = (s->x - mx) * (s->x - mx) + (s->y - my) * (s->y - my);
        if (d2 > StillRadius * StillRadius)
            return std::nullopt;
        squares += d2;
    }
    return std::sqrt(squares / n);
}

void FrameTiming::AddFrame(double frameMs, double cursorCallMs)
{
    latencies.push_back(cursorCallMs - frameMs);
    if (latencies.size() > SampleCount)
        latencies.pop_front();
    frameTimes.push_back(frameMs);
    while (frameTimes.size() > 2 && frameTimes.front() < frameMs - WindowMs)
        frameTimes.pop_front();
}

std::optional<double> FrameTiming::LatencyPercentile(double p) const
{
    if (latencies.empty())
        return std::nullopt;
    std::vector<double> sorted(latencies.begin(), latencies.end());
    std::sort(sorted.begin(), sorted.end());
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
    const std::size_t index = static_cast<std::size_t>(std::max(1.0, rank)) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

std::optional<double> FrameTiming::FramesPerSecond() const
{
    if (frameTimes.size() < 2 || frameTimes.back() <= frameTimes.front())
        return std::nullopt;
    return 1000.0 * static_cast<double>(frameTimes.size() - 1) / (frameTimes.back() - frameTimes.front());
}

void FrameTiming::Clear()
{
    latencies.clear();
    frameTimes.clear();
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
