#pragma once

#include <cstdint>
#include <deque>
#include <span>

namespace tessaly::speech::engine {

// Tells speech from the background, 10 ms frame by frame. The level is taken after a first-order
// high-pass, which leaves voices and takes away mains hum and the rumble of fans; the background is
// the lowest level of the last 1.4 s, so a steady noise that starts is background again within that time.
class VoiceDetector
{
public:
    struct Tuning
    {
        double aboveFloorDb = 6.0;    // a frame this far above the background is speech
        double lowestSpeechDb = 38.0; // and at least this loud (dB of sample units after the high-pass)
    };
    static constexpr int FrameSamples = 160;

    VoiceDetector() = default;
    explicit VoiceDetector(Tuning tuning) : tuning(tuning) {}

    // Whether the frame of FrameSamples samples is speech.
    bool IsSpeech(std::span<const std::int16_t> frame);
    double FloorDb() const;

private:
    static constexpr int BlockFrames = 20;
    static constexpr int Blocks = 7;

    Tuning tuning;
    double previous = 0.0, high = 0.0;
    double smoothed = -1.0;
    double blockLowest = 1e9;
    int blockFrames = 0;
    std::deque<double> blockLows;
};

} // namespace tessaly::speech::engine
