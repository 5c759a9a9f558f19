#include "OptionsSession.h"

namespace ostrevo {

OptionsSession::OptionsSession(Toolbar& toolbar)
    : toolbar(toolbar), clickTime(toolbar.Settings().clickTime), moveLimit(toolbar.Settings().moveLimit)
{}

void OptionsSession::SetTimes(int clickTimeTicks, int moveLimitPixels)
{
    toolbar.SetClickTime(clickTimeTicks);
    toolbar.SetMoveLimit(moveLimitPixels);
}

void OptionsSession::Cancel()
{
    toolbar.SetClickTime(clickTime);
    toolbar.SetMoveLimit(moveLimit);
}

} // namespace ostrevo
