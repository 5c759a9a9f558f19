#pragma once

#include "SmApi.h"

#include "platform/MessageTarget.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {
class Timers;
}

namespace tessaly::speech {

// A message target of the window thread that is never shown: messages posted from any thread wait in its
// queue until the window thread calls DispatchPending; its timers fire through HandleTimer. The engine is
// given Handle() to post its notifications to.
class CHiddenWnd : public platform::MessageTarget
{
public:
    // wake is called from the posting thread after every post, so that the window thread dispatches soon.
    explicit CHiddenWnd(platform::Timers& timers, std::function<void()> wake = {});
    ~CHiddenWnd() override = default;
    CHiddenWnd(const CHiddenWnd&) = delete;
    CHiddenWnd& operator=(const CHiddenWnd&) = delete;

    // Any thread.
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;

    // Window thread: handles every waiting message, also those posted meanwhile; the number handled.
    std::size_t DispatchPending();
    // Window thread: the handler of this window's timers.
    void HandleTimer(int id) { OnTimer(id); }
    const SmWindow* Handle() const { return &handle; }

protected:
    virtual void OnTimer(int /*id*/) {}
    // A command message; false gives it to the default handling, which drops it.
    virtual bool OnCommand(std::uintptr_t /*wParam*/, std::intptr_t /*lParam*/) { return false; }
    platform::Timers& WindowTimers() { return timers; }
    // Forgets the messages that wait (their handles are of an engine that is gone).
    void DiscardPending();

private:
    struct Posted
    {
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };

    static void PostFromEngine(void* context, std::uint32_t message, std::uintptr_t wParam,
                               std::intptr_t lParam);

    platform::Timers& timers;
    std::function<void()> wake;
    SmWindow handle;
    std::mutex mutex;
    std::deque<Posted> queue;
};

} // namespace tessaly::speech
