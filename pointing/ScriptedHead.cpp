#include "ScriptedHead.h"

#include <cmath>
#include <random>
#include <vector>

namespace tessaly::pointing {

double MinimumJerk(double t)
{
    if (t <= 0.0)
        return 0.0;
    if (t >= 1.0)
        return 1.0;
    return t * t * t * (10.0 - 15.0 * t + 6.0 * t * t);
}

ScriptedRun RunScriptedHead(TappingRun& run, const HeadScript& script,
                            const std::function<void(double, Point)>& observe)
{
    std::mt19937 random(script.seed);
    std::normal_distribution<double> normal;
    ScriptedRun result;
    // The rests' squared distances from each rest's mean position, pooled over the run.
    double restSquares = 0.0;
    int restSamples = 0;
    double now = 0.0;
    Point pointer = run.Finished() ? Point{} : run.TargetPosition();
    auto sample = [&](Point at) {
        const Point shaken{at.x + script.tremor * normal(random), at.y + script.tremor * normal(random)};
        run.OnPointer(shaken);
        if (observe)
            observe(now, shaken);
        return shaken;
    };
    while (!run.Finished()) {
        const Point start = pointer;
        const Point target = run.TargetPosition();
        const double dx = target.x - start.x;
        const double dy = target.y - start.y;
        const double length = std::hypot(dx, dy);
        const double ux = length > 0.0 ? dx / length : 1.0;
        const double uy = length > 0.0 ? dy / length : 0.0;
        const double along = script.aimSpread * normal(random);
        const double across = script.aimSpread * normal(random);
        const Point aim{target.x + along * ux - across * uy, target.y + along * uy + across * ux};
        // The reach, then the rest on the aimed point until the dwell clicks.
        const double reachStart = now;
        Point last = start;
        for (; now < reachStart + script.reachMs; now += script.sampleMs) {
            const double s = MinimumJerk((now - reachStart) / script.reachMs);
            last = sample({start.x + s * (aim.x - start.x), start.y + s * (aim.y - start.y)});
        }
        const double restStart = now;
        std::vector<Point> rest;
        for (; now < restStart + script.dwellMs; now += script.sampleMs)
            rest.push_back(last = sample(aim));
        Point mean;
        for (const Point& p : rest) {
            mean.x += p.x / static_cast<double>(rest.size());
            mean.y += p.y / static_cast<double>(rest.size());
        }
        for (const Point& p : rest)
            restSquares += (p.x - mean.x) * (p.x - mean.x) + (p.y - mean.y) * (p.y - mean.y);
        restSamples += static_cast<int>(rest.size());
        run.OnSelect(last, now);
        pointer = aim;
    }
    result.restJitter = restSamples > 0 ? std::sqrt(restSquares / restSamples) : 0.0;
    result.endMs = now;
    return result;
}

} // namespace tessaly::pointing
