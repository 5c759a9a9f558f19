#include "TrackedCursor.h"

#include <gtest/gtest.h>

namespace platform::kernel {
namespace {

// Two outputs of unequal height side by side: the space below the smaller one is on no monitor.
const std::vector<MonitorInfo> unevenLayout = {
    {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
    {{1920, 0, 3200, 720}, {1920, 0, 3200, 720}},
};

TEST(TrackedCursor, PositionsStayOnAMonitorLikeTheCompositorKeepsThem)
{
    const struct
    {
        Point placed;
        Point kept;
    } cases[] = {
        {{100, 100}, {100, 100}},     {{2500, 700}, {2500, 700}}, {{2500, 900}, {2500, 719}},
        {{-50, 500}, {0, 500}},       {{5000, 100}, {3199, 100}}, {{1950, 1079}, {1919, 1079}},
        {{1919, 2000}, {1919, 1079}}, {{3500, -10}, {3199, 0}},
    };
    TrackedCursor cursor(unevenLayout);
    for (const auto& c : cases) {
        EXPECT_EQ(cursor.Place(c.placed), c.kept) << c.placed.x << "," << c.placed.y;
        EXPECT_EQ(cursor.Position(), c.kept);
    }
    EXPECT_EQ(cursor.Bounds(), (Rect{0, 0, 3200, 1080}));
    EXPECT_EQ(cursor.Primary(), (Rect{0, 0, 1920, 1080}));
}

TEST(TrackedCursor, OwnPlacementIsExactUntilTheUsersPointerMoves)
{
    TrackedCursor cursor(unevenLayout);
    EXPECT_FALSE(cursor.IsExact()) << "nobody knows where the pointer starts";
    cursor.Place({500, 500});
    EXPECT_TRUE(cursor.IsExact());
    EXPECT_EQ(cursor.Move(30, -20), (Point{530, 480}));
    EXPECT_TRUE(cursor.IsExact());

    cursor.ForeignMove(-1000, 5);
    EXPECT_EQ(cursor.Position(), (Point{0, 485}));
    EXPECT_FALSE(cursor.IsExact());
    cursor.Place({10, 10});
    EXPECT_TRUE(cursor.IsExact());

    // A touch screen's or pen's fraction of the whole desktop.
    cursor.ForeignPlace(0.75, 0.5);
    EXPECT_EQ(cursor.Position(), (Point{2400, 540}));
    EXPECT_FALSE(cursor.IsExact());
}

TEST(TrackedCursor, ALayoutChangeKeepsThePointerOnWhatIsLeft)
{
    TrackedCursor cursor(unevenLayout);
    cursor.Place({3000, 300});
    cursor.SetMonitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}});
    EXPECT_EQ(cursor.Position(), (Point{1919, 300}));

    // No outputs known (a text console): one of 1920 x 1080 stands in, and empty rectangles count for none.
    cursor.SetMonitors({{{0, 0, 0, 0}, {0, 0, 0, 0}}});
    EXPECT_EQ(cursor.Bounds(), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(TrackedCursor().Position(), (Point{960, 540}));
}

} // namespace
} // namespace platform::kernel
