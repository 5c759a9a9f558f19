#include "platform/AsyncAccessibility.h"

#include "SimAccessibility.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace Role = platform::AccessibleRole;
using platform::AccessibleHit;
using platform::AccessibleName;
using platform::AsyncAccessibility;
using platform::Point;
using platform::Rect;
using platform::sim::SimElement;

constexpr std::chrono::milliseconds Never = std::chrono::hours(24);

// The slow back end: the simulated tree behind a latch that holds point queries until the test releases
// them, noting the points asked for, the calls made and the threads that made them.
class LatchedAccessibility final : public platform::Accessibility
{
public:
    void Declare(SimElement element)
    {
        const std::lock_guard lock(mutex);
        sim.Declare(std::move(element));
    }
    void SetDesktopIconList(std::optional<std::string> name)
    {
        const std::lock_guard lock(mutex);
        sim.SetDesktopIconList(std::move(name));
    }
    void Hold()
    {
        const std::lock_guard lock(mutex);
        holding = true;
    }
    void Release()
    {
        {
            const std::lock_guard lock(mutex);
            holding = false;
        }
        changed.notify_all();
    }
    // Until the count-th point query has come in (it may be held there).
    void WaitUntilEntered(std::size_t count)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return points.size() >= count; });
    }
    std::vector<Point> Points()
    {
        const std::lock_guard lock(mutex);
        return points;
    }
    int Calls()
    {
        const std::lock_guard lock(mutex);
        return sim.QueryCounts().Total();
    }
    int IconListCalls()
    {
        const std::lock_guard lock(mutex);
        return iconListCalls;
    }
    std::set<std::thread::id> Callers()
    {
        const std::lock_guard lock(mutex);
        return callers;
    }

    std::optional<AccessibleHit> ElementAt(Point point) override
    {
        std::unique_lock lock(mutex);
        callers.insert(std::this_thread::get_id());
        points.push_back(point);
        changed.notify_all();
        changed.wait(lock, [&] { return !holding; });
        return sim.ElementAt(point);
    }
    std::optional<int> ChildRole(const AccessibleHit& hit) override
    {
        const std::lock_guard lock(mutex);
        callers.insert(std::this_thread::get_id());
        return sim.ChildRole(hit);
    }
    std::optional<int> ElementRole(const AccessibleHit& hit) override
    {
        const std::lock_guard lock(mutex);
        callers.insert(std::this_thread::get_id());
        return sim.ElementRole(hit);
    }
    AccessibleName ParentName(const AccessibleHit& hit, std::string& name) override
    {
        const std::lock_guard lock(mutex);
        callers.insert(std::this_thread::get_id());
        return sim.ParentName(hit, name);
    }
    AccessibleName DesktopIconListName(std::string& name) override
    {
        const std::lock_guard lock(mutex);
        callers.insert(std::this_thread::get_id());
        ++iconListCalls;
        return sim.DesktopIconListName(name);
    }

    void Housekeep() override
    {
        {
            const std::lock_guard lock(mutex);
            callers.insert(std::this_thread::get_id());
            ++housekeepings;
        }
        changed.notify_all();
    }
    void WaitForHousekeepings(int count)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return housekeepings >= count; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int housekeepings = 0;
    platform::sim::SimAccessibility sim;
    bool holding = false;
    std::vector<Point> points;
    std::set<std::thread::id> callers;
    int iconListCalls = 0;
};

const SimElement Button{.rect = {100, 100, 180, 130},
                        .role = Role::PushButton,
                        .elementRole = Role::PushButton,
                        .parentName = "Toolbar"};
const SimElement SliderPart{.rect = {300, 100, 400, 120},
                            .role = Role::PushButton,
                            .childId = 2,
                            .elementRole = Role::Slider,
                            .parentName = {}};
const Point OnButton{120, 110};
const Point OnSlider{350, 110};
const Point Nowhere{900, 900};

