#include "NewsPlacement.h"

#include "MemorySettingsStore.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using platform::MonitorInfo;
using platform::Point;
using platform::Rect;

constexpr int Width = 450, Height = 366;

// A 1920 x 1080 monitor with a 40-pixel panel along its bottom, and a second one to its right, higher up.
const std::vector<MonitorInfo> Monitors = {
    MonitorInfo{Rect{0, 0, 1920, 1080}, Rect{0, 0, 1920, 1040}},
    MonitorInfo{Rect{1920, -200, 3200, 824}, Rect{1920, -170, 3200, 824}},
};

TEST(PlaceNewsWindow, MovesAStoredCornerOutsideBackOntoTheNearestWorkArea)
{
    const struct
    {
        Point stored;
        std::vector<MonitorInfo> monitors;
        Point placed;
    } cases[] = {
        // "xpos" 5000 on one 1920-pixel monitor: the right edge on the work area's right edge.
        {{5000, 30}, {Monitors[0]}, {1920 - Width, 30}},
        {{30, 30}, Monitors, {30, 30}},
        {{-400, -50}, {Monitors[0]}, {0, 0}},
        // Under the panel: the bottom edge goes onto the work area's bottom.
        {{100, 1060}, Monitors, {100, 1040 - Height}},
        // The second monitor is the nearest: its own edges count.
        {{2500, -190}, Monitors, {2500, -170}},
        {{9000, 400}, Monitors, {3200 - Width, 400}},
        // A corner inside the area stays, even when the window reaches past the edge.
        {{1900, 30}, {Monitors[0]}, {1900, 30}},
        {{77, 88}, {}, {77, 88}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceNewsWindow(c.stored, Width, Height, c.monitors), c.placed)
            << "stored " << c.stored.x << "," << c.stored.y;
}

TEST(NewsWindowPlacement, StoredInTheNewsSectionWithDefaults)
{
    test::MemorySettingsStore store;
    const NewsWindowPlacement fresh = ReadNewsWindowPlacement(store);
    EXPECT_EQ(fresh.x, 30);
    EXPECT_EQ(fresh.y, 30);
    EXPECT_EQ(fresh.showCmd, 5);

    SaveNewsWindowPlacement(store, NewsWindowPlacement{-20, 700, 2});
    EXPECT_EQ(store.GetInt("News", "xpos", 0), -20);
    EXPECT_EQ(store.GetInt("News", "ypos", 0), 700);
    EXPECT_EQ(store.GetInt("News", "showcmd", 0), 2);
}

TEST(NewsShowCommand, KeepsTheStateOfAVisibleOrMinimizedWindow)
{
    EXPECT_EQ(NewsShowCommand(true, false, false), 1);
    EXPECT_EQ(NewsShowCommand(true, false, true), 3);
    EXPECT_EQ(NewsShowCommand(false, true, false), 2);
    EXPECT_EQ(NewsShowCommand(false, false, false), 0);
    // The rule tests bit 2 of the show command, which a maximized window's 3 has too.
    EXPECT_EQ(NewsShowCommand(false, false, true), 3);
}

} // namespace
} // namespace tessaly
