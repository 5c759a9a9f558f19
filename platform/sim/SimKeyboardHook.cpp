#include "SimKeyboardHook.h"

#include "platform/WindowMessages.h"

#include <algorithm>

namespace platform::sim {

namespace {} // namespace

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
    registrations.Clear();
}

void SimKeyboardHook::SetKBhotKeys(std::uint32_t code, int enabled, int, int isClick)
{
    registrations.Set(code, enabled, isClick);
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
    return registrations.ReportedCode(code);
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