class AsyncAccessibilityTest : public testing::Test
{
protected:
    AsyncAccessibilityTest()
    {
        slow.Declare(Button);
        slow.Declare(SliderPart);
    }

    // Asks for the point, lets the worker answer it and asks again, as the next frames do.
    std::optional<AccessibleHit> CaughtUp(AsyncAccessibility& async, Point p)
    {
        async.ElementAt(p);
        async.WaitUntilIdle();
        return async.ElementAt(p);
    }

    // Made before the tests' decorators, so it outlives their workers.
    LatchedAccessibility slow;
};

TEST_F(AsyncAccessibilityTest, AnswersAsTheBackEndDoesOnceItHasCaughtUp)
{
    slow.Declare({.rect = {500, 100, 560, 130},
                  .role = Role::CheckButton,
                  .elementRole = Role::CheckButton,
                  .parentName = {},
                  .locationFails = true});
    slow.Declare({.rect = {600, 100, 660, 130},
                  .role = Role::ListItem,
                  .parentName = {},
                  .roleFails = true,
                  .parentFails = true});
    slow.Declare(
        {.rect = {700, 100, 760, 130}, .role = Role::PushButton, .parentName = {}, .elementRoleFails = true});
    slow.Declare({.rect = {800, 100, 860, 130}, .parentName = {}, .pointFails = true});

    const struct
    {
        Point point;
        bool found;
        std::optional<platform::AccessibleBounds> bounds;
        int childId;
        std::optional<int> childRole;
        std::optional<int> elementRole;
        AccessibleName parent;
        std::string parentName;
    } cases[] = {
        {OnButton, true, platform::AccessibleBounds{100, 100, 80, 30}, 0, Role::PushButton, Role::PushButton,
         AccessibleName::Named, "Toolbar"},
        {OnSlider, true, platform::AccessibleBounds{300, 100, 100, 20}, 2, Role::PushButton, Role::Slider,
         AccessibleName::NoName, ""},
        {{510, 110}, true, std::nullopt, 0, Role::CheckButton, Role::CheckButton, AccessibleName::NoName, ""},
        {{610, 110},
         true,
         platform::AccessibleBounds{600, 100, 60, 30},
         0,
         std::nullopt,
         0,
         AccessibleName::Failed,
         ""},
        {{710, 110},
         true,
         platform::AccessibleBounds{700, 100, 60, 30},
         0,
         Role::PushButton,
         std::nullopt,
         AccessibleName::NoName,
         ""},
        {{810, 110}, false, {}, 0, {}, {}, {}, ""},
        {Nowhere, false, {}, 0, {}, {}, {}, ""},
    };
    AsyncAccessibility async(slow, Never);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.point.x << "," << c.point.y);
        const auto hit = CaughtUp(async, c.point);
        ASSERT_EQ(hit.has_value(), c.found);
        if (!hit)
            continue;
        EXPECT_EQ(hit->bounds, c.bounds);
        EXPECT_EQ(hit->childId, c.childId);
        EXPECT_EQ(async.ChildRole(*hit), c.childRole);
        EXPECT_EQ(async.ElementRole(*hit), c.elementRole);
        std::string name;
        EXPECT_EQ(async.ParentName(*hit, name), c.parent);
        EXPECT_EQ(name, c.parentName);
    }
    EXPECT_EQ(slow.Callers().count(std::this_thread::get_id()), 0u) << "the back end is called on the worker";
}

