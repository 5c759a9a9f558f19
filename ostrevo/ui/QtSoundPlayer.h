#pragma once

#include "platform/SoundPlayer.h"

#include <QString>

#include <map>
#include <memory>
#include <string>

class QSoundEffect;

namespace ostrevo {

// Plays the program folder's sound files asynchronously with QSoundEffect, each loaded once. Where the
// system has no sound output, or a file is missing, nothing is played. Window thread.
class QtSoundPlayer final : public platform::SoundPlayer
{
public:
    explicit QtSoundPlayer(QString folder);
    ~QtSoundPlayer() override;

    void Play(const std::string& name) override;

private:
    QString folder;
    bool haveOutput;
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects;
};

} // namespace ostrevo
