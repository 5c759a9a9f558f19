#pragma once

#include "EvdevWatch.h"
#include "KeyHookDispatch.h"
#include "platform/KeyboardHook.h"

namespace platform::evdev {

// The keyboard-hook library on the kernel's keyboards, read by the evdev watch: works on any session
// (Wayland gives no client the keys of other windows) wherever the user may read the keyboards. Keys are
// only watched, never taken. Kernel keys become virtual keys by their place on a US keyboard, left and
// right modifiers as one, the Super keys as the Windows keys. Contract calls: window thread.
class EvdevKeyboardHook final : public KeyboardHook, private KeyListener
{
public:
    EvdevKeyboardHook(const Clock& clock, EvdevWatch& watch);
    ~EvdevKeyboardHook() override;
    EvdevKeyboardHook(const EvdevKeyboardHook&) = delete;
    EvdevKeyboardHook& operator=(const EvdevKeyboardHook&) = delete;

    // False when the watch does not run; then every install fails.
    bool IsWatching() const { return watch.IsRunning(); }

    bool InstallKBhook(int hookType, MessageTarget* window, std::uint32_t message) override;
    void RemoveKBhook() override;
    void ClearKBhotKeys() override;
    void SetKBhotKeys(std::uint32_t code, int enabled, int third, int isClick) override;
    bool FilterAllKeys(int hookType, MessageTarget* window, std::uint32_t message) override;
    bool StartTypingHook(std::uint32_t startMessage, std::uint32_t stopMessage,
                         std::uint32_t delayMs) override;
    bool StopTypingHook() override;
    // Some keyboard may be read now.
    bool CanReadKeys() const override;

private:
    void KernelKey(int keyCode, int value, const KeyboardState& state) override;
    int CheckTimers() override;

    EvdevWatch& watch;
    KeyHookDispatch dispatch;
};

} // namespace platform::evdev
