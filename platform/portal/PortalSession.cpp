#include "PortalSession.h"

#include <gio/gio.h>

#include <vector>

namespace platform::portal {

namespace {

constexpr const char* PortalBus = "org.freedesktop.portal.Desktop";
constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* RemoteDesktop = "org.freedesktop.portal.RemoteDesktop";
constexpr unsigned KeyboardDevice = 1;
constexpr unsigned PointerDevice = 2;
// Kept until the user revokes it, so that the question comes once.
constexpr unsigned PersistUntilRevoked = 2;
// The portal's Response codes.
constexpr unsigned ResponseSuccess = 0;
constexpr unsigned ResponseCancelled = 1;

GDBusConnection* OpenConnection(const std::string& busAddress, std::string& error)
{
    GError* e = nullptr;
    gchar* address = busAddress.empty() ? g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &e)
                                        : g_strdup(busAddress.c_str());
    GDBusConnection* connection = nullptr;
    if (address != nullptr)
        connection = g_dbus_connection_new_for_address_sync(
            address,
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &e);
    g_free(address);
    if (e != nullptr) {
        error = e->message;
        g_error_free(e);
    }
    return connection;
}

} // namespace

// The session thread's side: the connection, the one request awaiting its Response and the session.
struct PortalSession::Conversation
{
    enum class Step
    {
        Version,
        Create,
        Select,
        Start,
        Running
    };

    explicit Conversation(PortalSession& owner) : owner(owner), cancellable(g_cancellable_new()) {}
    ~Conversation()
    {
        // Cancelled calls still finish in the context: they are let run before anything goes.
        g_cancellable_cancel(cancellable);
        while (pendingCalls > 0)
            g_main_context_iteration(owner.context, TRUE);
        if (connection != nullptr) {
            Unsubscribe(responseSubscription);
            Unsubscribe(closedSubscription);
            g_object_unref(connection);
        }
        g_object_unref(cancellable);
    }

    void Unsubscribe(guint& subscription)
    {
        if (subscription != 0)
            g_dbus_connection_signal_unsubscribe(connection, subscription);
        subscription = 0;
    }

    void Begin()
    {
        std::string error;
        connection = OpenConnection(owner.options.busAddress, error);
        if (connection == nullptr) {
            owner.SetState(PortalState::Failed, error);
            return;
        }
        // The portal names request objects after the caller's unique name, ':1.42' becoming '1_42'.
        sender = g_dbus_connection_get_unique_name(connection);
        if (!sender.empty() && sender.front() == ':')
            sender.erase(0, 1);
        for (char& c : sender)
            if (c == '.')
                c = '_';
        step = Step::Version;
        Call("org.freedesktop.DBus.Properties", "Get", g_variant_new("(ss)", RemoteDesktop, "version"));
    }

    // A portal method whose outcome comes later as the Response signal of a request object.
    void Request(const char* method, const std::string& session, GVariantBuilder* options, bool withParent)
    {
        const std::string token = "tessaly" + std::to_string(++tokens);
        g_variant_builder_add(options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
        // Subscribed before the call, so that a quick Response is not missed.
        SubscribeResponse("/org/freedesktop/portal/desktop/request/" + sender + "/" + token);
        GVariant* parameters = session.empty() ? g_variant_new("(a{sv})", options)
                               : withParent    ? g_variant_new("(osa{sv})", session.c_str(), "", options)
                                               : g_variant_new("(oa{sv})", session.c_str(), options);
        Call(RemoteDesktop, method, parameters);
    }

    void SubscribeResponse(const std::string& path)
    {
        Unsubscribe(responseSubscription);
        responseSubscription = g_dbus_connection_signal_subscribe(
            connection, PortalBus, "org.freedesktop.portal.Request", "Response", path.c_str(), nullptr,
            G_DBUS_SIGNAL_FLAGS_NONE, &Conversation::OnResponse, this, nullptr);
        requestPath = path;
    }

    void Call(const char* interface, const char* method, GVariant* parameters)
    {
        ++pendingCalls;
        g_dbus_connection_call(connection, PortalBus, PortalPath, interface, method, parameters, nullptr,
                               G_DBUS_CALL_FLAGS_NONE, -1, cancellable, &Conversation::OnReply, this);
    }

    static void OnReply(GObject* source, GAsyncResult* result, gpointer data)
    {
        auto* self = static_cast<Conversation*>(data);
        --self->pendingCalls;
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        if (reply == nullptr) {
            const bool cancelled = g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
            if (!cancelled)
                self->owner.SetState(PortalState::Failed, error->message);
            g_error_free(error);
            return;
        }
        self->Replied(reply);
        g_variant_unref(reply);
    }

    void Replied(GVariant* reply)
    {
        if (step == Step::Version) {
            GVariant* value = nullptr;
            g_variant_get(reply, "(v)", &value);
            if (value != nullptr && g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32))
                version = g_variant_get_uint32(value);
            if (value != nullptr)
                g_variant_unref(value);
            step = Step::Create;
            GVariantBuilder options;
            g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
            g_variant_builder_add(&options, "{sv}", "session_handle_token", g_variant_new_string("tessaly"));
            Request("CreateSession", {}, &options, false);
            return;
        }
        // A portal older than its documentation may name the request object otherwise.
        if (g_variant_is_of_type(reply, G_VARIANT_TYPE("(o)"))) {
            const gchar* path = nullptr;
            g_variant_get(reply, "(&o)", &path);
            if (path != nullptr && requestPath != path)
                SubscribeResponse(path);
        }
    }

