#pragma once

#include "platform/Clock.h"
#include "platform/HotKeyRegistrations.h"
#include "platform/KeyboardHook.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::linux_desktop {

class OwnKeyLedger;

// The keyboard-hook library on X11: XInput2 raw key events of every keyboard, read on the root window by
// a thread of its own, which posts the contract's messages. Keys are only watched, never taken: they also
// reach the focused program. Modifiers come from the modifier keys seen down. Keys this program
// synthesized (told by the ledger) are left out; other programs' synthesized keys count as the user's.
// Rules beyond the contract, as the simulated hook keeps them: a later registration of a code replaces
// the earlier one, code 0 is never watched, keys in filter mode and hot keys do not count as typing, and
// presses (auto-repeat included) start typing or restart its delay. Contract calls: window thread.
class XInputKeyboardHook final : public KeyboardHook
{
public:
    // displayName empty: $DISPLAY. Returns once the hook sees keys, or has failed to start.
    XInputKeyboardHook(const Clock& clock, OwnKeyLedger* ledger, const std::string& displayName = {});
    ~XInputKeyboardHook() override;
    XInputKeyboardHook(const XInputKeyboardHook&) = delete;
    XInputKeyboardHook& operator=(const XInputKeyboardHook&) = delete;

    // False when there is no display or no XInput2; then every install fails.
    bool IsWatching() const { return watching; }

    bool InstallKBhook(int hookType, MessageTarget* window, std::uint32_t message) override;
    void RemoveKBhook() override;
    void ClearKBhotKeys() override;
    void SetKBhotKeys(std::uint32_t code, int enabled, int third, int isClick) override;
    bool FilterAllKeys(int hookType, MessageTarget* window, std::uint32_t message) override;
    bool StartTypingHook(std::uint32_t startMessage, std::uint32_t stopMessage,
                         std::uint32_t delayMs) override;
    bool StopTypingHook() override;

private:
    void Run(std::string displayName);
    // A key event in the hot-key code layout, on the hook thread.
    void OnKey(std::uint32_t code, bool down);
    std::uint32_t ReportedCode(std::uint32_t code) const;
    void TypingKey();
    // Posts the stop message when the delay has passed; the wait until the next check in ms, -1 for none.
    int CheckTypingPause();

    const Clock& clock;
    OwnKeyLedger* ledger;
    std::mutex mutex;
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
    std::int64_t typingDeadline = 0;

    std::condition_variable startedSignal;
    bool started = false;
    bool watching = false;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::thread thread;
};

} // namespace platform::linux_desktop
