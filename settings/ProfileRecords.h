#pragma once

#include "CCursor.h"
#include "ClickSettings.h"
#include "CursorBehavior.h"
#include "SetupSettings.h"
#include "TrackingSettings.h"

#include <functional>
#include <mutex>

namespace tessaly {

// The live settings records a profile holds, as the readers write into them and the writers read them.
// registerHotKeys hands a freshly read hot-key table to the keyboard capture; lockClicks takes the
// dispatcher's lock, under which the hot-key table is read and replaced. Window thread only.
struct ProfileRecords
{
    CursorEngine& cursor;
    ClickSettings& clicks;
    CursorBehavior& behavior;
    TrackingSettings& tracking;
    SetupSettings& setup;
    std::function<void()> registerHotKeys = {};
    std::function<std::unique_lock<std::recursive_mutex>()> lockClicks = {};

    std::unique_lock<std::recursive_mutex> LockClicks() const
    {
        return lockClicks ? lockClicks() : std::unique_lock<std::recursive_mutex>{};
    }
    void RegisterHotKeys() const
    {
        if (registerHotKeys)
            registerHotKeys();
    }

    // Every record to the values of a fresh start; the current profile name and the switches' last seen
    // state (not settings) stay.
    void ResetDefaults();
};

} // namespace tessaly
