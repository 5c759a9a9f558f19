#pragma once

#include <cstdint>

namespace platform {

// The high-resolution counter that every elapsed-time rule reads: a tick count and its ticks per second.
// Safe to call from any thread.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual std::int64_t Counter() const = 0;
    virtual std::int64_t Frequency() const = 0;
    // Blocks the calling thread; the simulated clock returns at once (its time moves only by the scenario).
    virtual void Sleep(int ms) const = 0;
};

} // namespace platform
