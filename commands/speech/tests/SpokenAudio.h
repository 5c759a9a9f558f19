#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Sound for the recognition tests: phrases spoken by espeak-ng, and recordings made of them as a
// microphone would hear them, with a noise floor, level changes and noises mixed in.
namespace tessaly::speech::audiotest {

constexpr int RateHz = 16000;
using Samples = std::vector<float>;

// The phrase as espeak-ng speaks it with the voice ("en-us+f4") at words a minute, resampled to 16 kHz;
// empty when espeak-ng fails.
Samples Speak(const std::string& voice, int wordsPerMinute, const std::string& text);

// The root mean square of the frames of 10 ms that are loud enough to be speech (within 35 dB of the
// loudest), and the sample after the last such frame.
double ActiveLevel(const Samples& speech);
std::size_t SpeechEnd(const Samples& speech);

// Noises, each as long as asked: white, pink (as the noise floor of a room or a fan), mains hum with its
// harmonics, beeps of 1 kHz every second, and keyboard clatter (short clicks at a typing pace).
Samples White(std::size_t count, double rms, std::mt19937& random);
Samples Pink(std::size_t count, double rms, std::mt19937& random);
Samples Hum(std::size_t count, double rms);
Samples Beeps(std::size_t count, double peak);
Samples Clatter(std::size_t count, double peak, std::mt19937& random);

// One recording: a noise floor under everything and items laid on it one after the other.
class Recording
{
public:
    // floorRms: the room's noise floor; steadyRms: white noise under the whole recording (0 for none).
    Recording(double floorRms, double steadyRms, unsigned seed);

    // Appends a pause of the noise floor.
    void Pause(double seconds);
    // Appends the speech scaled to the active level; returns where it starts and where its speech ends.
    std::pair<std::size_t, std::size_t> Say(const Samples& speech, double level);
    // Appends a noise as it is.
    std::size_t Add(const Samples& noise);
    std::size_t Size() const { return mixed.size(); }
    std::mt19937& Random() { return random; }

    // Writes the recording as raw 16-bit samples; false on failure.
    bool Write(const std::string& path) const;

private:
    void Grow(std::size_t count);

    double floorRms, steadyRms;
    std::mt19937 random;
    Samples mixed;
};

} // namespace tessaly::speech::audiotest
