#include "SimKeyboardHook.h"

#include "platform/WindowMessages.h"

#include <algorithm>

namespace platform::sim {

namespace {
// The hot-key code layout that profiles store: virtual key in the low 16 bits, modifier flags above.
constexpr std::uint32_t VirtualKeyOf(std::uint32_t code)
{
    return code & 0xFFFFu;
}
constexpr bool HasModifiers(std::uint32_t code)
{
    return ((code >> 16) & 0x7u) != 0;
}
} // namespace

SimKeyboardHook::~SimKeyboardHook()
{
    scheduler.Cancel(typingStopTask);
}

bool SimKeyboardHook::InstallKBhook(int, MessageTarget* window, std::uint32_t message)
{
    if (failInstall || window == nullptr)
        return false;
    hotKeyWindow = window;
    hotKeyMessage = message;
    filterWindow = nullptr;
    return true;
}

void SimKeyboardHook::RemoveKBhook()
{
    hotKeyWindow = nullptr;
    filterWindow = nullptr;
}

void SimKeyboardHook::ClearKBhotKeys()
{
    registrations.clear();
}

void SimKeyboardHook::SetKBhotKeys(std::uint32_t code, int enabled, int third, int isClick)
{
    if (code == 0)
        return;
    const Registration wanted{code, enabled, third, isClick};
    const auto same = std::find_if(registrations.begin(), registrations.end(),
                                   [code](const Registration& r) { return r.code == code; });
    if (same != registrations.end())
        *same = wanted;
    else
        registrations.push_back(wanted);
}

bool SimKeyboardHook::FilterAllKeys(int, MessageTarget* window, std::uint32_t message)
{
    if (failFilter || window == nullptr)
        return false;
    filterWindow = window;
    filterMessage = message;
    return true;
}

bool SimKeyboardHook::StartTypingHook(std::uint32_t startMessage, std::uint32_t stopMessage,
                                      std::uint32_t delayMs)
{
    if (delayMs == 0)
        return false;
    typingWatched = true;
    typingStartMessage = startMessage;
    typingStopMessage = stopMessage;
    typingDelayMs = delayMs;
    return true;
}

bool SimKeyboardHook::StopTypingHook()
{
    scheduler.Cancel(typingStopTask);
    typingWatched = false;
    typing = false;
    return true;
}

void SimKeyboardHook::Press(std::uint32_t code)
{
    KeyEvent(code, KeyPressEvent);
}

void SimKeyboardHook::Release(std::uint32_t code)
{
    KeyEvent(code, KeyReleaseEvent);
}

void SimKeyboardHook::KeyEvent(std::uint32_t code, int event)
{
    if (filterWindow != nullptr) {
        filterWindow->PostMessage(filterMessage, static_cast<std::uintptr_t>(event), code);
        return;
    }
    const std::uint32_t reported = ReportedCode(code);
    if (reported != 0) {
        if (hotKeyWindow != nullptr)
            hotKeyWindow->PostMessage(hotKeyMessage, static_cast<std::uintptr_t>(event), reported);
        return;
    }
    if (event == KeyPressEvent && typingWatched)
        TypingKey();
}

std::uint32_t SimKeyboardHook::ReportedCode(std::uint32_t code) const
{
    for (const Registration& r : registrations)
        if (r.enabled != 0 && r.code == code)
            return r.code;
    if (!HasModifiers(code))
        return 0;
    // Shift-click and ctrl-click: a click key still counts with modifiers held.
    for (const Registration& r : registrations)
        if (r.enabled != 0 && r.isClick != 0 && VirtualKeyOf(r.code) == VirtualKeyOf(code))
            return r.code;
    return 0;
}

void SimKeyboardHook::TypingKey()
{
    if (!typing) {
        typing = true;
        if (hotKeyWindow != nullptr)
            hotKeyWindow->PostMessage(typingStartMessage, 0, 0);
    }
    scheduler.Cancel(typingStopTask);
    typingStopTask = scheduler.ScheduleAfter(typingDelayMs, [this] { TypingPause(); });
}

void SimKeyboardHook::TypingPause()
{
    typing = false;
    if (hotKeyWindow != nullptr)
        hotKeyWindow->PostMessage(typingStopMessage, 0, 0);
}

} // namespace platform::sim
