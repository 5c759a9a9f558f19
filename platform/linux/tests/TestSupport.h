#pragma once

#include "platform/MessageTarget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>

namespace platform::linux_desktop::test {

struct Posted
{
    std::uint32_t message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    friend bool operator==(const Posted&, const Posted&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Posted& p)
{
    return out << "{0x" << std::hex << p.message << std::dec << ", " << p.wParam << ", " << p.lParam << '}';
}

// A window that keeps what is posted to it, for a test to wait on.
class PostedQueue final : public MessageTarget
{
public:
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        {
            std::lock_guard lock(mutex);
            posted.push_back({message, wParam, lParam});
        }
        arrived.notify_all();
    }

    // The next message, or none when nothing came within the time-out.
    std::optional<Posted> Next(std::chrono::milliseconds timeout = std::chrono::seconds(3))
    {
        std::unique_lock lock(mutex);
        if (!arrived.wait_for(lock, timeout, [this] { return !posted.empty(); }))
            return std::nullopt;
        const Posted first = posted.front();
        posted.pop_front();
        return first;
    }

private:
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<Posted> posted;
};

// Tests that need the X server skip when run outside the Xvfb wrapper.
#define REQUIRE_DISPLAY()                                                                                    \
    do {                                                                                                     \
        if (std::getenv("DISPLAY") == nullptr)                                                               \
            GTEST_SKIP() << "needs DISPLAY (run through run-under-xvfb.sh)";                                 \
    } while (false)

} // namespace platform::linux_desktop::test
