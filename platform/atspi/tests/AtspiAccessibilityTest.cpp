#include "AtspiAccessibility.h"

#include "CursorBehavior.h"
#include "GravityEngine.h"
#include "SimClock.h"
#include "X11Desktop.h"
#include "platform/AsyncAccessibility.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <atspi/atspi-constants.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace Role = platform::AccessibleRole;
using platform::AccessibleBounds;
using platform::Point;
using platform::atspi::AtspiAccessibility;

// What the test window wrote of itself: its widgets' screen rectangles and its process id.
struct TestWindow
{
    static TestWindow Read()
    {
        TestWindow window;
        const char* path = std::getenv("TESSALY_ATSPI_WINDOW_INFO");
        std::ifstream in(path != nullptr ? path : "");
        std::string name;
        while (in >> name) {
            if (name == "pid") {
                in >> window.pid;
                continue;
            }
            AccessibleBounds b;
            in >> b.left >> b.top >> b.width >> b.height;
            window.rects[name] = b;
        }
        return window;
    }
    bool Valid() const { return pid > 0 && rects.count("button") && rects.count("slider"); }
    Point Centre(const std::string& name) const
    {
        const AccessibleBounds& b = rects.at(name);
        return {b.left + b.width / 2, b.top + b.height / 2};
    }

    std::map<std::string, AccessibleBounds> rects;
    pid_t pid = 0;
};

class AtspiAccessibilityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!window.Valid())
            GTEST_SKIP() << "needs the test window (ctest runs this under run-with-accessibility.sh)";
        ASSERT_TRUE(accessibility.IsConnected());
        // The window registers its widgets with the accessibility bus some time after it is shown; on a
        // loaded machine that can take a while, so wait (bounded) until its button answers.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!accessibility.ElementAt(window.Centre("button")) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    TestWindow window = TestWindow::Read();
    // A generous budget: these tests are about the answers, not about how fast a loaded machine gives them.
    AtspiAccessibility accessibility{std::chrono::milliseconds(2000)};
};

