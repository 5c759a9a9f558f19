#pragma once

#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace platform::linux_desktop {

// The clock contract on the monotonic clock, in nanoseconds.
class SteadyClock final : public Clock
{
public:
    std::int64_t Counter() const override
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::int64_t Frequency() const override { return 1'000'000'000; }
    void Sleep(int ms) const override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

} // namespace platform::linux_desktop
