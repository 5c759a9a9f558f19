// The wlroots back end against a real compositor: run-under-sway.sh starts a headless sway with two
// outputs (the second scaled, so its logical size differs from its mode), and windows of the test's own
// record what they receive.
#include "WaylandDesktop.h"
#include "RecordingWindows.h"
#include "platform/OwnInputTag.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>
#include <wayland-client-protocol.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <future>
#include <memory>

namespace platform::wayland {
namespace {

using testing::Received;
using testing::RecordingWindows;

const Rect FirstOutput{0, 0, 1920, 1080};
const Rect SecondOutput{1920, 200, 3200, 920};

constexpr int VkShift = 0x10;

class WaylandDesktopTest : public ::testing::Test
{
protected:
    // One desktop for the whole run: its virtual pointer gives the seat the pointer that the windows bind.
    static void SetUpTestSuite()
    {
        std::string error;
        desktop = WaylandDesktop::Open({}, error).release();
        ASSERT_NE(desktop, nullptr) << error;
        windows = RecordingWindows::Open(error).release();
        ASSERT_NE(windows, nullptr) << error;
    }
    static void TearDownTestSuite()
    {
        delete windows;
        delete desktop;
    }
    void SetUp() override
    {
        ASSERT_NE(desktop, nullptr);
        ASSERT_NE(windows, nullptr);
        Receive();
    }

    // What the windows got from everything sent so far.
    static std::vector<Received> Receive()
    {
        EXPECT_TRUE(desktop->Sync());
        EXPECT_TRUE(windows->Pump());
        return windows->Take();
    }
    static std::vector<Received> Only(const std::vector<Received>& all,
                                      std::initializer_list<Received::Kind> kinds)
    {
        std::vector<Received> some;
        std::ranges::copy_if(all, std::back_inserter(some), [&](const Received& r) {
            return std::ranges::find(kinds, r.kind) != kinds.end();
        });
        return some;
    }
    // Where the last motion the windows saw puts the pointer on the desktop.
    static Point PointerAt(const std::vector<Received>& received)
    {
        const auto motion = Only(received, {Received::PointerEnter, Received::Motion});
        if (motion.empty())
            return {-1, -1};
        return windows->OnDesktop(motion.back().window, motion.back().x, motion.back().y);
    }

    static WaylandDesktop* desktop;
    static RecordingWindows* windows;
};

WaylandDesktop* WaylandDesktopTest::desktop = nullptr;
RecordingWindows* WaylandDesktopTest::windows = nullptr;

TEST_F(WaylandDesktopTest, TellsTheOutputsByTheirLogicalGeometry)
{
    const std::vector<MonitorInfo> expected = {{FirstOutput, FirstOutput}, {SecondOutput, SecondOutput}};
    EXPECT_EQ(desktop->Enumerate(), expected);
    EXPECT_EQ(windows->Outputs(), (std::vector<Rect>{FirstOutput, SecondOutput}));
    ASSERT_TRUE(windows->Placed());
    // The main window's display is the first output.
    EXPECT_EQ(desktop->ScreenWidth(), 1920);
    EXPECT_EQ(desktop->ScreenHeight(), 1080);
}

TEST_F(WaylandDesktopTest, PlacesThePointerExactlyOnEitherOutput)
{
    struct Case
    {
        Point place;
        int window;
    };
    for (const Case& c : {Case{{10, 20}, 0}, Case{{1919, 1079}, 0}, Case{{1925, 207}, 1},
                          Case{{3199, 919}, 1}, Case{{0, 0}, 0}, Case{{2500, 600}, 1}}) {
        desktop->SetCursorPos(c.place.x, c.place.y);
        const auto received = Receive();
        const auto motion = Only(received, {Received::PointerEnter, Received::Motion});
        ASSERT_FALSE(motion.empty()) << c.place.x << "," << c.place.y;
        EXPECT_EQ(motion.back().window, c.window) << c.place.x << "," << c.place.y;
        EXPECT_EQ(PointerAt(received), c.place);
        EXPECT_EQ(desktop->GetCursorPos(), c.place);
    }
}

TEST_F(WaylandDesktopTest, MovesRelativelyFromOneOutputOntoTheOther)
{
    desktop->SetCursorPos(1890, 500);
    Receive();
    struct Step
    {
        int dx, dy;
        Point expected;
    };
    for (const Step& s : {Step{20, 0, {1910, 500}}, Step{20, 3, {1930, 503}}, Step{-5, -1, {1925, 502}},
                          Step{100, 100, {2025, 602}}, Step{-200, 0, {1825, 602}}}) {
        desktop->MoveRelative(s.dx, s.dy, OwnInputTag);
        EXPECT_EQ(PointerAt(Receive()), s.expected) << s.dx << "," << s.dy;
        EXPECT_EQ(desktop->GetCursorPos(), s.expected);
    }
}

TEST_F(WaylandDesktopTest, ClicksEachButtonOnTheWindowUnderThePointer)
{
    desktop->SetCursorPos(2400, 400);
    Receive();
    desktop->Button(MouseButton::Left, true, OwnInputTag);
    desktop->Button(MouseButton::Left, false, OwnInputTag);
    desktop->Button(MouseButton::Right, true, OwnInputTag);
    // A second press of a held button is not sent again.
    desktop->Button(MouseButton::Right, true, OwnInputTag);
    desktop->Button(MouseButton::Right, false, OwnInputTag);
    desktop->Button(MouseButton::Middle, true, OwnInputTag);
    desktop->Button(MouseButton::Middle, false, OwnInputTag);
    const auto buttons = Only(Receive(), {Received::Button});
    const std::pair<std::uint32_t, std::uint32_t> expected[] = {
        {BTN_LEFT, 1}, {BTN_LEFT, 0}, {BTN_RIGHT, 1}, {BTN_RIGHT, 0}, {BTN_MIDDLE, 1}, {BTN_MIDDLE, 0}};
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].window, 1);
        EXPECT_EQ(std::pair(buttons[i].code, buttons[i].state), expected[i]) << i;
    }
}

