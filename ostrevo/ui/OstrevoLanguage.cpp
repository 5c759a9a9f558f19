#include "OstrevoLanguage.h"

#include <QSettings>

namespace ostrevo {

std::unique_ptr<platform::qt::ApplicationLanguage> InstallTessalyLanguage(const QString& dataFolder)
{
    const QSettings tessaly(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quillon"),
                            QStringLiteral("Tessaly"));
    return std::make_unique<platform::qt::ApplicationLanguage>(platform::qt::ChosenLanguageFile(
        dataFolder, tessaly.value(QStringLiteral("Settings/LanguageDll")).toString()));
}

} // namespace ostrevo
