#include "Toolbar.h"

#include <algorithm>
#include <cstdlib>

namespace ostrevo {

using platform::UM_DWELL_COMMAND;
using platform::UM_DWELL_HELLO;
using platform::UM_DWELL_QUERY;
using platform::UM_DWELL_QUIT;
using platform::UM_DWELL_REPLY;

namespace {

constexpr const char* ClickSound = "Click.wav";
constexpr const char* DownSound = "Down.wav";
constexpr const char* UpSound = "Up.wav";

using platform::MouseButton;
using Step = ClickSequence::Step;

constexpr Step Press(MouseButton button, bool pump, int waitMs = 0)
{
    return Step{button, true, pump, waitMs};
}

constexpr Step Release(MouseButton button, bool pump = false, int waitMs = 0)
{
    return Step{button, false, pump, waitMs};
}

} // namespace

Toolbar::Toolbar(const ToolbarServices& services, bool canUseSendInput)
    : services(services), canUseSendInput(canUseSendInput),
      clicks(services.desktop, services.timers, ClickTimerId, [this] { this->services.window.Pump(); })
{}

void Toolbar::Start()
{
    state = ToolbarState{};
    tessalyWindow = nullptr;
    monitorRects.clear();
    for (const platform::MonitorInfo& monitor : services.monitors.Enumerate()) {
        if (static_cast<int>(monitorRects.size()) == MaxMonitors)
            break;
        monitorRects.push_back(monitor.bounds);
    }
    LoadSettings();
    state.optionsOpen = false;
    services.window.TargetSizeSet(settings.largeTargets == 1);
    LoadImages();
    UpdateImages();
    LayOut();
    ApplyFloatMode();
    // The saved place is taken as it is, also off every monitor: the user put it there.
    PlaceAt(platform::Rect{settings.saveX, settings.saveY, settings.saveX + (window.right - window.left),
                           settings.saveY + (window.bottom - window.top)});
    // The pointer rests where the user started Ostrevo (Tessaly's "Dwell Clicking" box, say): the first
    // dwell must wait until it has moved, or it would click that control again.
    AwaitMovement();
    services.timers.SetTimer(TickTimerId, TickMs);
}

void Toolbar::AwaitMovement()
{
    const platform::Point cursor = services.desktop.GetCursorPos();
    state.lastX = cursor.x;
    state.lastY = cursor.y;
    state.acted = 1;
    state.dwellCount = 0;
    HideDwellProgress();
}

void Toolbar::ShowDwellProgress(platform::Point cursor)
{
    // Counting: resting since a move, not yet fired (the count runs negative after an action).
    if (settings.dwellRing == 1 && !state.ended && state.acted == 0 && state.dwellCount > 0) {
        progressShown = true;
        services.window.ShowDwellProgress(cursor, state.dwellCount, settings.clickTime + 1);
    } else {
        HideDwellProgress();
    }
}

void Toolbar::HideDwellProgress()
{
    if (!progressShown)
        return;
    progressShown = false;
    services.window.ShowDwellProgress(platform::Point{}, 0, 0);
}

void Toolbar::OnTimer(int id)
{
    if (id == TickTimerId)
        OnTick();
    else if (id == ClickTimerId)
        clicks.OnTimer();
}

void Toolbar::OnTick()
{
    // A pump inside a click can bring the next tick in before the dwell step has reset its count.
    if (state.ended || inTick)
        return;
    inTick = true;
    if (settings.floatMode == 2 && ++state.topTicks >= RaiseEveryTicks) {
        state.topTicks = 0;
        services.window.RaiseTopmost();
    }
    if (tessalyWindow == nullptr) {
        tessalyWindow = services.tessaly.FindTessaly();
        PostToTessaly(UM_DWELL_HELLO, 1);
    }
    DwellStep();
    inTick = false;
}

void Toolbar::DwellStep()
{
    const platform::Point cursor = services.desktop.GetCursorPos();
    if (state.dwellOn == 0 && ButtonUnder(cursor) != Slot::OnOff) {
        HideDwellProgress();
        return;
    }
    const int dx = std::abs(cursor.x - state.lastX);
    const int dy = std::abs(cursor.y - state.lastY);
    const int restLimit = state.dwellOn == 1 ? settings.moveLimit : 2;
    if (state.acted == 1) {
        if (dx < restLimit && dy < restLimit)
            state.dwellCount = 0;
        else
            state.acted = 0;
    }
    if (dx < settings.moveLimit && dy < settings.moveLimit)
        ++state.dwellCount;
    else
        state.dwellCount = 0;
    if (state.dwellCount > settings.clickTime) {
        DwellAction();
        state.dwellCount = -settings.clickTime;
    }
    state.lastX = cursor.x;
    state.lastY = cursor.y;
    ShowDwellProgress(cursor);
}

void Toolbar::DwellAction()
{
    if (state.moving == 1) {
        // Drops a toolbar that a drag dwell picked up; the DRAG button loses its armed frame with it.
        state.dragHeld = 0;
        state.oneShotDrag = 0;
        UpdateImages();
        LeftUp();
        return;
    }
    state.acted = 1;
    const std::optional<Slot> button = ButtonUnder(services.desktop.GetCursorPos());
    if (button && state.confirming == 0) {
        if (DwellOnButton(*button))
            Play(ClickSound);
        return;
    }
    if (state.oneShotDouble == 1) {
        state.oneShotDouble = 0;
        UpdateImages();
        DoubleClick();
    } else if (state.oneShotRight == 1) {
        state.oneShotRight = 0;
        RightClick();
        UpdateImages();
    } else if (state.oneShotSingle == 1) {
        state.oneShotSingle = 0;
        SingleClick();
        UpdateImages();
    } else if (state.oneShotDrag == 1) {
        if (state.dragHeld == 1) {
            state.dragHeld = 0;
            state.oneShotDrag = 0;
            UpdateImages();
            LeftUp();
        } else {
            state.dragHeld = 1;
            LeftDown();
        }
    } else {
        switch (static_cast<ostrevo::DwellAction>(settings.defaultAction)) {
        case DwellAction::Single:
            SingleClick();
            break;
        case DwellAction::Right:
            RightClick();
            break;
        case DwellAction::Double:
            DoubleClick();
            break;
        case DwellAction::Drag:
            if (state.dragHeld == 1) {
                state.dragHeld = 0;
                LeftUp();
            } else {
                state.dragHeld = 1;
                LeftDown();
            }
            break;
        }
    }
}

bool Toolbar::DwellOnButton(Slot button)
{
    // A click button that is armed becomes the default; one that already is the default does nothing.
    const auto clickButton = [this](ostrevo::DwellAction action, bool selects) {
        if (selects) {
            SelectDefault(action);
            return true;
        }
        if (settings.defaultAction == static_cast<int>(action))
            return false;
        ArmOrSelect(action);
        return true;
    };
    switch (button) {
    case Slot::OnOff:
        ToggleDwellClicking();
        return true;
    case Slot::Right:
        return clickButton(DwellAction::Right, state.oneShotDouble == 1 || state.oneShotRight == 1);
    case Slot::Double:
        return clickButton(DwellAction::Double, state.oneShotDouble == 1);
    case Slot::Drag:
        return clickButton(DwellAction::Drag, state.oneShotDouble == 1 || state.oneShotDrag == 1);
    case Slot::Single:
        return clickButton(DwellAction::Single, state.oneShotDouble == 1 || state.oneShotSingle == 1);
    case Slot::Options:
        OpenOptions();
        return true;
    case Slot::Quit:
        Quit();
        return true;
    case Slot::Move:
        break;
    }
    return false;
}

int& Toolbar::OneShot(ostrevo::DwellAction action)
{
    switch (action) {
    case DwellAction::Right:
        return state.oneShotRight;
    case DwellAction::Double:
        return state.oneShotDouble;
    case DwellAction::Drag:
        return state.oneShotDrag;
    case DwellAction::Single:
        break;
    }
    return state.oneShotSingle;
}

void Toolbar::SelectDefault(ostrevo::DwellAction action)
{
    OneShot(action) = 0;
    settings.defaultAction = static_cast<int>(action);
    services.window.DefaultActionSet(settings.defaultAction);
    state.oneShotDouble = 0;
    UpdateImages();
}

void Toolbar::ArmOrSelect(ostrevo::DwellAction action)
{
    Play(ClickSound);
    int& oneShot = OneShot(action);
    if (oneShot == 1) {
        oneShot = 0;
        SelectDefault(action);
    } else if (settings.defaultAction != static_cast<int>(action)) {
        oneShot = 1;
    }
    for (const auto other :
         {DwellAction::Single, DwellAction::Right, DwellAction::Double, DwellAction::Drag}) {
        if (other != action)
            OneShot(other) = 0;
    }
    UpdateImages();
}

void Toolbar::ClickSteps(std::initializer_list<Step> synthesized, std::initializer_list<Step> legacy)
{
    if (settings.clickingType2KXP == 1 && canUseSendInput)
        clicks.Run(synthesized);
    else
        clicks.Run(legacy);
}

void Toolbar::SingleClick()
{
    Play(ClickSound);
    ClickSteps({Press(MouseButton::Left, true, ClickWaitMs), Release(MouseButton::Left)},
               {Press(MouseButton::Left, true), Release(MouseButton::Left)});
}

void Toolbar::DoubleClick()
{
    Play(ClickSound);
    ClickSteps({Press(MouseButton::Left, true, ClickWaitMs), Release(MouseButton::Left, true, ClickWaitMs),
                Press(MouseButton::Left, true, ClickWaitMs), Release(MouseButton::Left)},
               {Press(MouseButton::Left, true), Release(MouseButton::Left, true),
                Press(MouseButton::Left, true), Release(MouseButton::Left)});
}

void Toolbar::RightClick()
{
    Play(ClickSound);
    ClickSteps({Press(MouseButton::Right, true, ClickWaitMs), Release(MouseButton::Right)},
               {Press(MouseButton::Right, true), Release(MouseButton::Right)});
}

void Toolbar::LeftDown()
{
    Play(DownSound);
    clicks.Run({Press(MouseButton::Left, true)});
}

void Toolbar::LeftUp()
{
    Play(UpSound);
    clicks.Run({Release(MouseButton::Left)});
}

void Toolbar::Play(const char* sound)
{
    if (settings.doSound == 1)
        services.sounds.Play(sound);
}

void Toolbar::UpdateImages()
{
    const auto look = [this](int oneShot, ostrevo::DwellAction action) {
        if (oneShot == 1)
            return ButtonLook::Armed;
        return settings.defaultAction == static_cast<int>(action) ? ButtonLook::Default : ButtonLook::Normal;
    };
    ButtonImages images;
    images.dwellOn = state.dwellOn == 1;
    images.single = look(state.oneShotSingle, DwellAction::Single);
    images.doubleClick = look(state.oneShotDouble, DwellAction::Double);
    images.drag = look(state.oneShotDrag, DwellAction::Drag);
    images.right = look(state.oneShotRight, DwellAction::Right);
    services.window.ShowImages(images);
}

void Toolbar::LoadImages()
{
    services.window.LoadImages(settings.appSize);
}

platform::Rect Toolbar::WorkMonitorAt(platform::Point cursor) const
{
    return WorkMonitor(monitorRects, cursor, services.desktop.DesktopRect());
}

void Toolbar::LayOut()
{
    const Size size = WindowSize(settings.appSize, state.dwellOn == 1, settings.largeTargets == 1);
    platform::Rect rect{window.left, window.top, window.left + size.width, window.top + size.height};
    // The collapsed toolbar stays where it is, so the on/off button does not jump away from the cursor.
    if (state.dwellOn == 1)
        rect = KeptInside(rect, WorkMonitorAt(services.desktop.GetCursorPos()));
    PlaceAt(rect);
}

void Toolbar::PlaceAt(const platform::Rect& rect)
{
    window = rect;
    services.window.PlaceWindow(window, state.dwellOn == 1);
}

void Toolbar::ApplyFloatMode()
{
    services.window.SetTopmost(settings.floatMode != 1);
}

Size Toolbar::Button() const
{
    return ButtonSize(settings.appSize, settings.largeTargets == 1);
}

std::optional<Slot> Toolbar::ButtonUnder(platform::Point point) const
{
    return ButtonAt(window, Button(), state.dwellOn == 1, point);
}

void Toolbar::ToggleDwellClicking()
{
    Play(ClickSound);
    state.dwellCount = 0;
    HideDwellProgress();
    state.dwellOn = state.dwellOn == 1 ? 0 : 1;
    // Turned on where the pointer rests on ON/OFF: the next dwell waits until it has moved away.
    if (state.dwellOn == 1)
        AwaitMovement();
    UpdateImages();
    LayOut();
}

void Toolbar::OnButtonClicked(Slot button)
{
    // The quit question is modal: the toolbar's buttons do not take clicks while it is open.
    if (state.ended || state.confirming == 1)
        return;
    switch (button) {
    case Slot::OnOff:
        ToggleDwellClicking();
        break;
    case Slot::Single:
        ArmOrSelect(DwellAction::Single);
        break;
    case Slot::Double:
        ArmOrSelect(DwellAction::Double);
        break;
    case Slot::Drag:
        ArmOrSelect(DwellAction::Drag);
        break;
    case Slot::Right:
        ArmOrSelect(DwellAction::Right);
        break;
    case Slot::Options:
        OpenOptions();
        break;
    case Slot::Quit:
        Quit();
        break;
    case Slot::Move:
        break;
    }
}

void Toolbar::OnMouseDown(platform::Point cursor)
{
    if (state.ended || state.moving == 1)
        return;
    state.moveCursorX = cursor.x;
    state.moveCursorY = cursor.y;
    state.moveLeft = window.left;
    state.moveTop = window.top;
    state.moving = 1;
    services.window.SetMouseCapture(true);
}

void Toolbar::OnMouseMove(platform::Point cursor)
{
    if (state.moving == 0)
        return;
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const int left = state.moveLeft + cursor.x - state.moveCursorX;
    const int top = state.moveTop + cursor.y - state.moveCursorY;
    PlaceAt(KeptInside(platform::Rect{left, top, left + width, top + height}, WorkMonitorAt(cursor)));
    state.moveLeft = window.left;
    state.moveTop = window.top;
    state.moveCursorX = cursor.x;
    state.moveCursorY = cursor.y;
}

void Toolbar::OnMouseUp(platform::Point)
{
    if (state.moving == 0)
        return;
    state.moving = 0;
    services.window.SetMouseCapture(false);
    settings.saveX = window.left;
    settings.saveY = window.top;
}

void Toolbar::Quit()
{
    if (state.confirming == 1)
        return;
    state.confirming = 1;
    state.savedDefault = settings.defaultAction;
    // A dwell on the question's buttons must click them, whatever the default was.
    SelectDefault(DwellAction::Single);
    services.window.AskQuit(QuitText, QuitCaption);
}

void Toolbar::QuitAnswered(bool yes)
{
    if (state.confirming == 0 || state.ended)
        return;
    SelectDefault(static_cast<ostrevo::DwellAction>(state.savedDefault));
    if (yes) {
        PostToTessaly(UM_DWELL_QUIT, 0);
        End(true);
        return;
    }
    state.confirming = 0;
}

void Toolbar::OpenOptions()
{
    state.oneShotDrag = 0;
    state.oneShotDouble = 0;
    state.oneShotRight = 0;
    if (!state.optionsOpen) {
        state.optionsOpen = true;
        services.window.OpenOptions();
    }
    state.oneShotSingle = 0;
    UpdateImages();
}

void Toolbar::OptionsClosed()
{
    state.optionsOpen = false;
}

void Toolbar::OnDialogKey()
{
    if (!state.ended)
        End(false);
}

void Toolbar::SaveAndClose()
{
    if (state.ended)
        return;
    // An open question had put the single click in as default; the user's own default is kept.
    if (state.confirming == 1)
        SelectDefault(static_cast<ostrevo::DwellAction>(state.savedDefault));
    End(true);
}

void Toolbar::OnMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t)
{
    if (state.ended)
        return;
    if (message == UM_DWELL_QUERY) {
        PostToTessaly(UM_DWELL_REPLY, 1);
        return;
    }
    if (message != UM_DWELL_COMMAND || wParam > 3)
        return;
    switch (static_cast<DwellCommand>(wParam)) {
    case DwellCommand::QuitAsking:
        Quit();
        break;
    case DwellCommand::SaveAndClose:
        SaveAndClose();
        break;
    case DwellCommand::DwellOn:
    case DwellCommand::DwellOff:
        state.dwellOn = static_cast<DwellCommand>(wParam) == DwellCommand::DwellOn ? 1 : 0;
        if (state.dwellOn == 1)
            AwaitMovement();
        UpdateImages();
        LayOut();
        break;
    }
}

