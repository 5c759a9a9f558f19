#pragma once

#include "CCursor.h"
#include "platform/DesktopInput.h"
#include "platform/Stopwatch.h"

#include <atomic>
#include <functional>

namespace tessaly {

// The main window's cursor steps for each tracked frame, on the frame thread: the gates that decide
// whether the frame may move the cursor, the engine's mapping and output, and the cursor position seen
// last. The window thread sets the mode flags.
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

    CursorSteps(CursorEngine& cursor, platform::DesktopInput& desktop, const platform::Clock& clock);

    // One tracked frame at (x, y) camera pixels, in the main window's order.
    void RunFrame(double x, double y);
    Motion ProcessCursor(double x, double y);
    bool MoveCursor(double x, double y);

    // Told of each virtual position the engine produced (the harness's trace).
    void SetPositionTrace(std::function<void(double, double)> trace) { positionTrace = std::move(trace); }

    // Freezes head motion for durationMs from now.
    void Freeze(unsigned durationMs);

    std::atomic<bool> paused{false};
    std::atomic<int> typing{0};
    std::atomic<int> centerCountdown{-1};
    std::atomic<unsigned> freezeDurationMs{0};
    platform::Stopwatch freezeWatch;

    platform::Point LastSeenCursor() const { return {lastSeenX.load(), lastSeenY.load()}; }

private:
    Motion Hold(double x, double y);
    void StoreLastSeen(platform::Point point);

    CursorEngine& cursor;
    platform::DesktopInput& desktop;
    std::function<void(double, double)> positionTrace;
    std::atomic<int> lastSeenX{-1};
    std::atomic<int> lastSeenY{-1};
};

} // namespace tessaly
