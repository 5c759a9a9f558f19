#include "CCursor.h"

#include "KalmanFilter.h"
#include "SimCamera.h"
#include "platform/OwnInputTag.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using tessaly::CCursor;
using tessaly::PointD;

// Remembers what the engine asked of the desktop; the cursor follows absolute and relative moves.
class RecordingDesktop final : public platform::DesktopInput
{
public:
    struct Move
    {
        int dx;
        int dy;
        std::uint32_t extraInfo;
    };

    platform::Point GetCursorPos() const override { return cursor; }
    void SetCursorPos(int x, int y) override
    {
        cursor = {x, y};
        cursorSets.push_back(cursor);
    }
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override
    {
        cursor = {cursor.x + dx, cursor.y + dy};
        moves.push_back({dx, dy, extraInfo});
    }
    void Button(platform::MouseButton, bool, std::uint32_t) override {}
    void Wheel(int, std::uint32_t) override {}
    void Key(int, bool, std::uint32_t) override {}
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    platform::Rect DesktopRect() const override { return desk; }

    int width = 1920;
    int height = 1080;
    platform::Rect desk{0, 0, 1920, 1080};
    platform::Point cursor;
    std::vector<platform::Point> cursorSets;
    std::vector<Move> moves;
};

// A pass-through smoother that records its calls, so the engine's own arithmetic shows unchanged.
struct RecordingSmoother
{
    static constexpr int KalmanSlot = 6;

    void Filter(double x, double y, double paramX, double paramY)
    {
        filtered.push_back({x, y});
        params = {paramX, paramY};
        outX = x;
        outY = y;
    }
    void Reset(double x, double y)
    {
        resets.push_back({x, y});
        outX = x;
        outY = y;
    }
    void SetActive(int slot) { active = slot; }
    void SetActiveParams(float newScale, float newCurveA, float newCurveB)
    {
        scale = newScale;
        curveA = newCurveA;
        curveB = newCurveB;
    }
    double OutX() const { return outX; }
    double OutY() const { return outY; }

    std::vector<PointD> filtered;
    std::vector<PointD> resets;
    PointD params;
    int active = 0;
    float scale = 0.0f;
    float curveA = 0.0f;
    float curveB = 0.0f;
    double outX = 0.0;
    double outY = 0.0;
};

template <class Cursor> void InitializeWithCamera(Cursor& cursor, int hardwareRevision)
{
    platform::sim::SimScheduler scheduler;
    std::ostringstream out;
    platform::sim::EventLog log(out, scheduler);
    auto camera = std::make_unique<platform::sim::SimCamera>(log);
    camera->Attach(Quillon::CameraConfigurationData(hardwareRevision, 0, 0, 0));
    Quillon::CameraSystem system(16, std::move(camera));
    system.ProbeForDevices();
    cursor.Initialize(system);
}

// A 1920 × 1080 screen with home (960, 540) and a 640 × 480 camera (centre (320, 240)): at the default speed
// 3 the gains are 9 and 6.75 screen pixels per camera pixel.
class CCursorTest : public ::testing::Test
{
protected:
    CCursorTest() { InitializeWithCamera(cursor, 0); }

    const RecordingSmoother& Smoother() const { return cursor.GetSmoother(); }
    // A reset frame with the head at the camera centre: virtual position home, taken as delivered.
    void ResetAtHome()
    {
        cursor.SetResetFrames(1);
        cursor.Process(320.0, 240.0);
    }

    RecordingDesktop desktop;
    CCursor<RecordingSmoother> cursor{desktop};
};

