#include "UdevMonitor.h"

#include <libudev.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace platform::devices {

struct UdevMonitor::Handles
{
    ~Handles()
    {
        if (monitor != nullptr)
            udev_monitor_unref(monitor);
        if (context != nullptr)
            udev_unref(context);
        if (wake >= 0)
            close(wake);
    }
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    // Written by Stop to end the watcher's poll.
    int wake = -1;
};

UdevMonitor::UdevMonitor(DeviceEventAdapter& adapter) : adapter(adapter) {}

UdevMonitor::~UdevMonitor()
{
    Stop();
}

bool UdevMonitor::Start()
{
    if (IsRunning())
        return true;
    auto h = std::make_unique<Handles>();
    h->context = udev_new();
    if (h->context == nullptr)
        return false;
    h->monitor = udev_monitor_new_from_netlink(h->context, "udev");
    if (h->monitor == nullptr ||
        udev_monitor_filter_add_match_subsystem_devtype(h->monitor, "video4linux", nullptr) < 0 ||
        udev_monitor_filter_add_match_subsystem_devtype(h->monitor, "usb", "usb_device") < 0 ||
        udev_monitor_enable_receiving(h->monitor) < 0)
        return false;
    h->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (h->wake < 0)
        return false;
    handles = std::move(h);
    watcher = std::jthread([this](std::stop_token stop) { Watch(stop); });
    return true;
}

void UdevMonitor::Stop()
{
    if (!IsRunning())
        return;
    watcher.request_stop();
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(handles->wake, &one, sizeof one);
    watcher.join();
    handles.reset();
}

void UdevMonitor::Watch(std::stop_token stop)
{
    pollfd fds[2] = {{udev_monitor_get_fd(handles->monitor), POLLIN, 0}, {handles->wake, POLLIN, 0}};
    while (!stop.stop_requested()) {
        if (poll(fds, 2, -1) < 0)
            continue;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        udev_device* device = udev_monitor_receive_device(handles->monitor);
        if (device == nullptr)
            continue;
        auto text = [](const char* s) { return std::string_view(s != nullptr ? s : ""); };
        adapter.OnUdevEvent({text(udev_device_get_action(device)), text(udev_device_get_subsystem(device)),
                             text(udev_device_get_devtype(device))});
        udev_device_unref(device);
    }
}

} // namespace platform::devices
