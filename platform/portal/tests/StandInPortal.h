#pragma once

#include <gio/gio.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace platform::portal::test {

// A stand-in for the desktop portal's remote desktop on a private session bus: it answers as the portal
// does (a request object whose Response signal follows, a session object, restore tokens used once) and
// writes down every call, one line each. Its own connection and thread.
class StandInPortal
{
public:
    enum class Answer
    {
        Allow,
        Refuse,
        // Allows the keyboard only.
        KeyboardOnly
    };

    explicit StandInPortal(const std::string& busAddress);
    ~StandInPortal();

    void SetAnswer(Answer answer);
    // The desktop ends the session (the user revoked it).
    void CloseSession();
    // The calls so far; waits until there are at least count of them, or the time-out.
    std::vector<std::string> Calls(std::size_t count = 0,
                                   std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    static void OnMethod(GDBusConnection*, const gchar* sender, const gchar* path, const gchar* interface,
                         const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                         gpointer data);
    static GVariant* OnProperty(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name,
                                GError**, gpointer);
    void Method(const std::string& sender, const std::string& method, GVariant* parameters,
                GDBusMethodInvocation* invocation);
    void Respond(const std::string& sender, const std::string& request, guint32 code, GVariant* results);
    void Record(std::string line);
    // Runs a task on the portal's thread and waits for it.
    void OnThread(std::function<void()> task);

    GMainContext* context;
    GMainLoop* loop;
    GDBusConnection* connection = nullptr;
    GDBusNodeInfo* nodes = nullptr;
    guint registration = 0;
    guint sessionRegistration = 0;
    std::string sessionPath;
    std::string sessionOwner;
    std::set<std::string> validTokens;
    int issuedTokens = 0;
    bool restoring = false;
    Answer answer = Answer::Allow;

    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
    std::condition_variable recorded;
    std::vector<std::string> calls;
    std::thread thread;
};

} // namespace platform::portal::test
