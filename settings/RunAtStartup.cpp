#include "RunAtStartup.h"

#include "SettingsMessages.h"
#include "SetupSettings.h"

namespace tessaly {

void SetRunAtStartup(bool on, SetupSettings& setup, platform::AutostartEntry& entry,
                     SettingsMessages& messages)
{
    setup.runAtStartup = on;
    if (!entry.Write(on))
        messages.Tell(MsgRegistryKeyError);
}

} // namespace tessaly
