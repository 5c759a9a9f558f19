#include "ScriptedHead.h"
#include "Figures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly::pointing {
namespace {

// The throughput worked out from the end points alone, without the library's figures: for each condition
// the offsets along the axis between the targets' centres, their sample standard deviation, and the mean
// movement time; then the mean over the conditions.
double ThroughputByHand(const TappingRun& run)
{
    double sum = 0;
    for (int c = 0; c < run.ConditionCount(); ++c) {
        double mean = 0, time = 0, d = 0;
        std::vector<double> offsets;
        for (const Trial& t : run.Trials(c)) {
            const double ax = t.to.x - t.from.x, ay = t.to.y - t.from.y, len = std::hypot(ax, ay);
            offsets.push_back(((t.selected.x - t.to.x) * ax + (t.selected.y - t.to.y) * ay) / len);
            d += len;
            time += t.movementMs;
        }
        const double n = static_cast<double>(offsets.size());
        for (double o : offsets)
            mean += o / n;
        double ss = 0;
        for (double o : offsets)
            ss += (o - mean) * (o - mean);
        const double we = 4.133 * std::sqrt(ss / (n - 1));
        sum += std::log2((d / n + mean) / we + 1) / (time / n / 1000);
    }
    return sum / run.ConditionCount();
}

TEST(ScriptedHead, AKnownHeadGivesTheThroughputOfItsEndPoints)
{
    const std::vector<Condition> conditions = FitConditions(1280, 1024, 24);
    TappingRun run(conditions, {640, 512});
    const HeadScript script{.reachMs = 900, .dwellMs = 600, .aimSpread = 5, .tremor = 0.4, .seed = 3};
    RunScriptedHead(run, script);
    ASSERT_TRUE(run.Finished());
    const double byHand = ThroughputByHand(run);
    EXPECT_NEAR(FiguresOf(run).throughput, byHand, 0.02 * byHand);
    // Each selection comes a reach and a dwell after the one before (to the frame).
    EXPECT_NEAR(FiguresOf(run).movementMs, 1500, 1000.0 / 30);
}

TEST(ScriptedHead, MoreTremorLowersThroughputAndRaisesRestJitter)
{
    double lastThroughput = 1e9;
    double lastJitter = -1;
    for (double shake : {0.3, 2.0, 6.0}) {
        SCOPED_TRACE(shake);
        TappingRun run(FitConditions(1280, 1024, 24), {640, 512});
        const ScriptedRun scripted =
            RunScriptedHead(run, {.aimSpread = 2 + 2 * shake, .tremor = shake, .seed = 11});
        const double throughput = FiguresOf(run).throughput;
        EXPECT_LT(throughput, lastThroughput);
        EXPECT_GT(scripted.restJitter, lastJitter);
        EXPECT_NEAR(scripted.restJitter, shake * std::sqrt(2.0), 0.1 * shake * std::sqrt(2.0));
        lastThroughput = throughput;
        lastJitter = scripted.restJitter;
    }
}

} // namespace
} // namespace tessaly::pointing
