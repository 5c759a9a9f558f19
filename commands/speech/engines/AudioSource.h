#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tessaly::speech::engine {

// Where the engine's sound comes from: 16 kHz mono 16-bit samples. Read blocks until samples come and
// returns 0 at the end of the sound or on a failure. Used by the engine's one capture thread.
class AudioSource
{
public:
    static constexpr int SampleRateHz = 16000;

    virtual ~AudioSource() = default;
    virtual std::size_t Read(std::int16_t* samples, std::size_t count) = 0;
};

// The default recording device through PulseAudio; none when there is no sound server.
std::unique_ptr<AudioSource> OpenMicrophone(std::string& error);
// A wav file (16 kHz mono 16-bit), a raw file of such samples, or a named pipe carrying either.
std::unique_ptr<AudioSource> OpenFileSource(const std::string& path, std::string& error);

} // namespace tessaly::speech::engine
