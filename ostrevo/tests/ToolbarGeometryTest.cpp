#include "ToolbarGeometry.h"

#include <gtest/gtest.h>

namespace {

using ostrevo::Size;
using platform::Point;
using platform::Rect;

TEST(ToolbarGeometry, SizesForTheThreeAppSizes)
{
    EXPECT_EQ(ostrevo::WindowSize(1, true), (Size{320, 48}));
    EXPECT_EQ(ostrevo::WindowSize(2, true), (Size{400, 60}));
    EXPECT_EQ(ostrevo::WindowSize(3, false), (Size{66, 80}));
    EXPECT_EQ(ostrevo::PictureSize(2), (Size{44, 54}));
    EXPECT_EQ(ostrevo::MovePictureRect(Size{66, 80}, Size{60, 74}), (Rect{465, 3, 525, 77}));
    // Large targets widen only what is under 44 pixels: the small buttons.
    EXPECT_EQ(ostrevo::WindowSize(1, true, true), (Size{352, 48}));
    EXPECT_EQ(ostrevo::ButtonSize(1, true), (Size{44, 48}));
    EXPECT_EQ(ostrevo::ButtonSize(2, true), ostrevo::ButtonSize(2));
    EXPECT_EQ(ostrevo::MovePictureRect(Size{44, 48}, Size{34, 42}), (Rect{313, 3, 347, 45}));
}

TEST(ToolbarGeometry, WorkMonitorIsTheLastHoldingTheCursorElseTheDesktop)
{
    const std::vector<Rect> monitors{{0, 0, 1024, 768}, {1024, 0, 2048, 768}, {0, 0, 800, 600}};
    const Rect desktop{0, 0, 2048, 768};
    EXPECT_EQ(ostrevo::WorkMonitor(monitors, Point{100, 100}, desktop), monitors[2]);
    EXPECT_EQ(ostrevo::WorkMonitor(monitors, Point{900, 100}, desktop), monitors[0]);
    // Right and bottom edges are outside; left and top inside.
    EXPECT_EQ(ostrevo::WorkMonitor(monitors, Point{1024, 0}, desktop), monitors[1]);
    EXPECT_EQ(ostrevo::WorkMonitor(monitors, Point{2048, 10}, desktop), desktop);
    EXPECT_EQ(ostrevo::WorkMonitor({}, Point{5, 5}, desktop), desktop);
}

TEST(ToolbarGeometry, KeptInsideLeavesTheWindowAgainstTheEdgeItPassed)
{
    const Rect monitor{1024, 0, 2048, 768};
    struct Case
    {
        Rect window;
        Rect expected;
    };
    const Case cases[] = {
        {{1100, 100, 1420, 148}, {1100, 100, 1420, 148}}, // inside: unchanged
        {{1900, 100, 2220, 148}, {1728, 100, 2048, 148}}, // past the right edge
        {{1000, 100, 1320, 148}, {1024, 100, 1344, 148}}, // past the left edge
        {{1100, -30, 1420, 18}, {1100, 0, 1420, 48}},     // past the top
        {{1100, 750, 1420, 798}, {1100, 720, 1420, 768}}, // past the bottom
        {{2000, 760, 2320, 808}, {1728, 720, 2048, 768}}, // past a corner
        {{900, 0, 2100, 900}, {1024, 0, 2224, 900}},      // larger than the monitor: top-left stays on it
    };
    for (const Case& c : cases)
        EXPECT_EQ(ostrevo::KeptInside(c.window, monitor), c.expected) << c.window.left << "," << c.window.top;
}

TEST(ToolbarGeometry, ButtonAtFindsTheSevenButtonsOnly)
{
    const Rect window{100, 10, 420, 58};
    const Size button{40, 48};
    EXPECT_EQ(ostrevo::ButtonAt(window, button, true, Point{100, 10}), ostrevo::Slot::OnOff);
    EXPECT_EQ(ostrevo::ButtonAt(window, button, true, Point{219, 57}), ostrevo::Slot::Double);
    EXPECT_EQ(ostrevo::ButtonAt(window, button, true, Point{379, 30}), ostrevo::Slot::Quit);
    EXPECT_EQ(ostrevo::ButtonAt(window, button, true, Point{380, 30}), std::nullopt); // move slot
    EXPECT_EQ(ostrevo::ButtonAt(window, button, true, Point{420, 30}), std::nullopt);
    EXPECT_EQ(ostrevo::ButtonAt(window, button, true, Point{150, 58}), std::nullopt);
    EXPECT_EQ(ostrevo::ButtonAt(Rect{100, 10, 140, 58}, button, false, Point{120, 30}), ostrevo::Slot::OnOff);
    EXPECT_EQ(ostrevo::ButtonAt(Rect{100, 10, 140, 58}, button, false, Point{150, 30}), std::nullopt);
}

} // namespace
