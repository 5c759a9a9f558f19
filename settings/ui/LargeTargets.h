#pragma once

#include "TargetStyle.h"

#include "platform/SettingsStore.h"

namespace tessaly {

// "Large targets": every control of Tessaly's windows at least 44 pixels square instead of 24. A per-user
// setting (not a profile's), read once at start-up and changed on the Setup page. Window thread.
inline constexpr const char* LargeTargetsSection = "Settings";
inline constexpr const char* LargeTargetsValue = "LargeTargets";

inline bool ReadLargeTargets(const platform::SettingsStore& store)
{
    return store.GetInt(LargeTargetsSection, LargeTargetsValue, 0) != 0;
}

// The windows take the size at once; the choice is stored for the next start.
inline void SetLargeTargets(platform::SettingsStore& store, bool on)
{
    store.SetInt(LargeTargetsSection, LargeTargetsValue, on ? 1 : 0);
    platform::qt::ApplyTargetSize(platform::qt::TargetPx(on));
}

} // namespace tessaly
