#include "GravityEngine.h"

#include "CursorBehavior.h"
#include "SimAccessibility.h"
#include "SimClock.h"
#include "SimDesktop.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

namespace Role = platform::AccessibleRole;
using platform::Point;
using platform::Rect;
using platform::sim::SimElement;
using tessaly::CursorGravity;

// A button at (100, 100) of 50 × 30 pixels: widened to (99, 99)-(152, 132), centre (125, 115).
constexpr Rect ButtonRect{100, 100, 150, 130};
constexpr Rect ButtonWidened{99, 99, 152, 132};
constexpr Point ButtonCentre{125, 115};
constexpr Point OnButton{110, 110};
constexpr int ClientRole = 10;

SimElement Element(Rect rect, int role, int childId = 0, int elementRole = ClientRole)
{
    SimElement e;
    e.rect = rect;
    e.role = role;
    e.childId = childId;
    e.elementRole = elementRole;
    return e;
}

SimElement Button(int role = Role::PushButton, int childId = 0, int elementRole = ClientRole)
{
    return Element(ButtonRect, role, childId, elementRole);
}

// Gravity on a 1920 × 1080 simulated desktop in absolute mode, with default snap and stick times.
struct World
{
    World()
    {
        behavior.useGravity = true;
        cursor.SetMotionMode(0);
    }

    // The element comes under p, stays the snap time, and is examined at the next query.
    Point Examine(Point p)
    {
        gravity.FindGravityTarget(p);
        scheduler.Advance(200);
        return gravity.FindGravityTarget(p).target;
    }

    tessaly::GravityEngine::Placement Frame(Point p) { return gravity.ApplyGravity(p.x + 0.5, p.y + 0.5); }

    void SnapOnButton()
    {
        accessibility.Declare(Button());
        Frame(OnButton);
        scheduler.Advance(200);
        ASSERT_TRUE(Frame(OnButton).placed);
    }

    void SetFlags(bool on)
    {
        for (auto flag : {&CursorGravity::controlBoxes, &CursorGravity::buttons, &CursorGravity::menus,
                          &CursorGravity::icons, &CursorGravity::listCtrlItems})
            behavior.gravity.*flag = on;
    }

    platform::sim::SimScheduler scheduler;
    platform::sim::SimClock clock{scheduler};
    std::ostringstream out;
    platform::sim::EventLog log{out, scheduler};
    platform::sim::SimDesktop desktop{log, 1920, 1080};
    tessaly::CursorBehavior behavior{clock};
    tessaly::CursorEngine cursor{desktop};
    platform::sim::SimAccessibility accessibility;
    std::vector<unsigned> freezes;
    tessaly::GravityEngine gravity{behavior.gravity, behavior.useGravity,
                                   cursor,           desktop,
                                   accessibility,    [this](unsigned ms) { freezes.push_back(ms); }};
};

TEST(GravityEngineTest, EachSnapRoleAttractsOnlyWithItsOwnFlag)
{
    struct Row
    {
        int role;
        std::atomic<bool> CursorGravity::*flag; // null: attracts whatever the flags say
    };
    const Row rows[] = {
        {Role::MenuItem, &CursorGravity::menus},
        {Role::ListItem, &CursorGravity::icons},
        {Role::OutlineItem, &CursorGravity::icons},
        {Role::PageTab, &CursorGravity::buttons},
        {Role::PushButton, &CursorGravity::buttons},
        {Role::CheckButton, &CursorGravity::buttons},
        {Role::RadioButton, &CursorGravity::buttons},
        {Role::SplitButton, &CursorGravity::buttons},
        {Role::Indicator, nullptr},
    };
    for (const Row& row : rows) {
        for (const bool onlyItsFlag : {true, false}) {
            World w;
            w.SetFlags(!onlyItsFlag);
            if (row.flag != nullptr)
                w.behavior.gravity.*row.flag = onlyItsFlag;
            SimElement element = Button(row.role);
            element.parentName = "Desktop";
            w.accessibility.SetDesktopIconList("Desktop");
            w.accessibility.Declare(element);
            const bool attracts = row.flag == nullptr || onlyItsFlag;
            EXPECT_EQ(w.Examine(OnButton), attracts ? ButtonCentre : OnButton)
                << "role " << row.role << (onlyItsFlag ? ", only its flag on" : ", all but its flag on");
        }
    }
    for (const int role : {0, ClientRole, 33, 46, Role::ScrollBar, Role::Slider}) {
        World w;
        w.accessibility.Declare(Button(role));
        EXPECT_EQ(w.Examine(OnButton), OnButton) << "role " << role;
    }
}

