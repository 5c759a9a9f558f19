#pragma once

#include "CursorGravity.h"
#include "DelayTimers.h"

#include <atomic>

namespace tessaly {

// The behaviour settings of a profile: the mouse-override timer (its delay is the mouse-override delay in
// ms), gravity, key activation and the typing pause delay in ms. Written by the window thread, read by the
// frame thread.
struct CursorBehavior
{
    explicit CursorBehavior(const platform::Clock& clock) : mouseOverrideTimer(clock), gravity(clock)
    {
        SetDefaults();
    }

    void SetDefaults()
    {
        mouseOverrideTimer.SetDefaults();
        gravity.SetDefaults();
        keyActivated = false;
        useGravity = false;
        startAtCenter = false;
        clickOnRelease = false;
        keyboardOverrideDelay = 0;
    }

    CMouseOverrideTimer mouseOverrideTimer;
    CursorGravity gravity;
    std::atomic<bool> keyActivated{false};
    std::atomic<bool> useGravity{false};
    std::atomic<bool> startAtCenter{false};
    std::atomic<bool> clickOnRelease{false};
    std::atomic<int> keyboardOverrideDelay{0};
};

} // namespace tessaly
