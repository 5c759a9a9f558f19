#include "DemoScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::demo {

namespace {
constexpr double CenterX = 320.0;
constexpr double CenterY = 240.0;
constexpr double AmplitudeX = 40.0;
constexpr double AmplitudeY = 28.0;

Quillon::ObjectDescription Dot(double x, double y, float size, float area)
{
    Quillon::ObjectDescription dot;
    dot.x = dot.centerMassX = x;
    dot.y = dot.centerMassY = y;
    dot.width = size;
    dot.height = static_cast<unsigned>(size);
    dot.area = area;
    return dot;
}
} // namespace

DemoScene::DemoScene(unsigned seed) : random(seed)
{
    objects.reserve(2);
}

double DemoScene::Speed(double cycleSeconds)
{
    const auto ramp = [](double t) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0));
    };
    if (cycleSeconds < MoveSeconds)
        return std::min(ramp(cycleSeconds / RampSeconds), ramp((MoveSeconds - cycleSeconds) / RampSeconds));
    return 0.0;
}

const std::vector<Quillon::ObjectDescription>& DemoScene::Next()
{
    progress += Speed(std::fmod(seconds, CycleSeconds)) * FrameSeconds;
    seconds += FrameSeconds;
    // Two sines of unrelated periods draw a figure that does not repeat for a long while.
    const double x =
        CenterX + AmplitudeX * std::sin(2.0 * std::numbers::pi * progress / 7.0) + tremor(random);
    const double y =
        CenterY + AmplitudeY * std::sin(2.0 * std::numbers::pi * progress / 4.3) + tremor(random);
    objects.clear();
    objects.push_back(Dot(x, y, 10.0f, 80.0f));
    objects.push_back(Dot(StillX, StillY, 8.0f, 50.0f));
    return objects;
}

} // namespace platform::demo