TEST_F(WaylandDesktopTest, ScrollsInWholeStepsAndKeepsTheParts)
{
    desktop->SetCursorPos(300, 300);
    Receive();
    struct Case
    {
        int delta;
        double scroll;
        int steps; // in 120ths of a notch, as the window is told them; 0 for none
    };
    // Away from the user scrolls up, which Wayland counts negative.
    for (const Case& c : {Case{120, -15, -120}, Case{-240, 30, 240}, Case{60, -7.5, 0}, Case{60, -7.5, -120},
                          Case{-30, 3.75, 0}}) {
        desktop->Wheel(c.delta, OwnInputTag);
        const auto received = Receive();
        const auto axis = Only(received, {Received::Axis});
        ASSERT_EQ(axis.size(), 1u) << c.delta;
        EXPECT_EQ(axis[0].code, WL_POINTER_AXIS_VERTICAL_SCROLL);
        EXPECT_NEAR(axis[0].x, c.scroll, 0.01) << c.delta;
        EXPECT_EQ(axis[0].window, 0);
        const auto steps = Only(received, {Received::AxisSteps});
        if (c.steps == 0) {
            EXPECT_TRUE(steps.empty()) << c.delta;
        } else {
            ASSERT_EQ(steps.size(), 1u) << c.delta;
            EXPECT_EQ(steps[0].x, c.steps) << c.delta;
        }
    }
}

TEST_F(WaylandDesktopTest, TypesThroughItsKeymapWithTheModifiersItHolds)
{
    ASSERT_TRUE(desktop->CanType());
    // A click gives the second window the keyboard.
    desktop->SetCursorPos(2000, 300);
    desktop->Button(MouseButton::Left, true, OwnInputTag);
    desktop->Button(MouseButton::Left, false, OwnInputTag);
    Receive();
    for (const auto& [key, down] :
         {std::pair{VkShift, true}, std::pair{int{'A'}, true}, std::pair{int{'A'}, false},
          std::pair{VkShift, false}, std::pair{int{'A'}, true}, std::pair{int{'A'}, false},
          std::pair{int{'1'}, true}, std::pair{int{'1'}, false}})
        desktop->Key(key, down, OwnInputTag);
    const auto received = Receive();
    const auto keys = Only(received, {Received::Key});
    struct Expected
    {
        std::uint32_t code, state, keysym;
    };
    const Expected expected[] = {{KEY_LEFTSHIFT, 1, XKB_KEY_Shift_L},
                                 {KEY_A, 1, XKB_KEY_A},
                                 {KEY_A, 0, XKB_KEY_A},
                                 {KEY_LEFTSHIFT, 0, XKB_KEY_Shift_L},
                                 {KEY_A, 1, XKB_KEY_a},
                                 {KEY_A, 0, XKB_KEY_a},
                                 {KEY_1, 1, XKB_KEY_1},
                                 {KEY_1, 0, XKB_KEY_1}};
    ASSERT_EQ(keys.size(), std::size(expected));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].window, 1) << i;
        EXPECT_EQ(keys[i].code, expected[i].code) << i;
        EXPECT_EQ(keys[i].state, expected[i].state) << i;
        EXPECT_EQ(keys[i].keysym, expected[i].keysym) << i;
    }
    // Shift was told as held and then as let go.
    const auto modifiers = Only(received, {Received::Modifiers});
    ASSERT_GE(modifiers.size(), 2u);
    EXPECT_NE(modifiers.front().code, 0u);
    EXPECT_EQ(modifiers.back().code, 0u);
}

