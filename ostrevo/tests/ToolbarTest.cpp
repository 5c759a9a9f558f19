#include "Toolbar.h"
#include "OptionsSession.h"
#include "SimScheduler.h"
#include "SimTimers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using ostrevo::Slot;
using ostrevo::Toolbar;
using platform::Point;
using platform::Rect;

// Records everything the toolbar does to the outside world as text lines, in order.
struct Recorder final : ostrevo::ToolbarWindow,
                        ostrevo::TessalyFinder,
                        platform::MessageTarget,
                        platform::SoundPlayer,
                        platform::Monitors,
                        platform::SettingsStore,
                        platform::DesktopInput
{
    void PlaceWindow(const Rect& rect, bool) override { placed = rect; }
    void LoadImages(int) override {}
    void TargetSizeSet(bool) override {}
    void ShowDwellProgress(Point, int, int) override {}
    void ShowImages(const ostrevo::ButtonImages&) override {}
    void DefaultActionSet(int) override {}
    void SetTopmost(bool topmost) override { events.push_back(topmost ? "topmost" : "normal band"); }
    void RaiseTopmost() override { events.push_back("raise"); }
    void SetMouseCapture(bool) override {}
    void SettingsSaved() override { events.push_back("saved"); }
    void AskQuit(const std::string&, const std::string&) override { events.push_back("question"); }
    void OpenOptions() override {}
    void CloseOptions() override {}
    void Pump() override {}
    void EndDialog() override { events.push_back("ended"); }

    platform::MessageTarget* FindTessaly() override { return this; }
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t) override
    {
        events.push_back("post " + std::to_string(message) + " " + std::to_string(wParam));
    }
    void Play(const std::string&) override {}
    std::vector<platform::MonitorInfo> Enumerate() const override
    {
        return {{Rect{0, 0, 1024, 768}, Rect{0, 0, 1024, 740}},
                {Rect{1024, 0, 2048, 768}, Rect{1024, 0, 2048, 768}}};
    }

    int GetInt(const std::string&, const std::string& name, int defaultValue) const override
    {
        const auto found = stored.find(name);
        return found != stored.end() ? found->second : defaultValue;
    }
    std::string GetString(const std::string&, const std::string&, const std::string& value) const override
    {
        return value;
    }
    bool SetInt(const std::string&, const std::string& name, int value) override
    {
        stored[name] = value;
        return true;
    }
    bool SetString(const std::string&, const std::string&, const std::string&) override { return false; }

    Point GetCursorPos() const override { return cursor; }
    void SetCursorPos(int x, int y) override { cursor = {x, y}; }
    void MoveRelative(int, int, std::uint32_t) override {}
    void Button(platform::MouseButton button, bool down, std::uint32_t) override
    {
        events.push_back(std::string(button == platform::MouseButton::Left ? "left" : "right") +
                         (down ? " down" : " up"));
    }
    void Wheel(int, std::uint32_t) override {}
    void Key(int, bool, std::uint32_t) override {}
    int ScreenWidth() const override { return 2048; }
    int ScreenHeight() const override { return 768; }
    Rect DesktopRect() const override { return Rect{0, 0, 2048, 768}; }

    std::vector<std::string> events;
    std::map<std::string, int> stored;
    Point cursor{600, 400};
    Rect placed;
};

class ToolbarTest : public ::testing::Test
{
protected:
    void Start()
    {
        // Started from elsewhere: a dwell comes only once the pointer has moved from where it was.
        world.cursor = Point{1000, 700};
        toolbar.Start();
        timers.SetHandler([this](int id) { toolbar.OnTimer(id); });
        world.events.clear();
    }
    // Rests the cursor until one dwell has fired.
    void Dwell(Point at)
    {
        world.cursor = at;
        scheduler.Advance(Toolbar::TickMs * (toolbar.Settings().clickTime + 2));
    }

    platform::sim::SimScheduler scheduler;
    platform::sim::SimTimers timers{scheduler};
    Recorder world;
    Toolbar toolbar{ostrevo::ToolbarServices{world, world, timers, world, world, world, world}, true};
};