TEST_F(AsyncAccessibilityTest, NeverWaitsForTheBackEndAndAnswersOnlyWhereTheElementLies)
{
    AsyncAccessibility async(slow, Never);
    slow.Hold();
    EXPECT_FALSE(async.ElementAt(OnButton)) << "nothing known yet";
    slow.WaitUntilEntered(1);
    EXPECT_FALSE(async.ElementAt(OnButton)) << "answered at once while the back end is held";
    slow.Release();
    async.WaitUntilIdle();

    // Held again, so the button's snapshot stays the last one while these points are handed over.
    slow.Hold();
    const struct
    {
        Point point;
        bool found;
    } cases[] = {
        {OnButton, true},                         // the point it was taken for
        {{100, 100}, true},                       // the element's corners
        {{179, 129}, true},  {{180, 110}, false}, // just right of it
        {{120, 130}, false},                      // just below it
        {OnSlider, false},                        // another element, not yet asked
        {Nowhere, false},
    };
    for (const auto& c : cases) {
        const auto hit = async.ElementAt(c.point);
        EXPECT_EQ(hit.has_value(), c.found) << "at " << c.point.x << "," << c.point.y;
        if (hit) {
            EXPECT_EQ(hit->bounds, (platform::AccessibleBounds{100, 100, 80, 30}));
        }
    }
    slow.Release();
    async.WaitUntilIdle();
    const auto slider = CaughtUp(async, OnSlider);
    ASSERT_TRUE(slider) << "found once the worker has answered for the new place";
    EXPECT_EQ(async.ElementRole(*slider), Role::Slider);
    EXPECT_FALSE(async.ElementAt(OnButton)) << "the button's snapshot is gone";
}

TEST_F(AsyncAccessibilityTest, AnElementWithoutBoundsIsAnsweredOnlyAtItsPoint)
{
    slow.Declare(
        {.rect = {500, 100, 560, 130}, .role = Role::CheckButton, .parentName = {}, .locationFails = true});
    AsyncAccessibility async(slow, Never);
    ASSERT_TRUE(CaughtUp(async, {510, 110}));
    EXPECT_FALSE(async.ElementAt({511, 110}));
}

TEST_F(AsyncAccessibilityTest, FollowUpsComeFromTheSnapshotAndAnOlderHitGetsNothing)
{
    slow.SetDesktopIconList("Desktop");
    AsyncAccessibility async(slow, Never);
    const auto button = CaughtUp(async, OnButton);
    ASSERT_TRUE(button);
    const int calls = slow.Calls();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(async.ChildRole(*button), Role::PushButton);
        EXPECT_EQ(async.ElementRole(*button), Role::PushButton);
        std::string name;
        EXPECT_EQ(async.ParentName(*button, name), AccessibleName::Named);
        EXPECT_EQ(name, "Toolbar");
        EXPECT_EQ(async.DesktopIconListName(name), AccessibleName::Named);
        EXPECT_EQ(name, "Desktop");
    }
    EXPECT_EQ(slow.Calls(), calls) << "no call reached the back end";

    AccessibleHit forged = *button;
    forged.element += 1;
    EXPECT_FALSE(async.ChildRole(forged)) << "a handle the decorator never gave out";

    const auto slider = CaughtUp(async, OnSlider);
    ASSERT_TRUE(slider);
    EXPECT_NE(slider->element, button->element);
    std::string name;
    EXPECT_FALSE(async.ChildRole(*button));
    EXPECT_FALSE(async.ElementRole(*button));
    EXPECT_EQ(async.ParentName(*button, name), AccessibleName::Failed);
    EXPECT_EQ(async.ElementRole(*slider), Role::Slider);

    EXPECT_FALSE(async.ElementAt(Nowhere));
    EXPECT_FALSE(async.ElementRole(*slider)) << "an empty answer ends the last hit too";
}

TEST_F(AsyncAccessibilityTest, AHitStaysGoodWhenTheWorkerAnswersBeforeItsFollowUps)
{
    // Re-queried at every ask: the worker publishes a newer snapshot between the hit and its role query,
    // as it can between two of gravity's calls in one frame.
    AsyncAccessibility async(slow, std::chrono::milliseconds(0));
    const auto button = CaughtUp(async, OnButton);
    ASSERT_TRUE(button);
    async.WaitUntilIdle();
    ASSERT_EQ(slow.Points().size(), 2u) << "the re-query has been answered";
    EXPECT_EQ(async.ChildRole(*button), Role::PushButton);
    EXPECT_EQ(async.ElementRole(*button), Role::PushButton);
}