TEST(GravityEngineTest, ContainerTestAllowsOnlyScrollBarArrowsAndNoSliderPart)
{
    struct Row
    {
        int elementRole;
        int childId;
        bool attracts;
    };
    const Row rows[] = {
        {Role::ScrollBar, 0, false}, {Role::ScrollBar, 1, true},  {Role::ScrollBar, 2, false},
        {Role::ScrollBar, 3, false}, {Role::ScrollBar, 4, false}, {Role::ScrollBar, 5, true},
        {Role::ScrollBar, 6, false}, {Role::Slider, 1, false},    {Role::Slider, 3, false},
        {ClientRole, 3, true},       {Role::MenuItem, 0, true},
    };
    for (const Row& row : rows) {
        World w;
        w.accessibility.Declare(Button(Role::PushButton, row.childId, row.elementRole));
        EXPECT_EQ(w.Examine(OnButton), row.attracts ? ButtonCentre : OnButton)
            << "container " << row.elementRole << ", child " << row.childId;
    }
    World w;
    SimElement element = Button();
    element.elementRoleFails = true;
    w.accessibility.Declare(element);
    EXPECT_EQ(w.Examine(OnButton), OnButton) << "failing container role";
}

TEST(GravityEngineTest, ListItemAttractsOnlyInsideTheDesktopIconList)
{
    struct Row
    {
        std::optional<std::string> parentName;
        bool parentFails;
        std::optional<std::string> listName;
        bool listFails;
        bool attracts;
        const char* what;
    };
    const Row rows[] = {
        {"FolderView", false, "FolderView", false, true, "same name"},
        {"Files", false, "FolderView", false, false, "other name"},
        {std::nullopt, false, std::nullopt, false, true, "both unnamed"},
        {"FolderView", false, std::nullopt, false, false, "icon list unnamed"},
        {std::nullopt, false, "FolderView", false, false, "parent unnamed"},
        {"FolderView", true, "FolderView", false, false, "parent query fails"},
        {"FolderView", false, "FolderView", true, false, "icon list query fails"},
    };
    for (const Row& row : rows) {
        World w;
        SimElement element = Button(Role::ListItem);
        element.parentName = row.parentName;
        element.parentFails = row.parentFails;
        w.accessibility.Declare(element);
        w.accessibility.SetDesktopIconList(row.listName, row.listFails);
        EXPECT_EQ(w.Examine(OnButton), row.attracts ? ButtonCentre : OnButton) << row.what;
    }
}

TEST(GravityEngineTest, FailingQueriesGiveNoTarget)
{
    struct Row
    {
        bool SimElement::*fails;
        const char* what;
    };
    const Row rows[] = {{&SimElement::pointFails, "point"},
                        {&SimElement::locationFails, "location"},
                        {&SimElement::roleFails, "role"}};
    for (const Row& row : rows) {
        World w;
        SimElement element = Button();
        element.*row.fails = true;
        w.accessibility.Declare(element);
        EXPECT_EQ(w.Examine(OnButton), OnButton) << row.what;
    }

    // An element without a location ends the stay on the button: coming back waits the snap time again.
    World w;
    w.accessibility.Declare(Button());
    SimElement unplaced = Element({300, 300, 400, 400}, Role::PushButton);
    unplaced.locationFails = true;
    w.accessibility.Declare(unplaced);
    w.gravity.FindGravityTarget(OnButton);
    w.scheduler.Advance(200);
    w.gravity.FindGravityTarget({310, 310});
    EXPECT_EQ(w.gravity.FindGravityTarget(OnButton).target, OnButton);
    w.scheduler.Advance(200);
    EXPECT_EQ(w.gravity.FindGravityTarget(OnButton).target, ButtonCentre);
}

