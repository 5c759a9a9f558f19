// What one cursor call costs the frame thread on the back ends for sessions without X11: the uinput
// desktop (on the kernel's /dev/uinput where it may be opened, as in the virtual machine; else on
// descriptors of /dev/null that stand in for it, which leaves out the kernel's own work) and the portal
// desktop (queueing for its session thread, on a bus that is not there).
#include "BenchSupport.h"
#include "PortalDesktop.h"
#include "UinputDesktop.h"
#include "platform/OwnInputTag.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace tessaly::bench {
namespace {

const std::vector<platform::MonitorInfo> twoOutputs = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
                                                       {{1920, 0, 3840, 1080}, {1920, 0, 3840, 1080}}};

// The real devices where the kernel lets us make them, else the stand-ins; the label says which.
std::unique_ptr<platform::uinput::UinputDesktop> OpenDesktop(benchmark::State& state)
{
    std::string error;
    if (auto real = platform::uinput::UinputDesktop::Open("/dev/uinput", twoOutputs, error)) {
        state.SetLabel("kernel uinput");
        return real;
    }
    state.SetLabel("stand-in fd (no uinput here)");
    auto standIn = [] {
        return std::make_unique<platform::uinput::UinputDevice>(open("/dev/null", O_WRONLY));
    };
    return std::make_unique<platform::uinput::UinputDesktop>(standIn(), standIn(), standIn(), twoOutputs);
}

// Absolute mode: each frame places the pointer (the absolute device).
void BM_UinputSetCursorPos(benchmark::State& state)
{
    auto desktop = OpenDesktop(state);
    int frame = 0;
    const AllocationMeter allocations;
    for (auto _ : state) {
        desktop->SetCursorPos(1000 + frame % 64, 500 + frame % 32);
        ++frame;
    }
    allocations.Report(state);
}
BENCHMARK(BM_UinputSetCursorPos);

// Relative mode after the user's mouse moved: each frame is a relative step (the relative device).
void BM_UinputMoveRelative(benchmark::State& state)
{
    auto desktop = OpenDesktop(state);
    desktop->ForeignMotion(1, 1);
    int frame = 0;
    const AllocationMeter allocations;
    for (auto _ : state) {
        desktop->MoveRelative(frame % 2 == 0 ? 3 : -3, 1 - frame % 3, platform::OwnInputTag);
        ++frame;
    }
    allocations.Report(state);
}
BENCHMARK(BM_UinputMoveRelative);

// The portal's frame-thread side: the step is queued for the session thread, which is woken.
void BM_PortalMoveRelative(benchmark::State& state)
{
    platform::portal::PortalSession::Options options;
    options.busAddress = "unix:path=/nonexistent/tessaly-bench-bus";
    platform::portal::PortalDesktop desktop(std::move(options), twoOutputs);
    // Its failed attempt to reach the bus allocates on the session thread: measured after it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (desktop.State() != platform::portal::PortalState::Failed && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    int frame = 0;
    for (int i = 0; i < 256; ++i)
        desktop.MoveRelative(1, 0, platform::OwnInputTag);
    const AllocationMeter allocations;
    for (auto _ : state) {
        desktop.MoveRelative(frame % 2 == 0 ? 3 : -3, 1, platform::OwnInputTag);
        ++frame;
    }
    allocations.Report(state);
}
BENCHMARK(BM_PortalMoveRelative);

} // namespace
} // namespace tessaly::bench