TEST(CCursorGeometryTest, InitializeReadsScreenCameraAndDesktopCentre)
{
    struct Row
    {
        int revision;
        platform::Rect desk;
        PointD center;
        double gainX;
        double gainY;
        PointD home;
    };
    const Row rows[] = {
        {0, {0, 0, 1920, 1080}, {320.0, 240.0}, 9.0, 6.75, {960.0, 540.0}},
        // Home is taken in integer halves: 1917 / 2 is 958.
        {8, {-3, 0, 1920, 1081}, {640.0, 480.0}, 4.5, 3.375, {958.0, 540.0}},
    };
    for (const Row& row : rows) {
        RecordingDesktop desktop;
        desktop.desk = row.desk;
        CCursor<RecordingSmoother> cursor(desktop);
        InitializeWithCamera(cursor, row.revision);
        EXPECT_EQ(cursor.GetCameraCenter(), row.center) << "revision " << row.revision;
        EXPECT_EQ(cursor.GetGainX(), row.gainX);
        EXPECT_EQ(cursor.GetGainY(), row.gainY);
        EXPECT_EQ(cursor.GetHome(), row.home);
        EXPECT_EQ(cursor.GetAnchor(), row.home);
    }
}

TEST(CCursorGeometryTest, ZeroCameraExtentGivesZeroGain)
{
    EXPECT_EQ(tessaly::AxisGain(1920, 640, 3), 9.0);
    EXPECT_EQ(tessaly::AxisGain(1920, 0, 3), 0.0);
    EXPECT_EQ(tessaly::AxisGain(0, 480, 3), 0.0);
}

// Half and three-quarter turns take the camera extents crosswise; the quarter turn does not.
TEST_F(CCursorTest, TheFirstFrameAfterInitializeStartsTheSmootherWithoutAJump)
{
    const PointD first = cursor.Process(330.0, 240.0);
    EXPECT_DOUBLE_EQ(first.x, 960.0 - 90.0) << "mapped exactly, not smoothed from the origin";
    ASSERT_EQ(Smoother().resets.size(), 1u);
    EXPECT_TRUE(Smoother().filtered.empty());
    cursor.Output(first.x, first.y);
    EXPECT_TRUE(desktop.moves.empty()) << "the first position counts as delivered";

    cursor.Output(cursor.Process(331.0, 240.0).x, 540.0);
    ASSERT_EQ(desktop.moves.size(), 1u);
    EXPECT_EQ(desktop.moves[0].dx, -9);
}

TEST_F(CCursorTest, GainsUseCrosswiseExtentsForRotationsTwoAndThree)
{
    struct Row
    {
        int angle;
        double gainX;
        double gainY;
    };
    const Row rows[] = {{0, 9.0, 6.75}, {1, 9.0, 6.75}, {2, 12.0, 5.0625}, {3, 12.0, 5.0625}};
    for (const Row& row : rows) {
        cursor.SetRotationAngle(row.angle);
        EXPECT_EQ(cursor.GetGainX(), row.gainX) << "angle " << row.angle;
        EXPECT_EQ(cursor.GetGainY(), row.gainY) << "angle " << row.angle;
    }
}

TEST_F(CCursorTest, LinkedSpeedsMoveTogether)
{
    struct Row
    {
        bool link;
        bool setX;
        int speed;
        int expectedX;
        int expectedY;
    };
    const Row rows[] = {
        {true, true, 7, 7, 7}, {true, false, 5, 5, 5}, {false, true, 7, 7, 3}, {false, false, 5, 3, 5}};
    for (const Row& row : rows) {
        cursor.SetDefaults();
        cursor.SetLinkXY(row.link);
        row.setX ? cursor.SetXSpeed(row.speed) : cursor.SetYSpeed(row.speed);
        EXPECT_EQ(cursor.GetXSpeed(), row.expectedX);
        EXPECT_EQ(cursor.GetYSpeed(), row.expectedY);
        EXPECT_EQ(cursor.GetGainX(), 3.0 * row.expectedX);
        EXPECT_EQ(cursor.GetGainY(), 2.25 * row.expectedY);
    }
}

TEST_F(CCursorTest, SmoothingValueIsScalePlusNine)
{
    struct Row
    {
        int value;
        float scale;
    };
    const Row rows[] = {{39, 30.0f}, {10, 1.0f}, {120, 111.0f}};
    for (const Row& row : rows) {
        cursor.SetSmoothing(row.value);
        EXPECT_EQ(cursor.GetSmoothingScale(), row.scale);
        EXPECT_EQ(cursor.GetSmoothing(), row.value);
        EXPECT_EQ(Smoother().scale, row.scale);
        EXPECT_EQ(Smoother().curveA, 3.0f);
        EXPECT_EQ(Smoother().curveB, 0.5f);
    }
}

