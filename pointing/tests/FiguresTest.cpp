#include "Figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tessaly::pointing {
namespace {

Trial Move(Point from, Point to, Point selected, double ms, bool hit, int reEntries = 0)
{
    return {from, to, selected, ms, hit, reEntries};
}

// Worked by hand (a calculator): the offsets along the task axis dx, their sample standard deviation SD,
// We = 4.133 SD, De = D + mean(dx), IDe = log2(De / We + 1), TP = IDe / MT.
TEST(Figures, AgreeWithTheHandWorkedTable)
{
    struct Case
    {
        const char* name;
        Condition condition;
        std::vector<Trial> trials;
        double spread, effectiveWidth, effectiveDistance, effectiveDifficulty, movementMs, throughput,
            errorRate, reEntries;
    };
    const Case cases[] = {
        // Back and forth along x: dx = +5, -10 (short of the centre coming back), -10, +25 (a miss).
        {"horizontal",
         {40, 200},
         {Move({0, 0}, {200, 0}, {205, 3}, 1000, true), Move({200, 0}, {0, 0}, {10, 0}, 1200, true),
          Move({0, 0}, {200, 0}, {190, -4}, 800, true), Move({200, 0}, {0, 0}, {-25, 0}, 1000, false, 1)},
         16.583124,
         68.538051,
         202.5,
         1.983518,
         1000.0,
         1.983518,
         0.25,
         0.25},
        // On a 3-4-5 diagonal: dx = +10, -5 and 0 for a selection off the axis only sideways.
        {"diagonal",
         {30, 500},
         {Move({0, 0}, {300, 400}, {306, 408}, 400, true), Move({0, 0}, {300, 400}, {297, 396}, 600, true),
          Move({0, 0}, {300, 400}, {304, 397}, 500, true, 2)},
         7.637626,
         31.566309,
         501.666667,
         4.078309,
         500.0,
         8.156617,
         0.0,
         2.0 / 3.0},
        // Every selection on the same pixel: the spread counts as one pixel, We as 4.133 px.
        {"no spread",
         {24, 300},
         {Move({0, 0}, {0, 300}, {0, 300}, 800, true), Move({0, 300}, {0, 0}, {0, 0}, 800, true),
          Move({0, 0}, {0, 300}, {0, 300}, 800, true)},
         0.0,
         1.0,
         300.0,
         8.233620,
         800.0,
         10.292025,
         0.0,
         0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ConditionFigures f = FiguresOf(c.condition, c.trials);
        EXPECT_EQ(f.trials, static_cast<int>(c.trials.size()));
        EXPECT_NEAR(f.spread, c.spread, 1e-5);
        EXPECT_NEAR(f.effectiveWidth, c.effectiveWidth, 1e-5);
        EXPECT_NEAR(f.effectiveDistance, c.effectiveDistance, 1e-5);
        EXPECT_NEAR(f.effectiveDifficulty, c.effectiveDifficulty, 1e-5);
        EXPECT_NEAR(f.movementMs, c.movementMs, 1e-9);
        EXPECT_NEAR(f.throughput, c.throughput, 1e-5);
        EXPECT_NEAR(f.errorRate, c.errorRate, 1e-12);
        EXPECT_NEAR(f.reEntries, c.reEntries, 1e-12);
    }
}

TEST(Figures, ARunAveragesTheConditionsThroughputsAndPoolsTheTrials)
{
    // Two conditions of a real run, the first with 13 exact hits at 1 s each, the second with every
    // selection 6 px past the centre at 0.5 s each, one of them a miss (it is 12 px off for W = 20).
    TappingRun run({{40, 400}, {20, 400}}, {500, 500});
    double t = 0;
    for (int i = 0; i < SelectionsPerCondition; ++i, t += 1000)
        run.OnSelect(run.TargetPosition(), t);
    for (int i = 0; i < SelectionsPerCondition; ++i, t += 500) {
        const Point target = run.TargetPosition();
        const Point previous = TargetCentre({500, 500}, 400, TargetAtStep(std::max(0, i - 1)));
        const double dx = target.x - previous.x;
        const double dy = target.y - previous.y;
        const double length = i == 0 ? 1.0 : std::hypot(dx, dy);
        const double past = i == 5 ? 12.0 : 6.0;
        run.OnSelect(i == 0 ? target : Point{target.x + past * dx / length, target.y + past * dy / length},
                     t);
    }
    ASSERT_TRUE(run.Finished());
    const RunFigures figures = FiguresOf(run);
    ASSERT_EQ(figures.conditions.size(), 2u);
    EXPECT_EQ(figures.trials, 26);
    EXPECT_NEAR(figures.throughput, (figures.conditions[0].throughput + figures.conditions[1].throughput) / 2,
                1e-12);
    EXPECT_NEAR(figures.errorRate, 1.0 / 26, 1e-12);
    EXPECT_NEAR(figures.movementMs, 750.0, 1e-9);
    EXPECT_EQ(figures.conditions[1].misses, 1);
    // Twelve offsets of +6 and one of +12: mean 6.4615, sample SD 1.6641.
    EXPECT_NEAR(figures.conditions[1].spread, 1.664101, 1e-5);
}

} // namespace
} // namespace tessaly::pointing
