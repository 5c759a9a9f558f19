#pragma once

namespace platform {

// Window timers of one window: a timer with an id fires the window's timer handler every interval on the
// window thread until it is killed. Setting an id that runs restarts it with the new interval.
class Timers
{
public:
    virtual ~Timers() = default;
    virtual void SetTimer(int id, int intervalMs) = 0;
    virtual void KillTimer(int id) = 0;
};

} // namespace platform
