#pragma once

#include "platform/MessageTarget.h"

#include <deque>
#include <functional>

namespace platform::sim {

// The simulated window thread's message queue: posted messages wait until the harness dispatches them,
// which it does after every command and every task of the virtual clock.
class SimMessageQueue final : public MessageTarget
{
public:
    using Handler = std::function<void(std::uint32_t, std::uintptr_t, std::intptr_t)>;

    void SetHandler(Handler receiver) { handler = std::move(receiver); }
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        queue.push_back({message, wParam, lParam});
    }
    // Handles every waiting message, also those posted while handling.
    void DispatchAll()
    {
        while (!queue.empty()) {
            const Posted next = queue.front();
            queue.pop_front();
            if (handler)
                handler(next.message, next.wParam, next.lParam);
        }
    }

    // Drops every waiting message (the receiving window is gone).
    void Clear() { queue.clear(); }

private:
    struct Posted
    {
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };
    std::deque<Posted> queue;
    Handler handler;
};

} // namespace platform::sim
