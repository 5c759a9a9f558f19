#include "TrackingSettings.h"

#include "Quillon/TrackableScorer.h"

namespace tessaly {

namespace {
constexpr int SizeScore = 0;
constexpr int ShapeScore = 1;

void WriteIfChanged(Quillon::TrackableScorer& scorer, int scoreName, double minValue, double maxValue,
                    double bestValue)
{
    if (scorer.GetMinValue(scoreName) != minValue || scorer.GetMaxValue(scoreName) != maxValue ||
        scorer.GetBestValue(scoreName) != bestValue)
        scorer.SetValues(scoreName, minValue, maxValue, bestValue);
}
} // namespace

int DefaultThreshold(int hardwareRevision, int modelType, int modelVersion)
{
    switch (hardwareRevision) {
    case 3:
        return 100;
    case 4:
        return modelType == 3 && modelVersion == 0 ? 140 : 130;
    case 8:
        return 120;
    default:
        return -1;
    }
}

void ApplyScorerValues(const TrackingSettings& settings, Quillon::TrackableScorer& scorer)
{
    if (settings.Preset == TrackingSettings::PresetCrestlet)
        WriteIfChanged(scorer, ShapeScore, 0.25, 5.0, 2.2);
    else
        WriteIfChanged(scorer, ShapeScore, 0.25, 4.0, 1.0);
    WriteIfChanged(scorer, SizeScore, 5.0, settings.maximumObjectSize, settings.ObjectSize);
}

} // namespace tessaly
