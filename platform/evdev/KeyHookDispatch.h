#pragma once

#include "platform/Clock.h"
#include "platform/HotKeyRegistrations.h"
#include "platform/MessageTarget.h"

#include <cstdint>
#include <mutex>

namespace platform::evdev {

// The keyboard-hook contract's rules for a back end that sees every key: which window a key goes to (the
// filter window, else the hot-key window for a registered key), and the typing watch on the clock. Rules
// kept as the simulated hook keeps them: keys in filter mode and hot keys are not typing; presses and
// auto-repeats start typing or restart its delay; auto-repeats are no new hot-key press. Any thread.
class KeyHookDispatch
{
public:
    explicit KeyHookDispatch(const Clock& clock) : clock(clock) {}

    bool Install(MessageTarget* window, std::uint32_t message);
    void Remove();
    void Clear();
    void Set(std::uint32_t code, int enabled, int isClick);
    bool Filter(MessageTarget* window, std::uint32_t message);
    bool StartTyping(std::uint32_t startMessage, std::uint32_t stopMessage, std::uint32_t delayMs);
    void StopTyping();

    // A key event in the hot-key code layout (virtual key, modifier flags held from bit 16 up).
    void OnKey(std::uint32_t code, bool down, bool repeat);
    // Posts the stop message once the delay has passed without a key; the wait until the next check in ms,
    // -1 for none.
    int CheckTypingPause();

private:
    const Clock& clock;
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
};

} // namespace platform::evdev
