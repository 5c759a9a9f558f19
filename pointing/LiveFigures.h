#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

namespace tessaly::pointing {

// The newest Capacity values, in order, in storage of their own: the frame thread adds to it every frame
// and never allocates.
template <typename T, std::size_t Capacity> class Ring
{
public:
    void Push(const T& value)
    {
        values[(first + count) % Capacity] = value;
        if (count < Capacity)
            ++count;
        else
            first = (first + 1) % Capacity;
    }
    void PopFront()
    {
        first = (first + 1) % Capacity;
        --count;
    }
    void Clear() { first = count = 0; }
    std::size_t Size() const { return count; }
    bool Empty() const { return count == 0; }
    // i from the oldest (0) to the newest (Size() - 1).
    const T& operator[](std::size_t i) const { return values[(first + i) % Capacity]; }
    const T& Front() const { return (*this)[0]; }
    const T& Back() const { return (*this)[count - 1]; }

private:
    std::array<T, Capacity> values{};
    std::size_t first = 0;
    std::size_t count = 0;
};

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
    void Clear() { samples.Clear(); }

private:
    struct Sample
    {
        double timeMs, x, y;
    };
    // Two seconds at up to 500 frames a second.
    Ring<Sample, 1024> samples;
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
    Ring<double, SampleCount> latencies;
    Ring<double, 1024> frameTimes;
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
