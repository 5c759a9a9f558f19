#include "Suggestions.h"

#include "VaroSmoother.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace tessaly::pointing {

namespace {

constexpr int SmoothingStep = 5;
constexpr int ModelFrames = 600;
constexpr int SettleFrames = 100;

// The input tremor that gives this jitter at this smoothing (the model rises with its input).
double InputFor(double jitter, int smoothing, const JitterModel& model)
{
    double low = 0.0;
    double high = 1.0;
    while (model(high, smoothing) < jitter && high < 1e4)
        high *= 2.0;
    for (int i = 0; i < 40; ++i) {
        const double middle = 0.5 * (low + high);
        (model(middle, smoothing) < jitter ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

// The least smoothing from `from` in steps towards MaxSmoothing that brings the jitter under the goal.
std::optional<int> SmoothingFor(double input, int from, const JitterModel& model)
{
    for (int smoothing = from; smoothing <= MaxSmoothing; smoothing += SmoothingStep)
        if (model(input, smoothing) < JitterGoal)
            return smoothing;
    if (model(input, MaxSmoothing) < JitterGoal)
        return MaxSmoothing;
    return std::nullopt;
}

} // namespace

JitterModel SmootherJitterModel(float curveA, float curveB)
{
    // The same tremor every call: a normal noise from a fixed seed, made once.
    std::vector<double> noise(2 * ModelFrames);
    std::mt19937 random(7);
    std::normal_distribution<double> normal;
    for (double& value : noise)
        value = normal(random);
    return [noise = std::move(noise), curveA, curveB](double inputRms, int smoothing) {
        Quillon::VaroSmoother smoother;
        smoother.SetActive(Quillon::VaroSmoother::KalmanSlot);
        smoother.SetActiveParams(static_cast<float>(smoothing - 9), curveA, curveB);
        const double still = 500.0;
        smoother.Reset(still, still);
        // Each axis carries inputRms / sqrt(2), so the input's radial rms is inputRms.
        const double axis = inputRms / std::sqrt(2.0);
        double squares = 0.0;
        double mx = 0.0;
        double my = 0.0;
        std::vector<std::pair<double, double>> out;
        out.reserve(ModelFrames - SettleFrames);
        for (int i = 0; i < ModelFrames; ++i) {
            smoother.Filter(still + axis * noise[2 * i], still + axis * noise[2 * i + 1]);
            if (i < SettleFrames)
                continue;
            out.emplace_back(smoother.OutX(), smoother.OutY());
            mx += smoother.OutX();
            my += smoother.OutY();
        }
        const double n = static_cast<double>(out.size());
        mx /= n;
        my /= n;
        for (const auto& [x, y] : out)
            squares += (x - mx) * (x - mx) + (y - my) * (y - my);
        return std::sqrt(squares / n);
    };
}

Suggestion Suggest(double restJitter, double throughput, double errorRate, MotionSettings current,
                   const JitterModel& model)
{
    Suggestion keep{SuggestionKind::Keep, current, restJitter};
    current.speed = std::clamp(current.speed, MinSpeed, MaxSpeed);
    current.smoothing = std::clamp(current.smoothing, MinSmoothing, MaxSmoothing);
    if (!(restJitter >= 0.0))
        return keep;
    const double input = InputFor(restJitter, current.smoothing, model);
    if (restJitter >= 1.0) {
        // Smoothing first: the speed decides how far a head turn reaches, which the user is used to.
        for (int speed = current.speed; speed >= MinSpeed; --speed) {
            const double scaled = input * speed / current.speed;
            if (const std::optional<int> smoothing = SmoothingFor(scaled, current.smoothing, model))
                return {SuggestionKind::Steadier, {speed, *smoothing}, model(scaled, *smoothing)};
        }
        return {SuggestionKind::OutOfReach, current, restJitter};
    }
    if (throughput >= SlowThroughput || errorRate > FewMisses)
        return keep;
    // The least smoothing that keeps the goal, looked for downwards from the current.
    int smoothing = current.smoothing;
    while (smoothing - SmoothingStep >= MinSmoothing && model(input, smoothing - SmoothingStep) < JitterGoal)
        smoothing -= SmoothingStep;
    if (smoothing == current.smoothing)
        return keep;
    return {SuggestionKind::Quicker, {current.speed, smoothing}, model(input, smoothing)};
}

} // namespace tessaly::pointing
