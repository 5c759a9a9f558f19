#include "VoiceDetector.h"

#include <algorithm>
#include <cmath>

namespace tessaly::speech::engine {

double VoiceDetector::FloorDb() const
{
    double lowest = blockLowest;
    for (const double low : blockLows)
        lowest = std::min(lowest, low);
    return lowest;
}

bool VoiceDetector::IsSpeech(std::span<const std::int16_t> frame)
{
    double sum = 0.0;
    for (const std::int16_t sample : frame) {
        // One pole at 150 Hz: flat above, so that white noise gains nothing on the voice.
        high = 0.944 * (high + sample - previous);
        previous = sample;
        sum += high * high;
    }
    const double level =
        10.0 * std::log10(sum / static_cast<double>(std::max<std::size_t>(frame.size(), 1)) + 1.0);
    // The background follows a lightly smoothed level, so that single quiet frames between syllables
    // do not pull it down.
    smoothed = smoothed < 0 ? level : 0.6 * smoothed + 0.4 * level;
    const bool learning = blockLows.empty() && blockFrames < BlockFrames;
    const double floor = learning ? std::min(blockLowest, smoothed) : FloorDb();
    blockLowest = std::min(blockLowest, smoothed);
    if (++blockFrames == BlockFrames) {
        blockLows.push_back(blockLowest);
        if (blockLows.size() > Blocks)
            blockLows.pop_front();
        blockLowest = 1e9;
        blockFrames = 0;
    }
    return level > tuning.lowestSpeechDb && level > floor + tuning.aboveFloorDb;
}

} // namespace tessaly::speech::engine
