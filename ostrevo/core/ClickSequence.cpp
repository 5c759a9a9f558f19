#include "ClickSequence.h"

namespace ostrevo {

ClickSequence::ClickSequence(platform::DesktopInput& desktop, platform::Timers& timers, int timerId,
                             std::function<void()> pump)
    : desktop(desktop), timers(timers), timerId(timerId), pump(std::move(pump))
{}

void ClickSequence::Run(std::initializer_list<Step> steps)
{
    pending.insert(pending.end(), steps.begin(), steps.end());
    Continue();
}

void ClickSequence::OnTimer()
{
    if (!waiting)
        return;
    timers.KillTimer(timerId);
    waiting = false;
    Continue();
}

void ClickSequence::Continue()
{
    // A pump can bring in a handler that queues more steps; the loop already running takes them.
    if (running || waiting)
        return;
    running = true;
    while (!pending.empty() && !waiting) {
        const Step step = pending.front();
        pending.pop_front();
        // Each step is one button input with no extra information: the click is the toolbar's, not Tessaly's.
        desktop.Button(step.button, step.down, 0);
        if (step.pumpAfter && pump)
            pump();
        if (step.waitAfterMs > 0 && !pending.empty()) {
            waiting = true;
            timers.SetTimer(timerId, step.waitAfterMs);
        }
    }
    running = false;
}

void ClickSequence::Flush()
{
    if (waiting)
        timers.KillTimer(timerId);
    waiting = false;
    while (!pending.empty()) {
        const Step step = pending.front();
        pending.pop_front();
        desktop.Button(step.button, step.down, 0);
    }
}

} // namespace ostrevo