TEST_F(CCursorTest, RotationAndInversionTable)
{
    struct Row
    {
        int angle;
        bool invertX;
        bool invertY;
        double a;
        double b;
    };
    // The point (centre + (10, -4)) goes to centre + (a, b).
    const Row rows[] = {
        {0, false, false, -10, -4}, {0, true, false, 10, -4},  {0, false, true, -10, 4},
        {0, true, true, 10, 4},     {1, false, false, 4, -10}, {1, true, false, -4, -10},
        {1, false, true, 4, 10},    {1, true, true, -4, 10},   {2, false, false, 10, 4},
        {2, true, false, -10, 4},   {2, false, true, 10, -4},  {2, true, true, -10, -4},
        {3, false, false, -4, 10},  {3, true, false, 4, 10},   {3, false, true, -4, -10},
        {3, true, true, 4, -10},    {4, true, false, 0, 0},    {-1, false, true, 0, 0},
    };
    for (const Row& row : rows) {
        cursor.SetRotationAngle(row.angle);
        cursor.SetInvertX(row.invertX);
        cursor.SetInvertY(row.invertY);
        EXPECT_EQ(cursor.Rotate(330.0, 236.0), (PointD{320.0 + row.a, 240.0 + row.b}))
            << "angle " << row.angle << " invert " << row.invertX << row.invertY;
    }
}

TEST_F(CCursorTest, AbsoluteModeSetsTheCursorOncePerDistinctPosition)
{
    cursor.SetMotionMode(0);
    const PointD first = cursor.Process(310.3, 245.1); // (960 + 9 × 9.7, 540 + 6.75 × 5.1)
    EXPECT_TRUE(cursor.Output(first.x, first.y));
    const PointD again = cursor.Process(310.3, 245.1);
    EXPECT_FALSE(cursor.Output(again.x, again.y));
    const PointD moved = cursor.Process(310.0, 245.1);
    EXPECT_TRUE(cursor.Output(moved.x, moved.y));
    EXPECT_EQ(desktop.cursorSets, (std::vector<platform::Point>{{1047, 574}, {1050, 574}}));
    EXPECT_TRUE(desktop.moves.empty());
}

TEST_F(CCursorTest, RelativeStepsAreDifferencesOfTruncatedPositions)
{
    ResetAtHome();
    struct Row
    {
        double x;
        double y;
        bool sends;
        int dx;
        int dy;
    };
    const Row rows[] = {
        {960.9, 540.0, false, 0, 0},  {961.0, 540.0, true, 1, 0}, {961.99, 539.5, true, 0, -1},
        {0.3, 0.3, true, -961, -539}, {-0.7, -0.7, false, 0, 0}, // -0.7 truncates to 0
        {-1.2, 0.9, true, -1, 0},     {0.5, -1.0, true, 1, -1},
    };
    for (const Row& row : rows) {
        const std::size_t before = desktop.moves.size();
        EXPECT_EQ(cursor.Output(row.x, row.y), row.sends) << row.x << ", " << row.y;
        ASSERT_EQ(desktop.moves.size(), before + (row.sends ? 1 : 0));
        if (row.sends) {
            EXPECT_EQ(desktop.moves.back().dx, row.dx) << row.x << ", " << row.y;
            EXPECT_EQ(desktop.moves.back().dy, row.dy) << row.x << ", " << row.y;
            EXPECT_EQ(desktop.moves.back().extraInfo, platform::OwnInputTag);
        }
    }
    EXPECT_TRUE(desktop.cursorSets.empty());
}

