#include "SimTimers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::sim::SimScheduler;
using platform::sim::SimTimers;
using Fired = std::vector<std::string>;

class SimTimersTest : public ::testing::Test
{
protected:
    SimTimersTest()
    {
        timers.SetHandler([this](int id) {
            fired.push_back(std::to_string(id) + "@" + std::to_string(scheduler.NowMs()));
        });
    }

    SimScheduler scheduler;
    SimTimers timers{scheduler};
    Fired fired;
};

TEST_F(SimTimersTest, EachTimerFiresEveryInterval)
{
    timers.SetTimer(1, 30);
    timers.SetTimer(2, 50);
    scheduler.Advance(100);
    EXPECT_EQ(fired, (Fired{"1@30", "2@50", "1@60", "1@90", "2@100"}));
    EXPECT_TRUE(timers.IsRunning(1));
}

TEST_F(SimTimersTest, KilledTimersStopAlsoFromTheirOwnHandler)
{
    timers.SetHandler([this](int id) {
        fired.push_back(std::to_string(id) + "@" + std::to_string(scheduler.NowMs()));
        if (id == 2)
            timers.KillTimer(2);
    });
    timers.SetTimer(1, 10);
    timers.SetTimer(2, 10);
    scheduler.Advance(15);
    timers.KillTimer(1);
    timers.KillTimer(7);
    scheduler.Advance(100);
    EXPECT_EQ(fired, (Fired{"1@10", "2@10"}));
    EXPECT_FALSE(timers.IsRunning(1));
    EXPECT_FALSE(timers.IsRunning(2));
}

TEST_F(SimTimersTest, SettingARunningTimerRestartsItWithTheNewInterval)
{
    timers.SetTimer(1, 100);
    scheduler.Advance(80);
    timers.SetTimer(1, 100);
    scheduler.Advance(150);
    EXPECT_EQ(fired, (Fired{"1@180"}));
    timers.SetTimer(1, 25);
    scheduler.Advance(50);
    EXPECT_EQ(fired, (Fired{"1@180", "1@255", "1@280"}));
}

TEST_F(SimTimersTest, ZeroIntervalFiresEveryMillisecond)
{
    timers.SetTimer(3, 0);
    scheduler.Advance(3);
    EXPECT_EQ(fired, (Fired{"3@1", "3@2", "3@3"}));
}

TEST(SimTimers, DestroyedTimersLeaveNothingScheduled)
{
    SimScheduler scheduler;
    int calls = 0;
    {
        SimTimers timers(scheduler);
        timers.SetHandler([&calls](int) { ++calls; });
        timers.SetTimer(1, 10);
    }
    scheduler.Advance(100);
    EXPECT_EQ(calls, 0);
}

} // namespace
