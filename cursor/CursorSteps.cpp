#include "CursorSteps.h"

namespace tessaly {

CursorSteps::CursorSteps(CursorEngine& cursor, platform::DesktopInput& desktop, const platform::Clock& clock)
    : freezeWatch(clock), cursor(cursor), desktop(desktop)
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

CursorSteps::Motion CursorSteps::ProcessCursor(double x, double y)
{
    const platform::Point current = desktop.GetCursorPos();
    if (paused.load())
        return Hold(x, y);
    if (freezeWatch.IsRunning()) {
        if (freezeWatch.ElapsedMs() > freezeDurationMs.load())
            freezeWatch.Stop();
        else
            return Hold(x, y);
    }
    if (cursor.IsRecenterPending())
        StoreLastSeen(desktop.GetCursorPos());
    // The mouse override's checks of foreign cursor movement come here.
    (void)current;
    if (typing.load() != 0)
        return Hold(x, y);
    int countdown = centerCountdown.load();
    if (countdown > 0) {
        centerCountdown.store(--countdown);
        if (countdown == 0)
            cursor.CenterCursor();
    }
    const auto position = cursor.Process(x, y);
    return Motion{true, position.x, position.y};
}

bool CursorSteps::MoveCursor(double x, double y)
{
    // Sticking on a gravity target comes here.
    return cursor.Output(x, y);
}

void CursorSteps::RunFrame(double x, double y)
{
    const Motion motion = ProcessCursor(x, y);
    if (motion.moved) {
        if (positionTrace)
            positionTrace(motion.x, motion.y);
        MoveCursor(motion.x, motion.y);
        // Gravity acts here on a frame that moved the cursor.
    }
    StoreLastSeen(desktop.GetCursorPos());
}

} // namespace tessaly