TEST_F(CCursorTest, SubPixelStepsAddUpWithoutLoss)
{
    ResetAtHome();
    int sumX = 0;
    int sumY = 0;
    for (int i = 1; i <= 1000; ++i)
        cursor.Output(960.0 + 0.37 * i, 540.0 - 0.21 * i);
    for (const RecordingDesktop::Move& move : desktop.moves) {
        EXPECT_LE(std::abs(move.dx) + std::abs(move.dy), 2);
        sumX += move.dx;
        sumY += move.dy;
    }
    EXPECT_EQ(sumX, static_cast<int>(960.0 + 0.37 * 1000) - 960);
    EXPECT_EQ(sumY, static_cast<int>(540.0 - 0.21 * 1000) - 540);
}

TEST_F(CCursorTest, CenterCursorMakesTheNextFrameMapToHome)
{
    for (int mode : {0, 1}) {
        cursor.SetMotionMode(mode);
        for (double x : {300.0, 290.5, 281.0}) {
            const PointD p = cursor.Process(x, 200.0);
            cursor.Output(p.x, p.y);
        }
        const std::size_t filtered = Smoother().filtered.size();
        const std::size_t moves = desktop.moves.size();
        cursor.CenterCursor();
        EXPECT_EQ(desktop.cursorSets.back(), (platform::Point{960, 540}));
        EXPECT_TRUE(cursor.IsRecenterPending());

        const std::size_t sets = desktop.cursorSets.size();
        const PointD p = cursor.Process(281.0, 200.0);
        EXPECT_EQ(p, (PointD{960.0, 540.0})) << "mode " << mode;
        EXPECT_FALSE(cursor.IsRecenterPending());
        EXPECT_EQ(Smoother().resets.back(), p);
        EXPECT_EQ(Smoother().filtered.size(), filtered);
        // Absolute mode sets the cursor at the next output whatever it was; relative mode sends nothing.
        EXPECT_EQ(cursor.Output(p.x, p.y), mode == 0);
        EXPECT_EQ(desktop.cursorSets.size(), sets + (mode == 0 ? 1 : 0));
        EXPECT_EQ(desktop.moves.size(), moves);

        // The head position of that moment keeps mapping to home.
        EXPECT_EQ(cursor.Process(281.0, 200.0), (PointD{960.0, 540.0}));
        EXPECT_EQ(Smoother().filtered.size(), filtered + 1);
    }
}

TEST_F(CCursorTest, PrecisionStartsAtTheRecordedCursorWithQuarterGainInWholePixels)
{
    cursor.SetXSpeed(2); // gains 6 and 4.5; in precision mode 1.5 and 1.125
    cursor.Process(300.0, 250.0);
    desktop.cursor = {700, 400};
    cursor.RecordCursorPos();
    cursor.SetPrecision(true);
    EXPECT_TRUE(cursor.IsPrecision());

    struct Row
    {
        double x;
        double y;
        PointD expected;
    };
    const Row rows[] = {
        {300.0, 250.0, {700.0, 400.0}}, // the first precision frame: the cursor at the key press
        {301.0, 254.0, {699.0, 405.0}}, // (698.5, 404.5): halves go up
        {299.0, 246.0, {702.0, 396.0}}, // (701.5, 395.5)
        {300.1, 250.3, {700.0, 400.0}}, // (699.85, 400.3375)
    };
    for (const Row& row : rows) {
        cursor.Process(row.x, row.y);
        EXPECT_EQ(Smoother().filtered.back(), row.expected) << row.x << ", " << row.y;
    }

    cursor.SetPrecision(false);
    EXPECT_FALSE(cursor.IsPrecision());
    EXPECT_EQ(cursor.GetResetFrames(), 2);
    EXPECT_EQ(cursor.GetAnchor(), (PointD{960.0, 540.0}));
    // Back on the normal map, unrounded, through a smoother restart.
    const PointD p = cursor.Process(301.1, 250.0);
    EXPECT_NEAR(p.x, 960.0 + 6.0 * 18.9, 1e-9);
    EXPECT_EQ(p.y, 540.0 + 4.5 * 10.0);
    EXPECT_EQ(Smoother().resets.back(), p);
}

