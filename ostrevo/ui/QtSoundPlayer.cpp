#include "QtSoundPlayer.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace ostrevo {

QtSoundPlayer::QtSoundPlayer(QString folder)
    : folder(std::move(folder)), haveOutput(!QMediaDevices::audioOutputs().isEmpty())
{}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::Play(const std::string& name)
{
    if (!haveOutput)
        return;
    auto& effect = effects[name];
    if (!effect) {
        const QString path = QDir(folder).filePath(QString::fromStdString(name));
        if (!QFileInfo::exists(path))
            return;
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
}

} // namespace ostrevo
