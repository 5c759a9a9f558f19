#pragma once

#include "SimScheduler.h"
#include "platform/HotKeyRegistrations.h"
#include "platform/KeyboardHook.h"

#include <cstdint>
#include <vector>

namespace platform::sim {

// The keyboard-hook library on the virtual clock, driven by the harness's physical key events. Rules kept
// here beyond the contract: a later registration of the same code replaces the earlier one and code 0 is
// never watched; in filter mode keys go only to the filter window and do not count as typing; registered,
// enabled hot keys never count as typing; only presses (auto-repeat included) start typing or restart its
// delay; typing messages go to the window installed when they are posted. Harness thread only.
class SimKeyboardHook final : public KeyboardHook
{
public:
    explicit SimKeyboardHook(SimScheduler& scheduler) : scheduler(scheduler) {}
    ~SimKeyboardHook() override;
    SimKeyboardHook(const SimKeyboardHook&) = delete;
    SimKeyboardHook& operator=(const SimKeyboardHook&) = delete;

    bool InstallKBhook(int hookType, MessageTarget* window, std::uint32_t message) override;
    void RemoveKBhook() override;
    void ClearKBhotKeys() override;
    void SetKBhotKeys(std::uint32_t code, int enabled, int third, int isClick) override;
    bool FilterAllKeys(int hookType, MessageTarget* window, std::uint32_t message) override;
    bool StartTypingHook(std::uint32_t startMessage, std::uint32_t stopMessage,
                         std::uint32_t delayMs) override;
    bool StopTypingHook() override;

    // A physical key goes down (again, for auto-repeat) or up; code is its virtual key plus the modifiers
    // held, in the hot-key code layout.
    void Press(std::uint32_t code);
    void Release(std::uint32_t code);

    // Makes InstallKBhook or FilterAllKeys fail (and change nothing) until switched off again.
    void SetFailInstall(bool fail) { failInstall = fail; }
    void SetFailFilter(bool fail) { failFilter = fail; }
    // Says no keyboard may be read (as the kernel's devices may say) until switched off again.
    void SetNoKeyboards(bool none) { noKeyboards = none; }
    bool CanReadKeys() const override { return !noKeyboards; }

    bool IsInstalled() const { return hotKeyWindow != nullptr; }
    bool IsFiltering() const { return filterWindow != nullptr; }
    bool IsTyping() const { return typing; }

private:
    void KeyEvent(std::uint32_t code, int event);
    // The registered code a key event is reported with, or 0 when the key is not a watched hot key.
    std::uint32_t ReportedCode(std::uint32_t code) const;
    void TypingKey();
    void TypingPause();

    SimScheduler& scheduler;
    MessageTarget* hotKeyWindow = nullptr;
    std::uint32_t hotKeyMessage = 0;
    MessageTarget* filterWindow = nullptr;
    std::uint32_t filterMessage = 0;
    HotKeyRegistrations registrations;

    bool typingWatched = false;
    std::uint32_t typingStartMessage = 0;
    std::uint32_t typingStopMessage = 0;
    std::uint32_t typingDelayMs = 0;
    bool typing = false;
    SimScheduler::TaskId typingStopTask = 0;

    bool failInstall = false;
    bool failFilter = false;
    bool noKeyboards = false;
};

} // namespace platform::sim
