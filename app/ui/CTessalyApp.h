#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QTranslator;

namespace platform::qt {
class ApplicationLanguage;
}

namespace platform {
class NamedLock;
class SettingsStore;
} // namespace platform
namespace platform::linux_desktop {
class FileLocks;
}

namespace tessaly {

// Tessaly's application object: the instance guard, the check for Veltrane, the folder of the user's files
// (the program folder of a portable copy, else the per-user data folder) as working directory, the chosen
// language installed before any window, then the main window run until it ends. The initial thread only.
class CTessalyApp
{
public:
    static constexpr const char* InstanceLockName = "AD7B7D4B-D9FE-417F-BE04-B2AF057275E3";
    static constexpr const char* VeltraneLockName = "{4BC482E9-655D-4070-8EFE-1ECE585874AB}";

    // The instance guard is taken here, before anything else of the program runs.
    CTessalyApp();
    ~CTessalyApp();

    // The whole program; returns its exit status.
    int InitInstance();

    // The string table's texts in a loaded language file (a Qt translation file in the folder "Language" of
    // the program's data) by string id; empty for none.
    static std::map<int, std::string> StringTableTexts(const QTranslator& translator);
    // Installs the language chosen on the Setup page (the stored "LanguageDll") from the folder "Language"
    // of programData, the string table's texts included; a missing, broken or foreign file leaves English.
    static std::unique_ptr<platform::qt::ApplicationLanguage>
    InstallChosenLanguage(const platform::SettingsStore& store, const std::filesystem::path& programData);

private:
    std::unique_ptr<platform::linux_desktop::FileLocks> locks;
    std::unique_ptr<platform::NamedLock> instanceGuard;
    std::unique_ptr<platform::qt::ApplicationLanguage> language;
};

} // namespace tessaly
