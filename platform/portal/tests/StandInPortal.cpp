#include "StandInPortal.h"

#include <future>
#include <sstream>
#include <stdexcept>

namespace platform::portal::test {

namespace {

constexpr const char* Interfaces = R"(
<node>
  <interface name="org.freedesktop.portal.RemoteDesktop">
    <method name="CreateSession"><arg type="a{sv}" direction="in"/><arg type="o" direction="out"/></method>
    <method name="SelectDevices">
      <arg type="o" direction="in"/><arg type="a{sv}" direction="in"/><arg type="o" direction="out"/>
    </method>
    <method name="Start">
      <arg type="o" direction="in"/><arg type="s" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="o" direction="out"/>
    </method>
    <method name="NotifyPointerMotion">
      <arg type="o" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="d" direction="in"/><arg type="d" direction="in"/>
    </method>
    <method name="NotifyPointerButton">
      <arg type="o" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="i" direction="in"/><arg type="u" direction="in"/>
    </method>
    <method name="NotifyPointerAxisDiscrete">
      <arg type="o" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="u" direction="in"/><arg type="i" direction="in"/>
    </method>
    <method name="NotifyKeyboardKeycode">
      <arg type="o" direction="in"/><arg type="a{sv}" direction="in"/>
      <arg type="i" direction="in"/><arg type="u" direction="in"/>
    </method>
    <property name="version" type="u" access="read"/>
    <property name="AvailableDeviceTypes" type="u" access="read"/>
  </interface>
  <interface name="org.freedesktop.portal.Session">
    <method name="Close"/>
  </interface>
</node>)";

std::string Escaped(std::string sender)
{
    if (!sender.empty() && sender.front() == ':')
        sender.erase(0, 1);
    for (char& c : sender)
        if (c == '.')
            c = '_';
    return sender;
}

std::string TextOption(GVariant* options, const char* key)
{
    const gchar* text = nullptr;
    return g_variant_lookup(options, key, "&s", &text) ? text : "";
}

guint32 NumberOption(GVariant* options, const char* key)
{
    guint32 number = 0;
    g_variant_lookup(options, key, "u", &number);
    return number;
}

} // namespace

StandInPortal::StandInPortal(const std::string& busAddress)
    : context(g_main_context_new()), loop(g_main_loop_new(context, FALSE))
{
    std::promise<std::string> started;
    thread = std::thread([this, busAddress, &started] {
        g_main_context_push_thread_default(context);
        GError* error = nullptr;
        connection = g_dbus_connection_new_for_address_sync(
            busAddress.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        nodes = g_dbus_node_info_new_for_xml(Interfaces, nullptr);
        static const GDBusInterfaceVTable vtable{
            &StandInPortal::OnMethod, &StandInPortal::OnProperty, nullptr, {}};
        if (connection != nullptr)
            registration =
                g_dbus_connection_register_object(connection, "/org/freedesktop/portal/desktop",
                                                  nodes->interfaces[0], &vtable, this, nullptr, &error);
        GVariant* owned = nullptr;
        if (registration != 0)
            owned = g_dbus_connection_call_sync(
                connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "RequestName", g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u),
                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
        std::string failure = error != nullptr ? error->message : "";
        if (error != nullptr)
            g_error_free(error);
        if (owned != nullptr)
            g_variant_unref(owned);
        started.set_value(failure);
        g_main_loop_run(loop);
        g_main_context_pop_thread_default(context);
    });
    const std::string failure = started.get_future().get();
    if (!failure.empty())
        throw std::runtime_error("stand-in portal: " + failure);
}

StandInPortal::~StandInPortal()
{
    OnThread([this] {
        if (sessionRegistration != 0)
            g_dbus_connection_unregister_object(connection, sessionRegistration);
        if (registration != 0)
            g_dbus_connection_unregister_object(connection, registration);
        if (connection != nullptr) {
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        g_main_loop_quit(loop);
    });
    thread.join();
    g_dbus_node_info_unref(nodes);
    g_main_loop_unref(loop);
    g_main_context_unref(context);
}

void StandInPortal::OnThread(std::function<void()> task)
{
    // Handed over under a lock of our own, which the thread sanitizer sees (it cannot see GLib's).
    std::promise<void> done;
    {
        std::lock_guard lock(mutex);
        tasks.push_back([&] {
            task();
            done.set_value();
        });
    }
    g_main_context_invoke(
        context,
        [](gpointer data) -> gboolean {
            auto* self = static_cast<StandInPortal*>(data);
            std::function<void()> next;
            {
                std::lock_guard lock(self->mutex);
                next = std::move(self->tasks.front());
                self->tasks.pop_front();
            }
            next();
            return G_SOURCE_REMOVE;
        },
        this);
    done.get_future().wait();
}

void StandInPortal::SetAnswer(Answer next)
{
    OnThread([this, next] { answer = next; });
}

void StandInPortal::CloseSession()
{
    OnThread([this] {
        g_dbus_connection_emit_signal(connection, sessionOwner.c_str(), sessionPath.c_str(),
                                      "org.freedesktop.portal.Session", "Closed",
                                      g_variant_new("(a{sv})", nullptr), nullptr);
    });
}

std::vector<std::string> StandInPortal::Calls(std::size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex);
    recorded.wait_for(lock, timeout, [&] { return calls.size() >= count; });
    return calls;
}

void StandInPortal::Record(std::string line)
{
    {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(line));
    }
    recorded.notify_all();
}

