#pragma once

#include "platform/AutostartEntry.h"

namespace tessaly {

class SettingsMessages;
struct SetupSettings;

// Stores the option in the setup record and writes the entry; "Registry Key Error" when it cannot be
// written (the option stays as stored).
void SetRunAtStartup(bool on, SetupSettings& setup, platform::AutostartEntry& entry,
                     SettingsMessages& messages);

} // namespace tessaly
