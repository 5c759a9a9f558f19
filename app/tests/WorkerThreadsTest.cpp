#include "WorkerThreads.h"

#include "MainWindowCore.h"

#include "SteadyClock.h"

#include "Quillon/CameraSystem.h"
#include "platform/DesktopInput.h"
#include "platform/MessageTarget.h"
#include "platform/NullServices.h"
#include "platform/SystemCursors.h"
#include "platform/Timers.h"
#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace tessaly {
namespace {

// A camera source that the test feeds from its own thread, like a camera library's streaming thread.
class FedCamera final : public Quillon::CameraDriver
{
public:
    bool Probe() override { return true; }
    bool Open(Quillon::DoubleBuffer& frames) override
    {
        queue.store(&frames);
        return true;
    }
    void Close() override { queue.store(nullptr); }
    bool IsOpen() const override { return queue.load() != nullptr; }
    bool IsPresent() const override { return true; }
    // A model with switch inputs, so switch events run on the frame thread.
    Quillon::CameraConfigurationData Identity() const override { return {4, 2, 1, 99}; }
    int SwitchState() const override { return switchState.load(); }
    void SetLight(Quillon::Light, bool) override { lightCalls.fetch_add(1); }
    void SetVideoType(int) override {}
    void SetThreshold(int) override {}
    void SetWantEmptyFrames(bool) override {}
    void OnScorerValues(int, double, double, double) override {}

    // Queues one frame with a dot at (x, 240); false once the camera is stopped.
    bool Feed(double x)
    {
        Quillon::DoubleBuffer* frames = queue.load();
        if (frames == nullptr)
            return false;
        Quillon::Frame* frame = frames->AcquireForFill();
        if (frame == nullptr)
            return true;
        const Quillon::LineSegment line(240, static_cast<float>(x - 4), static_cast<float>(x + 4));
        frame->AddObject({x, 240.0, x, 240.0, 10.0f, 10u, 80.0f}, std::span(&line, 1));
        frames->Queue(frame);
        return true;
    }

    std::atomic<Quillon::DoubleBuffer*> queue{nullptr};
    std::atomic<int> switchState{12};
    std::atomic<int> lightCalls{0};
};

class LockedDesktop final : public platform::DesktopInput
{
public:
    platform::Point GetCursorPos() const override
    {
        std::lock_guard lock(mutex);
        return cursor;
    }
    void SetCursorPos(int x, int y) override
    {
        std::lock_guard lock(mutex);
        cursor = {x, y};
    }
    void MoveRelative(int dx, int dy, std::uint32_t) override
    {
        std::lock_guard lock(mutex);
        cursor = {cursor.x + dx, cursor.y + dy};
        ++moves;
    }
    void Button(platform::MouseButton, bool, std::uint32_t) override
    {
        std::lock_guard lock(mutex);
        ++buttons;
    }
    void Wheel(int, std::uint32_t) override
    {
        std::lock_guard lock(mutex);
        ++wheels;
    }
    void Key(int, bool, std::uint32_t) override {}
    int ScreenWidth() const override { return 1024; }
    int ScreenHeight() const override { return 768; }
    platform::Rect DesktopRect() const override { return {0, 0, 1024, 768}; }

    mutable std::mutex mutex;
    platform::Point cursor{512, 384};
    int moves = 0;
    int buttons = 0;
    int wheels = 0;
};

// The window thread's queue: workers post from their threads, the test thread dispatches.
class LockedWindow final : public platform::MessageTarget
{
public:
    struct Posted
    {
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        std::lock_guard lock(mutex);
        waiting.push_back({message, wParam, lParam});
    }
    void Dispatch(MainWindowCore& core)
    {
        std::deque<Posted> now;
        {
            std::lock_guard lock(mutex);
            now.swap(waiting);
        }
        for (const Posted& posted : now)
            core.OnMessage(posted.message, posted.wParam, posted.lParam);
    }

    std::mutex mutex;
    std::deque<Posted> waiting;
};

class NoTimers final : public platform::Timers
{
public:
    void SetTimer(int, int) override {}
    void KillTimer(int) override {}
};

class CountingCursors final : public platform::SystemCursors
{
public:
    void SetScrollCursor(int) override { shapes.fetch_add(1); }
    void RestoreSystemCursors() override { restores.fetch_add(1); }
    std::atomic<int> shapes{0};
    std::atomic<int> restores{0};
};

class QuietShell final : public MainWindowShell
{
public:
    void SetTitle(const std::string& title) override
    {
        if (title == "Tessaly - Tracking")
            sawTracking = true;
    }
    MessageAnswer ShowMessageBox(int, const std::string&, MessageButtons, MessageIcon) override
    {
        return MessageAnswer::Ok;
    }
    void EndWindow() override {}
    bool sawTracking = false;
};

// Runs the real worker threads against a camera fed from another thread while the test thread plays the
// window thread with hot keys, spoken commands and mode changes, and the switches fire on the frame
// thread; the thread sanitizer build checks that nothing is shared without synchronization.
TEST(WorkerThreadsTest, FramesFlowWhileCommandsArriveOnBothThreadsAndShutdownEndsEveryThread)
{
    platform::linux_desktop::SteadyClock clock;
    LockedDesktop desktop;
    LockedWindow window;
    QuietShell shell;
    NoTimers timers;
    CountingCursors cursors;
    platform::NoAccessibility accessibility;
    MainWindowCore* corePointer = nullptr;
    WorkerThreads workers([&] { window.Dispatch(*corePointer); });
    auto camera = std::make_unique<FedCamera>();
    FedCamera& fed = *camera;
    {
        MainWindowCore core(MainWindowServices{clock, desktop, window, shell, workers, timers, cursors,
                                               accessibility, nullptr},
                            std::move(camera));
        corePointer = &core;
        core.OnInitDialog();

        for (int i = 0; i < 400; ++i) {
            ASSERT_TRUE(fed.Feed(300.0 + (i % 100)));
            if (i % 50 == 10)
                core.Cursor().CenterCursor();
            if (i % 50 == 30)
                core.SetMotionMode(i % 100 < 50);
            // Switch two presses and releases the left click on the frame thread ...
            fed.switchState.store(i % 20 < 10 ? 12 : 4);
            // ... while the window thread clicks, pauses, scrolls and goes into precision mode.
            const std::uint32_t codes[] = {91, 120, 119, 118};
            const std::uint32_t code = codes[i % 4];
            window.PostMessage(platform::UM_HOTKEY,
                               i % 8 < 4 ? platform::KeyPressEvent : platform::KeyReleaseEvent, code);
            if (i % 40 == 0)
                window.PostMessage(platform::UM_COMMAND, 2002, 0);
            if (i % 30 == 0)
                window.PostMessage(platform::UM_COMMAND, 1009, 0);
            // Let the frame thread take the frame before the next one.
            while (core.Cameras().GetFrameBuffer().HasQueuedFrame())
                std::this_thread::yield();
            window.Dispatch(core);
        }
        core.OnDestroy();
        EXPECT_FALSE(fed.IsOpen());
        window.Dispatch(core);
        EXPECT_GT(fed.lightCalls.load(), 0);
        {
            std::lock_guard lock(desktop.mutex);
            EXPECT_GT(desktop.buttons, 0);
        }
        corePointer = nullptr;
    }
    EXPECT_TRUE(shell.sawTracking);
}

} // namespace
} // namespace tessaly
