#pragma once

#include "CCursor.h"
#include "CursorBehavior.h"
#include "ModeState.h"

#include <functional>

namespace Quillon {
class CameraSystem;
}
namespace platform {
class DesktopInput;
class MessageTarget;
class Timers;
} // namespace platform

namespace tessaly {

// The command handlers of pause, center (with key activation), scroll and precision, and the click timer
// of key-activated mode. Each takes a press (0x100) or release (0x101). They run inside the command
// dispatcher, which serializes them between the window thread and the frame thread.
class BehaviourModes
{
public:
    static constexpr int ClickTimerId = 5000;
    static constexpr int ClickTimerMs = 250;

    struct Services
    {
        CursorEngine& cursor;
        ModeState& modes;
        const CursorBehavior& behavior;
        Quillon::CameraSystem& cameras;
        platform::DesktopInput& desktop;
        platform::MessageTarget& window;
        platform::Timers& timers;
        // A left button press or release through the dispatcher, as the left-click key would give it.
        std::function<void(int event)> leftButton;
        // Wakes the scroll thread.
        std::function<void()> wakeScroll;
    };

    explicit BehaviourModes(const Services& services) : services(services) {}

    // 1 when a press is ignored as a repeat.
    int OnPauseKey(int event, bool sticky);
    int OnCenterKey(int event);
    void OnScrollKey(int event, bool sticky);
    void OnPrecisionKey(int event, bool sticky);
    // Timer 5000 fired.
    void OnClickTimer();
    // Key-activated mode starts paused.
    void StartKeyActivated();

    void Pause();
    void Resume();

private:
    void StartScrolling();
    void RestartClickTimer();

    Services services;
};

} // namespace tessaly