TEST_F(ToolbarTest, EndingWhileADwellDragHoldsTheButtonReleasesItFirst)
{
    struct Case
    {
        const char* how;
        std::vector<std::string> tail;
    };
    const Case cases[] = {
        {"tessaly closes", {"left up", "saved", "ended"}},
        {"enter", {"left up", "ended"}},
        {"quit yes", {"post 32770 0", "left up", "saved", "ended"}},
    };
    for (const Case& c : cases) {
        world.stored = {{"DefaultAction", 4}, {"ClickTime", 2}};
        Start();
        Dwell(Point{600, 400});
        ASSERT_EQ(toolbar.State().dragHeld, 1);
        world.events.clear();
        const std::string how = c.how;
        if (how == "tessaly closes") {
            toolbar.OnMessage(platform::UM_DWELL_COMMAND, 1, 0);
        } else if (how == "enter") {
            toolbar.OnDialogKey();
        } else {
            toolbar.OnButtonClicked(Slot::Quit);
            toolbar.QuitAnswered(true);
            world.events.erase(world.events.begin()); // the question
        }
        // The hello of the first tick is long gone; what remains is the end.
        std::erase_if(world.events, [](const std::string& event) { return event == "post 32769 1"; });
        EXPECT_EQ(world.events, c.tail) << c.how;
        EXPECT_EQ(world.stored["DefaultAction"], 4) << c.how;
    }
}

TEST_F(ToolbarTest, TessalyClosingDuringTheQuestionKeepsTheUsersDefault)
{
    world.stored = {{"DefaultAction", 2}};
    Start();
    toolbar.OnMessage(platform::UM_DWELL_COMMAND, 0, 0);
    ASSERT_EQ(toolbar.State().confirming, 1);
    EXPECT_EQ(toolbar.Settings().defaultAction, 1);
    toolbar.OnMessage(platform::UM_DWELL_COMMAND, 1, 0);
    EXPECT_EQ(world.stored["DefaultAction"], 2);
    EXPECT_EQ(world.events.back(), "ended");
}

TEST_F(ToolbarTest, AlwaysOnRaisesTheToolbarEveryTwoSeconds)
{
    for (const int floatMode : {0, 1, 2}) {
        world.stored = {{"FloatMode", floatMode}};
        Start();
        scheduler.Advance(6000);
        const auto raises = std::count(world.events.begin(), world.events.end(), "raise");
        EXPECT_EQ(raises, floatMode == 2 ? 3 : 0) << floatMode;
    }
}

TEST_F(ToolbarTest, FloatModeOffLeavesTheNormalBand)
{
    world.stored = {{"FloatMode", 0}};
    Start();
    ostrevo::OptionsSession options(toolbar);
    options.SetFloatMode(1);
    options.SetFloatMode(2);
    EXPECT_EQ(world.events, (std::vector<std::string>{"normal band", "topmost"}));
}

TEST_F(ToolbarTest, AMouseMoveKeepsTheToolbarOnTheMonitorUnderTheCursorAndStoresItsPlace)
{
    world.stored = {{"SaveX", 600}, {"SaveY", 100}};
    Start();
    const Point handle{600 + 7 * 40 + 5, 120};
    toolbar.OnMouseDown(handle);
    toolbar.OnMouseMove(Point{1000, 20});
    EXPECT_EQ(world.placed, (Rect{704, 0, 1024, 48}));
    // The cursor crosses onto the second monitor: the toolbar is kept on that one.
    toolbar.OnMouseMove(Point{1100, 300});
    EXPECT_EQ(world.placed, (Rect{1024, 280, 1344, 328}));
    toolbar.OnMouseUp(Point{1100, 300});
    EXPECT_EQ(toolbar.State().moving, 0);
    toolbar.SaveSettings();
    EXPECT_EQ(world.stored["SaveX"], world.placed.left);
    EXPECT_EQ(world.stored["SaveY"], world.placed.top);
}

TEST_F(ToolbarTest, LayOutPullsTheExpandingToolbarBackOntoTheMonitor)
{
    world.stored = {{"SaveX", 1000}, {"SaveY", 750}};
    Start();
    // The saved place is used as it is, even partly off the monitor.
    EXPECT_EQ(world.placed, (Rect{1000, 750, 1320, 798}));
    toolbar.OnButtonClicked(Slot::OnOff);
    EXPECT_EQ(world.placed, (Rect{1000, 750, 1040, 798}));
    world.cursor = Point{300, 300};
    toolbar.OnButtonClicked(Slot::OnOff);
    EXPECT_EQ(world.placed, (Rect{704, 720, 1024, 768}));
}

TEST_F(ToolbarTest, OptionsCancelPutsBackOnlyTheTwoTimes)
{
    Start();
    ostrevo::OptionsSession options(toolbar);
    options.SetTimes(30, 15);
    options.SetAppSize(3);
    options.SetClickSound(false);
    options.SetSynthesizedClicking(true);
    options.Cancel();
    EXPECT_EQ(toolbar.Settings().clickTime, 10);
    EXPECT_EQ(toolbar.Settings().moveLimit, 5);
    EXPECT_EQ(toolbar.Settings().appSize, 3);
    EXPECT_EQ(toolbar.Settings().doSound, 0);
    EXPECT_EQ(toolbar.Settings().clickingType2KXP, 1);
    EXPECT_EQ(world.placed.right - world.placed.left, 8 * 66);
}

} // namespace
