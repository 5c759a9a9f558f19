#include "XInputKeyboardHook.h"

#include "OwnKeyLedger.h"
#include "VirtualKeys.h"
#include "XTestDevices.h"
#include "platform/WindowMessages.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace platform::linux_desktop {

namespace {

// What the hook thread knows of the keyboard: the server's XTest devices and which modifier keys are down.
class KeyboardState
{
public:
    explicit KeyboardState(Display* display) : display(display), xtestIds(XTestDeviceIds(display))
    {
        numLockMask = XkbKeysymToModifiers(display, XK_Num_Lock);
        // Modifiers already held when the hook starts count from the first key on.
        char keys[32];
        XQueryKeymap(display, keys);
        for (unsigned keycode = 8; keycode < 256; ++keycode)
            if ((keys[keycode / 8] >> (keycode % 8)) & 1)
                down[keycode] = true;
    }

    bool FromXTest(int sourceId) const
    {
        return std::find(xtestIds.begin(), xtestIds.end(), sourceId) != xtestIds.end();
    }

    void Note(unsigned keycode, bool isDown) { down[keycode & 0xFF] = isDown; }

    int VirtualKey(unsigned keycode)
    {
        KeySym keysym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), 0, 0);
        // With Num Lock on, the keypad's digits are its second level.
        const KeySym second = XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), 0, 1);
        if (((second >= XK_KP_0 && second <= XK_KP_9) || second == XK_KP_Decimal) && NumLockOn())
            keysym = second;
        return VirtualKeyFromKeysym(keysym);
    }

    // The modifier flags held, leaving out the key's own (Ctrl is Ctrl, not Ctrl+Ctrl).
    unsigned Modifiers(unsigned ownFlag)
    {
        unsigned flags = 0;
        for (unsigned keycode = 8; keycode < 256; ++keycode)
            if (down[keycode])
                flags |= ModifierFlagOf(VirtualKeyFromKeysym(XkbKeycodeToKeysym(display, keycode, 0, 0)));
        return flags & ~ownFlag;
    }

private:
    bool NumLockOn()
    {
        XkbStateRec state{};
        return XkbGetState(display, XkbUseCoreKbd, &state) == Success &&
               (state.locked_mods & numLockMask) != 0;
    }

    Display* display;
    std::vector<int> xtestIds;
    unsigned numLockMask = 0;
    std::array<bool, 256> down{};
};

} // namespace

XInputKeyboardHook::XInputKeyboardHook(const Clock& clock, OwnKeyLedger* ledger,
                                       const std::string& displayName)
    : clock(clock), ledger(ledger)
{
    int wake[2];
    if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    wakeRead = wake[0];
    wakeWrite = wake[1];
    thread = std::thread([this, displayName] { Run(displayName); });
    std::unique_lock lock(mutex);
    startedSignal.wait(lock, [this] { return started; });
}

XInputKeyboardHook::~XInputKeyboardHook()
{
    if (thread.joinable()) {
        {
            std::lock_guard lock(mutex);
            hotKeyWindow = nullptr;
            filterWindow = nullptr;
            typingWatched = false;
        }
        const char stop = 's';
        [[maybe_unused]] const ssize_t written = write(wakeWrite, &stop, 1);
        thread.join();
    }
    if (wakeRead >= 0) {
        close(wakeRead);
        close(wakeWrite);
    }
}

void XInputKeyboardHook::Run(std::string displayName)
{
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    int opcode = 0;
    int event = 0;
    int error = 0;
    int major = 2;
    int minor = 0;
    const bool usable = display != nullptr &&
                        XQueryExtension(display, "XInputExtension", &opcode, &event, &error) &&
                        XIQueryVersion(display, &major, &minor) == Success;
    if (usable) {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
        XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
        // The selection is in force once the server has answered; keys from then on are seen.
        XSync(display, False);
    }
    {
        std::lock_guard lock(mutex);
        started = true;
        watching = usable;
    }
    startedSignal.notify_all();
    if (!usable) {
        if (display != nullptr)
            XCloseDisplay(display);
        return;
    }

    KeyboardState keyboard(display);
    int waitMs = -1;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.xcookie.type != GenericEvent || e.xcookie.extension != opcode ||
                !XGetEventData(display, &e.xcookie))
                continue;
            const auto* raw = static_cast<const XIRawEvent*>(e.xcookie.data);
            const bool down = e.xcookie.evtype == XI_RawKeyPress;
            const auto keycode = static_cast<unsigned>(raw->detail);
            const bool fromXTest = keyboard.FromXTest(raw->sourceid);
            XFreeEventData(display, &e.xcookie);
            keyboard.Note(keycode, down);
            if (fromXTest && ledger != nullptr && ledger->TakeOwn(keycode, down))
                continue;
            const int virtualKey = keyboard.VirtualKey(keycode);
            if (virtualKey == 0)
                continue;
            const unsigned modifiers = keyboard.Modifiers(ModifierFlagOf(virtualKey));
            OnKey(static_cast<std::uint32_t>(virtualKey) | (modifiers << 16), down);
        }
        waitMs = CheckTypingPause();
        pollfd waits[2] = {{ConnectionNumber(display), POLLIN, 0}, {wakeRead, POLLIN, 0}};
        if (poll(waits, 2, waitMs) < 0)
            continue;
        if ((waits[1].revents & POLLIN) != 0) {
            break;
        }
        if ((waits[0].revents & (POLLERR | POLLHUP)) != 0)
            break;
    }
    XCloseDisplay(display);
}

