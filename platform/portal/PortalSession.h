#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct _GMainContext;

namespace platform::portal {

// Where the desktop portal's remote-desktop session stands.
enum class PortalState
{
    Connecting,
    // The portal shows the user its question.
    Asking,
    Started,
    // The user said no (or allowed no pointer).
    Refused,
    // No portal, no remote desktop in it, or it failed.
    Failed,
    // The desktop ended the session (the user revoked it, the session ended).
    Closed
};

// One input for the portal: relative motion (a, b = dx, dy), a pointer button (a = kernel button code,
// b = 1 down / 0 up), wheel steps (a, positive toward the user, as the portal counts them) or a key (a =
// kernel key code, b = state).
struct PortalInput
{
    enum Kind
    {
        Motion,
        Button,
        Axis,
        Key
    };
    Kind kind;
    int a;
    int b;
};

// The conversation with org.freedesktop.portal.RemoteDesktop on a D-Bus connection and thread of its own,
// so that no caller ever waits for D-Bus: it creates a session for pointer and keyboard, asks the user once
// (a restore token given from an earlier run skips the question) and sends queued input through the
// portal's Notify calls while the session runs. Input sent before it runs, or after it ended, is dropped.
// Send and State: any thread. The callbacks run on the session's thread.
class PortalSession
{
public:
    struct Options
    {
        // Empty: the user's session bus.
        std::string busAddress;
        // The token the portal gave at the last start, or empty.
        std::string restoreToken;
        // A new token to keep for the next start.
        std::function<void(const std::string&)> onRestoreToken;
        // Each change of state, with the portal's or D-Bus's words where it failed.
        std::function<void(PortalState, const std::string&)> onState;
    };

    explicit PortalSession(Options options);
    // Sends what is queued, closes the session and ends the thread.
    ~PortalSession();
    PortalSession(const PortalSession&) = delete;
    PortalSession& operator=(const PortalSession&) = delete;

    void Send(const PortalInput& input);
    PortalState State() const { return state.load(); }

private:
    struct Conversation;
    void Run();
    // Session thread.
    void SetState(PortalState next, const std::string& detail = {});
    void Flush();

    Options options;
    // Made before the thread, so that Send can wake it at any time.
    _GMainContext* context;
    std::atomic<PortalState> state{PortalState::Connecting};
    std::unique_ptr<Conversation> conversation;
    std::mutex mutex;
    // Two buffers that trade places, so that queueing input allocates nothing once they have grown.
    std::vector<PortalInput> queue;
    std::vector<PortalInput> taken;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

} // namespace platform::portal