void Toolbar::PostToTessaly(std::uint32_t message, std::uintptr_t wParam)
{
    if (tessalyWindow != nullptr)
        tessalyWindow->PostMessage(message, wParam, 0);
}

void Toolbar::End(bool save)
{
    // A user who cannot use the mouse could never let go of a button left pressed by a dwell drag.
    clicks.Flush();
    if (state.dragHeld == 1) {
        state.dragHeld = 0;
        state.oneShotDrag = 0;
        LeftUp();
        clicks.Flush();
    }
    if (state.moving == 1) {
        state.moving = 0;
        services.window.SetMouseCapture(false);
        settings.saveX = window.left;
        settings.saveY = window.top;
    }
    if (save)
        SaveSettings();
    state.ended = true;
    HideDwellProgress();
    services.timers.KillTimer(TickTimerId);
    services.timers.KillTimer(ClickTimerId);
    if (state.optionsOpen) {
        state.optionsOpen = false;
        services.window.CloseOptions();
    }
    services.window.EndDialog();
}

void Toolbar::LoadSettings()
{
    settings = ReadSettings(services.store, canUseSendInput);
    SelectDefault(static_cast<ostrevo::DwellAction>(settings.defaultAction));
}

void Toolbar::SaveSettings()
{
    WriteSettings(services.store, settings);
    services.window.SettingsSaved();
}

