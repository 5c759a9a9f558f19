#pragma once

#include "platform/Stopwatch.h"

#include <algorithm>
#include <atomic>

namespace tessaly {

// A delay that runs from its last start: active flag, stopwatch, the delay in ms and a second duration
// (the largest delay the settings pages offer). The window thread starts and sets it, the frame thread
// reads and restarts it, so the flags and durations are atomic.
class CDelayTimer
{
public:
    explicit CDelayTimer(const platform::Clock& clock) : watch(clock) {}
    virtual ~CDelayTimer() = default;

    virtual void SetDefaults() = 0;

    void Start()
    {
        watch.Restart();
        active.store(true);
    }
    void Stop()
    {
        watch.Stop();
        active.store(false);
    }
    bool IsActive() const { return active.load(); }
    double Remaining() const { return std::max(0.0, delay.load() - watch.ElapsedMs()); }

    double GetDelay() const { return delay.load(); }
    void SetDelay(double ms) { delay.store(ms); }
    double GetSecond() const { return second.load(); }

protected:
    void SetDurations(double delayMs, double secondMs)
    {
        delay.store(delayMs);
        second.store(secondMs);
    }

private:
    std::atomic<bool> active{false};
    platform::Stopwatch watch;
    std::atomic<double> delay{1000.0};
    std::atomic<double> second{10000.0};
};

// Head control stays suspended this long after the last real mouse movement.
class CMouseOverrideTimer final : public CDelayTimer
{
public:
    using CDelayTimer::CDelayTimer;
    void SetDefaults() override { SetDelay(1000.0); }
};

// How long the same element must stay under the cursor before gravity examines it.
class CGravitySnapTimer final : public CDelayTimer
{
public:
    using CDelayTimer::CDelayTimer;
    void SetDefaults() override { SetDurations(200.0, 1000.0); }
};

// The cursor freeze after a snap; the timer itself is never started.
class CGravityStickTimer final : public CDelayTimer
{
public:
    using CDelayTimer::CDelayTimer;
    void SetDefaults() override { SetDurations(500.0, 2000.0); }
};

} // namespace tessaly
