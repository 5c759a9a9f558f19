#pragma once

#include "CW2KHotKeyProcessor.h"
#include "ClickSettings.h"

#include <array>
#include <cstdint>
#include <mutex>

namespace platform {
class DesktopInput;
}

namespace tessaly {

class BehaviourModes;
class CursorSteps;
struct CursorBehavior;
struct ModeState;

// The one dispatcher of every command: hot keys and spoken commands from the window thread, switch events
// from the frame thread. One lock is held for a whole dispatch, so the click state, the double-click assist
// and a switch's temporary sticky flag are never seen half-changed by the other thread. Window-thread code
// that replaces the hot-key table takes the same lock (Lock()).
class CommandDispatcher
{
public:
    static constexpr unsigned DoubleClickFreezeMs = 250;
    static constexpr int VirtualKeyEnter = 13;

    struct Services
    {
        ClickSettings& settings;
        // None on a platform without click synthesis.
        CKeyStrokeProcessor* processor;
        BehaviourModes& modes;
        ModeState& modeState;
        const CursorBehavior& behavior;
        CursorSteps& steps;
        platform::DesktopInput& desktop;
    };

    explicit CommandDispatcher(const Services& services) : services(services) {}

    int OnHotKey(int event, std::uint32_t code);
    int OnCommand(int number);
    // Frame thread: the camera's switch state as the idle turn read it.
    void OnSwitchState(int state, bool hasSwitchInputs);

    // Timer 5000 of key-activated mode, under the dispatcher's lock.
    void OnClickTimer();
    // At shutdown: no button stays pressed.
    void ReleaseAllButtons();

    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex); }
    int AssistState() const { return assistState; }

private:
    void DoubleClickAssist(int event);
    void OnSwitchChange(int state, int mask);
    void PressAndRelease(int slot);
    void Toggle(int toggle, int slot);
    void Dispatch(int event, int slot);

    Services services;
    std::recursive_mutex mutex;
    int assistState = 0;
    // Speech toggles of pause, activate, scroll and precision.
    std::array<int, 4> speechToggles{};
};

} // namespace tessaly
