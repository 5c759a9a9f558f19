#pragma once

#include "DelayTimers.h"

#include <atomic>

namespace tessaly {

// Which kinds of element attract the cursor, and the snap and stick times. Part of the behaviour settings;
// written by the window thread (gravity page, profile load), read by the frame thread.
struct CursorGravity
{
    explicit CursorGravity(const platform::Clock& clock) : snapTimer(clock), stickTimer(clock) {}

    void SetDefaults()
    {
        controlBoxes = true;
        buttons = true;
        menus = true;
        icons = true;
        listCtrlItems = true;
        snapTimer.SetDefaults();
        stickTimer.SetDefaults();
    }

    std::atomic<bool> controlBoxes{true};
    std::atomic<bool> buttons{true};
    std::atomic<bool> menus{true};
    std::atomic<bool> icons{true};
    std::atomic<bool> listCtrlItems{true};
    // Its delay is the snap time in ms.
    CGravitySnapTimer snapTimer;
    // Its delay is the stick time in ms.
    CGravityStickTimer stickTimer;
};

} // namespace tessaly
