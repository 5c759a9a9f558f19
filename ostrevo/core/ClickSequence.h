#pragma once

#include "platform/DesktopInput.h"
#include "platform/Timers.h"

#include <deque>
#include <functional>

namespace ostrevo {

// Runs the button steps of the click routines in order: each step presses or releases a button, may pump
// the window's messages after it, and may wait before the next step on a window timer, so that the waits
// pass on the clock that the timers run on. Steps queued while others wait run after them. Window thread.
class ClickSequence
{
public:
    struct Step
    {
        platform::MouseButton button = platform::MouseButton::Left;
        bool down = true;
        bool pumpAfter = false;
        int waitAfterMs = 0;
    };

    // The timer id is the one the window gives to OnTimer while a wait runs.
    ClickSequence(platform::DesktopInput& desktop, platform::Timers& timers, int timerId,
                  std::function<void()> pump);

    void Run(std::initializer_list<Step> steps);
    // The window's timer with this sequence's id fired.
    void OnTimer();
    // Runs every waiting step at once, without waits or pumps (the program is ending).
    void Flush();
    bool Busy() const { return !pending.empty() || waiting; }

private:
    void Continue();

    platform::DesktopInput& desktop;
    platform::Timers& timers;
    int timerId;
    std::function<void()> pump;
    std::deque<Step> pending;
    bool waiting = false;
    bool running = false;
};

} // namespace ostrevo
