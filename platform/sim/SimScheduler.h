#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace platform::sim {

// The virtual clock of the scenario harnesses: time in whole milliseconds that moves only when the
// scenario says so, and tasks that run when their time comes, in time order (ties in scheduling order).
// Single-threaded: everything simulated runs on the harness's thread.
class SimScheduler
{
public:
    using TaskId = std::uint64_t;

    std::int64_t NowMs() const { return nowMs; }

    TaskId ScheduleAt(std::int64_t atMs, std::function<void()> task);
    TaskId ScheduleAfter(std::int64_t delayMs, std::function<void()> task)
    {
        return ScheduleAt(nowMs + delayMs, std::move(task));
    }
    void Cancel(TaskId id);
    bool IsScheduled(TaskId id) const;

    // Moves the clock to nowMs + ms, running every task that falls due on the way at its own time.
    void Advance(std::int64_t ms);
    // Runs the tasks that are due now (scheduled at or before the current time).
    void RunDue();
    // Runs after every task (the harness dispatches the simulated window's messages there).
    void SetAfterTask(std::function<void()> hook) { afterTask = std::move(hook); }

private:
    struct Key
    {
        std::int64_t atMs;
        TaskId id;
        auto operator<=>(const Key&) const = default;
    };

    std::int64_t nowMs = 0;
    TaskId nextId = 1;
    std::map<Key, std::function<void()>> tasks;
    std::map<TaskId, std::int64_t> timeOf;
    std::function<void()> afterTask;
};

} // namespace platform::sim
