#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace tessaly::pointing {

// Rest jitter: how much the cursor trembles while the head is still, in pixels rms (the root of the mean
// squared distance from the mean position) over the last WindowMs. While the cursor moves (any position
// further than StillRadius from the mean) there is no figure: a reach is not jitter.
class RestJitter
{
public:
    static constexpr double WindowMs = 2000.0;
    static constexpr double StillRadius = 8.0;

    void Add(double timeMs, double x, double y);
    // The figure at the last position added; none while moving or before WindowMs of positions.
    std::optional<double> Value() const;
    void Clear() { samples.clear(); }

private:
    struct Sample
    {
        double timeMs, x, y;
    };
    std::deque<Sample> samples;
};

// The frame-to-cursor latency (from the frame's time stamp to the cursor call) as a median and 99th
// percentile over the last SampleCount frames, and the frames per second over the last WindowMs.
class FrameTiming
{
public:
    static constexpr std::size_t SampleCount = 600;
    static constexpr double WindowMs = 2000.0;

    void AddFrame(double frameMs, double cursorCallMs);
    // Nearest-rank percentile (0 < p <= 100) of the latencies kept; none without any.
    std::optional<double> LatencyPercentile(double p) const;
    // None before two frames.
    std::optional<double> FramesPerSecond() const;
    void Clear();

private:
    std::deque<double> latencies;
    std::deque<double> frameTimes;
};

// The figures shown live, as one value.
struct LiveSnapshot
{
    std::optional<double> restJitter;
    std::optional<double> latencyP50;
    std::optional<double> latencyP99;
    std::optional<double> framesPerSecond;
};

// What the frame thread tells and the windows read: each processed frame's time stamp with the time of
// its cursor call and the cursor's position. Any thread.
class LiveFigures
{
public:
    void OnCursorCall(double frameMs, double cursorCallMs, double x, double y);
    LiveSnapshot Snapshot() const;
    void Clear();

private:
    mutable std::mutex mutex;
    RestJitter jitter;
    FrameTiming timing;
};

} // namespace tessaly::pointing
