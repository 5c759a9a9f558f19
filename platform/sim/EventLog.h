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
    void Event(std::string_view text)
    {
        if (open)
            out << scheduler.NowMs() << ' ' << text << '\n';
    }
    // Ends the log: what the harness's own teardown does is not the program's doing.
    void Close() { open = false; }

private:
    std::ostream& out;
    const SimScheduler& scheduler;
    bool open = true;
};

} // namespace platform::sim