TEST_F(WaylandDesktopTest, AnotherDesktopLetsGoOfWhatItHeldWhenItEnds)
{
    desktop->SetCursorPos(500, 500);
    Receive();
    {
        std::string error;
        auto second = WaylandDesktop::Open({}, error);
        ASSERT_NE(second, nullptr) << error;
        second->SetCursorPos(600, 500);
        second->Button(MouseButton::Left, true, OwnInputTag);
        second->Key(VkShift, true, OwnInputTag);
        ASSERT_TRUE(second->Sync());
    }
    const auto received = Receive();
    const auto buttons = Only(received, {Received::Button});
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1].code, BTN_LEFT);
    EXPECT_EQ(buttons[1].state, 0u);
    const auto keys = Only(received, {Received::Key});
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back().code, KEY_LEFTSHIFT);
    EXPECT_EQ(keys.back().state, 0u);
}

// A compositor that stops reading for a while (busy, or stopped as here) must not cost the connection: the
// frames' motion waiting for it is let go but for the last place, and clicks arrive all the same.
TEST_F(WaylandDesktopTest, AStalledCompositorCostsNoConnectionAndGetsTheLastPlace)
{
    const char* pid = std::getenv("SWAY_PID");
    ASSERT_NE(pid, nullptr) << "run through run-under-sway.sh";
    desktop->SetCursorPos(100, 100);
    Receive();
    struct Resume
    {
        pid_t sway;
        ~Resume() { kill(sway, SIGCONT); }
    } resume{static_cast<pid_t>(std::atoi(pid))};
    ASSERT_EQ(kill(resume.sway, SIGSTOP), 0);
    // Minutes of frames at 120 per second: far more than the socket holds.
    for (int frame = 0; frame < 20000; ++frame)
        desktop->SetCursorPos(100 + frame % 1000, 200 + frame % 500);
    desktop->MoveRelative(7, 9, OwnInputTag);
    desktop->Button(MouseButton::Left, true, OwnInputTag);
    desktop->Button(MouseButton::Left, false, OwnInputTag);
    kill(resume.sway, SIGCONT);
    const auto received = Receive();
    EXPECT_FALSE(desktop->Failed());
    const Point last{100 + 19999 % 1000 + 7, 200 + 19999 % 500 + 9};
    EXPECT_EQ(desktop->GetCursorPos(), last);
    EXPECT_EQ(PointerAt(received), last);
    const auto buttons = Only(received, {Received::Button});
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].state, 1u);
    EXPECT_EQ(buttons[1].state, 0u);
}

// A quit while the compositor is stopped: a short stall loses no release, and one that does not end within
// the quit's wait does not hold the quit for ever.
TEST_F(WaylandDesktopTest, AQuitWaitsForAStoppedCompositorButNotForEver)
{
    const char* pid = std::getenv("SWAY_PID");
    ASSERT_NE(pid, nullptr) << "run through run-under-sway.sh";
    struct Resume
    {
        pid_t sway;
        ~Resume() { kill(sway, SIGCONT); }
    } resume{static_cast<pid_t>(std::atoi(pid))};
    const auto destroyLater = [](std::unique_ptr<WaylandDesktop> other) {
        return std::async(std::launch::async, [other = std::move(other)]() mutable { other.reset(); });
    };
    std::string error;

    auto pressing = WaylandDesktop::Open({}, error);
    ASSERT_NE(pressing, nullptr) << error;
    pressing->SetCursorPos(300, 300);
    pressing->Button(MouseButton::Left, true, OwnInputTag);
    ASSERT_TRUE(pressing->Sync());
    Receive();
    ASSERT_EQ(kill(resume.sway, SIGSTOP), 0);
    auto quit = destroyLater(std::move(pressing));
    EXPECT_EQ(quit.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout)
        << "the quit did not wait for the compositor to take its release";
    kill(resume.sway, SIGCONT);
    quit.get();
    const auto buttons = Only(Receive(), {Received::Button});
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].code, BTN_LEFT);
    EXPECT_EQ(buttons[0].state, 0u);

    auto idle = WaylandDesktop::Open({}, error);
    ASSERT_NE(idle, nullptr) << error;
    ASSERT_EQ(kill(resume.sway, SIGSTOP), 0);
    auto stuck = destroyLater(std::move(idle));
    EXPECT_EQ(stuck.wait_for(std::chrono::seconds(60)), std::future_status::ready)
        << "the quit waited for a stopped compositor for ever";
    kill(resume.sway, SIGCONT);
}

TEST(WaylandDesktopOpen, NamesTheDisplayItCannotReach)
{
    std::string error;
    EXPECT_EQ(WaylandDesktop::Open("tessaly-no-such-display", error), nullptr);
    EXPECT_NE(error.find("tessaly-no-such-display"), std::string::npos) << error;
}

} // namespace
} // namespace platform::wayland
