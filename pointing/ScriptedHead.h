#pragma once

#include "TappingTest.h"

#include <cstdint>
#include <functional>

namespace tessaly::pointing {

// A simulated user for the tapping test: each reach is a minimum-jerk movement from where the pointer is
// to a point near the target (aimed with a normal spread along and across the movement), with a tremor on
// every sample, then a rest of dwellMs, after which the selection is made where the pointer is (as
// Ostrevo's dwell clicks). Positions come every sampleMs on the virtual clock.
struct HeadScript
{
    double reachMs = 900.0;
    double dwellMs = 600.0;
    double sampleMs = 1000.0 / 30.0;
    // Standard deviation of the aimed end point, pixels, along and across the movement.
    double aimSpread = 4.0;
    // Standard deviation of the tremor on each sample and axis, pixels.
    double tremor = 0.5;
    std::uint32_t seed = 1;
};

// The minimum-jerk profile: the fraction of the way covered at fraction t of the movement's time.
double MinimumJerk(double t);

// What a scripted run did besides the run itself: the rest jitter over the run's dwells (pixels rms about
// each rest's mean position) and the virtual time it took.
struct ScriptedRun
{
    double restJitter = 0.0;
    double endMs = 0.0;
};

// Runs the run to its end with the script; observe (may be empty) sees each pointer position.
ScriptedRun RunScriptedHead(TappingRun& run, const HeadScript& script,
                            const std::function<void(double timeMs, Point position)>& observe = {});

} // namespace tessaly::pointing
