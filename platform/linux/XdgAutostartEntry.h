#pragma once

#include "platform/AutostartEntry.h"

#include <filesystem>
#include <string>

namespace platform::linux_desktop {

// The run-at-startup entry as an XDG autostart file "autostart/tessaly.desktop" in the user's
// config folder ($XDG_CONFIG_HOME, else ~/.config). On it runs the program; off keeps the file with the
// entry hidden and disabled, as the "Run" value keeps its name with empty data. Window thread.
class XdgAutostartEntry final : public AutostartEntry
{
public:
    // The user's config folder and the running program.
    XdgAutostartEntry();
    XdgAutostartEntry(std::filesystem::path configFolder, std::filesystem::path program);

    bool Write(bool on) override;
    // Off when the entry is hidden or disabled.
    std::optional<bool> Current() const override;
    // The entry's text; empty when the program's path cannot be written as a command line.
    static std::string EntryText(const std::filesystem::path& program, bool on);

    std::filesystem::path File() const { return configFolder / "autostart" / "tessaly.desktop"; }

private:
    std::filesystem::path configFolder;
    std::filesystem::path program;
};

} // namespace platform::linux_desktop
