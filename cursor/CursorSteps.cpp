#include "CursorSteps.h"

#include "GravityEngine.h"

namespace tessaly {

CursorSteps::CursorSteps(CursorEngine& cursor, ModeState& modes, CursorBehavior& behavior,
                         platform::DesktopInput& desktop, const platform::Clock& clock)
    : cursor(cursor), modes(modes), behavior(behavior), desktop(desktop), freezeWatch(clock)
{
    freezeWatch.Stop();
}

void CursorSteps::Freeze(unsigned durationMs)
{
    freezeDurationMs.store(durationMs);
    freezeWatch.Restart();
}

void CursorSteps::StoreLastSeen(platform::Point point)
{
    lastSeenX.store(point.x);
    lastSeenY.store(point.y);
}

CursorSteps::Motion CursorSteps::Hold(double x, double y)
{
    cursor.SetLastInput(x, y);
    cursor.RecordCursorPos();
    return Motion{};
}

CursorSteps::Motion CursorSteps::Process(double x, double y)
{
    const PointD position = cursor.Process(x, y);
    return Motion{true, position.x, position.y};
}

CursorSteps::Motion CursorSteps::ProcessCursor(double x, double y)
{
    const platform::Point current = desktop.GetCursorPos();
    if (modes.paused.load())
        return Hold(x, y);
    if (freezeWatch.IsRunning()) {
        if (freezeWatch.ElapsedMs() > freezeDurationMs.load())
            freezeWatch.Stop();
        else
            return Hold(x, y);
    }
    // The centring jump is the program's own, not the user's mouse.
    if (cursor.IsRecenterPending())
        StoreLastSeen(desktop.GetCursorPos());

    CMouseOverrideTimer& overrideTimer = behavior.mouseOverrideTimer;
    if (current == LastSeenCursor()) {
        movedFrames = 0;
    } else if (overrideTimer.IsActive()) {
        cursor.RecordCursorPos();
        cursor.SetLastInput(x, y);
        overrideTimer.Start();
        return Motion{};
    } else if (++movedFrames >= 2) {
        // Two displaced frames in a row are the user's mouse; this frame still moves the cursor.
        overrideTimer.Start();
        return Process(x, y);
    }

    if (overrideTimer.IsActive()) {
        if (overrideTimer.Remaining() > 0)
            return Hold(x, y);
        overrideTimer.Stop();
        return Process(x, y);
    }
    if (modes.typing.load() != 0)
        return Hold(x, y);
    int countdown = modes.centerCountdown.load();
    if (countdown > 0) {
        modes.centerCountdown.store(--countdown);
        if (countdown == 0)
            cursor.CenterCursor();
    }
    return Process(x, y);
}

bool CursorSteps::MoveCursor(double x, double y)
{
    if (gravity != nullptr && gravity->IsStuck())
        return true;
    return cursor.Output(x, y);
}

void CursorSteps::RunFrame(double x, double y)
{
    const Motion motion = ProcessCursor(x, y);
    if (motion.moved) {
        if (positionTrace)
            positionTrace(motion.x, motion.y);
        if (MoveCursor(motion.x, motion.y) && gravity != nullptr &&
            gravity->ApplyGravity(motion.x, motion.y).placed)
            cursor.RecordCursorPos();
    }
    StoreLastSeen(desktop.GetCursorPos());
}

} // namespace tessaly
