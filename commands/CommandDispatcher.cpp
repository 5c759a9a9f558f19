#include "CommandDispatcher.h"

#include "BehaviourModes.h"
#include "CursorBehavior.h"
#include "CursorSteps.h"
#include "ModeState.h"

#include "platform/DesktopInput.h"
#include "platform/WindowMessages.h"

namespace tessaly {

namespace {
using platform::KeyPressEvent;
using platform::KeyReleaseEvent;

enum SpeechToggle : int
{
    TogglePause = 0,
    ToggleActivate = 1,
    ToggleScroll = 2,
    TogglePrecision = 3,
};

enum CommandNumber : int
{
    LeftClick = 1000,
    LeftDown = 1001,
    LeftUp = 1002,
    RightClick = 1003,
    RightDown = 1004,
    RightUp = 1005,
    MiddleClick = 1006,
    MiddleDown = 1007,
    MiddleUp = 1008,
    DoubleClick = 1009,
    PauseCommand = 2000,
    CenterCommand = 2001,
    ScrollCommand = 2002,
    PrecisionCommand = 2003,
    ActivateCommand = 2004,
    EnterCommand = 2005,
};
} // namespace

int CommandDispatcher::OnHotKey(int event, std::uint32_t code)
{
    std::lock_guard lock(mutex);
    const int slot = FindSlot(services.settings, code, false);
    switch (slot) {
    case -1:
        break;
    case SlotCenter:
        services.modes.OnCenterKey(event);
        break;
    case SlotScroll:
        services.modes.OnScrollKey(event, services.settings.sticky[SlotScroll]);
        break;
    case SlotPause:
        services.modes.OnPauseKey(event, services.settings.sticky[SlotPause]);
        break;
    case SlotPrecision:
        services.modes.OnPrecisionKey(event, services.settings.sticky[SlotPrecision]);
        break;
    default:
        if (slot == SlotLeftClick && services.settings.doublClickAssist &&
            services.modeState.activationState.load() == 0)
            DoubleClickAssist(event);
        if (services.processor != nullptr)
            services.processor->ProcessKey(services.settings, event, code);
        break;
    }
    return 0;
}

void CommandDispatcher::DoubleClickAssist(int event)
{
    CursorSteps& steps = services.steps;
    const bool press = event == KeyPressEvent;
    if (press && assistState == 0) {
        steps.Freeze(DoubleClickFreezeMs);
        assistState = 1;
    } else if (press && assistState == 2) {
        if (steps.IsFrozen()) {
            steps.RestartFreeze();
            assistState = 3;
        } else {
            steps.Freeze(DoubleClickFreezeMs);
            assistState = 1;
        }
    } else if (!press && assistState == 1) {
        assistState = steps.IsFrozen() ? 2 : 0;
    } else if (!press && assistState == 3) {
        if (steps.IsFrozen())
            steps.StopFreeze();
        assistState = 0;
    }
}

void CommandDispatcher::Dispatch(int event, int slot)
{
    const std::uint32_t code = services.settings.slots[slot].GetCode();
    if (code != 0)
        OnHotKey(event, code);
}

void CommandDispatcher::PressAndRelease(int slot)
{
    Dispatch(KeyPressEvent, slot);
    Dispatch(KeyReleaseEvent, slot);
}

void CommandDispatcher::Toggle(int toggle, int slot)
{
    int& state = speechToggles[toggle];
    state = state == 0 ? 1 : 0;
    Dispatch(state == 1 ? KeyPressEvent : KeyReleaseEvent, slot);
}

int CommandDispatcher::OnCommand(int number)
{
    std::lock_guard lock(mutex);
    const bool keyActivated = services.behavior.keyActivated.load();
    switch (number) {
    case LeftClick:
        PressAndRelease(SlotLeftClick);
        break;
    case LeftDown:
        Dispatch(KeyPressEvent, SlotLeftClick);
        break;
    case LeftUp:
        Dispatch(KeyReleaseEvent, SlotLeftClick);
        break;
    case RightClick:
        PressAndRelease(SlotRightClick);
        break;
    case RightDown:
        Dispatch(KeyPressEvent, SlotRightClick);
        break;
    case RightUp:
        Dispatch(KeyReleaseEvent, SlotRightClick);
        break;
    case MiddleClick:
        PressAndRelease(SlotMiddleClick);
        break;
    case MiddleDown:
        Dispatch(KeyPressEvent, SlotMiddleClick);
        break;
    case MiddleUp:
        Dispatch(KeyReleaseEvent, SlotMiddleClick);
        break;
    case DoubleClick: {
        // Always slot 0's code, even when it is 0.
        const std::uint32_t code = services.settings.slots[SlotLeftClick].GetCode();
        for (int i = 0; i < 2; ++i) {
            OnHotKey(KeyPressEvent, code);
            OnHotKey(KeyReleaseEvent, code);
        }
        break;
    }
    case PauseCommand:
        Toggle(TogglePause, SlotPause);
        break;
    case CenterCommand:
        if (!keyActivated)
            PressAndRelease(SlotCenter);
        break;
    case ScrollCommand:
        Toggle(ToggleScroll, SlotScroll);
        break;
    case PrecisionCommand:
        Toggle(TogglePrecision, SlotPrecision);
        break;
    case ActivateCommand:
        if (keyActivated)
            Toggle(ToggleActivate, SlotCenter);
        break;
    case EnterCommand:
        services.desktop.Key(VirtualKeyEnter, true, 0);
        services.desktop.Key(VirtualKeyEnter, false, 0);
        break;
    default:
        break;
    }
    return 0;
}

void CommandDispatcher::OnSwitchState(int state, bool hasSwitchInputs)
{
    std::lock_guard lock(mutex);
    SwitchSettings& switches = services.settings.switches;
    if (state == switches.lastState)
        return;
    if (hasSwitchInputs) {
        OnSwitchChange(state, 4);
        OnSwitchChange(state, 8);
    }
    switches.lastState = state;
}

void CommandDispatcher::OnSwitchChange(int state, int mask)
{
    const SwitchSettings& switches = services.settings.switches;
    if ((state & mask) == (switches.lastState & mask))
        return;
    const int event = (state & mask) != 0 ? KeyReleaseEvent : KeyPressEvent;
    const int slot = mask == 4 ? switches.actionOne : switches.actionTwo;
    if (slot < 0 || slot >= ClickSettings::SlotCount)
        return;
    // The switch's own sticky flag stands in for the slot's while this event runs; the lock keeps the
    // swap from being seen by a hot key dispatched at the same moment.
    bool& sticky = services.settings.sticky[slot];
    const bool saved = sticky;
    sticky = mask == 4 ? switches.stickyOne : switches.stickyTwo;
    OnHotKey(event, services.settings.slots[slot].GetCode());
    sticky = saved;
}

void CommandDispatcher::OnClickTimer()
{
    std::lock_guard lock(mutex);
    services.modes.OnClickTimer();
}

void CommandDispatcher::ReleaseAllButtons()
{
    std::lock_guard lock(mutex);
    if (services.processor != nullptr)
        services.processor->ReleaseAll();
}

} // namespace tessaly
