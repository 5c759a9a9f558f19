#include "XdgAutostartEntry.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace platform::linux_desktop {

namespace {

std::filesystem::path UserConfigFolder()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/')
        return config;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
        return std::filesystem::path(home) / ".config";
    return {};
}

std::filesystem::path RunningProgram()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

// The Exec key's quoting: the path in double quotes with its specials escaped.
std::string Quoted(const std::string& path)
{
    std::string quoted = "\"";
    for (const char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

XdgAutostartEntry::XdgAutostartEntry() : XdgAutostartEntry(UserConfigFolder(), RunningProgram()) {}

XdgAutostartEntry::XdgAutostartEntry(std::filesystem::path configFolder, std::filesystem::path program)
    : configFolder(std::move(configFolder)), program(std::move(program))
{}

bool XdgAutostartEntry::Write(bool on)
{
    if (configFolder.empty())
        return false;
    std::error_code error;
    std::filesystem::create_directories(File().parent_path(), error);
    if (error)
        return false;
    // Written beside and renamed over the entry, so a session that starts meanwhile reads a whole file.
    const std::filesystem::path temporary = File().string() + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Tessaly\n"
               "Comment=Hands-free head mouse\n"
            << "Exec=" << (on ? Quoted(program.string()) : std::string()) << '\n'
            << "Hidden=" << (on ? "false" : "true") << '\n'
            << "X-GNOME-Autostart-enabled=" << (on ? "true" : "false") << '\n';
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, File(), error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace platform::linux_desktop
