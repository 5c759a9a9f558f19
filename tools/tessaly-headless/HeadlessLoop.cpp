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

void HeadlessLoop::DispatchPending()
{
    std::deque<Posted> waiting;
    {
        std::lock_guard lock(mutex);
        waiting.swap(queue);
    }
    for (const Posted& p : waiting)
        if (onMessage)
            onMessage(p.message, p.wParam, p.lParam);
}

void HeadlessLoop::Run(int runMs, int tickMs, const std::function<void()>& onTick)
{
    const std::int64_t end = runMs < 0 ? INT64_MAX : NowMs() + runMs;
    std::int64_t nextTick = tickMs > 0 ? NowMs() : INT64_MAX;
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
            posted.wait_for(lock, std::chrono::milliseconds(std::max<std::int64_t>(0, wake - NowMs())),
                            [this] { return !queue.empty(); });
        }
        DispatchPending();
    }
}

} // namespace tessaly::headless
