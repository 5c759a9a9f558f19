#pragma once

#include "CCursor.h"
#include "CursorBehavior.h"
#include "ModeState.h"
#include "platform/DesktopInput.h"
#include "platform/Stopwatch.h"

#include <atomic>
#include <functional>

namespace tessaly {

class GravityEngine;

// The main window's cursor steps for each tracked frame, on the frame thread: the gates that decide
// whether the frame may move the cursor (pause, cursor freeze, mouse override, typing, start-up centring),
// the engine's mapping and output, gravity, and the cursor position seen last. The window thread sets the
// mode flags and the freeze.
class CursorSteps
{
public:
    static constexpr int StartupCenterFrames = 50;

    struct Motion
    {
        bool moved = false;
        double x = 0.0;
        double y = 0.0;
    };

    CursorSteps(CursorEngine& cursor, ModeState& modes, CursorBehavior& behavior,
                platform::DesktopInput& desktop, const platform::Clock& clock);

    // Gravity joins the steps once the main window has made it; none until then.
    void SetGravity(GravityEngine* engine) { gravity = engine; }

    // One tracked frame at (x, y) camera pixels, in the main window's order.
    void RunFrame(double x, double y);
    Motion ProcessCursor(double x, double y);
    bool MoveCursor(double x, double y);

    // Told of each virtual position the engine produced (the harness's trace).
    void SetPositionTrace(std::function<void(double, double)> trace) { positionTrace = std::move(trace); }

    // Freezes head motion for durationMs from now.
    void Freeze(unsigned durationMs);
    // Restarts the freeze with the duration it has.
    void RestartFreeze() { freezeWatch.Restart(); }
    void StopFreeze() { freezeWatch.Stop(); }
    bool IsFrozen() const { return freezeWatch.IsRunning(); }

    platform::Point LastSeenCursor() const { return {lastSeenX.load(), lastSeenY.load()}; }

private:
    Motion Hold(double x, double y);
    Motion Process(double x, double y);
    void StoreLastSeen(platform::Point point);

    CursorEngine& cursor;
    ModeState& modes;
    CursorBehavior& behavior;
    platform::DesktopInput& desktop;
    GravityEngine* gravity = nullptr;
    platform::Stopwatch freezeWatch;
    std::atomic<unsigned> freezeDurationMs{0};
    std::function<void(double, double)> positionTrace;
    std::atomic<int> lastSeenX{-1};
    std::atomic<int> lastSeenY{-1};
    // Frame thread only.
    int movedFrames = 0;
};

} // namespace tessaly
