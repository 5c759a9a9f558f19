#include "ProgramFolders.h"

#include <pwd.h>
#include <unistd.h>

namespace platform::linux_desktop {

namespace {

namespace fs = std::filesystem;

// The installed layout beside the bin folder, or the program's own folder when it is not installed.
fs::path InstalledOr(const fs::path& programFolder, const char* relative)
{
    std::error_code error;
    const fs::path installed = (programFolder / relative).lexically_normal();
    return fs::is_directory(installed, error) ? installed : programFolder;
}

fs::path HomeFolder(const Environment& environment)
{
    if (const char* home = environment("HOME"); home != nullptr && *home == '/')
        return home;
    // Without $HOME (a service, su without a login) the account's own entry says.
    if (const passwd* account = ::getpwuid(::geteuid()); account != nullptr && account->pw_dir != nullptr)
        return account->pw_dir;
    return "/";
}

fs::path XdgFolder(const Environment& environment, const char* variable, const char* fallback)
{
    const char* value = environment(variable);
    const fs::path base =
        value != nullptr && *value == '/' ? fs::path(value) : HomeFolder(environment) / fallback;
    return base / "Quillon" / "Tessaly";
}

} // namespace

fs::path ProgramFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : program.parent_path();
}

fs::path ProgramDataFolder(const fs::path& programFolder)
{
    return InstalledOr(programFolder, TESSALY_RELATIVE_DATA_DIR);
}

fs::path PluginFolder(const fs::path& programFolder)
{
    return InstalledOr(programFolder, TESSALY_RELATIVE_PLUGIN_DIR);
}

fs::path UserDataFolder(const Environment& environment)
{
    return XdgFolder(environment, "XDG_DATA_HOME", ".local/share");
}

fs::path UserCacheFolder(const Environment& environment)
{
    return XdgFolder(environment, "XDG_CACHE_HOME", ".cache");
}

} // namespace platform::linux_desktop
