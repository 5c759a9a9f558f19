#pragma once

#include "SimScheduler.h"
#include "platform/Timers.h"

#include <functional>
#include <map>

namespace platform::sim {

// Window timers on the virtual clock: each running id fires its handler every interval until killed.
class SimTimers final : public Timers
{
public:
    explicit SimTimers(SimScheduler& scheduler) : scheduler(scheduler) {}
    ~SimTimers() override;

    void SetHandler(std::function<void(int)> onTimer) { handler = std::move(onTimer); }
    void SetTimer(int id, int intervalMs) override;
    void KillTimer(int id) override;
    // Every timer ends, as a process's do when it is killed.
    void KillAll();
    bool IsRunning(int id) const { return running.contains(id); }

private:
    void Arm(int id, int intervalMs);

    SimScheduler& scheduler;
    std::function<void(int)> handler;
    std::map<int, SimScheduler::TaskId> running;
};

} // namespace platform::sim
