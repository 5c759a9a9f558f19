#include "SimScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::sim::SimScheduler;

// Records "name@time" as tasks run.
class Recorder
{
public:
    explicit Recorder(const SimScheduler& scheduler) : scheduler(scheduler) {}
    std::function<void()> Task(std::string name)
    {
        return [this, name] { runs.push_back(name + "@" + std::to_string(scheduler.NowMs())); };
    }
    std::vector<std::string> runs;

private:
    const SimScheduler& scheduler;
};

using Runs = std::vector<std::string>;

TEST(SimScheduler, RunsTasksInTimeOrderAndTiesInSchedulingOrder)
{
    SimScheduler scheduler;
    Recorder recorder(scheduler);
    scheduler.ScheduleAt(30, recorder.Task("c"));
    scheduler.ScheduleAt(10, recorder.Task("a"));
    scheduler.ScheduleAfter(10, recorder.Task("b"));
    scheduler.ScheduleAt(20, recorder.Task("d"));
    scheduler.Advance(25);
    EXPECT_EQ(recorder.runs, (Runs{"a@10", "b@10", "d@20"}));
    EXPECT_EQ(scheduler.NowMs(), 25);
    scheduler.Advance(5);
    EXPECT_EQ(recorder.runs, (Runs{"a@10", "b@10", "d@20", "c@30"}));
    scheduler.Advance(-7);
    EXPECT_EQ(scheduler.NowMs(), 30);
}

TEST(SimScheduler, CancelledTasksNeverRun)
{
    SimScheduler scheduler;
    Recorder recorder(scheduler);
    const auto kept = scheduler.ScheduleAt(10, recorder.Task("kept"));
    const auto dropped = scheduler.ScheduleAt(10, recorder.Task("dropped"));
    scheduler.Cancel(dropped);
    scheduler.Cancel(dropped);
    scheduler.Cancel(12345);
    EXPECT_TRUE(scheduler.IsScheduled(kept));
    EXPECT_FALSE(scheduler.IsScheduled(dropped));
    scheduler.Advance(10);
    EXPECT_EQ(recorder.runs, (Runs{"kept@10"}));
    EXPECT_FALSE(scheduler.IsScheduled(kept));
}

TEST(SimScheduler, AdvanceRunsTasksScheduledByTasks)
{
    SimScheduler scheduler;
    Recorder recorder(scheduler);
    SimScheduler::TaskId victim = 0;
    scheduler.ScheduleAt(10, [&] {
        recorder.Task("first")();
        scheduler.ScheduleAfter(0, recorder.Task("same-time"));
        scheduler.ScheduleAfter(5, recorder.Task("later"));
        scheduler.ScheduleAt(3, recorder.Task("in-the-past"));
        scheduler.ScheduleAfter(50, recorder.Task("beyond"));
        scheduler.Cancel(victim);
    });
    victim = scheduler.ScheduleAt(12, recorder.Task("victim"));
    scheduler.Advance(20);
    EXPECT_EQ(recorder.runs, (Runs{"first@10", "same-time@10", "in-the-past@10", "later@15"}));
    EXPECT_EQ(scheduler.NowMs(), 20);
}

TEST(SimScheduler, RunDueRunsWhatIsDueWithoutMovingTime)
{
    SimScheduler scheduler;
    Recorder recorder(scheduler);
    scheduler.Advance(10);
    scheduler.ScheduleAt(4, recorder.Task("overdue"));
    scheduler.ScheduleAfter(0, recorder.Task("now"));
    scheduler.ScheduleAfter(1, recorder.Task("next"));
    scheduler.RunDue();
    EXPECT_EQ(recorder.runs, (Runs{"overdue@10", "now@10"}));
    EXPECT_EQ(scheduler.NowMs(), 10);
}

} // namespace