    static void OnResponse(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                           GVariant* parameters, gpointer data)
    {
        if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ua{sv})")))
            return;
        auto* self = static_cast<Conversation*>(data);
        guint32 code = 0;
        GVariant* results = nullptr;
        g_variant_get(parameters, "(u@a{sv})", &code, &results);
        self->Unsubscribe(self->responseSubscription);
        self->Responded(code, results);
        g_variant_unref(results);
    }

    static std::string Text(GVariant* results, const char* key)
    {
        std::string text;
        if (GVariant* value = g_variant_lookup_value(results, key, nullptr)) {
            if (g_variant_is_of_type(value, G_VARIANT_TYPE_STRING) ||
                g_variant_is_of_type(value, G_VARIANT_TYPE_OBJECT_PATH))
                text = g_variant_get_string(value, nullptr);
            g_variant_unref(value);
        }
        return text;
    }

    void Responded(guint32 code, GVariant* results)
    {
        if (code != ResponseSuccess) {
            if (code == ResponseCancelled)
                owner.SetState(PortalState::Refused, "the request was refused");
            else
                owner.SetState(PortalState::Failed, "the portal ended the request");
            return;
        }
        GVariantBuilder options;
        g_variant_builder_init(&options, G_VARIANT_TYPE_VARDICT);
        switch (step) {
        case Step::Create:
            session = Text(results, "session_handle");
            if (session.empty() || !g_variant_is_object_path(session.c_str())) {
                g_variant_builder_clear(&options);
                owner.SetState(PortalState::Failed, "the portal gave no session");
                return;
            }
            closedSubscription = g_dbus_connection_signal_subscribe(
                connection, PortalBus, "org.freedesktop.portal.Session", "Closed", session.c_str(), nullptr,
                G_DBUS_SIGNAL_FLAGS_NONE, &Conversation::OnClosed, this, nullptr);
            step = Step::Select;
            g_variant_builder_add(&options, "{sv}", "types",
                                  g_variant_new_uint32(KeyboardDevice | PointerDevice));
            // Persistence and restore tokens came with the interface's second version.
            if (version >= 2) {
                g_variant_builder_add(&options, "{sv}", "persist_mode",
                                      g_variant_new_uint32(PersistUntilRevoked));
                if (!owner.options.restoreToken.empty())
                    g_variant_builder_add(&options, "{sv}", "restore_token",
                                          g_variant_new_string(owner.options.restoreToken.c_str()));
            }
            Request("SelectDevices", session, &options, false);
            return;
        case Step::Select:
            step = Step::Start;
            owner.SetState(PortalState::Asking);
            Request("Start", session, &options, true);
            return;
        case Step::Start: {
            g_variant_builder_clear(&options);
            guint32 devices = 0;
            g_variant_lookup(results, "devices", "u", &devices);
            if (const std::string token = Text(results, "restore_token");
                !token.empty() && owner.options.onRestoreToken)
                owner.options.onRestoreToken(token);
            step = Step::Running;
            if ((devices & PointerDevice) == 0)
                owner.SetState(PortalState::Refused, "the pointer was not allowed");
            else
                owner.SetState(PortalState::Started);
            return;
        }
        case Step::Version:
        case Step::Running:
            g_variant_builder_clear(&options);
            return;
        }
    }

    static void OnClosed(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*,
                         gpointer data)
    {
        auto* self = static_cast<Conversation*>(data);
        self->session.clear();
        self->owner.SetState(PortalState::Closed, "the desktop ended the session");
    }

    // Without a reply: input must never wait, and the portal answers none of it.
    void Notify(const char* method, GVariant* parameters)
    {
        g_dbus_connection_call(connection, PortalBus, PortalPath, RemoteDesktop, method, parameters, nullptr,
                               G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    }

    void Send(const PortalInput& input)
    {
        const char* s = session.c_str();
        GVariantBuilder none;
        g_variant_builder_init(&none, G_VARIANT_TYPE_VARDICT);
        switch (input.kind) {
        case PortalInput::Motion:
            Notify("NotifyPointerMotion", g_variant_new("(oa{sv}dd)", s, &none, static_cast<double>(input.a),
                                                        static_cast<double>(input.b)));
            break;
        case PortalInput::Button:
            Notify("NotifyPointerButton", g_variant_new("(oa{sv}iu)", s, &none, input.a, input.b));
            break;
        case PortalInput::Axis:
            Notify("NotifyPointerAxisDiscrete", g_variant_new("(oa{sv}ui)", s, &none, 0u, input.a));
            break;
        case PortalInput::Key:
            Notify("NotifyKeyboardKeycode", g_variant_new("(oa{sv}iu)", s, &none, input.a, input.b));
            break;
        }
    }

    void Close()
    {
        if (connection == nullptr)
            return;
        if (!session.empty())
            g_dbus_connection_call(connection, PortalBus, session.c_str(), "org.freedesktop.portal.Session",
                                   "Close", nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr,
                                   nullptr);
        g_dbus_connection_flush_sync(connection, nullptr, nullptr);
    }

    PortalSession& owner;
    GCancellable* cancellable;
    GDBusConnection* connection = nullptr;
    std::string sender;
    std::string requestPath;
    std::string session;
    Step step = Step::Version;
    guint32 version = 1;
    unsigned tokens = 0;
    int pendingCalls = 0;
    guint responseSubscription = 0;
    guint closedSubscription = 0;
};

