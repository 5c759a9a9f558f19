#include "BenchSupport.h"
#include "CCursor.h"
#include "SimCamera.h"
#include "TargetTracker.h"
#include "VaroSmoother.h"

#include "Quillon/CameraSystem.h"
#include "platform/DesktopInput.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>

namespace tessaly::bench {
namespace {

// A desktop of 1920 x 1080 screen pixels that only remembers the last call, so the benchmark
// measures the cursor engine and not a back end. Frame thread only.
class LastCallDesktop final : public platform::DesktopInput
{
public:
    enum class Call
    {
        None,
        SetCursorPos,
        MoveRelative,
        Button,
        Wheel,
        Key
    };

    platform::Point GetCursorPos() const override { return cursor; }
    void SetCursorPos(int x, int y) override
    {
        Record(Call::SetCursorPos, x, y);
        cursor = {x, y};
    }
    void MoveRelative(int dx, int dy, std::uint32_t) override
    {
        Record(Call::MoveRelative, dx, dy);
        cursor = {cursor.x + dx, cursor.y + dy};
    }
    void Button(platform::MouseButton button, bool down, std::uint32_t) override
    {
        Record(Call::Button, static_cast<int>(button), down);
    }
    void Wheel(int delta, std::uint32_t) override { Record(Call::Wheel, delta, 0); }
    void Key(int virtualKey, bool down, std::uint32_t) override { Record(Call::Key, virtualKey, down); }
    int ScreenWidth() const override { return 1920; }
    int ScreenHeight() const override { return 1080; }
    platform::Rect DesktopRect() const override { return {0, 0, 1920, 1080}; }

    Call LastCall() const { return lastCall; }
    int LastA() const { return lastA; }

private:
    void Record(Call call, int a, int b)
    {
        lastCall = call;
        lastA = a;
        lastB = b;
    }

    platform::Point cursor{960, 540};
    Call lastCall = Call::None;
    int lastA = 0;
    int lastB = 0;
};

// A head swaying some 40 screen pixels on a loop, as virtual positions for the smoother.
std::array<PointD, DotScene::loopFrames> SwayPath()
{
    std::array<PointD, DotScene::loopFrames> path{};
    for (int i = 0; i < DotScene::loopFrames; ++i) {
        const double phase = 2.0 * std::numbers::pi * i / DotScene::loopFrames;
        path[i] = {960.0 + 40.0 * std::sin(phase), 540.0 + 25.0 * std::sin(2.0 * phase)};
    }
    return path;
}

void BM_SmootherStep(benchmark::State& state)
{
    const auto path = SwayPath();
    Quillon::VaroSmoother smoother;
    smoother.SetActive(Quillon::VaroSmoother::KalmanSlot);
    smoother.SetActiveParams(30.0f, 3.0f, 0.5f);
    smoother.Reset(path[0].x, path[0].y);
    int step = 0;
    for (; step < DotScene::loopFrames; ++step) {
        smoother.Filter(path[step].x, path[step].y);
    }

    const AllocationMeter allocations;
    for (auto _ : state) {
        const PointD& in = path[step++ % DotScene::loopFrames];
        smoother.Filter(in.x, in.y);
        benchmark::DoNotOptimize(smoother.OutX());
        benchmark::DoNotOptimize(smoother.OutY());
    }
    allocations.Report(state);
}
BENCHMARK(BM_SmootherStep);

// The camera library as the cursor engine's start-up reads it: a simulated camera of the default
// 640 x 480 revision, never started.
struct BenchCamera
{
    platform::sim::SimScheduler scheduler;
    std::ostringstream logText;
    platform::sim::EventLog log{logText, scheduler};
    Quillon::CameraSystem system{1024, std::make_unique<platform::sim::SimCamera>(log)};
};

// A whole tracked frame on the frame thread: the tracker, then the cursor engine's mapping and
// smoothing and its delivery in relative mode to the desktop.
void BM_TrackedFrame(benchmark::State& state)
{
    const DotScene scene(static_cast<int>(state.range(0)));
    TargetTracker tracker;
    BenchCamera camera;
    LastCallDesktop desktop;
    CursorEngine cursor(desktop);
    cursor.Initialize(camera.system);

    int frame = 0;
    auto trackedFrame = [&] {
        scene.Feed(tracker, frame++);
        float x = 0.0f;
        float y = 0.0f;
        if (tracker.GetTarget(x, y)) {
            const PointD p = cursor.Process(x, y);
            benchmark::DoNotOptimize(cursor.Output(p.x, p.y));
        }
    };
    for (int i = 0; i < DotScene::loopFrames; ++i) {
        trackedFrame();
    }
    if (desktop.LastCall() != LastCallDesktop::Call::MoveRelative) {
        state.SkipWithError("the warm-up frames never moved the cursor");
        return;
    }

    const AllocationMeter allocations;
    for (auto _ : state) {
        trackedFrame();
    }
    allocations.Report(state);
    benchmark::DoNotOptimize(desktop.LastA());
}
BENCHMARK(BM_TrackedFrame)->Arg(1)->Arg(10);

} // namespace
} // namespace tessaly::bench
