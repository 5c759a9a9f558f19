#include "RunAtStartup.h"

#include "AtomicFile.h"
#include "SettingsMessages.h"
#include "SetupSettings.h"

#include <cstdlib>

namespace tessaly {

XdgAutostartEntry::XdgAutostartEntry(std::filesystem::path executable, std::filesystem::path configHome)
    : executable(std::move(executable)), configHome(std::move(configHome))
{}

std::filesystem::path XdgAutostartEntry::DefaultConfigHome()
{
    // Relative values are to be ignored, as the base-directory rules say.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/')
        return config;
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".config";
    return {};
}

std::string XdgAutostartEntry::EntryText(const std::filesystem::path& executable, bool on)
{
    // The Exec key quotes the path; inside the quotes ", `, $ and \ take a backslash, and the string
    // escape doubles every backslash again; % is the field-code character.
    std::string quoted = "\"";
    for (const char c : executable.string()) {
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
    quoted += '"';
    std::string text = "[Desktop Entry]\nType=Application\nName=Tessaly\nComment=Hands-free head mouse\n";
    text += "Exec=" + quoted + "\n";
    text += on ? "Hidden=false\nX-GNOME-Autostart-enabled=true\n"
               : "Hidden=true\nX-GNOME-Autostart-enabled=false\n";
    return text;
}

bool XdgAutostartEntry::Write(bool on)
{
    if (configHome.empty() || !executable.is_absolute())
        return false;
    const std::string text = EntryText(executable, on);
    if (text.empty())
        return false;
    std::error_code error;
    std::filesystem::create_directories(EntryPath().parent_path(), error);
    DiskWriter disk;
    return WriteFileAtomically(EntryPath(), text, disk);
}

void SetRunAtStartup(bool on, SetupSettings& setup, platform::AutostartEntry& entry,
                     SettingsMessages& messages)
{
    setup.runAtStartup = on;
    if (!entry.Write(on))
        messages.Tell(MsgRegistryKeyError);
}

} // namespace tessaly
