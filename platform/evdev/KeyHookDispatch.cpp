#include "KeyHookDispatch.h"

#include "platform/WindowMessages.h"

namespace platform::evdev {

bool KeyHookDispatch::Install(MessageTarget* window, std::uint32_t message)
{
    std::lock_guard lock(mutex);
    if (window == nullptr)
        return false;
    hotKeyWindow = window;
    hotKeyMessage = message;
    filterWindow = nullptr;
    return true;
}

void KeyHookDispatch::Remove()
{
    std::lock_guard lock(mutex);
    hotKeyWindow = nullptr;
    filterWindow = nullptr;
}

void KeyHookDispatch::Clear()
{
    std::lock_guard lock(mutex);
    registrations.Clear();
}

void KeyHookDispatch::Set(std::uint32_t code, int enabled, int isClick)
{
    std::lock_guard lock(mutex);
    registrations.Set(code, enabled, isClick);
}

bool KeyHookDispatch::Filter(MessageTarget* window, std::uint32_t message)
{
    std::lock_guard lock(mutex);
    if (window == nullptr)
        return false;
    filterWindow = window;
    filterMessage = message;
    return true;
}

bool KeyHookDispatch::StartTyping(std::uint32_t startMessage, std::uint32_t stopMessage,
                                  std::uint32_t delayMs)
{
    std::lock_guard lock(mutex);
    if (delayMs == 0)
        return false;
    typingWatched = true;
    typingStartMessage = startMessage;
    typingStopMessage = stopMessage;
    typingDelayMs = delayMs;
    return true;
}

void KeyHookDispatch::StopTyping()
{
    std::lock_guard lock(mutex);
    typingWatched = false;
    typing = false;
}

void KeyHookDispatch::OnKey(std::uint32_t code, bool down, bool repeat)
{
    const auto event = static_cast<std::uintptr_t>(down ? KeyPressEvent : KeyReleaseEvent);
    // Posting under the lock: once Remove has returned, nothing reaches the window it removed.
    std::lock_guard lock(mutex);
    if (filterWindow != nullptr) {
        if (!repeat)
            filterWindow->PostMessage(filterMessage, event, code);
        return;
    }
    if (const std::uint32_t reported = registrations.ReportedCode(code); reported != 0) {
        if (hotKeyWindow != nullptr && !repeat)
            hotKeyWindow->PostMessage(hotKeyMessage, event, reported);
        return;
    }
    if (!down || !typingWatched)
        return;
    // The delay runs from the key, not from whenever the window has seen the start.
    typingDeadline = clock.Counter() + static_cast<std::int64_t>(typingDelayMs) * clock.Frequency() / 1000;
    if (!typing) {
        typing = true;
        if (hotKeyWindow != nullptr)
            hotKeyWindow->PostMessage(typingStartMessage, 0, 0);
    }
}

int KeyHookDispatch::CheckTypingPause()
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

} // namespace platform::evdev