TEST_F(AtspiAccessibilityTest, MapsTheRolesGravityKnows)
{
    const struct
    {
        int atspi;
        int expected;
    } cases[] = {
        {ATSPI_ROLE_PUSH_BUTTON, Role::PushButton},
        {ATSPI_ROLE_CHECK_BOX, Role::CheckButton},
        {ATSPI_ROLE_RADIO_BUTTON, Role::RadioButton},
        {ATSPI_ROLE_TOGGLE_BUTTON, Role::SplitButton},
        {ATSPI_ROLE_PAGE_TAB, Role::PageTab},
        {ATSPI_ROLE_MENU_ITEM, Role::MenuItem},
        {ATSPI_ROLE_CHECK_MENU_ITEM, Role::MenuItem},
        {ATSPI_ROLE_LIST_ITEM, Role::ListItem},
        {ATSPI_ROLE_TREE_ITEM, Role::OutlineItem},
        {ATSPI_ROLE_SCROLL_BAR, Role::ScrollBar},
        {ATSPI_ROLE_SLIDER, Role::Slider},
        {ATSPI_ROLE_LABEL, 1000 + ATSPI_ROLE_LABEL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::atspi::RoleFor(c.atspi), c.expected) << "AT-SPI role " << c.atspi;
}

TEST_F(AtspiAccessibilityTest, FindsTheButtonAndTheSliderWithTheirExtents)
{
    const auto button = accessibility.ElementAt(window.Centre("button"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->childId, platform::AccessibleChildSelf);
    EXPECT_EQ(accessibility.ChildRole(*button), Role::PushButton);
    EXPECT_EQ(accessibility.ElementRole(*button), Role::PushButton);
    EXPECT_EQ(button->bounds, window.rects["button"]);
    std::string name;
    EXPECT_NE(accessibility.ParentName(*button, name), platform::AccessibleName::Failed);

    const auto slider = accessibility.ElementAt(window.Centre("slider"));
    ASSERT_TRUE(slider);
    EXPECT_EQ(accessibility.ElementRole(*slider), Role::Slider) << "the slider is the container of its parts";
    EXPECT_FALSE(accessibility.ChildRole(*button)) << "a hit is good until the next point query";

    const auto outside = accessibility.ElementAt({1200, 1000});
    EXPECT_FALSE(outside) << "no window there";
    EXPECT_EQ(accessibility.DesktopIconListName(name), platform::AccessibleName::Failed)
        << "no file manager's desktop here";
}

// Cursor gravity on the X server's cursor over the given accessibility, on a simulated clock.
struct GravityRig
{
    explicit GravityRig(platform::Accessibility& accessibility)
        : gravity{behavior.gravity, behavior.useGravity, cursor,
                  desktop,          accessibility,       [this](unsigned ms) { freezes.push_back(ms); }}
    {
        behavior.useGravity = true;
        cursor.SetMotionMode(0);
    }
    // One frame that put the cursor at p.
    tessaly::GravityEngine::Placement Frame(Point p)
    {
        desktop.SetCursorPos(p.x, p.y);
        return gravity.ApplyGravity(p.x + 0.5, p.y + 0.5);
    }

    platform::linux_desktop::X11Desktop desktop;
    platform::sim::SimScheduler scheduler;
    platform::sim::SimClock clock{scheduler};
    tessaly::CursorBehavior behavior{clock};
    tessaly::CursorEngine cursor{desktop};
    std::vector<unsigned> freezes;
    tessaly::GravityEngine gravity;
};

// Gravity on the real desktop: the cursor of the X server, the tree of the test window.
TEST_F(AtspiAccessibilityTest, GravitySnapsTheCursorOntoTheButtonAndNotOntoTheSlider)
{
    GravityRig rig{accessibility};
    ASSERT_TRUE(rig.desktop.IsOpen());
    auto frame = [&](Point p) { return rig.Frame(p); };

    const AccessibleBounds& b = window.rects["button"];
    const Point onButton{b.left + 10, b.top + 8};
    EXPECT_FALSE(frame(onButton).placed) << "the button's stay starts";
    rig.scheduler.Advance(200);
    const auto snap = frame(onButton);
    ASSERT_TRUE(snap.placed);
    // The centre of the widened rect (left - 1, top - 1, left + width + 2, top + height + 2).
    const Point centre{(2 * b.left + b.width + 1) / 2, (2 * b.top + b.height + 1) / 2};
    EXPECT_EQ(snap.point, centre);
    EXPECT_EQ(rig.desktop.GetCursorPos(), centre);
    EXPECT_EQ(rig.freezes.size(), 1u);

    const Point onSlider = window.Centre("slider");
    EXPECT_FALSE(frame(onSlider).placed) << "leaving the button releases the cursor";
    EXPECT_FALSE(rig.gravity.IsStuck());
    rig.scheduler.Advance(200);
    EXPECT_FALSE(frame(onSlider).placed);
    rig.scheduler.Advance(1000);
    EXPECT_FALSE(frame({onSlider.x + 1, onSlider.y}).placed);
    EXPECT_EQ(rig.desktop.GetCursorPos(), (Point{onSlider.x + 1, onSlider.y}));
}

// Gravity as the program runs it: through the decorator, whose worker alone waits for D-Bus. Each answer
// comes a frame late; the test lets the worker catch up on its seam instead of sleeping.
TEST_F(AtspiAccessibilityTest, GravityThroughTheWorkerSnapsOntoTheButtonAndNeverWaitsForDBus)
{
    const AccessibleBounds& b = window.rects["button"];
    const Point onButton{b.left + 10, b.top + 8};
    const Point onSlider = window.Centre("slider");
    const auto us = [](auto d) {
        return static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
    };
    {
        platform::AsyncAccessibility async{accessibility};
        GravityRig rig{async};
        ASSERT_TRUE(rig.desktop.IsOpen());
        std::chrono::steady_clock::duration slowest{};
        auto frame = [&](Point p) {
            const auto start = std::chrono::steady_clock::now();
            const auto placement = rig.Frame(p);
            slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
            return placement;
        };
        auto caughtUp = [&](Point p) {
            async.WaitUntilIdle();
            return frame(p);
        };

        EXPECT_FALSE(frame(onButton).placed) << "nothing known yet";
        EXPECT_FALSE(caughtUp(onButton).placed) << "the button's stay starts";
        rig.scheduler.Advance(200);
        const auto snap = frame(onButton);
        ASSERT_TRUE(snap.placed);
        const Point centre{(2 * b.left + b.width + 1) / 2, (2 * b.top + b.height + 1) / 2};
        EXPECT_EQ(snap.point, centre);
        EXPECT_EQ(rig.desktop.GetCursorPos(), centre);
        EXPECT_EQ(rig.freezes.size(), 1u);

        // The button's snapshot is all there is while the worker looks at the slider: it must not hold the
        // cursor on the button, nor start a stay on it.
        EXPECT_FALSE(frame(onSlider).placed) << "leaving the button releases the cursor";
        EXPECT_FALSE(rig.gravity.IsStuck());
        EXPECT_FALSE(caughtUp(onSlider).placed) << "the slider's stay starts";
        rig.scheduler.Advance(200);
        EXPECT_FALSE(frame(onSlider).placed) << "a slider never attracts";
        rig.scheduler.Advance(1000);
        EXPECT_FALSE(caughtUp({onSlider.x + 1, onSlider.y}).placed);
        EXPECT_EQ(rig.desktop.GetCursorPos(), (Point{onSlider.x + 1, onSlider.y}));
        EXPECT_EQ(rig.freezes.size(), 1u);

        RecordProperty("slowestFrameUs", static_cast<int>(us(slowest)));
        std::printf("slowest gravity step on the frame thread: %lld us\n", us(slowest));
    }

    // A hung application holds the worker for the program's budget while the frames go on at once. The
    // library is used on one thread at a time, so the first worker has ended before this one starts.
    AtspiAccessibility programs;
    platform::AsyncAccessibility programsAsync{programs};
    ASSERT_EQ(kill(window.pid, SIGSTOP), 0);
    std::chrono::steady_clock::duration hungFrame{};
    for (const Point p : {onButton, Point{onButton.x + 1, onButton.y}, onSlider}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(programsAsync.ElementAt(p));
        hungFrame = std::max(hungFrame, std::chrono::steady_clock::now() - start);
    }
    const auto start = std::chrono::steady_clock::now();
    programsAsync.WaitUntilIdle();
    const auto workerWait = std::chrono::steady_clock::now() - start;
    kill(window.pid, SIGCONT);
    EXPECT_LT(hungFrame, std::chrono::milliseconds(10)) << "a frame waited for D-Bus";
    std::printf("with the application hung: %lld us a frame, %lld us the worker\n", us(hungFrame),
                us(workerWait));
}

// Last: the application is slow for a while after it was stopped.
TEST_F(AtspiAccessibilityTest, AHungApplicationIsNoTargetAndCostsOnlyTheBudget)
{
    AtspiAccessibility quick; // the frame thread's own budget
    ASSERT_EQ(kill(window.pid, SIGSTOP), 0);
    const auto start = std::chrono::steady_clock::now();
    const auto hit = quick.ElementAt(window.Centre("button"));
    const auto took = std::chrono::steady_clock::now() - start;
    kill(window.pid, SIGCONT);
    EXPECT_FALSE(hit);
    // The budget is 40 ms; the call that is under way when it runs out may take one more D-Bus time-out.
    EXPECT_LT(took, std::chrono::milliseconds(500));
    EXPECT_TRUE(accessibility.ElementAt(window.Centre("button"))) << "the application answers again";
}

} // namespace
