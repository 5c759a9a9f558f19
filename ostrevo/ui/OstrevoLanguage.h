#pragma once

#include "LanguageFile.h"

#include <QString>

#include <memory>

namespace ostrevo {

// Ostrevo speaks the language chosen on Tessaly's Setup page (Tessaly's setting "LanguageDll"), from
// dataFolder's "Language"; English where Tessaly chose none or the file is missing, broken or foreign.
std::unique_ptr<platform::qt::ApplicationLanguage> InstallTessalyLanguage(const QString& dataFolder);

} // namespace ostrevo
