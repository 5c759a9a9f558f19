#pragma once

#include "DeviceNotifications.h"

#include <memory>
#include <thread>

namespace platform::devices {

// Watches udev for video and USB devices coming and going, on a thread of its own, and hands each event to
// the adapter. Where udev cannot be reached Start returns false and nothing runs. Start and Stop on one
// thread (the window thread).
class UdevMonitor
{
public:
    explicit UdevMonitor(DeviceEventAdapter& adapter);
    ~UdevMonitor();
    UdevMonitor(const UdevMonitor&) = delete;
    UdevMonitor& operator=(const UdevMonitor&) = delete;

    bool Start();
    void Stop();
    bool IsRunning() const { return watcher.joinable(); }

private:
    struct Handles;
    void Watch(std::stop_token stop);

    DeviceEventAdapter& adapter;
    std::unique_ptr<Handles> handles;
    std::jthread watcher;
};

} // namespace platform::devices
