#include "SimTimers.h"

#include <algorithm>

namespace platform::sim {

SimTimers::~SimTimers()
{
    KillAll();
}

void SimTimers::KillAll()
{
    for (const auto& [id, task] : running)
        scheduler.Cancel(task);
    running.clear();
}

void SimTimers::SetTimer(int id, int intervalMs)
{
    KillTimer(id);
    Arm(id, std::max(1, intervalMs));
}

void SimTimers::KillTimer(int id)
{
    const auto found = running.find(id);
    if (found == running.end())
        return;
    scheduler.Cancel(found->second);
    running.erase(found);
}

void SimTimers::Arm(int id, int intervalMs)
{
    running[id] = scheduler.ScheduleAfter(intervalMs, [this, id, intervalMs] {
        Arm(id, intervalMs);
        if (handler)
            handler(id);
    });
}

} // namespace platform::sim
