#pragma once

#include "DeviceNotifications.h"

#include <memory>
#include <string>
#include <thread>

namespace platform::devices {

// Listens for logind's PrepareForSleep signal on the system bus, on a thread of its own, and hands it to the
// adapter. Where the bus or logind is not there Start returns false and nothing runs. Start and Stop on one
// thread (the window thread).
class LogindSleepMonitor
{
public:
    explicit LogindSleepMonitor(DeviceEventAdapter& adapter);
    ~LogindSleepMonitor();
    LogindSleepMonitor(const LogindSleepMonitor&) = delete;
    LogindSleepMonitor& operator=(const LogindSleepMonitor&) = delete;

    // busAddress: a D-Bus address to listen on instead of the system bus (tests use a session bus).
    bool Start(const std::string& busAddress = {});
    void Stop();
    bool IsRunning() const { return listener.joinable(); }

private:
    struct Loop;

    DeviceEventAdapter& adapter;
    std::unique_ptr<Loop> loop;
    std::jthread listener;
};

} // namespace platform::devices
