#pragma once

#include "ClickSettings.h"

#include <array>
#include <cstdint>

namespace platform {
class DesktopInput;
}

namespace tessaly {

// Turns click-command events into mouse-button input.
class CKeyStrokeProcessor
{
public:
    virtual ~CKeyStrokeProcessor() = default;
    // event 0x100 press or 0x101 release; true when a button input was sent.
    virtual bool ProcessKey(const ClickSettings& settings, int event, std::uint32_t code) = 0;
    // Lets go of every button the program holds down (at shutdown: nothing may stay pressed).
    virtual void ReleaseAll() = 0;
};

// Momentary and sticky (latched) left, right and middle buttons, every input tagged as Tessaly's own.
// Called only inside the command dispatcher, which serializes it.
class CW2KHotKeyProcessor final : public CKeyStrokeProcessor
{
public:
    explicit CW2KHotKeyProcessor(platform::DesktopInput& desktop) : desktop(desktop) {}

    bool ProcessKey(const ClickSettings& settings, int event, std::uint32_t code) override;
    void ReleaseAll() override;

    bool IsLatched(int button) const { return latched[button]; }

private:
    void Send(int button, bool down);

    platform::DesktopInput& desktop;
    std::array<bool, 3> keyHeld{};
    std::array<bool, 3> latched{};
    // What the last input of each button left it as.
    std::array<bool, 3> buttonDown{};
};

} // namespace tessaly
