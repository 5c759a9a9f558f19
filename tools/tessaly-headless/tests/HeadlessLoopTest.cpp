#include "HeadlessLoop.h"

#include <gtest/gtest.h>

namespace tessaly::headless::test {
namespace {

using std::chrono::milliseconds;

TEST(HeadlessLoop, WaitsWithoutLimitWhenNothingIsDueAndNeverOverflowsTheDeadline)
{
    const struct
    {
        std::int64_t now;
        std::int64_t wake;
        std::optional<milliseconds> wait;
    } cases[] = {
        // No run limit, no tick, no timer: wait for a message however long it takes, not for "the largest
        // integer" of milliseconds, whose deadline overflows and returns at once.
        {1000, HeadlessLoop::NoWake, std::nullopt},
        {0, 40, milliseconds(40)},
        {500, 500, milliseconds(0)},
        {900, 300, milliseconds(0)},
        {0, HeadlessLoop::NoWake - 1, milliseconds(HeadlessLoop::MaxWaitMs)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeadlessLoop::WaitTime(c.now, c.wake), c.wait) << c.now << " -> " << c.wake;

    // The deadline the condition variable computes from the longest wait still lies in the future.
    const auto deadline = std::chrono::steady_clock::now() + milliseconds(HeadlessLoop::MaxWaitMs);
    EXPECT_GT(deadline, std::chrono::steady_clock::now());
}

} // namespace
} // namespace tessaly::headless::test
