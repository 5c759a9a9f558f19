// The main window's core on the wlroots back end, under a headless sway with two outputs
// (platform/wayland/tests/run-under-sway.sh): the head's motion moves the pointer that the windows of
// the test see, and a hot key's click lands on the window under it.
#include "CoreFixture.h"
#include "RecordingWindows.h"
#include "TestSupport.h"
#include "WaylandDesktop.h"
#include "platform/NullServices.h"
#include "platform/Timers.h"

#include <linux/input-event-codes.h>

#include <cmath>

namespace tessaly {
namespace {

using platform::wayland::testing::Received;

class StillClock final : public platform::Clock
{
public:
    std::int64_t Counter() const override { return 1'000'000; }
    std::int64_t Frequency() const override { return 1'000'000; }
    void Sleep(int) const override {}
};

class NoTimers final : public platform::Timers
{
public:
    void SetTimer(int, int) override {}
    void KillTimer(int) override {}
};

class WaylandCoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        desktop = platform::wayland::WaylandDesktop::Open({}, error);
        ASSERT_NE(desktop, nullptr) << error;
        windows = platform::wayland::testing::RecordingWindows::Open(error);
        ASSERT_NE(windows, nullptr) << error;
        auto camera = std::make_unique<platform::sim::SimCamera>(sim.log);
        camera->Attach(Quillon::CameraConfigurationData{4, 2, 1, 1234});
        core = std::make_unique<MainWindowCore>(MainWindowServices{clock, *desktop, window, shell, workers,
                                                                   timers, cursors, accessibility, nullptr},
                                                std::move(camera));
        core->OnInitDialog();
    }
    void TearDown() override
    {
        if (core)
            core->OnDestroy();
    }
    void Frame(double dx, double dy)
    {
        const PointD centre = core->Cursor().GetCameraCenter();
        core->OnTrackedFrame(centre.x + dx, centre.y + dy);
    }
    std::vector<Received> Receive()
    {
        EXPECT_TRUE(desktop->Sync());
        EXPECT_TRUE(windows->Pump());
        return windows->Take();
    }

    platform::sim::SimServices sim;
    StillClock clock;
    std::unique_ptr<platform::wayland::WaylandDesktop> desktop;
    std::unique_ptr<platform::wayland::testing::RecordingWindows> windows;
    platform::linux_desktop::test::PostedQueue window;
    FakeShell shell;
    NoWorkers workers;
    NoTimers timers;
    platform::PlainCursors cursors;
    platform::NoAccessibility accessibility;
    std::unique_ptr<MainWindowCore> core;
};

TEST_F(WaylandCoreTest, TheHeadMovesThePointerTheWindowsSeeAndAHotKeyClicksWhereItIs)
{
    const platform::Point start = desktop->GetCursorPos();
    platform::Point last{-1, -1};
    int window = -1;
    // The head sways, then turns for a while.
    for (int i = 0; i < 160; ++i)
        Frame(i < 80 ? 10.0 * std::sin(i / 5.0) : 12.0, i < 80 ? 6.0 * std::cos(i / 7.0) : 0.0);
    for (const Received& r : Receive())
        if (r.kind == Received::Motion || r.kind == Received::PointerEnter) {
            last = windows->OnDesktop(r.window, r.x, r.y);
            window = r.window;
        }
    const platform::Point now = desktop->GetCursorPos();
    ASSERT_NE(now, start) << "the head's motion did not move the pointer";
    EXPECT_EQ(last, now);

    // The left-click hot key (the left Windows key) pressed and let go.
    core->OnMessage(platform::UM_HOTKEY, platform::KeyPressEvent, 91);
    core->OnMessage(platform::UM_HOTKEY, platform::KeyReleaseEvent, 91);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> buttons;
    for (const Received& r : Receive())
        if (r.kind == Received::Button) {
            EXPECT_EQ(r.window, window);
            buttons.emplace_back(r.code, r.state);
        }
    EXPECT_EQ(buttons, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{BTN_LEFT, 1}, {BTN_LEFT, 0}}));
}

} // namespace
} // namespace tessaly
