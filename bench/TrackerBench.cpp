#include "BenchSupport.h"
#include "TargetTracker.h"

#include <benchmark/benchmark.h>

namespace tessaly::bench {
namespace {

// One camera frame through the tracker as the frame loop drives it.
void BM_TrackerFrame(benchmark::State& state)
{
    const DotScene scene(static_cast<int>(state.range(0)));
    TargetTracker tracker;
    int frame = 0;
    for (; frame < DotScene::loopFrames; ++frame) {
        scene.Feed(tracker, frame);
    }

    const AllocationMeter allocations;
    for (auto _ : state) {
        scene.Feed(tracker, frame++);
        float x = 0.0f;
        float y = 0.0f;
        benchmark::DoNotOptimize(tracker.GetTarget(x, y));
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
    allocations.Report(state);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TrackerFrame)->Arg(1)->Arg(10)->Arg(256);

} // namespace
} // namespace tessaly::bench
