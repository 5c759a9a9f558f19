#include "HeadlessLoop.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace tessaly::headless {

void HeadlessLoop::SetHandlers(MessageHandler message, TimerHandler timer)
{
    onMessage = std::move(message);
    onTimer = std::move(timer);
}

void HeadlessLoop::PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    {
        std::lock_guard lock(mutex);
        queue.push_back({message, wParam, lParam});
    }
    posted.notify_one();
}

void HeadlessLoop::SetTimer(int id, int intervalMs)
{
    timers[id] = Timer{std::max(intervalMs, 1), NowMs() + std::max(intervalMs, 1)};
}

void HeadlessLoop::KillTimer(int id)
{
    timers.erase(id);
}

void HeadlessLoop::SetTitle(const std::string& text)
{
    if (text == title)
        return;
    title = text;
    std::cout << "title: " << title << std::endl;
}

MessageAnswer HeadlessLoop::ShowMessageBox(int stringId, const std::string& text, MessageButtons buttons,
                                           MessageIcon)
{
    const MessageAnswer answer = buttons == MessageButtons::Ok      ? MessageAnswer::Ok
                                 : buttons == MessageButtons::YesNo ? MessageAnswer::Yes
                                                                    : MessageAnswer::No;
    std::cout << "message " << stringId << ": " << text << " ["
              << (answer == MessageAnswer::Ok    ? "OK"
                  : answer == MessageAnswer::Yes ? "Yes"
                                                 : "No")
              << ']' << std::endl;
    return answer;
}

std::optional<std::chrono::milliseconds> HeadlessLoop::WaitTime(std::int64_t nowMs, std::int64_t wakeMs)
{
    // No wake at all is a wait without a limit: a duration of the largest integer overflows the
    // condition variable's deadline, which then returns at once and spins the thread.
    if (wakeMs == NoWake)
        return std::nullopt;
    return std::chrono::milliseconds(std::clamp<std::int64_t>(wakeMs - nowMs, 0, MaxWaitMs));
}

void HeadlessLoop::DispatchPending()
{
    // Handlers may dispatch again (the shutdown waits for the workers), so the batch is a local one; an
    // empty queue costs no allocation.
    std::vector<Posted> waiting;
    {
        std::lock_guard lock(mutex);
        if (queue.empty())
            return;
        waiting.swap(queue);
    }
    for (const Posted& p : waiting)
        if (onMessage)
            onMessage(p.message, p.wParam, p.lParam);
}

void HeadlessLoop::Run(int runMs, int tickMs, const std::function<void()>& onTick)
{
    const std::int64_t end = runMs < 0 ? NoWake : NowMs() + runMs;
    std::int64_t nextTick = tickMs > 0 ? NowMs() : NoWake;
    while (!ended) {
        const std::int64_t now = NowMs();
        if (now >= end)
            return;
        if (now >= nextTick) {
            onTick();
            nextTick = now + tickMs;
        }
        // A timer handler may set or kill timers, so the due ones are picked before any runs.
        std::vector<int> due;
        for (auto& [id, timer] : timers)
            if (now >= timer.due) {
                timer.due = now + timer.intervalMs;
                due.push_back(id);
            }
        for (const int id : due)
            if (onTimer && timers.contains(id))
                onTimer(id);
        std::int64_t wake = std::min(end, nextTick);
        for (const auto& [id, timer] : timers)
            wake = std::min(wake, timer.due);
        {
            std::unique_lock lock(mutex);
            const auto hasMessage = [this] { return !queue.empty(); };
            if (const auto wait = WaitTime(NowMs(), wake))
                posted.wait_for(lock, *wait, hasMessage);
            else
                posted.wait(lock, hasMessage);
        }
        DispatchPending();
    }
}

} // namespace tessaly::headless
