#include "AudioSource.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <array>
#include <cstring>
#include <fstream>

namespace tessaly::speech::engine {
namespace {

class PulseSource final : public AudioSource
{
public:
    explicit PulseSource(pa_simple* stream) : stream(stream) {}
    ~PulseSource() override { pa_simple_free(stream); }
    std::size_t Read(std::int16_t* samples, std::size_t count) override
    {
        int error = 0;
        if (pa_simple_read(stream, samples, count * sizeof(std::int16_t), &error) < 0)
            return 0;
        return count;
    }

private:
    pa_simple* stream;
};

class FileSource final : public AudioSource
{
public:
    explicit FileSource(std::ifstream in) : in(std::move(in)) {}
    std::size_t Read(std::int16_t* samples, std::size_t count) override
    {
        in.read(reinterpret_cast<char*>(samples), static_cast<std::streamsize>(count * sizeof(std::int16_t)));
        return static_cast<std::size_t>(in.gcount()) / sizeof(std::int16_t);
    }

private:
    std::ifstream in;
};

// Moves past a wav header to its "data" chunk; false when the format is not 16 kHz mono 16-bit.
bool SkipWavHeader(std::ifstream& in, std::string& error)
{
    std::array<char, 12> riff{};
    in.read(riff.data(), riff.size());
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
        error = "not a wav file";
        return false;
    }
    for (;;) {
        std::array<unsigned char, 8> chunk{};
        in.read(reinterpret_cast<char*>(chunk.data()), chunk.size());
        if (!in) {
            error = "no data chunk";
            return false;
        }
        const std::uint32_t size =
            chunk[4] | chunk[5] << 8 | chunk[6] << 16 | static_cast<std::uint32_t>(chunk[7]) << 24;
        if (std::memcmp(chunk.data(), "data", 4) == 0)
            return true;
        std::array<unsigned char, 16> format{};
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0 && size >= format.size()) {
            in.read(reinterpret_cast<char*>(format.data()), format.size());
            const unsigned channels = format[2] | format[3] << 8;
            const unsigned rate = format[4] | format[5] << 8 | format[6] << 16 | format[7] << 24;
            const unsigned bits = format[14] | format[15] << 8;
            if (format[0] != 1 || channels != 1 || rate != AudioSource::SampleRateHz || bits != 16) {
                error = "the wav file is not 16 kHz mono 16-bit";
                return false;
            }
            in.ignore(size - format.size() + (size & 1));
        } else {
            in.ignore(size + (size & 1));
        }
    }
}

} // namespace

std::unique_ptr<AudioSource> OpenMicrophone(std::string& error)
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, AudioSource::SampleRateHz, 1};
    int code = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Tessaly", PA_STREAM_RECORD, nullptr, "speech commands", &spec,
                                      nullptr, nullptr, &code);
    if (!stream) {
        error = pa_strerror(code);
        return nullptr;
    }
    return std::make_unique<PulseSource>(stream);
}

std::unique_ptr<AudioSource> OpenFileSource(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return nullptr;
    }
    const bool isWav = path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
    if (isWav && !SkipWavHeader(in, error))
        return nullptr;
    return std::make_unique<FileSource>(std::move(in));
}

} // namespace tessaly::speech::engine
