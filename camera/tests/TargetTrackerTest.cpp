#include "TargetTracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <vector>

namespace tessaly {
namespace {

// A round dot of 50 pixels in an 8 by 8 box (fill ratio about 1) unless said otherwise.
struct Dot
{
    float x;
    float y;
    int area = 50;
    int width = 8;
    int height = 8;
};

void Frame(TargetTracker& tracker, std::initializer_list<Dot> dots)
{
    tracker.BeginFrame();
    for (const Dot& d : dots) {
        tracker.AddObject(d.x, d.y, d.area, d.width, d.height);
    }
    tracker.Update();
}

TEST(TargetTrackerTest, AcceptsOnlyPlausibleDots)
{
    struct Case
    {
        const char* what;
        int area;
        int width;
        int height;
        bool accepted;
    };
    const Case cases[] = {
        {"smallest circle", 20, 5, 5, true},
        {"largest circle", 1000, 36, 36, true},
        {"circle below the area", 19, 5, 5, false},
        {"circle above the area", 1001, 36, 36, false},
        {"wide at ratio 4", 300, 40, 10, true},
        {"wide beyond ratio 4", 300, 41, 10, false},
        {"tall at ratio 1/4", 300, 10, 40, true},
        {"tall beyond ratio 1/4", 300, 10, 41, false},
        {"overfull box", 110, 5, 5, false},
        {"sparse box", 30, 20, 20, false},
        {"zero width", 50, 0, 8, false},
        {"zero height", 50, 8, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TargetTracker tracker;
        tracker.BeginFrame();
        tracker.AddObject(12.5f, 7.25f, c.area, c.width, c.height);
        ASSERT_EQ(tracker.Count(), c.accepted ? 1 : 0);
        if (c.accepted) {
            const TrackedObject& o = tracker.Object(0);
            EXPECT_EQ(o.x, 12.5f);
            EXPECT_EQ(o.y, 7.25f);
            EXPECT_EQ(o.area, c.area);
            EXPECT_EQ(o.width, c.width);
            EXPECT_EQ(o.height, c.height);
            EXPECT_EQ(o.id, -1);
            EXPECT_FALSE(o.matched);
        }
    }
}

TEST(TargetTrackerTest, KeepsTheFirst256ObjectsAndEmptiesTheListEachFrame)
{
    TargetTracker tracker;
    tracker.BeginFrame();
    for (int i = 0; i < 300; ++i) {
        tracker.AddObject(static_cast<float>(i), 0.0f, 50, 8, 8);
    }
    tracker.Update();
    ASSERT_EQ(tracker.Count(), 256);
    EXPECT_EQ(tracker.Object(255).x, 255.0f);
    EXPECT_EQ(tracker.Object(255).id, 256);

    Frame(tracker, {{1.0f, 0.0f}});
    EXPECT_EQ(tracker.Count(), 1);
}

// One previous dot at (100, 100), still; which current dot takes over its identity 1.
TEST(TargetTrackerTest, MatchesInsideTheGateByTruncatedErrorFirstOnTies)
{
    struct Case
    {
        const char* what;
        Dot first;
        Dot second;
        int winner; // 0 first, 1 second, -1 neither
    };
    const Case cases[] = {
        {"just inside the gate", {119.9f, 100.0f}, {500.0f, 500.0f}, 0},
        {"on the gate in x", {120.0f, 100.0f}, {500.0f, 500.0f}, -1},
        {"on the gate in y", {100.0f, 80.0f}, {500.0f, 500.0f}, -1},
        {"nearer wins", {105.0f, 100.0f}, {102.0f, 100.0f}, 1},
        // Errors of -0.9 and 0.1 both truncate to 0: a tie, so the first in list order wins.
        {"truncated to a tie", {100.9f, 100.0f}, {99.9f, 100.0f}, 0},
        // -1.5 truncates to -1 (not -2), 1.4 to 1: again a tie.
        {"truncated toward zero", {101.5f, 100.0f}, {98.6f, 100.0f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TargetTracker tracker;
        Frame(tracker, {{100.0f, 100.0f}});
        Frame(tracker, {c.first, c.second});
        ASSERT_EQ(tracker.Count(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(tracker.Object(i).matched, i == c.winner) << i;
            EXPECT_EQ(tracker.Object(i).id == 1, i == c.winner) << i;
        }
    }
}

TEST(TargetTrackerTest, GateFollowsTheDisplacementAndPredictionAddsItsChange)
{
    // 100 -> 110 gives dx = ddx = 10: the gate is centred on 120, the prediction is 130.
    struct Case
    {
        const char* what;
        Dot first;
        Dot second;
        int winner;
    };
    const Case cases[] = {
        {"near the prediction but outside the gate", {141.0f, 100.0f}, {500.0f, 500.0f}, -1},
        {"inside the gate, far from the old position", {138.0f, 100.0f}, {500.0f, 500.0f}, 0},
        {"the one nearer the prediction", {121.0f, 100.0f}, {129.0f, 100.0f}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TargetTracker tracker;
        Frame(tracker, {{100.0f, 100.0f}});
        Frame(tracker, {{110.0f, 100.0f}});
        Frame(tracker, {c.first, c.second});
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(tracker.Object(i).id == 1, i == c.winner) << i;
        }
    }
}

TEST(TargetTrackerTest, IdentitiesAreHandedOutInOrderAndNeverReused)
{
    TargetTracker tracker;
    // A previous frame that was never updated: its object gets an identity before handing it on.
    tracker.BeginFrame();
    tracker.AddObject(10.0f, 10.0f, 50, 8, 8);
    Frame(tracker, {{10.0f, 10.0f}, {200.0f, 10.0f}, {300.0f, 10.0f}});
    EXPECT_EQ(tracker.Object(0).id, 1);
    EXPECT_EQ(tracker.Object(1).id, 2);
    EXPECT_EQ(tracker.Object(2).id, 3);

    Frame(tracker, {{300.0f, 10.0f}});
    EXPECT_EQ(tracker.Object(0).id, 3);

    Frame(tracker, {{10.0f, 10.0f}, {300.0f, 10.0f}});
    EXPECT_EQ(tracker.Object(0).id, 4);
    EXPECT_EQ(tracker.Object(1).id, 3);
}

TEST(TargetTrackerTest, TheTargetIsMatchedFirstSoItKeepsItsIdentity)
{
    TargetTracker tracker;
    Frame(tracker, {{100.0f, 100.0f}, {130.0f, 100.0f}});
    Frame(tracker, {{100.0f, 100.0f}, {130.0f, 101.0f}});
    ASSERT_EQ(tracker.SelectedId(), 2);

    // One dot in both gates, nearer to dot 1's prediction; dot 1 comes first in the list.
    Frame(tracker, {{114.0f, 101.0f}});
    EXPECT_EQ(tracker.Object(0).id, 2);
    EXPECT_EQ(tracker.SelectedId(), 2);
    float x = 0.0f;
    float y = 0.0f;
    ASSERT_TRUE(tracker.GetTarget(x, y));
    EXPECT_EQ(x, 114.0f);
    EXPECT_EQ(y, 101.0f);
}

TEST(TargetTrackerTest, UpdatesMotionAndCountsMovingAndStillFrames)
{
    struct Step
    {
        float x;
        float dx;
        float ddx;
        float svx;
        int motionCount;
    };
    const Step steps[] = {
        {100.0f, 0.0f, 0.0f, 0.0f, 0},       // new
        {106.0f, 6.0f, 6.0f, 0.6f, 1},       // moving
        {100.0f, -6.0f, -12.0f, -0.06f, -1}, // the sum drops to 0.06: still
        {100.0f, 0.0f, 6.0f, -0.054f, -2},   {94.0f, -6.0f, -6.0f, -0.6486f, 1}, // moving counts from 1 again
        {88.0f, -6.0f, 0.0f, -1.18374f, 2},
    };
    TargetTracker tracker;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.x);
        Frame(tracker, {{s.x, 50.0f}});
        const TrackedObject& o = tracker.Object(0);
        EXPECT_EQ(o.id, 1);
        EXPECT_FLOAT_EQ(o.dx, s.dx);
        EXPECT_FLOAT_EQ(o.ddx, s.ddx);
        EXPECT_NEAR(o.svx, s.svx, 1e-5);
        EXPECT_EQ(o.dy, 0.0f);
        EXPECT_EQ(o.svy, 0.0f);
        EXPECT_EQ(o.motionCount, s.motionCount);
    }
}

TEST(TargetTrackerTest, ChoosesOnlyAMovingDot)
{
    float x = 0.0f;
    float y = 0.0f;
    TargetTracker tracker;
    for (int i = 0; i < 50; ++i) {
        Frame(tracker, {{100.0f, 100.0f}});
    }
    EXPECT_EQ(tracker.SelectedId(), -1);
    EXPECT_FALSE(tracker.GetTarget(x, y));

    Frame(tracker, {{100.4f, 100.0f}}); // motion value 0.04
    EXPECT_EQ(tracker.SelectedId(), -1);
    Frame(tracker, {{101.0f, 100.0f}}); // 0.036 + 0.06
    EXPECT_EQ(tracker.SelectedId(), 1);
    ASSERT_TRUE(tracker.GetTarget(x, y));
    EXPECT_EQ(x, 101.0f);
    EXPECT_EQ(y, 100.0f);
}

TEST(TargetTrackerTest, DiagonalMotionWithOppositeComponentsCountsAsStill)
{
    TargetTracker tracker;
    for (int i = 0; i < 20; ++i) {
        Frame(tracker, {{100.0f + 3.0f * i, 100.0f - 3.0f * i}});
    }
    const TrackedObject& o = tracker.Object(0);
    EXPECT_GT(o.svx, 2.0f);
    EXPECT_EQ(o.svx + o.svy, 0.0f);
    EXPECT_EQ(o.motionCount, -19);
    EXPECT_EQ(tracker.SelectedId(), -1);
}

TEST(TargetTrackerTest, ChoosesTheMostMovingDotFirstOnTies)
{
    struct Case
    {
        const char* what;
        float firstStep;
        float secondStep;
        int chosen;
    };
    const Case cases[] = {
        {"second moves more", 1.0f, 2.0f, 2},
        {"first moves more", 2.0f, 1.0f, 1},
        {"equal", 1.0f, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TargetTracker tracker;
        Frame(tracker, {{100.0f, 100.0f}, {200.0f, 100.0f}});
        Frame(tracker, {{100.0f + c.firstStep, 100.0f}, {200.0f, 100.0f + c.secondStep}});
        EXPECT_EQ(tracker.SelectedId(), c.chosen);
    }
}

TEST(TargetTrackerTest, ATargetMissingForOneFrameIsLostAndComesBackAsANewDot)
{
    float x = 0.0f;
    float y = 0.0f;
    TargetTracker tracker;
    Frame(tracker, {{100.0f, 100.0f}});
    Frame(tracker, {{102.0f, 100.0f}});
    ASSERT_EQ(tracker.SelectedId(), 1);

    Frame(tracker, {});
    EXPECT_EQ(tracker.SelectedId(), -1);
    EXPECT_FALSE(tracker.GetTarget(x, y));

    Frame(tracker, {{104.0f, 100.0f}});
    EXPECT_EQ(tracker.Object(0).id, 2);
    EXPECT_EQ(tracker.Object(0).motionCount, 0);
    EXPECT_EQ(tracker.SelectedId(), -1);

    Frame(tracker, {{106.0f, 100.0f}});
    EXPECT_EQ(tracker.SelectedId(), 2);
    EXPECT_TRUE(tracker.GetTarget(x, y));
}

TEST(TargetTrackerTest, AnotherFastDotTakesOverOnlyAfter201StillFrames)
{
    struct Case
    {
        float otherStep; // pixels per frame; the motion value approaches it
        bool takesOver;
    };
    const Case cases[] = {{3.0f, true}, {1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.otherStep);
        TargetTracker tracker;
        // Frame 1: both new. Frame 2: dot 1 creeps by a pixel (motion 0.1, still) and is chosen.
        Frame(tracker, {{100.0f, 100.0f}, {300.0f, 100.0f}});
        Frame(tracker, {{101.0f, 100.0f}, {300.0f, 100.0f}});
        ASSERT_EQ(tracker.SelectedId(), 1);
        // From frame 3 dot 1 stays put and dot 2 moves steadily; after frame n dot 1 has been
        // still for n - 1 frames.
        for (int frame = 3; frame <= 230; ++frame) {
            Frame(tracker, {{101.0f, 100.0f}, {300.0f + c.otherStep * (frame - 2), 100.0f}});
            ASSERT_EQ(tracker.Object(0).id, 1);
            const bool over = c.takesOver && frame >= 202;
            ASSERT_EQ(tracker.SelectedId(), over ? 2 : 1) << "frame " << frame;
        }
    }
}

// Crowded frames are matched through cells of the plane; a tracker that scans every object is the
// reference. Clusters tighter than the gate make objects compete for the same track and tie on errors;
// some objects sit on cell borders, far out or at no number at all.
TEST(TargetTrackerTest, CrowdedFramesGetTheSameMatchesAsScanningEveryObject)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anywhere(0.0f, 640.0f);
    std::uniform_real_distribution<float> near(-12.0f, 12.0f);
    std::uniform_int_distribution<int> step(-6, 6);
    for (int scene = 0; scene < 20; ++scene) {
        TargetTracker cells;
        TargetTracker reference(ObjectList::capacity);
        std::vector<Dot> dots;
        const int count = 13 + scene * 12;
        for (int i = 0; i < count; ++i) {
            if (i % 4 == 3 && !dots.empty())
                dots.push_back({dots[i - 1].x + near(random), dots[i - 1].y + near(random)});
            else if (i % 9 == 5)
                dots.push_back({32.0f * static_cast<float>(i % 20), 32.0f * static_cast<float>(i % 15)});
            else
                dots.push_back({anywhere(random), anywhere(random) * 0.75f});
        }
        dots[0] = {1.0e7f, -3.0e6f};
        dots[1] = {std::numeric_limits<float>::quiet_NaN(), 100.0f};
        for (int frame = 0; frame < 30; ++frame) {
            cells.BeginFrame();
            reference.BeginFrame();
            for (Dot& d : dots) {
                // Whole-pixel steps tie prediction errors often; a few dots jump out of every gate.
                d.x += static_cast<float>(step(random)) + (frame % 7 == 0 ? 0.5f : 0.0f);
                d.y += static_cast<float>(step(random));
                if (random() % 50 == 0)
                    d.x += 45.0f;
                cells.AddObject(d.x, d.y, d.area, d.width, d.height);
                reference.AddObject(d.x, d.y, d.area, d.width, d.height);
            }
            cells.Update();
            reference.Update();
            ASSERT_EQ(cells.Count(), reference.Count());
            for (int i = 0; i < cells.Count(); ++i)
                ASSERT_EQ(cells.Object(i).id, reference.Object(i).id)
                    << "scene " << scene << " frame " << frame << " object " << i;
            ASSERT_EQ(cells.SelectedId(), reference.SelectedId()) << "scene " << scene << " frame " << frame;
        }
    }
}

} // namespace
} // namespace tessaly
