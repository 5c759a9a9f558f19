#include "InputChoice.h"

#include "EvdevKeyboardHook.h"
#include "EvdevWatch.h"
#include "OwnKeyLedger.h"
#include "PortalDesktop.h"
#include "UinputDesktop.h"
#include "WaylandDesktop.h"
#include "X11Desktop.h"
#include "XInputKeyboardHook.h"

#include <algorithm>
#include <cctype>

namespace platform::choice {

namespace {

constexpr std::pair<InputBackend, std::string_view> Names[] = {{InputBackend::X11, "x11"},
                                                               {InputBackend::Wlroots, "wlroots"},
                                                               {InputBackend::Uinput, "uinput"},
                                                               {InputBackend::Portal, "portal"}};

bool Set(const char* variable)
{
    return variable != nullptr && *variable != '\0';
}

} // namespace

std::optional<InputBackend> ParseInputBackend(std::string_view value)
{
    for (const auto& [backend, name] : Names)
        if (std::ranges::equal(value, name, [](char a, char b) { return std::tolower(a) == b; }))
            return backend;
    return std::nullopt;
}

std::string_view SettingValue(InputBackend backend)
{
    for (const auto& [b, name] : Names)
        if (b == backend)
            return name;
    return {};
}

SessionKind DetectSession(const char* sessionType, const char* waylandDisplay, const char* display)
{
    const std::string_view type = sessionType ? sessionType : "";
    if (type == "wayland")
        return SessionKind::Wayland;
    if (type == "x11")
        return SessionKind::X11;
    if (Set(waylandDisplay))
        return SessionKind::Wayland;
    if (Set(display))
        return SessionKind::X11;
    return SessionKind::Console;
}

std::vector<InputBackend> TryOrder(SessionKind session, std::optional<InputBackend> chosen)
{
    std::vector<InputBackend> order;
    if (chosen)
        order.push_back(*chosen);
    const std::vector<InputBackend> own =
        session == SessionKind::X11 ? std::vector{InputBackend::X11}
        : session == SessionKind::Wayland
            ? std::vector{InputBackend::Wlroots, InputBackend::Uinput, InputBackend::Portal}
            : std::vector{InputBackend::Uinput};
    for (InputBackend b : own)
        if (std::ranges::find(order, b) == order.end())
            order.push_back(b);
    return order;
}

struct InputChoice::Parts
{
    std::unique_ptr<linux_desktop::OwnKeyLedger> ledger;
    std::unique_ptr<linux_desktop::X11Desktop> x11;
    std::unique_ptr<linux_desktop::XInputKeyboardHook> x11Hook;
    std::unique_ptr<wayland::WaylandDesktop> wlroots;
    std::unique_ptr<uinput::UinputDesktop> uinput;
    std::unique_ptr<portal::PortalDesktop> portal;
    // After the desktops, so that the watch has stopped before the desktop it tells of the user's pointer
    // goes.
    std::unique_ptr<evdev::EvdevWatch> watch;
    std::unique_ptr<evdev::EvdevKeyboardHook> evdevHook;
};

InputChoice::InputChoice() : parts(std::make_unique<Parts>()) {}

InputChoice::~InputChoice()
{
    if (parts->watch)
        parts->watch->SetForeignPointer(nullptr);
}

std::unique_ptr<InputChoice> InputChoice::Choose(SessionKind session, const std::vector<InputBackend>& order,
                                                 const InputNeeds& needs)
{
    std::unique_ptr<InputChoice> choice(new InputChoice());
    choice->session = session;
    Parts& parts = *choice->parts;
    kernel::TrackedDesktop* tracked = nullptr;
    const auto refuse = [&](InputBackend b, const std::string& why) {
        choice->refusals.push_back(std::string(SettingValue(b)) + ": " + why);
    };
    std::vector<InputBackend> tries = order;
    // Something always runs: an X11 desktop that does nothing when nothing else opened.
    if (std::ranges::find(tries, InputBackend::X11) == tries.end() &&
        std::ranges::find(tries, InputBackend::Portal) == tries.end())
        tries.push_back(InputBackend::X11);
    for (InputBackend b : tries) {
        std::string error;
        if (b == InputBackend::X11) {
            parts.ledger = std::make_unique<linux_desktop::OwnKeyLedger>(needs.clock);
            parts.x11 = std::make_unique<linux_desktop::X11Desktop>(std::string{}, parts.ledger.get());
            parts.x11Hook =
                std::make_unique<linux_desktop::XInputKeyboardHook>(needs.clock, parts.ledger.get());
            choice->desktop = parts.x11.get();
            choice->monitors = parts.x11.get();
            choice->hook = parts.x11Hook->IsWatching() ? parts.x11Hook.get() : nullptr;
        } else if (b == InputBackend::Wlroots) {
            parts.wlroots = wayland::WaylandDesktop::Open({}, error);
            if (!parts.wlroots) {
                refuse(b, error);
                continue;
            }
            tracked = parts.wlroots.get();
            choice->monitors = parts.wlroots.get();
        } else if (b == InputBackend::Uinput) {
            parts.uinput =
                uinput::UinputDesktop::Open(needs.uinputPath, needs.desktopMonitors.Enumerate(), error);
            if (!parts.uinput) {
                refuse(b, error);
                continue;
            }
            tracked = parts.uinput.get();
            choice->toldMonitors = tracked;
            choice->monitors = &needs.desktopMonitors;
        } else {
            portal::PortalSession::Options options;
            options.restoreToken = needs.portalToken;
            options.onRestoreToken = needs.onPortalToken;
            options.onState = needs.onPortalState;
            parts.portal = std::make_unique<portal::PortalDesktop>(std::move(options),
                                                                   needs.desktopMonitors.Enumerate());
            tracked = parts.portal.get();
            choice->toldMonitors = tracked;
            choice->monitors = &needs.desktopMonitors;
        }
        choice->backend = b;
        break;
    }
    if (tracked) {
        choice->desktop = tracked;
        if (needs.watchDevices) {
            // Wayland tells no client the keys or the pointer: the kernel's devices do, where readable.
            parts.watch = std::make_unique<evdev::EvdevWatch>(needs.devicesFolder);
            parts.watch->SetForeignPointer(tracked);
            if (parts.watch->Start()) {
                parts.evdevHook = std::make_unique<evdev::EvdevKeyboardHook>(needs.clock, *parts.watch);
                choice->hook = parts.evdevHook.get();
            }
        }
    }
    return choice;
}

void InputChoice::MonitorsChanged()
{
    if (toldMonitors)
        toldMonitors->SetMonitors(monitors->Enumerate());
}

bool InputChoice::X11Open() const
{
    return parts->x11 && parts->x11->IsOpen();
}

int InputChoice::ReadableKeyboards() const
{
    if (parts->x11)
        return -1;
    return parts->watch && parts->watch->IsRunning() ? parts->watch->Devices().keyboards : 0;
}

int InputChoice::UnreadableKeyboards() const
{
    if (parts->x11)
        return -1;
    return parts->watch && parts->watch->IsRunning() ? parts->watch->Devices().deniedKeyboards : 0;
}

} // namespace platform::choice
