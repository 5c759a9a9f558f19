#pragma once

#include "TappingTest.h"

#include <span>
#include <vector>

namespace tessaly::pointing {

// The effective width is this many standard deviations of the end points along the task axis: the width
// that holds 96 % of the selections of a normal spread.
inline constexpr double EffectiveWidthFactor = 4.133;

// What one condition measured.
struct ConditionFigures
{
    Condition condition;
    int trials = 0;
    int misses = 0;
    // Standard deviation of the end points along the task axis, and 4.133 times it (pixels).
    double spread = 0.0;
    double effectiveWidth = 0.0;
    // Mean distance actually moved along the task axis (pixels).
    double effectiveDistance = 0.0;
    // log2(effectiveDistance / effectiveWidth + 1), bits.
    double effectiveDifficulty = 0.0;
    double movementMs = 0.0;
    // Bits per second: effectiveDifficulty over the mean movement time.
    double throughput = 0.0;
    // Misses over trials, 0 .. 1.
    double errorRate = 0.0;
    // Mean re-entries per trial.
    double reEntries = 0.0;
};

// A whole run: each condition, and over all of them the mean throughput (the mean of the conditions'
// throughputs), the error rate and the means of movement time and re-entries over all trials.
struct RunFigures
{
    std::vector<ConditionFigures> conditions;
    int trials = 0;
    double throughput = 0.0;
    double errorRate = 0.0;
    double movementMs = 0.0;
    double reEntries = 0.0;
};

// A condition's figures from its trials. The movement's length along the task axis is the distance
// between the two targets' centres plus how far the selection went past (or fell short of) the target's
// centre along that axis. A spread below one pixel (every selection on the same pixel) counts as one pixel:
// the cursor cannot land finer.
ConditionFigures FiguresOf(const Condition& condition, std::span<const Trial> trials);
RunFigures FiguresOf(const TappingRun& run);

} // namespace tessaly::pointing
