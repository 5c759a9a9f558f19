#include "TappingTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace tessaly::pointing {
namespace {

TEST(TappingTest, EachMovementCrossesTheCircleAndEveryTargetIsVisited)
{
    std::vector<int> order;
    for (int step = 0; step < SelectionsPerCondition; ++step)
        order.push_back(TargetAtStep(step));
    EXPECT_EQ(order, (std::vector<int>{0, 7, 1, 8, 2, 9, 3, 10, 4, 11, 5, 12, 6, 0}));
    // Every movement has the same length, nearly the circle's diameter.
    const Point centre{640, 512};
    for (int step = 1; step < SelectionsPerCondition; ++step) {
        const Point a = TargetCentre(centre, 600, order[step - 1]);
        const Point b = TargetCentre(centre, 600, order[step]);
        EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 600 * std::cos(3.14159265358979 / (2 * TargetCount)),
                    1e-6);
    }
    EXPECT_NEAR(TargetCentre(centre, 600, 0).y, 512 - 300, 1e-9) << "target 0 is at the top";
}

TEST(TappingTest, ConditionsFitTheScreenAtBothTargetSizes)
{
    struct Case
    {
        int width, height, minWidth;
    };
    for (const Case c :
         {Case{1920, 1080, 24}, Case{1920, 1080, 44}, Case{1024, 768, 44}, Case{800, 600, 24}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " min " +
                     std::to_string(c.minWidth));
        const std::vector<Condition> conditions = FitConditions(c.width, c.height, c.minWidth);
        ASSERT_EQ(conditions.size(), 9u);
        std::set<int> widths;
        std::set<int> distances;
        for (const Condition& condition : conditions) {
            widths.insert(condition.width);
            distances.insert(condition.distance);
            EXPECT_GE(condition.width, c.minWidth);
            // The whole circle of targets is on the screen.
            EXPECT_LE(condition.distance + condition.width, std::min(c.width, c.height));
            EXPECT_GE(condition.distance, condition.width) << "targets do not overlap the centre";
        }
        EXPECT_EQ(widths.size(), 3u);
        EXPECT_EQ(distances.size(), 3u);
    }
}

TEST(TappingTest, TheConditionOrderIsAPermutationTheSeedDecides)
{
    std::set<std::vector<int>> orders;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        std::vector<int> order = ConditionOrder(seed, 9);
        EXPECT_EQ(order, ConditionOrder(seed, 9)) << "the same seed gives the same order";
        orders.insert(order);
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    }
    EXPECT_GT(orders.size(), 15u) << "seeds give different orders";
    // Fixed bit for bit: a seed stored with a run still gives its order on another machine.
    EXPECT_EQ(ConditionOrder(42, 9), (std::vector<int>{2, 0, 5, 7, 1, 8, 4, 3, 6}));
    EXPECT_TRUE(ConditionOrder(1, 0).empty());
}

TEST(TappingTest, ARunRecordsEachSelectionAsATrialWithItsMissesAndReEntries)
{
    const Point centre{500, 500};
    TappingRun run({{40, 400}}, centre);
    EXPECT_EQ(run.TargetIndex(), 0);
    // The first selection only starts the clock.
    run.OnSelect(run.TargetPosition(), 100);
    EXPECT_TRUE(run.Trials(0).empty());
    EXPECT_EQ(run.TargetIndex(), 7);

    // Into the target, out again, back in, then selected near its edge: one re-entry, a hit.
    const Point target = run.TargetPosition();
    run.OnPointer({target.x + 100, target.y});
    run.OnPointer(target);
    run.OnPointer({target.x + 25, target.y});
    run.OnPointer({target.x + 5, target.y});
    run.OnSelect({target.x + 19, target.y}, 1300);
    ASSERT_EQ(run.Trials(0).size(), 1u);
    const Trial& first = run.Trials(0)[0];
    EXPECT_TRUE(first.hit);
    EXPECT_EQ(first.reEntries, 1);
    EXPECT_DOUBLE_EQ(first.movementMs, 1200);
    EXPECT_NEAR(first.from.y, 300, 1e-9);

    // Just outside the radius is a miss, and the next target comes all the same.
    const Point next = run.TargetPosition();
    run.OnSelect({next.x, next.y + 20.5}, 2000);
    EXPECT_FALSE(run.Trials(0)[1].hit);
    EXPECT_EQ(run.Trials(0)[1].reEntries, 0);
    EXPECT_EQ(run.TargetIndex(), 8);

    for (int step = 3; step < SelectionsPerCondition; ++step)
        EXPECT_EQ(run.OnSelect(run.TargetPosition(), 2000.0 + step * 100),
                  step == SelectionsPerCondition - 1);
    EXPECT_TRUE(run.Finished());
    EXPECT_EQ(run.Trials(0).size(), static_cast<std::size_t>(TargetCount));
    EXPECT_FALSE(run.OnSelect(centre, 9000)) << "a finished run takes no more selections";
}

} // namespace
} // namespace tessaly::pointing
