#include "DwellToolbarLink.h"

#include "platform/WindowMessages.h"

namespace tessaly {

DwellToolbarLink::DwellToolbarLink(platform::MessageLink& link, platform::ProcessLauncher& launcher,
                                   std::filesystem::path program, ClickSettings& clicks,
                                   std::function<void()> optionCleared)
    : link(link), launcher(launcher), program(std::move(program)), clicks(clicks),
      optionCleared(std::move(optionCleared))
{}

void DwellToolbarLink::SetDwellToolbar(bool on)
{
    if (on) {
        // The window becomes known only from the toolbar's hello; a failed start leaves the option set.
        if (toolbarWindow == nullptr)
            launcher.Start(program);
        return;
    }
    if (toolbarWindow != nullptr)
        toolbarWindow->PostMessage(platform::UM_DWELL_COMMAND, SaveAndCloseCommand, 0);
    toolbarWindow = nullptr;
}

bool DwellToolbarLink::OnMessage(std::uint32_t message, std::uintptr_t, std::intptr_t)
{
    switch (message) {
    case platform::UM_DWELL_HELLO:
    case platform::UM_DWELL_REPLY:
        // Adopted whatever the option says, so that a toolbar started by hand closes with Tessaly.
        toolbarWindow = link.FindByTitle(ToolbarClass, ToolbarTitle);
        return true;
    case platform::UM_DWELL_QUIT:
        toolbarWindow = nullptr;
        // The option is cleared so that the toolbar does not come back with the profile.
        if (clicks.showDwellClickingToolbar) {
            clicks.showDwellClickingToolbar = false;
            if (optionCleared)
                optionCleared();
        }
        return true;
    default:
        return false;
    }
}

} // namespace tessaly
