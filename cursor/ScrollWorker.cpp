#include "ScrollWorker.h"

#include "Quillon/Settings.h"
#include "platform/DesktopInput.h"
#include "platform/OwnInputTag.h"
#include "platform/SystemCursors.h"

#include <cstdlib>

namespace tessaly {

ScrollWorker::ScrollWorker(ModeState& modes, platform::DesktopInput& desktop,
                           platform::SystemCursors& cursors, int screenHeight, int hardwareRevision)
    : modes(modes), desktop(desktop), cursors(cursors)
{
    const int lines = static_cast<int>(Quillon::Settings::GetMaxNumScanLines(hardwareRevision));
    const int r = lines > 0 ? screenHeight / lines : 0;
    far = 75 * r;
    middle = 30 * r;
    near = 10 * r;
}

ScrollWorker::Step ScrollWorker::StepFor(int distance, int tick) const
{
    const int magnitude = std::abs(distance);
    const int sign = distance <= 0 ? 1 : -1;
    const int directionCursor =
        sign > 0 ? platform::SystemCursors::ScrollUp : platform::SystemCursors::ScrollDown;
    if (magnitude > far)
        return {240 * sign, directionCursor};
    if (magnitude > middle)
        return {120 * sign, directionCursor};
    if (magnitude > near)
        return {tick % 5 == 0 ? 120 * sign : 0, directionCursor};
    return {0, platform::SystemCursors::ScrollNeutral};
}

void ScrollWorker::Tick()
{
    const int distance = desktop.GetCursorPos().y - modes.scrollAnchorY.load();
    const Step step = StepFor(distance, ++ticks);
    desktop.Wheel(step.wheelDelta, platform::OwnInputTag);
    cursors.SetScrollCursor(step.cursorId);
}

void ScrollWorker::Idle()
{
    cursors.RestoreSystemCursors();
}

} // namespace tessaly