void Toolbar::SetAppSize(int appSize)
{
    settings.appSize = std::clamp(appSize, 1, 3);
    LoadImages();
    UpdateImages();
    LayOut();
}

void Toolbar::SetFloatMode(int floatMode)
{
    settings.floatMode = std::clamp(floatMode, 0, 2);
    state.topTicks = 0;
    ApplyFloatMode();
}

void Toolbar::SetClickTime(int ticks)
{
    settings.clickTime = std::clamp(ticks, MinClickTime, MaxClickTime);
}

void Toolbar::SetMoveLimit(int pixels)
{
    settings.moveLimit = std::clamp(pixels, MinMoveLimit, MaxMoveLimit);
}

void Toolbar::SetDoSound(bool on)
{
    settings.doSound = on ? 1 : 0;
}

void Toolbar::SetClickingType2KXP(bool on)
{
    settings.clickingType2KXP = on && canUseSendInput ? 1 : 0;
}

void Toolbar::SetLargeTargets(bool on)
{
    settings.largeTargets = on ? 1 : 0;
    services.window.TargetSizeSet(on);
    LayOut();
}

void Toolbar::SetDwellRing(bool on)
{
    settings.dwellRing = on ? 1 : 0;
    if (!on)
        HideDwellProgress();
}

} // namespace ostrevo
