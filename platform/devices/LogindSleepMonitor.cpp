#include "LogindSleepMonitor.h"

#include <gio/gio.h>

namespace platform::devices {

namespace {

void OnSignal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* parameters,
              gpointer data)
{
    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(b)")))
        return;
    gboolean sleeping = FALSE;
    g_variant_get(parameters, "(b)", &sleeping);
    static_cast<DeviceEventAdapter*>(data)->OnPrepareForSleep(sleeping != FALSE);
}

} // namespace

// The listener's own main context and loop, so that it never shares the program's.
struct LogindSleepMonitor::Loop
{
    ~Loop()
    {
        if (connection != nullptr) {
            if (subscription != 0)
                g_dbus_connection_signal_unsubscribe(connection, subscription);
            g_object_unref(connection);
        }
        if (loop != nullptr)
            g_main_loop_unref(loop);
        if (context != nullptr)
            g_main_context_unref(context);
    }
    GMainContext* context = nullptr;
    GMainLoop* loop = nullptr;
    GDBusConnection* connection = nullptr;
    guint subscription = 0;
};

LogindSleepMonitor::LogindSleepMonitor(DeviceEventAdapter& adapter) : adapter(adapter) {}

LogindSleepMonitor::~LogindSleepMonitor()
{
    Stop();
}

bool LogindSleepMonitor::Start(const std::string& busAddress)
{
    if (IsRunning())
        return true;
    auto l = std::make_unique<Loop>();
    l->context = g_main_context_new();
    l->loop = g_main_loop_new(l->context, FALSE);
    // The connection and its signals belong to the context that is the thread default while it is made.
    g_main_context_push_thread_default(l->context);
    GError* error = nullptr;
    if (busAddress.empty()) {
        gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, &error);
        if (address != nullptr) {
            l->connection = g_dbus_connection_new_for_address_sync(
                address,
                static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                  G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, &error);
            g_free(address);
        }
    } else {
        l->connection = g_dbus_connection_new_for_address_sync(
            busAddress.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
    }
    if (error != nullptr)
        g_error_free(error);
    if (l->connection != nullptr)
        l->subscription = g_dbus_connection_signal_subscribe(
            l->connection, "org.freedesktop.login1", "org.freedesktop.login1.Manager", "PrepareForSleep",
            "/org/freedesktop/login1", nullptr, G_DBUS_SIGNAL_FLAGS_NONE, OnSignal, &adapter, nullptr);
    g_main_context_pop_thread_default(l->context);
    if (l->connection == nullptr || l->subscription == 0)
        return false;
    // The bus installs the match rule before it answers a later call, so no signal after Start is missed.
    if (GVariant* id = g_dbus_connection_call_sync(
            l->connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId",
            nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr))
        g_variant_unref(id);
    loop = std::move(l);
    listener = std::jthread([context = loop->context, mainLoop = loop->loop] {
        g_main_context_push_thread_default(context);
        g_main_loop_run(mainLoop);
        g_main_context_pop_thread_default(context);
    });
    return true;
}

void LogindSleepMonitor::Stop()
{
    if (!IsRunning())
        return;
    // Quit from inside the loop's own context, so that a quit before the loop runs is not lost.
    g_main_context_invoke(
        loop->context,
        [](gpointer mainLoop) {
            g_main_loop_quit(static_cast<GMainLoop*>(mainLoop));
            return G_SOURCE_REMOVE;
        },
        loop->loop);
    listener.join();
    loop.reset();
}

} // namespace platform::devices
