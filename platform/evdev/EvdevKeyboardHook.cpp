#include "EvdevKeyboardHook.h"

#include "KernelKeyCodes.h"

namespace platform::evdev {

namespace {

constexpr unsigned AltFlag = 1;
constexpr unsigned CtrlFlag = 2;
constexpr unsigned ShiftFlag = 4;

unsigned OwnModifierFlag(int virtualKey)
{
    switch (virtualKey) {
    case 16:
        return ShiftFlag;
    case 17:
        return CtrlFlag;
    case 18:
        return AltFlag;
    default:
        return 0;
    }
}

} // namespace

EvdevKeyboardHook::EvdevKeyboardHook(const Clock& clock, EvdevWatch& watch) : watch(watch), dispatch(clock)
{
    watch.SetKeyListener(this);
}

EvdevKeyboardHook::~EvdevKeyboardHook()
{
    watch.SetKeyListener(nullptr);
}

bool EvdevKeyboardHook::InstallKBhook(int, MessageTarget* window, std::uint32_t message)
{
    return IsWatching() && dispatch.Install(window, message);
}

void EvdevKeyboardHook::RemoveKBhook()
{
    dispatch.Remove();
}

void EvdevKeyboardHook::ClearKBhotKeys()
{
    dispatch.Clear();
}

void EvdevKeyboardHook::SetKBhotKeys(std::uint32_t code, int enabled, int, int isClick)
{
    dispatch.Set(code, enabled, isClick);
}

bool EvdevKeyboardHook::FilterAllKeys(int, MessageTarget* window, std::uint32_t message)
{
    return IsWatching() && dispatch.Filter(window, message);
}

bool EvdevKeyboardHook::CanReadKeys() const
{
    return IsWatching() && watch.Devices().keyboards > 0;
}

bool EvdevKeyboardHook::StartTypingHook(std::uint32_t startMessage, std::uint32_t stopMessage,
                                        std::uint32_t delayMs)
{
    return IsWatching() && dispatch.StartTyping(startMessage, stopMessage, delayMs);
}

bool EvdevKeyboardHook::StopTypingHook()
{
    dispatch.StopTyping();
    return true;
}

void EvdevKeyboardHook::KernelKey(int keyCode, int value, const KeyboardState& state)
{
    const int virtualKey = kernel::VirtualKeyFromKernelKey(keyCode, state.numLock);
    if (virtualKey == 0)
        return;
    // Ctrl is Ctrl, not Ctrl+Ctrl: a modifier's own flag is left out of its code.
    const unsigned held =
        (state.alt ? AltFlag : 0) | (state.ctrl ? CtrlFlag : 0) | (state.shift ? ShiftFlag : 0);
    const unsigned modifiers = held & ~OwnModifierFlag(virtualKey);
    dispatch.OnKey(static_cast<std::uint32_t>(virtualKey) | (modifiers << 16), value != 0, value == 2);
}

int EvdevKeyboardHook::CheckTimers()
{
    return dispatch.CheckTypingPause();
}

} // namespace platform::evdev
