#pragma once

#include "ModeState.h"

namespace platform {
class DesktopInput;
class SystemCursors;
} // namespace platform

namespace tessaly {

// The scroll thread's work as steps: every 50 ms while scrolling, one wheel input whose delta grows with
// the cursor's vertical distance from where scrolling began, and the matching scroll cursor. Distances
// scale with the screen: r = screen height / camera scan lines. Runs on the scroll thread only.
class ScrollWorker
{
public:
    static constexpr int TickMs = 50;

    ScrollWorker(ModeState& modes, platform::DesktopInput& desktop, platform::SystemCursors& cursors,
                 int screenHeight, int hardwareRevision);

    struct Step
    {
        int wheelDelta = 0;
        int cursorId = 0;
    };
    // The wheel delta and cursor for a distance d = cursor y - anchor y on the tick-th tick (1 based).
    Step StepFor(int distance, int tick) const;

    // One tick while scrolling: sends the wheel input and sets the cursor.
    void Tick();
    // Scrolling is off: the system cursors come back, then the thread waits for the scroll event.
    void Idle();

    int Far() const { return far; }
    int Middle() const { return middle; }
    int Near() const { return near; }

private:
    ModeState& modes;
    platform::DesktopInput& desktop;
    platform::SystemCursors& cursors;
    int far;
    int middle;
    int near;
    int ticks = 0;
};

} // namespace tessaly
