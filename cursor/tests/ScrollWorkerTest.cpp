#include "ScrollWorker.h"

#include "platform/DesktopInput.h"
#include "platform/SystemCursors.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaly {
namespace {

class NoCursors final : public platform::SystemCursors
{
public:
    void SetScrollCursor(int) override {}
    void RestoreSystemCursors() override {}
};

class StillDesktop final : public platform::DesktopInput
{
public:
    platform::Point GetCursorPos() const override { return {}; }
    void SetCursorPos(int, int) override {}
    void MoveRelative(int, int, std::uint32_t) override {}
    void Button(platform::MouseButton, bool, std::uint32_t) override {}
    void Wheel(int, std::uint32_t) override {}
    void Key(int, bool, std::uint32_t) override {}
    int ScreenWidth() const override { return 0; }
    int ScreenHeight() const override { return 0; }
    platform::Rect DesktopRect() const override { return {}; }
};

TEST(ScrollWorkerTest, DeltaAndCursorFollowTheDistanceFromTheAnchor)
{
    ModeState modes;
    StillDesktop desktop;
    NoCursors cursors;
    // 1080 lines over a 480-line camera: r = 2, so near 20, middle 60, far 150.
    const ScrollWorker scroll(modes, desktop, cursors, 1080, 4);
    ASSERT_EQ(scroll.Near(), 20);
    ASSERT_EQ(scroll.Middle(), 60);
    ASSERT_EQ(scroll.Far(), 150);

    struct Case
    {
        int distance;
        int tick;
        int delta;
        int cursor;
    };
    const std::vector<Case> cases{
        {0, 5, 0, 132},     {20, 5, 0, 132},     {-20, 5, 0, 132},    {21, 4, 0, 133},
        {21, 5, -120, 133}, {-21, 10, 120, 134}, {60, 5, -120, 133},  {61, 1, -120, 133},
        {-61, 1, 120, 134}, {150, 1, -120, 133}, {151, 1, -240, 133}, {-151, 3, 240, 134},
    };
    for (const Case& c : cases) {
        const ScrollWorker::Step step = scroll.StepFor(c.distance, c.tick);
        EXPECT_EQ(step.wheelDelta, c.delta) << "distance " << c.distance << " tick " << c.tick;
        EXPECT_EQ(step.cursorId, c.cursor) << "distance " << c.distance;
    }
}

} // namespace
} // namespace tessaly
