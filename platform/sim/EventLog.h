#pragma once

#include "SimScheduler.h"

#include <ostream>
#include <string_view>

namespace platform::sim {

// Writes the harness's event lines, "T EVENT ARGS...", T the virtual time in whole milliseconds.
class EventLog
{
public:
    EventLog(std::ostream& out, const SimScheduler& scheduler) : out(out), scheduler(scheduler) {}
    void Event(std::string_view text) { out << scheduler.NowMs() << ' ' << text << '\n'; }

private:
    std::ostream& out;
    const SimScheduler& scheduler;
};

} // namespace platform::sim
