#pragma once

#include "ClickSettings.h"

#include "platform/MessageLink.h"
#include "platform/ProcessLauncher.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace tessaly {

// Tessaly's side of the link with Ostrevo, the dwell-click toolbar: starts the toolbar program, adopts one
// that says hello (also one started by hand), forgets it when the user quits it, and closes it without a
// question when the option goes off or Tessaly ends. Window thread.
class DwellToolbarLink
{
public:
    // How Tessaly finds the toolbar's window.
    static constexpr const char* ToolbarClass = "#32770";
    static constexpr const char* ToolbarTitle = "Ostrevo";
    // The command of UM_DWELL_COMMAND that saves the toolbar's settings and closes it without asking.
    static constexpr std::uintptr_t SaveAndCloseCommand = 1;

    // The toolbar program in the program folder.
    static std::filesystem::path ProgramIn(const std::filesystem::path& folder) { return folder / "ostrevo"; }

    // optionCleared runs after a quit by the user has cleared showDwellClickingToolbar: the window clears
    // its "&Dwell Clicking" box and marks the profile changed. Every reference must outlive this object.
    DwellToolbarLink(platform::MessageLink& link, platform::ProcessLauncher& launcher,
                     std::filesystem::path program, ClickSettings& clicks,
                     std::function<void()> optionCleared);

    // On starts the toolbar unless one is known; off closes the known one.
    void SetDwellToolbar(bool on);
    // UM_DWELL_HELLO, UM_DWELL_QUIT and UM_DWELL_REPLY; false for every other message.
    bool OnMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

    bool IsToolbarKnown() const { return toolbarWindow != nullptr; }

private:
    platform::MessageLink& link;
    platform::ProcessLauncher& launcher;
    std::filesystem::path program;
    ClickSettings& clicks;
    std::function<void()> optionCleared;
    platform::MessageTarget* toolbarWindow = nullptr;
};

} // namespace tessaly
