#pragma once

#include <condition_variable>
#include <mutex>

namespace platform {

// An auto-reset event: Set wakes one waiter (or the next one to wait) and resets itself as the wait returns.
// Used only where a real thread waits; the scenario harness calls the workers' steps instead of waiting.
class WakeEvent
{
public:
    void Set()
    {
        {
            std::lock_guard lock(mutex);
            signalled = true;
        }
        changed.notify_one();
    }

    // True when the event was set, false on a time-out.
    template <class Duration> bool WaitFor(Duration timeout)
    {
        std::unique_lock lock(mutex);
        if (!changed.wait_for(lock, timeout, [this] { return signalled; }))
            return false;
        signalled = false;
        return true;
    }

    void Wait()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return signalled; });
        signalled = false;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool signalled = false;
};

} // namespace platform
