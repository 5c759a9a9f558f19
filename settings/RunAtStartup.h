#pragma once

#include "platform/AutostartEntry.h"

#include <filesystem>
#include <string>

namespace tessaly {

class SettingsMessages;
struct SetupSettings;

// The run-at-startup entry as an XDG autostart file, "autostart/tessaly.desktop" in the user's config
// folder. The folder is made when missing; the file is replaced whole, never left half-written.
class XdgAutostartEntry final : public platform::AutostartEntry
{
public:
    XdgAutostartEntry(std::filesystem::path executable,
                      std::filesystem::path configHome = DefaultConfigHome());

    // $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config; empty when neither is known.
    static std::filesystem::path DefaultConfigHome();
    // The desktop entry's text; empty when the path cannot be written as a command line.
    static std::string EntryText(const std::filesystem::path& executable, bool on);

    std::filesystem::path EntryPath() const { return configHome / "autostart" / "tessaly.desktop"; }
    bool Write(bool on) override;

private:
    std::filesystem::path executable;
    std::filesystem::path configHome;
};

// Stores the option in the setup record and writes the entry; "Registry Key Error" when it cannot be
// written (the option stays as stored).
void SetRunAtStartup(bool on, SetupSettings& setup, platform::AutostartEntry& entry,
                     SettingsMessages& messages);

} // namespace tessaly
