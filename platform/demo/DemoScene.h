#pragma once

#include "Quillon/Frame.h"

#include <random>
#include <vector>

namespace platform::demo {

// What the demo camera sees, frame by frame at 100 frames per second: a dot on a head that glides along
// smooth curves, rests now and then, trembles a little, and a second dot that never moves (a lamp behind
// the user). Positions in the camera pixels of a 640 × 480 image. Deterministic: the same seed gives the
// same frames. One thread at a time.
class DemoScene
{
public:
    static constexpr double FrameSeconds = 0.01;
    // The cycle: moving for MoveSeconds, then resting until the cycle ends.
    static constexpr double CycleSeconds = 8.0;
    static constexpr double MoveSeconds = 6.0;
    static constexpr double RampSeconds = 0.5;

    explicit DemoScene(unsigned seed = 1);

    // The objects of the next frame: the head's dot first, then the still dot.
    const std::vector<Quillon::ObjectDescription>& Next();

    static constexpr double StillX = 540.0;
    static constexpr double StillY = 80.0;

private:
    // How fast the head moves at a time of the cycle, 0 resting to 1, with smooth ramps between.
    static double Speed(double cycleSeconds);

    std::mt19937 random;
    std::normal_distribution<double> tremor{0.0, 0.15};
    double seconds = 0.0;
    // The head's progress along its path, in seconds of moving.
    double progress = 0.0;
    std::vector<Quillon::ObjectDescription> objects;
};

} // namespace platform::demo
