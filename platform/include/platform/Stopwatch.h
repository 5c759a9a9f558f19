#pragma once

#include "platform/Clock.h"

#include <atomic>
#include <cstdint>

namespace platform {

// Measures elapsed milliseconds on the clock contract: a start count, a stop count and a stopped flag.
// One thread restarts or stops it while another reads it, so its fields are atomic.
class Stopwatch
{
public:
    explicit Stopwatch(const Clock& clock) : clock(&clock), start(clock.Counter()) {}

    // The new start is stored before the watch shows as running, so a reader never sees it running from
    // the old start.
    void Restart()
    {
        start.store(clock->Counter(), std::memory_order_relaxed);
        stopped.store(false, std::memory_order_release);
    }

    void Stop()
    {
        stop.store(clock->Counter(), std::memory_order_relaxed);
        stopped.store(true, std::memory_order_release);
    }

    bool IsRunning() const { return !stopped.load(std::memory_order_acquire); }

    double ElapsedMs() const
    {
        const std::int64_t end =
            stopped.load(std::memory_order_acquire) ? stop.load(std::memory_order_relaxed) : clock->Counter();
        return static_cast<double>(end - start.load(std::memory_order_acquire)) /
               static_cast<double>(clock->Frequency()) * 1000.0;
    }

private:
    const Clock* clock;
    std::atomic<std::int64_t> start;
    std::atomic<std::int64_t> stop{0};
    std::atomic<bool> stopped{false};
};

} // namespace platform
