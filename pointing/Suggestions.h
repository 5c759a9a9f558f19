#pragma once

#include <functional>
#include <optional>

namespace tessaly::pointing {

// The two settings a suggestion changes: the speed (1 .. 20) and the smoothing (10 .. 120) of the
// Movement page.
struct MotionSettings
{
    int speed = 3;
    int smoothing = 39;
    bool operator==(const MotionSettings&) const = default;
};

inline constexpr int MinSpeed = 1;
inline constexpr int MaxSpeed = 20;
inline constexpr int MinSmoothing = 10;
inline constexpr int MaxSmoothing = 120;
// Suggestions aim below one pixel with a margin, so that a day's change in light does not cross it.
inline constexpr double JitterGoal = 0.8;
// Below this throughput (bits/s) with few misses, a user gains from a quicker cursor.
inline constexpr double SlowThroughput = 1.5;
inline constexpr double FewMisses = 0.1;

// The rest jitter (pixels rms) of the cursor for a tremor of the smoother's input of inputRms pixels rms
// at this smoothing; rising with the input.
using JitterModel = std::function<double(double inputRms, int smoothing)>;

// The real smoother of the cursor engine on a still head with a steady tremor (the same noise each
// call, so the answers are repeatable); curveA and curveB are the profile's adaptation curve.
JitterModel SmootherJitterModel(float curveA = 3.0f, float curveB = 0.5f);

enum class SuggestionKind
{
    // Rest jitter is at or over one pixel: more smoothing, and less speed where smoothing alone cannot.
    Steadier,
    // Steady already but slow with few misses: less smoothing still keeps the jitter under one pixel.
    Quicker,
    // Nothing to change.
    Keep,
    // Rest jitter is at or over one pixel and no speed and smoothing would bring it under: the tremor comes
    // from the picture (light, focus, the dot) more than from the head.
    OutOfReach,
};

struct Suggestion
{
    SuggestionKind kind = SuggestionKind::Keep;
    MotionSettings settings;
    // The rest jitter expected with the suggested settings (pixels rms).
    double expectedJitter = 0.0;
};

// From the rest jitter measured at the current settings and the run's throughput and error rate. The
// tremor at the smoother's input is inferred from the model and scales with the speed (the gain).
Suggestion Suggest(double restJitter, double throughput, double errorRate, MotionSettings current,
                   const JitterModel& model);

} // namespace tessaly::pointing
