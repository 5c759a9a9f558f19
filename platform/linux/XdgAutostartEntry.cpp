#include "XdgAutostartEntry.h"

#include "platform/Utf8.h"

#include <cstdlib>
#include <fstream>
#include <string>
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

// The Exec value: the path in double quotes, where ", `, $ and \ take a backslash, and then the value's
// own escaping doubles every backslash again; % is the field-code character and is doubled. A path with a
// line break, or one that is not UTF-8 (which an entry must be), cannot be written at all.
std::string ExecValue(const std::string& path)
{
    if (!platform::IsUtf8(path))
        return {};
    std::string quoted = "\"";
    for (const char c : path) {
        if (c == '\n' || c == '\r' || c == '\0')
            return {};
        if (c == '"' || c == '`' || c == '$')
            quoted += "\\\\";
        if (c == '\\')
            quoted += "\\\\\\";
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

XdgAutostartEntry::XdgAutostartEntry() : XdgAutostartEntry(UserConfigFolder(), RunningProgram()) {}

XdgAutostartEntry::XdgAutostartEntry(std::filesystem::path configFolder, std::filesystem::path program)
    : configFolder(std::move(configFolder)), program(std::move(program))
{}

std::string XdgAutostartEntry::EntryText(const std::filesystem::path& program, bool on)
{
    const std::string exec = ExecValue(program.string());
    if (exec.empty())
        return {};
    // Off keeps the command, hidden and disabled, so turning it on again in the desktop's own settings works.
    return "[Desktop Entry]\nType=Application\nName=Tessaly\nComment=Hands-free head mouse\nExec=" + exec +
           (on ? "\nHidden=false\nX-GNOME-Autostart-enabled=true\n"
               : "\nHidden=true\nX-GNOME-Autostart-enabled=false\n");
}

std::optional<bool> XdgAutostartEntry::Current() const
{
    std::ifstream in(File());
    if (!in)
        return std::nullopt;
    for (std::string line; std::getline(in, line);)
        if (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false")
            return false;
    return true;
}

bool XdgAutostartEntry::Write(bool on)
{
    if (configFolder.empty() || !program.is_absolute())
        return false;
    const std::string text = EntryText(program, on);
    if (text.empty())
        return false;
    std::error_code error;
    std::filesystem::create_directories(File().parent_path(), error);
    if (error)
        return false;
    // Written beside and renamed over the entry, so a session that starts meanwhile reads a whole file.
    const std::filesystem::path temporary = File().string() + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
        out << text;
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
