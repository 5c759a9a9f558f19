#pragma once

#include "platform/MessageTarget.h"

#include <cstdint>

namespace platform {

// Hook types of InstallKBhook and FilterAllKeys: the low-level hook (Windows 2000 and later) and the plain
// keyboard hook (Windows 98/Me). Back ends may ignore the difference.
inline constexpr int LowLevelKeyboardHookType = 13;
inline constexpr int KeyboardHookType = 2;

// The keyboard-hook library: watches the keyboard system-wide and posts window messages. Hot-key codes hold
// a virtual key in the low 16 bits and the modifier flags (1 Alt, 2 Ctrl, 4 Shift) from bit 16 up; they are
// split with tessaly::SplitHotKeyAndModifiers. Called from the window thread only.
//
// Messages posted:
// - the install message (UM_HOTKEY) to the installed window once per press (wParam 0x100) and release
//   (0x101) of a registered, enabled key, lParam the code exactly as registered (whole codes compared);
//   a click key (isClick 1) is reported also while Shift, Ctrl or Alt is held;
// - in filter mode, the filter message to the filter window for every press and release, lParam the key's
//   code with the modifiers then held;
// - the typing start message when the user types and the stop message once the delay passes without a key.
class KeyboardHook
{
public:
    virtual ~KeyboardHook() = default;

    // Starts reporting registered keys to window as message.
    virtual bool InstallKBhook(int hookType, MessageTarget* window, std::uint32_t message) = 0;
    // No key is reported any more (hot keys or filter mode); the registrations stay.
    virtual void RemoveKBhook() = 0;
    // Forgets every registered key.
    virtual void ClearKBhotKeys() = 0;
    // Registers one key; third is passed as 1 by the program and means nothing to it.
    virtual void SetKBhotKeys(std::uint32_t code, int enabled, int third, int isClick) = 0;
    // Sends every key to window as message until RemoveKBhook or InstallKBhook; false when it cannot.
    virtual bool FilterAllKeys(int hookType, MessageTarget* window, std::uint32_t message) = 0;
    // Reports typing to the installed window; delayMs (> 0) without a key ends it.
    virtual bool StartTypingHook(std::uint32_t startMessage, std::uint32_t stopMessage,
                                 std::uint32_t delayMs) = 0;
    virtual bool StopTypingHook() = 0;
    // False while the hook runs but may read no keyboard (the user's account may not read the devices).
    virtual bool CanReadKeys() const { return true; }
};

} // namespace platform
