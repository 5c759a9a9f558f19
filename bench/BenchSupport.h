#pragma once

#include "AllocationCounter.h"
#include "TargetTracker.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace tessaly::bench {

// A camera scene of round dots on a grid of a 640 x 480 camera, all swaying a few camera pixels
// on a loop of frames; positions are computed up front so a frame costs only the tracker's work.
class DotScene
{
public:
    static constexpr int loopFrames = 64;

    explicit DotScene(int dotCount)
    {
        for (int i = 0; i < loopFrames; ++i) {
            const double phase = 2.0 * std::numbers::pi * i / loopFrames;
            sway[i] = {static_cast<float>(3.0 * std::sin(phase)), static_cast<float>(2.0 * std::cos(phase))};
        }
        // 40 by 30 pixels apart, wider than the tracker's gate, so every dot keeps its own track.
        for (int i = 0; i < dotCount; ++i) {
            dots.push_back({20.0f + 40.0f * (i % 16), 15.0f + 30.0f * (i / 16)});
        }
    }

    // One camera frame into the tracker: BeginFrame, every dot, Update.
    void Feed(TargetTracker& tracker, int frame) const
    {
        const Position& offset = sway[frame % loopFrames];
        tracker.BeginFrame();
        for (const Position& d : dots) {
            tracker.AddObject(d.x + offset.x, d.y + offset.y, dotArea, dotSizePx, dotSizePx);
        }
        tracker.Update();
    }

private:
    struct Position
    {
        float x;
        float y;
    };
    static constexpr int dotArea = 50;
    static constexpr int dotSizePx = 8;

    std::array<Position, loopFrames> sway{};
    std::vector<Position> dots;
};

// Counts the allocations of the timed loop and reports them per iteration as "allocs_per_frame".
class AllocationMeter
{
public:
    AllocationMeter() : start(AllocationCount()) {}

    // counter: "allocs_per_frame" for the program's own frame path; another name for allocations that a
    // system library makes on it, which the run reports without failing.
    void Report(benchmark::State& state, const char* counter = "allocs_per_frame") const
    {
        state.counters[counter] = benchmark::Counter(static_cast<double>(AllocationCount() - start),
                                                     benchmark::Counter::kAvgIterations);
    }

private:
    std::uint64_t start;
};

} // namespace tessaly::bench
