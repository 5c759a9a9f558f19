#include "ProfileRecords.h"

namespace tessaly {

void ProfileRecords::ResetDefaults()
{
    cursor.SetDefaults();
    cursor.UpdateGains();
    {
        const auto lock = LockClicks();
        // The reserved slots go back to empty too, which SetDefaults alone leaves as they are.
        const int lastState = clicks.switches.lastState;
        clicks = ClickSettings{};
        clicks.SetDefaults();
        clicks.switches.lastState = lastState;
    }
    behavior.SetDefaults();
    tracking.SetDefaults();
    setup.SetDefaults();
}

} // namespace tessaly
