#pragma once

#include "SimScheduler.h"
#include "platform/Clock.h"

namespace platform::sim {

// The clock contract on the scheduler's virtual time: one tick per microsecond.
class SimClock final : public Clock
{
public:
    explicit SimClock(const SimScheduler& scheduler) : scheduler(scheduler) {}
    std::int64_t Counter() const override { return scheduler.NowMs() * 1000; }
    std::int64_t Frequency() const override { return 1'000'000; }
    // The window thread's short waits do not move virtual time: only the scenario does.
    void Sleep(int) const override {}

private:
    const SimScheduler& scheduler;
};

} // namespace platform::sim
