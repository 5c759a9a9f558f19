#pragma once

#include "PortalSession.h"
#include "TrackedDesktop.h"
#include "platform/Clock.h"
#include "platform/DesktopInput.h"
#include "platform/KeyboardHook.h"
#include "platform/Monitors.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::choice {

// How Tessaly moves, clicks and types, and reads the keyboards.
enum class InputBackend
{
    // XTest and XInput2 on an X server.
    X11,
    // The virtual pointer and keyboard protocols of wlroots compositors.
    Wlroots,
    // The kernel's virtual devices, any session.
    Uinput,
    // The desktop portal's remote desktop (GNOME, KDE Plasma).
    Portal
};

enum class SessionKind
{
    X11,
    Wayland,
    // No display server: a text console.
    Console
};

// The setting "InputBackend": "x11", "wlroots", "uinput" or "portal" chooses one; anything else ("auto",
// empty) lets the session decide.
std::optional<InputBackend> ParseInputBackend(std::string_view value);
std::string_view SettingValue(InputBackend backend);

// The session from XDG_SESSION_TYPE, else from which display variable is set (Wayland first: XWayland also
// sets DISPLAY). Null pointers are unset variables.
SessionKind DetectSession(const char* sessionType, const char* waylandDisplay, const char* display);

// The back ends to try, best first: the one the setting chose, then the session's own order (X11: XTest;
// Wayland: the wlroots protocols, uinput, the portal; console: uinput).
std::vector<InputBackend> TryOrder(SessionKind session, std::optional<InputBackend> chosen);

// What a chosen back end needs from the program.
struct InputNeeds
{
    const Clock& clock;
    // The monitors for back ends that do not learn the outputs themselves (uinput, the portal).
    Monitors& desktopMonitors;
    // The portal's restore token from the last start, and where a new one is kept (portal's thread).
    std::string portalToken;
    std::function<void(const std::string&)> onPortalToken;
    // The portal session's changes of state, with the portal's words (portal's thread).
    std::function<void(portal::PortalState state, const std::string& detail)> onPortalState;
    // Read the real keyboards and mice where there is no X server (not for Ostrevo, which has no hot keys).
    bool watchDevices = true;
    // Where the kernel's event devices and uinput are; tests point elsewhere.
    std::string devicesFolder = "/dev/input";
    std::string uinputPath = "/dev/uinput";
};

// The back end in use with what goes with it: the desktop, its monitors, the keyboard hook, and why the
// back ends tried before it could not be used. Owns all of them.
class InputChoice
{
public:
    // Tries the back ends in order and keeps the first that opens; the portal and X11 always open (the
    // portal's answer comes later; an X11 desktop without a server does nothing), so there is always one.
    static std::unique_ptr<InputChoice> Choose(SessionKind session, const std::vector<InputBackend>& order,
                                               const InputNeeds& needs);
    ~InputChoice();
    InputChoice(const InputChoice&) = delete;
    InputChoice& operator=(const InputChoice&) = delete;

    InputBackend Backend() const { return backend; }
    SessionKind Session() const { return session; }
    DesktopInput& Desktop() { return *desktop; }
    Monitors& DesktopMonitors() { return *monitors; }
    // None when no keyboard can be watched (the watch could not start).
    KeyboardHook* Hook() { return hook; }
    // The X server's input works (XTest there); false for a session without one.
    bool X11Open() const;
    // Keyboards the user may read now, and ones there that the user may not read (where the hook reads the
    // kernel's devices; -1 on X11, which gives every client the keys).
    int ReadableKeyboards() const;
    int UnreadableKeyboards() const;
    // Gravity needs the accessibility extents to be screen positions, as only X11 makes them.
    bool GravityWorks() const { return session == SessionKind::X11; }
    // The desktop's monitors changed (window thread): back ends that were told them hear it.
    void MonitorsChanged();
    // "wlroots: <why>" for each back end tried before the one in use.
    const std::vector<std::string>& Refusals() const { return refusals; }

private:
    struct Parts;
    InputChoice();

    InputBackend backend = InputBackend::X11;
    SessionKind session = SessionKind::X11;
    std::unique_ptr<Parts> parts;
    DesktopInput* desktop = nullptr;
    Monitors* monitors = nullptr;
    KeyboardHook* hook = nullptr;
    // The back end that keeps the pointer's position from the monitors it was told (uinput, the portal).
    kernel::TrackedDesktop* toldMonitors = nullptr;
    std::vector<std::string> refusals;
};

} // namespace platform::choice
