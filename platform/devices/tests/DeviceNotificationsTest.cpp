#include "DeviceNotifications.h"
#include "LogindSleepMonitor.h"
#include "UdevMonitor.h"

#include "CameraConnection.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

using namespace platform::devices;

// The numbers the camera connection switches on are the ones the adapters post.
static_assert(DeviceNodesChanged == tessaly::DeviceNodesChanged && DeviceArrival == tessaly::DeviceArrival &&
              DeviceRemoveComplete == tessaly::DeviceRemoveComplete &&
              PowerSuspend == tessaly::PowerSuspend && PowerResumeSuspend == tessaly::PowerResumeSuspend);

// The main window's message queue: keeps what was posted, from any thread.
class PostedMessages final : public platform::MessageTarget
{
public:
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t) override
    {
        {
            std::lock_guard lock(mutex);
            posted.emplace_back(message, wParam);
        }
        changed.notify_all();
    }
    // Waits (bounded) until count messages have come.
    std::vector<std::pair<std::uint32_t, std::uintptr_t>> WaitFor(std::size_t count)
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return posted.size() >= count; });
        return posted;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::uint32_t, std::uintptr_t>> posted;
};

TEST(DeviceNotificationsTest, UdevEventsOfCamerasAndUsbDevicesBecomeDeviceMessages)
{
    const struct
    {
        UdevEvent event;
        std::optional<unsigned> posted;
    } cases[] = {
        {{"add", "video4linux", ""}, DeviceArrival},
        {{"remove", "video4linux", ""}, DeviceRemoveComplete},
        {{"change", "video4linux", ""}, DeviceNodesChanged},
        {{"add", "usb", "usb_device"}, DeviceArrival},
        {{"remove", "usb", "usb_device"}, DeviceRemoveComplete},
        {{"bind", "usb", "usb_device"}, DeviceNodesChanged},
        {{"add", "usb", "usb_interface"}, std::nullopt}, // each plug would come once per interface
        {{"add", "input", ""}, std::nullopt},
        {{"remove", "block", "disk"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.event.action) + " " + std::string(c.event.subsystem));
        PostedMessages window;
        DeviceEventAdapter adapter(window);
        adapter.OnUdevEvent(c.event);
        const auto posted = window.WaitFor(c.posted ? 1 : 0);
        if (c.posted) {
            ASSERT_EQ(posted.size(), 1u);
            EXPECT_EQ(posted[0].first, DeviceChangeMessage);
            EXPECT_EQ(posted[0].second, *c.posted);
        } else {
            EXPECT_TRUE(posted.empty());
        }
    }
}

TEST(DeviceNotificationsTest, MonitorsWithoutTheirServiceDoNotStart)
{
    PostedMessages window;
    DeviceEventAdapter adapter(window);
    LogindSleepMonitor sleep(adapter);
    EXPECT_FALSE(sleep.Start("unix:path=/nonexistent/bus"));
    EXPECT_FALSE(sleep.IsRunning());
    sleep.Stop();

    // udev may or may not be reachable here; either way starting and stopping must neither fail nor hang.
    UdevMonitor udev(adapter);
    const bool started = udev.Start();
    EXPECT_EQ(udev.IsRunning(), started);
    udev.Stop();
    EXPECT_FALSE(udev.IsRunning());
}

// Sends logind's signal on the session bus under logind's name, as logind does on the system bus.
void SendPrepareForSleep(GDBusConnection* bus, bool sleeping)
{
    ASSERT_TRUE(g_dbus_connection_emit_signal(bus, nullptr, "/org/freedesktop/login1",
                                              "org.freedesktop.login1.Manager", "PrepareForSleep",
                                              g_variant_new("(b)", sleeping), nullptr));
    g_dbus_connection_flush_sync(bus, nullptr, nullptr);
}

TEST(DeviceNotificationsTest, LogindsSleepSignalBecomesSuspendAndResume)
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr)
        GTEST_SKIP() << "needs a session bus (ctest runs this under dbus-run-session)";
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    ASSERT_NE(bus, nullptr);
    GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "RequestName",
                                                  g_variant_new("(su)", "org.freedesktop.login1", 0u),
                                                  nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    ASSERT_NE(reply, nullptr);
    g_variant_unref(reply);

    PostedMessages window;
    DeviceEventAdapter adapter(window);
    LogindSleepMonitor monitor(adapter);
    ASSERT_TRUE(monitor.Start(address));
    SendPrepareForSleep(bus, true);
    SendPrepareForSleep(bus, false);
    const auto posted = window.WaitFor(2);
    monitor.Stop();
    const std::vector<std::pair<std::uint32_t, std::uintptr_t>> expected{
        {PowerBroadcastMessage, PowerSuspend}, {PowerBroadcastMessage, PowerResumeSuspend}};
    EXPECT_EQ(posted, expected);
    g_object_unref(bus);
}

} // namespace
