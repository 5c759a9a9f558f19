#include "CW2Kkeyboard.h"

#include "ClickSettings.h"

namespace tessaly {

CW2Kkeyboard::~CW2Kkeyboard()
{
    hook.RemoveKBhook();
}

bool CW2Kkeyboard::Install(platform::MessageTarget* window, std::uint32_t message)
{
    return hook.InstallKBhook(platform::LowLevelKeyboardHookType, window, message);
}

void CW2Kkeyboard::Uninstall()
{
    hook.RemoveKBhook();
}

void CW2Kkeyboard::SetHotKeys(const ClickSettings& settings)
{
    hook.ClearKBhotKeys();
    for (int slot = 0; slot < ClickSettings::CommandCount; ++slot)
        entries[slot] = Entry{settings.slots[slot].GetCode(), settings.enabled[slot] ? 1 : 0, 1};
    // Every entry is passed, the reserved ones as 0; the three click slots are watched with modifiers too.
    for (int slot = 0; slot < EntryCount; ++slot) {
        const Entry& entry = entries[slot];
        const int isClick = slot <= SlotMiddleClick ? 1 : 0;
        hook.SetKBhotKeys(entry.code, entry.enabled, entry.flag, isClick);
    }
}

void CW2Kkeyboard::SetHotKey(std::uint32_t code, int enabled, int flag, int)
{
    hook.SetKBhotKeys(code, enabled, flag, 0);
}

bool CW2Kkeyboard::CaptureAllKeys(platform::MessageTarget* window, std::uint32_t message)
{
    return hook.FilterAllKeys(platform::LowLevelKeyboardHookType, window, message);
}

bool CW2Kkeyboard::StartTypingWatch(std::uint32_t startMessage, std::uint32_t stopMessage,
                                    std::uint32_t delayMs)
{
    return hook.StartTypingHook(startMessage, stopMessage, delayMs);
}

bool CW2Kkeyboard::StopTypingWatch()
{
    return hook.StopTypingHook();
}

} // namespace tessaly
