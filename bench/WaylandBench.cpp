// What one cursor call of the wlroots back end costs the frame thread: the motion and its frame marshalled
// and written to the compositor's socket. It needs a wlroots compositor (run it under
// platform/wayland/tests/run-under-sway.sh); without one it is skipped. Every 64 calls the timing pauses
// while the compositor catches up, so that every call measured is written out (a frame thread sends 120 a
// second, never faster than the compositor reads).
#include "BenchSupport.h"
#include "WaylandDesktop.h"
#include "platform/OwnInputTag.h"

#include <benchmark/benchmark.h>

namespace tessaly::bench {
namespace {

constexpr int CatchUpEvery = 64;

std::unique_ptr<platform::wayland::WaylandDesktop> OpenCompositor(benchmark::State& state)
{
    std::string error;
    auto desktop = platform::wayland::WaylandDesktop::Open({}, error);
    if (!desktop)
        state.SkipWithError(("no wlroots compositor: " + error).c_str());
    return desktop;
}

template <class Call>
void EveryFrame(benchmark::State& state, platform::wayland::WaylandDesktop& desktop, Call call)
{
    int frame = 0;
    // libwayland allocates each request's message and frees it once written: two a frame, counted apart
    // from the program's own.
    const AllocationMeter allocations;
    for (auto _ : state) {
        call(frame++);
        if (frame % CatchUpEvery == 0) {
            state.PauseTiming();
            desktop.Sync();
            state.ResumeTiming();
        }
    }
    allocations.Report(state, "library_allocs_per_frame");
}

// Absolute mode: each frame places the pointer over the whole layout.
void BM_WaylandSetCursorPos(benchmark::State& state)
{
    const auto desktop = OpenCompositor(state);
    if (!desktop)
        return;
    EveryFrame(state, *desktop,
               [&](int frame) { desktop->SetCursorPos(1000 + frame % 64, 500 + frame % 32); });
}
BENCHMARK(BM_WaylandSetCursorPos);

// Relative mode: each frame is a step of the virtual pointer.
void BM_WaylandMoveRelative(benchmark::State& state)
{
    const auto desktop = OpenCompositor(state);
    if (!desktop)
        return;
    desktop->SetCursorPos(1000, 500);
    EveryFrame(state, *desktop, [&](int frame) {
        desktop->MoveRelative(frame % 2 == 0 ? 3 : -3, 1 - frame % 3, platform::OwnInputTag);
    });
}
BENCHMARK(BM_WaylandMoveRelative);

} // namespace
} // namespace tessaly::bench