TEST_F(CCursorTest, AnyPositiveResetCountGivesExactlyOneResetFrame)
{
    cursor.SetMotionMode(1);
    for (int frames : {1, 2, 3, 10}) {
        ResetAtHome();
        const std::size_t resets = Smoother().resets.size();
        const std::size_t filtered = Smoother().filtered.size();
        cursor.SetResetFrames(frames);
        // A jump of the head: restarted there, and taken as delivered.
        const PointD jump = cursor.Process(200.0, 100.0);
        EXPECT_EQ(cursor.GetResetFrames(), 0);
        EXPECT_EQ(Smoother().resets.size(), resets + 1) << frames;
        EXPECT_FALSE(cursor.Output(jump.x, jump.y));
        cursor.Process(200.0, 100.0);
        EXPECT_EQ(Smoother().resets.size(), resets + 1) << frames;
        EXPECT_EQ(Smoother().filtered.size(), filtered + 1) << frames;
    }
    EXPECT_TRUE(desktop.moves.empty());
}

TEST_F(CCursorTest, PredictedCursorAddsWhatRelativeModeStillOwes)
{
    ResetAtHome();
    desktop.cursor = {100, 200};
    EXPECT_EQ(cursor.PredictCursorPos(963.7, 538.2), (platform::Point{103, 198}));
}

TEST_F(CCursorTest, SetDefaultsRestoresSettingsAndFlagsButKeepsGeometry)
{
    cursor.SetLinkXY(false);
    cursor.SetXSpeed(7);
    cursor.SetSmoothing(50);
    cursor.SetInvertX(true);
    cursor.SetInvertY(true);
    cursor.SetRotationAngle(2);
    cursor.SetMotionMode(0);
    cursor.SetResetFrames(3);
    cursor.SetPrecision(true);
    cursor.CenterCursor();
    const double gainX = cursor.GetGainX();
    const PointD anchor = cursor.GetAnchor();

    cursor.SetDefaults();
    EXPECT_TRUE(cursor.GetLinkXY());
    EXPECT_EQ(cursor.GetXSpeed(), 3);
    EXPECT_EQ(cursor.GetYSpeed(), 3);
    EXPECT_EQ(cursor.GetSmoothing(), 39);
    EXPECT_FALSE(cursor.GetInvertX());
    EXPECT_FALSE(cursor.GetInvertY());
    EXPECT_EQ(cursor.GetRotationAngle(), 0);
    EXPECT_EQ(cursor.GetMotionMode(), 1);
    EXPECT_EQ(cursor.GetResetFrames(), 0);
    EXPECT_FALSE(cursor.IsPrecision());
    EXPECT_FALSE(cursor.IsRecenterPending());
    EXPECT_EQ(Smoother().active, RecordingSmoother::KalmanSlot);
    EXPECT_EQ(Smoother().scale, 30.0f);
    EXPECT_EQ(cursor.GetGainX(), gainX);
    EXPECT_EQ(cursor.GetAnchor(), anchor);
}

TEST(CursorEngineTest, RunsTheKalmanSmootherWithTheDefaultScale)
{
    RecordingDesktop desktop;
    tessaly::CursorEngine cursor(desktop);
    InitializeWithCamera(cursor, 0);
    const Quillon::VaroSmoother& smoother = cursor.GetSmoother();
    ASSERT_EQ(smoother.GetActive(), Quillon::VaroSmoother::KalmanSlot);
    const Quillon::SmoothingFilter* kalman = smoother.GetFilter(Quillon::VaroSmoother::KalmanSlot);
    EXPECT_EQ(kalman->GetScale(), 30.0);
    EXPECT_EQ(kalman->GetCurveA(), 3.0f);
    EXPECT_EQ(kalman->GetCurveB(), 0.5f);

    // After a restart the smoothed position follows the head part of the way.
    cursor.SetResetFrames(2);
    EXPECT_EQ(cursor.Process(320.0, 240.0), (PointD{960.0, 540.0}));
    const PointD p = cursor.Process(310.0, 240.0); // maps to (1050, 540)
    EXPECT_GT(p.x, 960.0);
    EXPECT_LT(p.x, 1050.0);
    EXPECT_EQ(p.y, 540.0);
}

} // namespace
