#pragma once

#include <string>

namespace platform {

// Plays a sound file of the program folder by its name ("Click.wav") without waiting for it to finish.
// A sound that cannot be played (no file, no sound device) is skipped silently. Call on the window thread.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    virtual void Play(const std::string& name) = 0;
};

} // namespace platform
