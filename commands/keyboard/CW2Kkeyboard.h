#pragma once

#include "CKeyboard.h"
#include "platform/KeyboardHook.h"

#include <array>

namespace tessaly {

// The keyboard through the keyboard-hook library (Windows 2000 and later; the Linux path). The hook must
// outlive this object, whose destructor removes it. Window thread only.
class CW2Kkeyboard final : public CKeyboard
{
public:
    explicit CW2Kkeyboard(platform::KeyboardHook& hook) : hook(hook) {}
    ~CW2Kkeyboard() override;
    CW2Kkeyboard(const CW2Kkeyboard&) = delete;
    CW2Kkeyboard& operator=(const CW2Kkeyboard&) = delete;

    bool Install(platform::MessageTarget* window, std::uint32_t message) override;
    void Uninstall() override;
    void SetHotKeys(const ClickSettings& settings) override;
    // Registers the code as a plain (non-click) key; the slot is not looked at.
    void SetHotKey(std::uint32_t code, int enabled, int flag, int slot) override;
    bool CaptureAllKeys(platform::MessageTarget* window, std::uint32_t message) override;
    bool StartTypingWatch(std::uint32_t startMessage, std::uint32_t stopMessage,
                          std::uint32_t delayMs) override;
    bool StopTypingWatch() override;
    bool CanReadKeys() const override { return hook.CanReadKeys(); }

private:
    struct Entry
    {
        std::uint32_t code = 0;
        int enabled = 0;
        int flag = 0;
    };
    static constexpr int EntryCount = 13;

    platform::KeyboardHook& hook;
    std::array<Entry, EntryCount> entries{};
};

} // namespace tessaly
