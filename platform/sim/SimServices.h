#pragma once

#include "EventLog.h"
#include "SimAccessibility.h"
#include "SimClock.h"
#include "SimDesktop.h"
#include "SimKeyboardHook.h"
#include "SimMessageQueue.h"
#include "SimScheduler.h"
#include "SimSystemCursors.h"
#include "SimTimers.h"

#include <sstream>

namespace platform::sim {

// The simulated back ends a main window runs on in tests: one virtual clock, a 1024 x 768 desktop, and one
// event stream that the desktop and the cursors log into. Test thread only.
struct SimServices
{
    SimScheduler scheduler;
    SimClock clock{scheduler};
    std::ostringstream events;
    EventLog log{events, scheduler};
    SimDesktop desktop{log, 1024, 768};
    SimMessageQueue window;
    SimTimers timers{scheduler};
    SimSystemCursors cursors{log};
    SimAccessibility accessibility;
    SimKeyboardHook keyboardHook{scheduler};
};

} // namespace platform::sim
