#pragma once

#include "platform/Timers.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace platform::qt {

// A window's timers on Qt timers: each running id calls the handler every interval on the window thread.
// Window thread only.
class QtTimers final : public platform::Timers
{
public:
    explicit QtTimers(std::function<void(int)> onTimer) : handler(std::move(onTimer)) {}

    void SetTimer(int id, int intervalMs) override
    {
        auto& timer = running[id];
        if (!timer) {
            timer = std::make_unique<QTimer>();
            QObject::connect(timer.get(), &QTimer::timeout, [this, id] { handler(id); });
        }
        timer->start(intervalMs);
    }
    void KillTimer(int id) override
    {
        if (const auto found = running.find(id); found != running.end())
            found->second->stop();
    }
    bool IsRunning(int id) const
    {
        const auto found = running.find(id);
        return found != running.end() && found->second->isActive();
    }

private:
    std::function<void(int)> handler;
    std::map<int, std::unique_ptr<QTimer>> running;
};

} // namespace platform::qt
