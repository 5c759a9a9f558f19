// Ostrevo's dwell clicks through the wlroots back end into windows of a real compositor (run under
// platform/wayland/tests/run-under-sway.sh): each click routine must arrive whole, in order, on the window
// under the pointer.
#include "RecordingWindows.h"
#include "SimScheduler.h"
#include "SimTimers.h"
#include "Toolbar.h"
#include "WaylandDesktop.h"

#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <map>

namespace {

using ostrevo::Toolbar;
using platform::Point;
using platform::wayland::WaylandDesktop;
using platform::wayland::testing::Received;
using platform::wayland::testing::RecordingWindows;

// The toolbar's window and the rest of its world, which this test does not look at.
struct QuietWorld final : ostrevo::ToolbarWindow,
                          ostrevo::TessalyFinder,
                          platform::SoundPlayer,
                          platform::SettingsStore
{
    void PlaceWindow(const platform::Rect&, bool) override {}
    void LoadImages(int) override {}
    void ShowImages(const ostrevo::ButtonImages&) override {}
    void DefaultActionSet(int) override {}
    void TargetSizeSet(bool) override {}
    void ShowDwellProgress(Point, int, int) override {}
    void SetTopmost(bool) override {}
    void RaiseTopmost() override {}
    void SetMouseCapture(bool) override {}
    void SettingsSaved() override {}
    void AskQuit(const std::string&, const std::string&) override {}
    void OpenOptions() override {}
    void CloseOptions() override {}
    void Pump() override {}
    void EndDialog() override {}
    platform::MessageTarget* FindTessaly() override { return nullptr; }
    void Play(const std::string&) override {}
    int GetInt(const std::string&, const std::string& name, int defaultValue) const override
    {
        const auto found = stored.find(name);
        return found != stored.end() ? found->second : defaultValue;
    }
    std::string GetString(const std::string&, const std::string&, const std::string& value) const override
    {
        return value;
    }
    bool SetInt(const std::string&, const std::string&, int) override { return true; }
    bool SetString(const std::string&, const std::string&, const std::string&) override { return true; }

    std::map<std::string, int> stored;
};

class ToolbarOnWaylandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        desktop = WaylandDesktop::Open({}, error);
        ASSERT_NE(desktop, nullptr) << error;
        windows = RecordingWindows::Open(error);
        ASSERT_NE(windows, nullptr) << error;
    }

    std::unique_ptr<Toolbar> StartToolbar(int action, int synthesized)
    {
        world.stored = {{"DefaultAction", action}, {"ClickTime", 2}, {"ClickingType2KXP", synthesized}};
        auto toolbar = std::make_unique<Toolbar>(
            ostrevo::ToolbarServices{world, *desktop, timers, *desktop, world, world, world}, true);
        desktop->SetCursorPos(1000, 700);
        toolbar->Start();
        timers.SetHandler([t = toolbar.get()](int id) { t->OnTimer(id); });
        return toolbar;
    }
    // Rests the pointer at a place until one dwell has fired and its click routine has run.
    void Dwell(Point at)
    {
        desktop->SetCursorPos(at.x, at.y);
        // A dwell rests the pointer for ticks of real time: the compositor has caught up with the move
        // (onto a window it had not yet shown the pointer, sway drops a click of the same instant).
        ASSERT_TRUE(desktop->Sync());
        ASSERT_TRUE(windows->Pump());
        scheduler.Advance(Toolbar::TickMs * (2 + 2) + 1000);
    }
    std::vector<Received> Buttons()
    {
        EXPECT_TRUE(desktop->Sync());
        EXPECT_TRUE(windows->Pump());
        std::vector<Received> buttons;
        for (const Received& r : windows->Take())
            if (r.kind == Received::Button || r.kind == Received::Motion)
                buttons.push_back(r);
        return buttons;
    }

    platform::sim::SimScheduler scheduler;
    platform::sim::SimTimers timers{scheduler};
    QuietWorld world;
    std::unique_ptr<WaylandDesktop> desktop;
    std::unique_ptr<RecordingWindows> windows;
};

TEST_F(ToolbarOnWaylandTest, EachClickRoutineArrivesWholeOnTheWindowUnderThePointer)
{
    struct Case
    {
        ostrevo::DwellAction action;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> buttons;
    };
    const Case cases[] = {
        {ostrevo::DwellAction::Single, {{BTN_LEFT, 1}, {BTN_LEFT, 0}}},
        {ostrevo::DwellAction::Right, {{BTN_RIGHT, 1}, {BTN_RIGHT, 0}}},
        {ostrevo::DwellAction::Double, {{BTN_LEFT, 1}, {BTN_LEFT, 0}, {BTN_LEFT, 1}, {BTN_LEFT, 0}}},
    };
    for (const int synthesized : {1, 0}) {
        for (const Case& c : cases) {
            auto toolbar = StartToolbar(static_cast<int>(c.action), synthesized);
            Buttons();
            // On the second output, which is scaled: the window there gets the clicks.
            Dwell(Point{2500, 600});
            std::vector<std::pair<std::uint32_t, std::uint32_t>> got;
            for (const Received& r : Buttons())
                if (r.kind == Received::Button) {
                    EXPECT_EQ(r.window, 1);
                    got.emplace_back(r.code, r.state);
                }
            EXPECT_EQ(got, c.buttons) << static_cast<int>(c.action) << " " << synthesized;
            timers.KillAll();
        }
    }
}

TEST_F(ToolbarOnWaylandTest, ADwellDragHoldsTheButtonAcrossTheMoveAndLetsGoAtTheSecondDwell)
{
    auto toolbar = StartToolbar(static_cast<int>(ostrevo::DwellAction::Drag), 1);
    Buttons();
    Dwell(Point{400, 300});
    ASSERT_EQ(toolbar->State().dragHeld, 1);
    Dwell(Point{900, 500});
    const auto received = Buttons();
    std::vector<std::string> sequence;
    for (const Received& r : received)
        sequence.push_back(r.kind == Received::Motion ? "motion" : r.state ? "down" : "up");
    std::erase(sequence, std::string("motion"));
    EXPECT_EQ(sequence, (std::vector<std::string>{"down", "up"}));
    // The button went down at the first place and came up at the second.
    Point down{-1, -1}, up{-1, -1}, last{-1, -1};
    for (const Received& r : received) {
        if (r.kind == Received::Motion)
            last = windows->OnDesktop(r.window, r.x, r.y);
        else
            (r.state ? down : up) = last;
    }
    EXPECT_EQ(down, (Point{400, 300}));
    EXPECT_EQ(up, (Point{900, 500}));
    timers.KillAll();
}

} // namespace
