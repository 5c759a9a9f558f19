#include "platform/Stopwatch.h"

#include "SimClock.h"
#include "SimScheduler.h"

#include <gtest/gtest.h>

namespace {

TEST(Stopwatch, MeasuresVirtualTimeAndHoldsItWhenStopped)
{
    platform::sim::SimScheduler scheduler;
    const platform::sim::SimClock clock(scheduler);
    scheduler.Advance(1000);
    platform::Stopwatch watch(clock);
    EXPECT_TRUE(watch.IsRunning());
    EXPECT_DOUBLE_EQ(watch.ElapsedMs(), 0.0);
    scheduler.Advance(250);
    EXPECT_DOUBLE_EQ(watch.ElapsedMs(), 250.0);

    watch.Stop();
    scheduler.Advance(100);
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_DOUBLE_EQ(watch.ElapsedMs(), 250.0);

    watch.Restart();
    EXPECT_TRUE(watch.IsRunning());
    EXPECT_DOUBLE_EQ(watch.ElapsedMs(), 0.0);
    scheduler.Advance(33);
    EXPECT_DOUBLE_EQ(watch.ElapsedMs(), 33.0);
}

} // namespace