bool XInputKeyboardHook::InstallKBhook(int, MessageTarget* window, std::uint32_t message)
{
    std::lock_guard lock(mutex);
    if (!watching || window == nullptr)
        return false;
    hotKeyWindow = window;
    hotKeyMessage = message;
    filterWindow = nullptr;
    return true;
}

void XInputKeyboardHook::RemoveKBhook()
{
    std::lock_guard lock(mutex);
    hotKeyWindow = nullptr;
    filterWindow = nullptr;
}

void XInputKeyboardHook::ClearKBhotKeys()
{
    std::lock_guard lock(mutex);
    registrations.Clear();
}

void XInputKeyboardHook::SetKBhotKeys(std::uint32_t code, int enabled, int, int isClick)
{
    std::lock_guard lock(mutex);
    registrations.Set(code, enabled, isClick);
}

bool XInputKeyboardHook::FilterAllKeys(int, MessageTarget* window, std::uint32_t message)
{
    std::lock_guard lock(mutex);
    if (!watching || window == nullptr)
        return false;
    filterWindow = window;
    filterMessage = message;
    return true;
}

bool XInputKeyboardHook::StartTypingHook(std::uint32_t startMessage, std::uint32_t stopMessage,
                                         std::uint32_t delayMs)
{
    std::lock_guard lock(mutex);
    if (!watching || delayMs == 0)
        return false;
    typingWatched = true;
    typingStartMessage = startMessage;
    typingStopMessage = stopMessage;
    typingDelayMs = delayMs;
    return true;
}

bool XInputKeyboardHook::StopTypingHook()
{
    std::lock_guard lock(mutex);
    typingWatched = false;
    typing = false;
    return true;
}

void XInputKeyboardHook::OnKey(std::uint32_t code, bool down)
{
    const int event = down ? KeyPressEvent : KeyReleaseEvent;
    // Posting under the lock: once RemoveKBhook has returned, nothing reaches the window it removed.
    std::lock_guard lock(mutex);
    if (filterWindow != nullptr) {
        filterWindow->PostMessage(filterMessage, static_cast<std::uintptr_t>(event), code);
        return;
    }
    if (const std::uint32_t reported = ReportedCode(code); reported != 0) {
        if (hotKeyWindow != nullptr)
            hotKeyWindow->PostMessage(hotKeyMessage, static_cast<std::uintptr_t>(event), reported);
        return;
    }
    if (down && typingWatched)
        TypingKey();
}

std::uint32_t XInputKeyboardHook::ReportedCode(std::uint32_t code) const
{
    return registrations.ReportedCode(code);
}

void XInputKeyboardHook::TypingKey()
{
    if (!typing) {
        typing = true;
        if (hotKeyWindow != nullptr)
            hotKeyWindow->PostMessage(typingStartMessage, 0, 0);
    }
    typingDeadline = clock.Counter() + static_cast<std::int64_t>(typingDelayMs) * clock.Frequency() / 1000;
}

int XInputKeyboardHook::CheckTypingPause()
{
    std::lock_guard lock(mutex);
    if (!typingWatched || !typing)
        return -1;
    const std::int64_t left = typingDeadline - clock.Counter();
    if (left > 0)
        return static_cast<int>((left * 1000 + clock.Frequency() - 1) / clock.Frequency());
    typing = false;
    if (hotKeyWindow != nullptr)
        hotKeyWindow->PostMessage(typingStopMessage, 0, 0);
    return -1;
}

} // namespace platform::linux_desktop
