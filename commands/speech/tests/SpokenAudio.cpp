#include "SpokenAudio.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <numbers>

extern char** environ;

namespace tessaly::speech::audiotest {
namespace {

constexpr std::size_t FrameSamples = RateHz / 100;

// The whole standard output of a program run without a shell.
std::string Output(const std::vector<std::string>& command)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string out;
    if (spawned == 0) {
        char buffer[65536];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, static_cast<std::size_t>(got));
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            out.clear();
    }
    close(pipeEnds[0]);
    return out;
}

// A band-limited resampling (windowed sinc, cut off below the new Nyquist frequency).
Samples Resample(const Samples& in, double fromHz)
{
    const double step = fromHz / RateHz;
    const double cutoff = 0.45 * RateHz / fromHz * 2.0; // of the input's Nyquist frequency
    constexpr int HalfTaps = 24;
    Samples out(static_cast<std::size_t>(static_cast<double>(in.size()) / step));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double centre = static_cast<double>(i) * step;
        const long first = static_cast<long>(centre) - HalfTaps + 1;
        double sum = 0.0;
        for (long k = first; k < first + 2 * HalfTaps; ++k) {
            if (k < 0 || k >= static_cast<long>(in.size()))
                continue;
            const double x = static_cast<double>(k) - centre;
            const double sinc =
                x == 0.0 ? 1.0 : std::sin(std::numbers::pi * cutoff * x) / (std::numbers::pi * cutoff * x);
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / HalfTaps);
            sum += in[static_cast<std::size_t>(k)] * cutoff * sinc * window;
        }
        out[i] = static_cast<float>(sum);
    }
    return out;
}

std::vector<double> FrameLevels(const Samples& speech)
{
    std::vector<double> levels;
    for (std::size_t start = 0; start + FrameSamples <= speech.size(); start += FrameSamples) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + FrameSamples; ++i)
            sum += static_cast<double>(speech[i]) * speech[i];
        levels.push_back(std::sqrt(sum / FrameSamples));
    }
    return levels;
}

// Scales samples whose squares add up to sum so that their level is rms.
void ScaleToRms(Samples& samples, double sum, double rms)
{
    const double scale = samples.empty() ? 0.0 : rms / std::sqrt(sum / static_cast<double>(samples.size()));
    for (float& sample : samples)
        sample = static_cast<float>(sample * scale);
}

} // namespace

Samples Speak(const std::string& voice, int wordsPerMinute, const std::string& text)
{
    const std::string wav =
        Output({"espeak-ng", "-v", voice, "-s", std::to_string(wordsPerMinute), "--stdout", text});
    // espeak-ng writes a 44-byte header with an open length: mono 16-bit at the rate the header names.
    if (wav.size() <= 44 || wav.compare(0, 4, "RIFF") != 0)
        return {};
    std::uint32_t rate = 0;
    std::memcpy(&rate, wav.data() + 24, sizeof rate);
    Samples samples((wav.size() - 44) / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::int16_t sample = 0;
        std::memcpy(&sample, wav.data() + 44 + 2 * i, sizeof sample);
        samples[i] = sample;
    }
    return rate == RateHz ? samples : Resample(samples, rate);
}

double ActiveLevel(const Samples& speech)
{
    const std::vector<double> levels = FrameLevels(speech);
    const double loudest = levels.empty() ? 0.0 : *std::max_element(levels.begin(), levels.end());
    double sum = 0.0;
    std::size_t count = 0;
    for (const double level : levels)
        if (level > loudest * 0.0178) {
            sum += level * level;
            ++count;
        }
    return count ? std::sqrt(sum / count) : 0.0;
}

std::size_t SpeechEnd(const Samples& speech)
{
    const std::vector<double> levels = FrameLevels(speech);
    const double loudest = levels.empty() ? 0.0 : *std::max_element(levels.begin(), levels.end());
    for (std::size_t i = levels.size(); i-- > 0;)
        if (levels[i] > loudest * 0.0178)
            return (i + 1) * FrameSamples;
    return 0;
}

Samples White(std::size_t count, double rms, std::mt19937& random)
{
    std::normal_distribution<float> noise(0.0f, static_cast<float>(rms));
    Samples out(count);
    for (float& sample : out)
        sample = noise(random);
    return out;
}

