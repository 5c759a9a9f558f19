#include "CHiddenWnd.h"

namespace tessaly::speech {

CHiddenWnd::CHiddenWnd(platform::Timers& timers, std::function<void()> wake)
    : timers(timers), wake(std::move(wake)), handle{&CHiddenWnd::PostFromEngine, this}
{}

void CHiddenWnd::PostFromEngine(void* context, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam)
{
    static_cast<CHiddenWnd*>(context)->PostMessage(message, wParam, lParam);
}

void CHiddenWnd::PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    {
        std::lock_guard lock(mutex);
        queue.push_back({message, wParam, lParam});
    }
    if (wake)
        wake();
}

std::size_t CHiddenWnd::DispatchPending()
{
    std::size_t handled = 0;
    for (;;) {
        Posted next{};
        {
            std::lock_guard lock(mutex);
            if (queue.empty())
                return handled;
            next = queue.front();
            queue.pop_front();
        }
        ++handled;
        if (next.message == SM_COMMAND_MESSAGE)
            OnCommand(next.wParam, next.lParam);
    }
}

void CHiddenWnd::DiscardPending()
{
    std::lock_guard lock(mutex);
    queue.clear();
}

} // namespace tessaly::speech
