#include "BehaviourModes.h"

#include "Quillon/CameraSystem.h"
#include "platform/MessageTarget.h"
#include "platform/Timers.h"
#include "platform/WindowMessages.h"

namespace tessaly {

namespace {
constexpr bool IsPress(int event)
{
    return event == platform::KeyPressEvent;
}

// Resuming restarts the smoother at the head's position and counts it as delivered, so relative mode
// does not replay the head motion made while paused.
constexpr int ResumeResetFrames = 10;
// The key-activated start without centring takes the cursor where it is.
constexpr int ActivationResetFrames = 3;

enum ActivationState : int
{
    Idle = 0,
    Held = 1,
    Released = 2,
    PressedAgain = 3,
    Dragging = 4,
};
} // namespace

void BehaviourModes::Pause()
{
    services.cameras.StatusRedOn();
    services.modes.paused.store(true);
    services.window.PostMessage(platform::UM_STATUS_CHANGED, 0, 0);
}

void BehaviourModes::Resume()
{
    services.cameras.StatusRedOff();
    services.modes.paused.store(false);
    services.window.PostMessage(platform::UM_STATUS_CHANGED, 0, 0);
}

int BehaviourModes::OnPauseKey(int event, bool sticky)
{
    ModeState& modes = services.modes;
    if (IsPress(event)) {
        if (modes.pauseKeyDown.load())
            return 1;
        if (sticky) {
            // The press guards against the key's auto-repeat, which would otherwise toggle the pause on
            // and off for as long as the key is held; the release clears the guard.
            modes.pauseKeyDown.store(true);
            if (modes.pauseLatched.load()) {
                modes.pauseLatched.store(false);
                services.cameras.StatusRedOff();
                services.cursor.SetResetFrames(ResumeResetFrames);
                modes.paused.store(false);
            } else {
                services.cameras.StatusRedOn();
                modes.paused.store(true);
                modes.pauseLatched.store(true);
            }
        } else {
            services.cameras.StatusRedOn();
            modes.paused.store(true);
            modes.pauseKeyDown.store(true);
        }
    } else if (sticky) {
        modes.pauseKeyDown.store(false);
    } else {
        services.cameras.StatusRedOff();
        modes.pauseKeyDown.store(false);
        services.cursor.SetResetFrames(ResumeResetFrames);
        modes.paused.store(false);
    }
    services.window.PostMessage(platform::UM_STATUS_CHANGED, 0, 0);
    return 0;
}

void BehaviourModes::StartKeyActivated()
{
    services.cameras.StatusRedOn();
    services.modes.paused.store(true);
}

void BehaviourModes::RestartClickTimer()
{
    services.timers.KillTimer(ClickTimerId);
    services.timers.SetTimer(ClickTimerId, ClickTimerMs);
}

int BehaviourModes::OnCenterKey(int event)
{
    const bool press = IsPress(event);
    if (!services.behavior.keyActivated.load()) {
        if (press)
            services.cursor.CenterCursor();
        return 1;
    }
    const bool clickOnRelease = services.behavior.clickOnRelease.load();
    std::atomic<int>& state = services.modes.activationState;
    switch (state.load()) {
    case Idle:
        if (!press)
            break;
        if (services.behavior.startAtCenter.load()) {
            services.cursor.CenterCursor();
        } else {
            services.cursor.RecordCursorPos();
            services.cursor.SetResetFrames(ActivationResetFrames);
        }
        state.store(Held);
        Resume();
        break;
    case Held:
        if (press)
            break;
        if (clickOnRelease) {
            services.timers.SetTimer(ClickTimerId, ClickTimerMs);
            state.store(Released);
        } else {
            state.store(Idle);
        }
        Pause();
        break;
    case Released:
        if (!press)
            break;
        RestartClickTimer();
        state.store(PressedAgain);
        if (clickOnRelease)
            services.leftButton(platform::KeyPressEvent);
        services.cursor.RecordCursorPos();
        Resume();
        break;
    case PressedAgain:
        if (press)
            break;
        services.timers.KillTimer(ClickTimerId);
        if (clickOnRelease) {
            // Completes the second press's click and adds one more: a double click.
            services.leftButton(platform::KeyReleaseEvent);
            services.leftButton(platform::KeyPressEvent);
            services.leftButton(platform::KeyReleaseEvent);
        }
        state.store(Idle);
        Pause();
        break;
    case Dragging:
        if (press)
            break;
        if (clickOnRelease)
            services.leftButton(platform::KeyReleaseEvent);
        state.store(Idle);
        Pause();
        break;
    default:
        break;
    }
    return 1;
}

void BehaviourModes::OnClickTimer()
{
    std::atomic<int>& state = services.modes.activationState;
    if (state.load() == Released) {
        services.timers.KillTimer(ClickTimerId);
        services.leftButton(platform::KeyPressEvent);
        services.leftButton(platform::KeyReleaseEvent);
        state.store(Idle);
    } else if (state.load() == PressedAgain) {
        // Held past the click time: the button stays down and the cursor drags.
        services.timers.KillTimer(ClickTimerId);
        state.store(Dragging);
    } else {
        services.timers.KillTimer(ClickTimerId);
    }
}

void BehaviourModes::StartScrolling()
{
    const platform::Point anchor = services.desktop.GetCursorPos();
    services.modes.scrollAnchorX.store(anchor.x);
    services.modes.scrollAnchorY.store(anchor.y);
    services.modes.scrolling.store(true);
    services.wakeScroll();
}

void BehaviourModes::OnScrollKey(int event, bool sticky)
{
    const bool scrolling = services.modes.scrolling.load();
    if (sticky) {
        if (!IsPress(event))
            return;
        if (scrolling)
            services.modes.scrolling.store(false);
        else
            StartScrolling();
        return;
    }
    if (!IsPress(event))
        services.modes.scrolling.store(false);
    else if (!scrolling)
        StartScrolling();
}

void BehaviourModes::OnPrecisionKey(int event, bool sticky)
{
    std::atomic<int>& keyDown = services.modes.precisionKeyDown;
    if (!sticky) {
        if (IsPress(event)) {
            if (keyDown.load() == 0) {
                services.cursor.SetPrecision(true);
                services.cursor.RecordCursorPos();
                keyDown.store(1);
            }
        } else {
            services.cursor.SetPrecision(false);
            keyDown.store(0);
        }
        return;
    }
    if (IsPress(event)) {
        if (keyDown.load() == 0)
            keyDown.store(1);
        return;
    }
    if (!services.cursor.IsPrecision()) {
        services.cursor.SetPrecision(true);
        services.cursor.RecordCursorPos();
    } else {
        services.cursor.SetPrecision(false);
    }
    keyDown.store(0);
}

} // namespace tessaly
