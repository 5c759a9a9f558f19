#pragma once

#include "SimScheduler.h"

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sim {

// Writes the harness's event lines, "T EVENT ARGS...", T the virtual time in whole milliseconds.
class EventLog
{
public:
    EventLog(std::ostream& out, const SimScheduler& scheduler) : out(out), scheduler(scheduler) {}
    void Event(std::string_view text)
    {
        if (open && !quiet)
            out << scheduler.NowMs() << ' ' << text << '\n';
    }
    // While quiet, events are not written: a long scripted stretch whose summary the harness prints.
    void SetQuiet(bool on) { quiet = on; }
    // Ends the log: what the harness's own teardown does is not the program's doing.
    void Close() { open = false; }

private:
    std::ostream& out;
    const SimScheduler& scheduler;
    bool open = true;
    bool quiet = false;
};

// The events written to a string stream since the last call, without their times; empties the stream.
// For tests that read back what the simulated world was asked to do.
inline std::vector<std::string> TakeEvents(std::ostringstream& events)
{
    std::vector<std::string> lines;
    std::istringstream in(events.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(line.find(' ') + 1));
    events.str("");
    return lines;
}

} // namespace platform::sim
