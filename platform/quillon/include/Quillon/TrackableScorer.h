#pragma once

#include <array>
#include <functional>

namespace Quillon {

// The library's target scoring: per score name (0 size, 1 shape) a minimum, maximum and best value.
// Called from the window thread only.
class TrackableScorer
{
public:
    static constexpr int ScoreCount = 2;

    double GetMinValue(int scoreName) const;
    double GetMaxValue(int scoreName) const;
    double GetBestValue(int scoreName) const;
    void SetValues(int scoreName, double minValue, double maxValue, double bestValue);

    // Told of every written value set (the camera source may pass it on).
    void SetListener(std::function<void(int, double, double, double)> onWrite)
    {
        listener = std::move(onWrite);
    }

private:
    struct Score
    {
        double minValue = 0.0;
        double maxValue = 0.0;
        double bestValue = 0.0;
    };
    std::array<Score, ScoreCount> scores{};
    std::function<void(int, double, double, double)> listener;
};

class Trackables
{
public:
    TrackableScorer& GetScorer() { return scorer; }

private:
    TrackableScorer scorer;
};

} // namespace Quillon