Samples Pink(std::size_t count, double rms, std::mt19937& random)
{
    // Paul Kellet's filter of white noise, scaled afterwards to the level asked for.
    std::normal_distribution<double> white(0.0, 1.0);
    double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0, sum = 0;
    Samples out(count);
    for (float& sample : out) {
        const double w = white(random);
        b0 = 0.99886 * b0 + w * 0.0555179;
        b1 = 0.99332 * b1 + w * 0.0750759;
        b2 = 0.96900 * b2 + w * 0.1538520;
        b3 = 0.86650 * b3 + w * 0.3104856;
        b4 = 0.55000 * b4 + w * 0.5329522;
        b5 = -0.7616 * b5 - w * 0.0168980;
        const double pink = b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362;
        b6 = w * 0.115926;
        sample = static_cast<float>(pink);
        sum += pink * pink;
    }
    ScaleToRms(out, sum, rms);
    return out;
}

Samples Hum(std::size_t count, double rms)
{
    // 50 Hz with the odd harmonics a transformer adds.
    Samples out(count);
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / RateHz;
        double value = 0.0;
        for (const auto& [harmonic, weight] : {std::pair{1, 1.0}, {3, 0.5}, {5, 0.3}, {7, 0.15}})
            value += weight * std::sin(2.0 * std::numbers::pi * 50.0 * harmonic * t);
        out[i] = static_cast<float>(value);
        sum += value * value;
    }
    ScaleToRms(out, sum, rms);
    return out;
}

Samples Beeps(std::size_t count, double peak)
{
    Samples out(count);
    const std::size_t length = RateHz * 15 / 100;
    for (std::size_t start = RateHz / 4; start < count; start += RateHz)
        for (std::size_t i = 0; i < length && start + i < count; ++i) {
            const double ramp = std::min({1.0, i / 80.0, (length - i) / 80.0});
            out[start + i] =
                static_cast<float>(peak * ramp * std::sin(2.0 * std::numbers::pi * 1000.0 * i / RateHz));
        }
    return out;
}

Samples Clatter(std::size_t count, double peak, std::mt19937& random)
{
    // Key strokes: a sharp click and its short ring, 4 to 10 a second, each a little different.
    Samples out(count);
    std::uniform_real_distribution<double> gap(0.1, 0.25), strength(0.4, 1.0);
    std::normal_distribution<double> white(0.0, 1.0);
    for (double at = gap(random); at * RateHz < count; at += gap(random)) {
        const auto start = static_cast<std::size_t>(at * RateHz);
        const double loud = peak * strength(random);
        for (std::size_t i = 0; i < RateHz / 40 && start + i < count; ++i)
            out[start + i] +=
                static_cast<float>(loud * std::exp(-static_cast<double>(i) / 60.0) * white(random) / 2.5);
    }
    return out;
}

Recording::Recording(double floorRms, double steadyRms, unsigned seed)
    : floorRms(floorRms), steadyRms(steadyRms), random(seed)
{}

void Recording::Grow(std::size_t count)
{
    const Samples floor = Pink(count, floorRms, random);
    const Samples steady = steadyRms > 0 ? White(count, steadyRms, random) : Samples(count);
    const std::size_t at = mixed.size();
    mixed.resize(at + count);
    for (std::size_t i = 0; i < count; ++i)
        mixed[at + i] = floor[i] + steady[i];
}

void Recording::Pause(double seconds)
{
    Grow(static_cast<std::size_t>(seconds * RateHz));
}

std::pair<std::size_t, std::size_t> Recording::Say(const Samples& speech, double level)
{
    const std::size_t at = mixed.size();
    const double active = ActiveLevel(speech);
    const double gain = active > 0 ? level / active : 0.0;
    Grow(speech.size());
    for (std::size_t i = 0; i < speech.size(); ++i)
        mixed[at + i] += static_cast<float>(speech[i] * gain);
    return {at, at + SpeechEnd(speech)};
}

std::size_t Recording::Add(const Samples& noise)
{
    const std::size_t at = mixed.size();
    Grow(noise.size());
    for (std::size_t i = 0; i < noise.size(); ++i)
        mixed[at + i] += noise[i];
    return at;
}

bool Recording::Write(const std::string& path) const
{
    std::vector<std::int16_t> samples(mixed.size());
    for (std::size_t i = 0; i < mixed.size(); ++i)
        samples[i] = static_cast<std::int16_t>(std::clamp(std::lround(mixed[i]), -32768L, 32767L));
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples.data()),
              static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
    return static_cast<bool>(out);
}

} // namespace tessaly::speech::audiotest