TEST_F(AsyncAccessibilityTest, TheLatestPointWins)
{
    AsyncAccessibility async(slow, Never);
    const Point first = OnButton;
    const Point second{130, 110};
    const Point third = OnSlider;
    slow.Hold();
    async.ElementAt(first);
    slow.WaitUntilEntered(1);
    async.ElementAt(second);
    async.ElementAt(third);
    slow.Release();
    async.WaitUntilIdle();
    EXPECT_EQ(slow.Points(), (std::vector<Point>{first, third}));
    EXPECT_TRUE(async.ElementAt(third));
}

TEST_F(AsyncAccessibilityTest, APointAskedForAgainIsReQueriedAfterTheInterval)
{
    const struct
    {
        std::chrono::milliseconds interval;
        bool findsTheNewElement;
        std::size_t queries;
    } cases[] = {
        {std::chrono::milliseconds(0), true, 3}, // each ask after a query is due at once
        {Never, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval.count() << " ms");
        LatchedAccessibility backEnd;
        AsyncAccessibility async(backEnd, c.interval);
        const Point p{40, 40};
        EXPECT_FALSE(async.ElementAt(p));
        async.WaitUntilIdle();
        // An element appears under the resting point.
        backEnd.Declare({.rect = {0, 0, 80, 80}, .role = Role::PushButton, .parentName = {}});
        EXPECT_FALSE(async.ElementAt(p));
        async.WaitUntilIdle();
        EXPECT_EQ(async.ElementAt(p).has_value(), c.findsTheNewElement);
        async.WaitUntilIdle();
        EXPECT_EQ(backEnd.Points().size(), c.queries) << "one query per ask at most, none unasked";
    }
}

TEST_F(AsyncAccessibilityTest, TheIconListNameIsKeptForItsRefreshInterval)
{
    const struct
    {
        std::chrono::milliseconds refresh;
        std::string expected;
        int calls;
    } cases[] = {
        {std::chrono::milliseconds(0), "Desktop B", 2},
        {Never, "Desktop A", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "refresh " << c.refresh.count() << " ms");
        LatchedAccessibility backEnd;
        backEnd.Declare(Button);
        backEnd.Declare(SliderPart);
        AsyncAccessibility async(backEnd, Never, c.refresh);
        std::string name;
        EXPECT_EQ(async.DesktopIconListName(name), AccessibleName::Failed) << "not read yet";
        backEnd.SetDesktopIconList("Desktop A");
        ASSERT_TRUE(CaughtUp(async, OnButton));
        EXPECT_EQ(async.DesktopIconListName(name), AccessibleName::Named);
        EXPECT_EQ(name, "Desktop A");
        backEnd.SetDesktopIconList("Desktop B");
        ASSERT_TRUE(CaughtUp(async, OnSlider));
        EXPECT_EQ(async.DesktopIconListName(name), AccessibleName::Named);
        EXPECT_EQ(name, c.expected);
        EXPECT_EQ(backEnd.IconListCalls(), c.calls);
    }
}

TEST_F(AsyncAccessibilityTest, DestructionWaitsForTheQueryInFlight)
{
    auto async = std::make_unique<AsyncAccessibility>(slow, Never);
    slow.Hold();
    async->ElementAt(OnButton);
    slow.WaitUntilEntered(1);
    std::thread destroyer([&] { async.reset(); });
    slow.Release();
    destroyer.join();
    EXPECT_EQ(slow.Points().size(), 1u);
}

TEST_F(AsyncAccessibilityTest, TheBackEndKeepsHouseOnTheWorkerWhileNothingIsAsked)
{
    {
        AsyncAccessibility async(slow, Never, Never, std::chrono::milliseconds(0));
        slow.WaitForHousekeepings(3);
        EXPECT_TRUE(CaughtUp(async, OnButton));
    }
    // The back end, housekeeping included, is used on the worker only.
    EXPECT_EQ(slow.Callers().size(), 1u);
    EXPECT_EQ(slow.Callers().count(std::this_thread::get_id()), 0u);
}

} // namespace
