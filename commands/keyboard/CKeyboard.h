#pragma once

#include "platform/MessageTarget.h"

#include <cstdint>

namespace tessaly {

struct ClickSettings;

// The keyboard as Tessaly needs it, whatever the platform: hot-key press and release events, every key
// while a new hot key is entered, and the start and end of typing. Window thread only.
class CKeyboard
{
public:
    virtual ~CKeyboard() = default;

    // Starts delivering hot-key events to window as message.
    virtual bool Install(platform::MessageTarget* window, std::uint32_t message) = 0;
    virtual void Uninstall() = 0;
    // Registers every hot key of the table.
    virtual void SetHotKeys(const ClickSettings& settings) = 0;
    virtual void SetHotKey(std::uint32_t code, int enabled, int flag, int slot) = 0;
    // Delivers every key to window as message (hot-key entry).
    virtual bool CaptureAllKeys(platform::MessageTarget* window, std::uint32_t message) = 0;
    virtual bool StartTypingWatch(std::uint32_t startMessage, std::uint32_t stopMessage,
                                  std::uint32_t delayMs) = 0;
    virtual bool StopTypingWatch() = 0;
    // False while no keyboard can be read (then no key ever comes).
    virtual bool CanReadKeys() const { return true; }
};

} // namespace tessaly
