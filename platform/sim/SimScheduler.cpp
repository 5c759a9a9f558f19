#include "SimScheduler.h"

namespace platform::sim {

SimScheduler::TaskId SimScheduler::ScheduleAt(std::int64_t atMs, std::function<void()> task)
{
    const TaskId id = nextId++;
    if (atMs < nowMs)
        atMs = nowMs;
    tasks.emplace(Key{atMs, id}, std::move(task));
    timeOf.emplace(id, atMs);
    return id;
}

void SimScheduler::Cancel(TaskId id)
{
    const auto found = timeOf.find(id);
    if (found == timeOf.end())
        return;
    tasks.erase(Key{found->second, id});
    timeOf.erase(found);
}

bool SimScheduler::IsScheduled(TaskId id) const
{
    return timeOf.contains(id);
}

void SimScheduler::RunDue()
{
    while (!tasks.empty() && tasks.begin()->first.atMs <= nowMs) {
        auto first = tasks.begin();
        const TaskId id = first->first.id;
        std::function<void()> task = std::move(first->second);
        tasks.erase(first);
        timeOf.erase(id);
        task();
        if (afterTask)
            afterTask();
    }
}

void SimScheduler::Advance(std::int64_t ms)
{
    const std::int64_t endMs = nowMs + (ms > 0 ? ms : 0);
    while (!tasks.empty() && tasks.begin()->first.atMs <= endMs) {
        nowMs = tasks.begin()->first.atMs;
        RunDue();
    }
    nowMs = endMs;
}

} // namespace platform::sim