GVariant* StandInPortal::OnProperty(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                    const gchar* name, GError**, gpointer)
{
    return g_variant_new_uint32(std::string(name) == "version" ? 2u : 3u);
}

void StandInPortal::OnMethod(GDBusConnection*, const gchar* sender, const gchar*, const gchar*,
                             const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                             gpointer data)
{
    static_cast<StandInPortal*>(data)->Method(sender, method, parameters, invocation);
}

void StandInPortal::Respond(const std::string& sender, const std::string& request, guint32 code,
                            GVariant* results)
{
    g_dbus_connection_emit_signal(connection, sender.c_str(), request.c_str(),
                                  "org.freedesktop.portal.Request", "Response",
                                  g_variant_new("(u@a{sv})", code, results), nullptr);
}

void StandInPortal::Method(const std::string& sender, const std::string& method, GVariant* parameters,
                           GDBusMethodInvocation* invocation)
{
    const std::string requestFolder = "/org/freedesktop/portal/desktop/request/" + Escaped(sender) + "/";
    GVariantDict results;
    g_variant_dict_init(&results, nullptr);
    std::ostringstream line;
    line << method;
    if (method == "Close") {
        Record("Close");
        g_dbus_method_invocation_return_value(invocation, nullptr);
        return;
    }
    if (method == "CreateSession") {
        GVariant* options = g_variant_get_child_value(parameters, 0);
        const std::string request = requestFolder + TextOption(options, "handle_token");
        sessionPath = "/org/freedesktop/portal/desktop/session/" + Escaped(sender) + "/" +
                      TextOption(options, "session_handle_token");
        sessionOwner = sender;
        g_variant_unref(options);
        static const GDBusInterfaceVTable vtable{&StandInPortal::OnMethod, nullptr, nullptr, {}};
        if (sessionRegistration != 0)
            g_dbus_connection_unregister_object(connection, sessionRegistration);
        sessionRegistration = g_dbus_connection_register_object(
            connection, sessionPath.c_str(), nodes->interfaces[1], &vtable, this, nullptr, nullptr);
        Record("CreateSession");
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", request.c_str()));
        // The real portal gives the session handle as a string.
        g_variant_dict_insert(&results, "session_handle", "s", sessionPath.c_str());
        Respond(sender, request, 0, g_variant_dict_end(&results));
        return;
    }
    if (method == "SelectDevices" || method == "Start") {
        const gchar* session = nullptr;
        GVariant* options = nullptr;
        if (method == "Start")
            g_variant_get(parameters, "(&o&s@a{sv})", &session, nullptr, &options);
        else
            g_variant_get(parameters, "(&o@a{sv})", &session, &options);
        const std::string request = requestFolder + TextOption(options, "handle_token");
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", request.c_str()));
        if (method == "SelectDevices") {
            const std::string token = TextOption(options, "restore_token");
            line << " session=" << (session == sessionPath ? "ours" : session)
                 << " types=" << NumberOption(options, "types")
                 << " persist=" << NumberOption(options, "persist_mode")
                 << " token=" << (token.empty() ? "none" : token);
            // A token restores the consent once; a new one comes with the start.
            restoring = validTokens.erase(token) > 0;
            Record(line.str());
            Respond(sender, request, 0, g_variant_dict_end(&results));
        } else {
            const bool asked = !restoring;
            const Answer given = restoring ? Answer::Allow : answer;
            line << (asked ? " asked" : " restored");
            Record(line.str());
            if (given == Answer::Refuse) {
                Respond(sender, request, 1, g_variant_dict_end(&results));
            } else {
                const std::string token = "token-" + std::to_string(++issuedTokens);
                validTokens.insert(token);
                g_variant_dict_insert(&results, "devices", "u", given == Answer::Allow ? 3u : 1u);
                g_variant_dict_insert(&results, "restore_token", "s", token.c_str());
                Respond(sender, request, 0, g_variant_dict_end(&results));
            }
        }
        g_variant_unref(options);
        return;
    }
    g_variant_dict_clear(&results);
    // The Notify calls: the session and the values, the options left out.
    const gchar* session = nullptr;
    g_variant_get_child(parameters, 0, "&o", &session);
    if (session != sessionPath)
        line << " wrong-session";
    for (gsize i = 2; i < g_variant_n_children(parameters); ++i) {
        GVariant* value = g_variant_get_child_value(parameters, i);
        if (g_variant_is_of_type(value, G_VARIANT_TYPE_DOUBLE))
            line << ' ' << g_variant_get_double(value);
        else if (g_variant_is_of_type(value, G_VARIANT_TYPE_INT32))
            line << ' ' << g_variant_get_int32(value);
        else if (g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32))
            line << ' ' << g_variant_get_uint32(value);
        g_variant_unref(value);
    }
    Record(line.str());
    g_dbus_method_invocation_return_value(invocation, nullptr);
}

} // namespace platform::portal::test
