// Heap allocations on the real frame path: the demo camera's thread and the frame thread of Tessaly's
// main window core, moving the real pointer of an X server through the X11 desktop. Run on a private Xvfb.
#include "AllocationCounter.h"
#include "CameraSourceChoice.h"
#include "FrameLoop.h"
#include "HeadlessLoop.h"
#include "MainWindowCore.h"
#include "SteadyClock.h"
#include "WorkerThreads.h"
#include "X11Desktop.h"
#include "platform/NullServices.h"

#include "Quillon/CameraDriver.h"
#include "Quillon/DoubleBuffer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <vector>

namespace tessaly::bench::test {
namespace {

using platform::linux_desktop::SteadyClock;
using platform::linux_desktop::X11Desktop;

// The frame thread's allocations between one frame's start and the next one's, per frame.
class AllocationTrace final : public FrameTrace
{
public:
    AllocationTrace() { perFrame.reserve(MaxFrames); }
    void FrameTaken(const Quillon::Frame&) override
    {
        const std::uint64_t now = ThisThreadAllocationCount();
        if (frames > 0 && perFrame.size() < MaxFrames)
            perFrame.push_back(now - last);
        last = now;
        ++frames;
    }
    void Target(bool, int, float, float) override {}
    int Frames() const { return frames.load(); }

    static constexpr std::size_t MaxFrames = 2000;
    std::vector<std::uint64_t> perFrame;

private:
    std::uint64_t last = 0;
    std::atomic<int> frames{0};
};

// The desktop with its pointer moves counted, nothing else changed.
class CountedDesktop final : public platform::DesktopInput
{
public:
    explicit CountedDesktop(platform::DesktopInput& desktop) : desktop(desktop) {}
    platform::Point GetCursorPos() const override { return desktop.GetCursorPos(); }
    void SetCursorPos(int x, int y) override
    {
        ++moves;
        desktop.SetCursorPos(x, y);
    }
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override
    {
        ++moves;
        desktop.MoveRelative(dx, dy, extraInfo);
    }
    void Button(platform::MouseButton b, bool down, std::uint32_t extraInfo) override
    {
        desktop.Button(b, down, extraInfo);
    }
    void Wheel(int delta, std::uint32_t extraInfo) override { desktop.Wheel(delta, extraInfo); }
    void Key(int key, bool down, std::uint32_t extraInfo) override { desktop.Key(key, down, extraInfo); }
    int ScreenWidth() const override { return desktop.ScreenWidth(); }
    int ScreenHeight() const override { return desktop.ScreenHeight(); }
    platform::Rect DesktopRect() const override { return desktop.DesktopRect(); }

    std::atomic<int> moves{0};

private:
    platform::DesktopInput& desktop;
};

class FramePathAllocations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr)
            GTEST_SKIP() << "no X display";
        if (!CountsMalloc())
            GTEST_SKIP() << "the C allocation functions are not counted in this build";
    }
    SteadyClock clock;
};

TEST_F(FramePathAllocations, TheDemoCameraFillsAndQueuesFramesWithoutAllocating)
{
    std::unique_ptr<Quillon::CameraDriver> camera = platform::demo::MakeCameraSource("demo", clock);
    ASSERT_TRUE(camera);
    Quillon::DoubleBuffer frames(4, 16, 256);
    ASSERT_TRUE(camera->Open(frames));
    std::uint64_t before = 0;
    // While this thread only takes and gives back frames, every allocation is the camera thread's.
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 100)
            before = AllocationCount();
        ASSERT_TRUE(frames.WaitForFrame(std::chrono::seconds(2)));
        while (Quillon::Frame* taken = frames.TakeFrame())
            frames.GiveBack(taken);
    }
    const std::uint64_t allocated = AllocationCount() - before;
    camera->Close();
    EXPECT_EQ(allocated, 0u) << "allocations in 200 frames of the demo camera";
}

TEST_F(FramePathAllocations, TheFrameThreadMovesTheRealPointerWithoutAllocating)
{
    headless::HeadlessLoop loop(clock);
    X11Desktop x11;
    ASSERT_TRUE(x11.IsOpen());
    ASSERT_TRUE(x11.KeepsPosition());
    CountedDesktop desktop(x11);
    platform::PlainCursors cursors;
    platform::NoAccessibility accessibility;
    AllocationTrace trace;
    WorkerThreads workers([&loop] { loop.DispatchPending(); });
    workers.SetFrameTrace(&trace);
    MainWindowCore core(
        MainWindowServices{clock, desktop, loop, loop, workers, loop, cursors, accessibility, nullptr},
        platform::demo::MakeCameraSource("demo", clock));
    loop.SetHandlers([&core](std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam) { core.OnMessage(message, wParam, lParam); },
                     [&core](int id) { core.OnTimer(id); });
    core.OnInitDialog();
    // Until 400 frames went through, however busy the machine (within reason).
    loop.Run(30000, 50, [&] {
        if (trace.Frames() >= 400)
            loop.EndWindow();
    });
    core.OnDestroy();

    // The first second warms up: the tracker finds the dot, the cursor is centred, buffers grow once.
    ASSERT_GE(trace.perFrame.size(), 399u);
    std::uint64_t allocated = 0;
    for (std::size_t i = 100; i < trace.perFrame.size(); ++i)
        allocated += trace.perFrame[i];
    EXPECT_EQ(allocated, 0u) << "frame-thread allocations in " << trace.perFrame.size() - 100 << " frames";
    EXPECT_GT(desktop.moves.load(), 50) << "the cursor followed the dot";
    // The watcher asked the server only for its check for warps, four times a second, not for each own move.
    EXPECT_LT(x11.PositionQueries(), static_cast<std::uint64_t>(desktop.moves.load()) / 4);
}

} // namespace
} // namespace tessaly::bench::test
