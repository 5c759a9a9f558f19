#include "Quillon/TrackableScorer.h"

namespace Quillon {

namespace {
bool Valid(int scoreName)
{
    return scoreName >= 0 && scoreName < TrackableScorer::ScoreCount;
}
} // namespace

double TrackableScorer::GetMinValue(int scoreName) const
{
    return Valid(scoreName) ? scores[scoreName].minValue : 0.0;
}

double TrackableScorer::GetMaxValue(int scoreName) const
{
    return Valid(scoreName) ? scores[scoreName].maxValue : 0.0;
}

double TrackableScorer::GetBestValue(int scoreName) const
{
    return Valid(scoreName) ? scores[scoreName].bestValue : 0.0;
}

void TrackableScorer::SetValues(int scoreName, double minValue, double maxValue, double bestValue)
{
    if (!Valid(scoreName))
        return;
    scores[scoreName] = Score{minValue, maxValue, bestValue};
    if (listener)
        listener(scoreName, minValue, maxValue, bestValue);
}

} // namespace Quillon