PortalSession::PortalSession(Options options) : options(std::move(options)), context(g_main_context_new())
{
    queue.reserve(64);
    taken.reserve(64);
    thread = std::thread([this] { Run(); });
}

PortalSession::~PortalSession()
{
    stopping = true;
    g_main_context_wakeup(context);
    thread.join();
    g_main_context_unref(context);
}

void PortalSession::Send(const PortalInput& input)
{
    {
        std::lock_guard lock(mutex);
        // Motion that piles up while the session thread is behind goes as one move, so the queue stays short.
        if (input.kind == PortalInput::Motion && !queue.empty() && queue.back().kind == PortalInput::Motion) {
            queue.back().a += input.a;
            queue.back().b += input.b;
        } else {
            queue.push_back(input);
        }
    }
    g_main_context_wakeup(context);
}

void PortalSession::SetState(PortalState next, const std::string& detail)
{
    if (state.exchange(next) != next && options.onState)
        options.onState(next, detail);
}

void PortalSession::Flush()
{
    {
        std::lock_guard lock(mutex);
        taken.swap(queue);
    }
    if (state.load() == PortalState::Started)
        for (const PortalInput& input : taken)
            conversation->Send(input);
    taken.clear();
}

void PortalSession::Run()
{
    g_main_context_push_thread_default(context);
    conversation = std::make_unique<Conversation>(*this);
    conversation->Begin();
    while (!stopping) {
        g_main_context_iteration(context, TRUE);
        Flush();
    }
    Flush();
    conversation->Close();
    conversation.reset();
    g_main_context_pop_thread_default(context);
}

} // namespace platform::portal