TEST(GravityEngineTest, SnapsAtTheFirstFrameAfterTheSnapTimeAndFreezesForTheStickTime)
{
    World w;
    w.behavior.gravity.stickTimer.SetDelay(750.9);
    w.accessibility.Declare(Button());
    const Point start = w.desktop.GetCursorPos();

    EXPECT_FALSE(w.Frame(OnButton).placed) << "the element's stay starts";
    w.scheduler.Advance(199);
    EXPECT_FALSE(w.Frame({111, 110}).placed);
    w.scheduler.Advance(1000);
    EXPECT_EQ(w.desktop.GetCursorPos(), start) << "nothing happens between frames";
    EXPECT_TRUE(w.freezes.empty());

    const auto placement = w.Frame({112, 110});
    EXPECT_TRUE(placement.placed);
    EXPECT_EQ(placement.point, ButtonCentre);
    EXPECT_EQ(w.desktop.GetCursorPos(), ButtonCentre);
    EXPECT_TRUE(w.gravity.IsStuck());
    EXPECT_EQ(w.freezes, std::vector<unsigned>{750});

    World fresh;
    fresh.accessibility.Declare(Button());
    fresh.gravity.FindGravityTarget(OnButton);
    fresh.scheduler.Advance(200);
    EXPECT_EQ(fresh.gravity.FindGravityTarget(OnButton).rect, ButtonWidened);
}

TEST(GravityEngineTest, HoldsOnTheCentreInsideTheWidenedRectAndReleasesOutside)
{
    World w;
    w.SnapOnButton();
    for (const Point inside : {Point{99, 99}, Point{151, 131}, Point{140, 100}}) {
        w.desktop.MoveByUser(0, 0);
        const auto placement = w.Frame(inside);
        EXPECT_TRUE(placement.placed) << inside.x << "," << inside.y;
        EXPECT_EQ(placement.point, ButtonCentre);
        EXPECT_EQ(w.desktop.GetCursorPos(), ButtonCentre);
        EXPECT_TRUE(w.gravity.IsStuck());
    }
    EXPECT_EQ(w.freezes.size(), 1u) << "holding does not freeze again";

    for (const Point outside : {Point{152, 110}, Point{98, 110}, Point{110, 132}, Point{110, 98}}) {
        World r;
        r.SnapOnButton();
        EXPECT_FALSE(r.Frame(outside).placed) << outside.x << "," << outside.y;
        EXPECT_FALSE(r.gravity.IsStuck());
    }
}

TEST(GravityEngineTest, AnElementIsExaminedOncePerStay)
{
    World w;
    w.accessibility.Declare(Button(Role::PushButton, 2, Role::Slider));
    EXPECT_EQ(w.Examine(OnButton), OnButton);
    const int roleQueries = w.accessibility.QueryCounts().role;
    EXPECT_EQ(roleQueries, 2);
    w.scheduler.Advance(1000);
    w.Frame(OnButton);
    EXPECT_EQ(w.accessibility.QueryCounts().role, roleQueries);

    // Another element restarts the stay; after its snap time it is examined in turn.
    w.accessibility.Declare(Element({300, 300, 350, 330}, Role::PushButton));
    EXPECT_EQ(w.Examine({310, 310}), (Point{325, 315}));
}

TEST(GravityEngineTest, RelativeModeTestsThePredictedCursorPosition)
{
    // Nothing has been delivered yet, so the prediction is the cursor (960, 540) plus the virtual position.
    for (const int mode : {0, 1}) {
        World w;
        w.cursor.SetMotionMode(mode);
        w.accessibility.Declare(Element({1040, 620, 1070, 650}, Role::PushButton));
        w.gravity.ApplyGravity(100.7, 100.2);
        w.scheduler.Advance(200);
        const auto placement = w.gravity.ApplyGravity(100.7, 100.2);
        EXPECT_EQ(placement.placed, mode == 1) << "mode " << mode;
        if (mode == 1) {
            EXPECT_EQ(placement.point, (Point{1055, 635}));
            EXPECT_TRUE(w.gravity.ApplyGravity(0.0, 0.0).placed) << "held at the centre";
            EXPECT_FALSE(w.gravity.ApplyGravity(30.0, 0.0).placed) << "the held motion leaves the element";
        }
    }
}

TEST(GravityEngineTest, GravityOffMakesNoQueryAndSwitchingOffReleases)
{
    World w;
    w.behavior.useGravity = false;
    w.accessibility.Declare(Button());
    EXPECT_FALSE(w.Frame(OnButton).placed);
    w.scheduler.Advance(200);
    EXPECT_FALSE(w.Frame(OnButton).placed);
    EXPECT_EQ(w.accessibility.QueryCounts().Total(), 0);

    World s;
    s.SnapOnButton();
    s.gravity.SetGravityEnabled(false);
    EXPECT_FALSE(s.behavior.useGravity.load());
    EXPECT_FALSE(s.gravity.IsStuck());
    const int queries = s.accessibility.QueryCounts().Total();
    EXPECT_FALSE(s.Frame(OnButton).placed);
    EXPECT_EQ(s.accessibility.QueryCounts().Total(), queries);
}

} // namespace
