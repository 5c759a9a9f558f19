#pragma once

#include "ClickSequence.h"
#include "OstrevoSettings.h"
#include "ToolbarGeometry.h"
#include "ToolbarWindow.h"
#include "platform/DesktopInput.h"
#include "platform/MessageTarget.h"
#include "platform/Monitors.h"
#include "platform/SettingsStore.h"
#include "platform/SoundPlayer.h"
#include "platform/Timers.h"
#include "platform/Translatable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ostrevo {

// The outside world the toolbar works on; every reference must outlive the toolbar.
struct ToolbarServices
{
    ToolbarWindow& window;
    platform::DesktopInput& desktop;
    platform::Timers& timers;
    platform::Monitors& monitors;
    platform::SettingsStore& store;
    platform::SoundPlayer& sounds;
    TessalyFinder& tessaly;
};

// The toolbar's state; flags are 0 or 1 as the stored integers are. Positions in screen pixels.
struct ToolbarState
{
    int dwellOn = 1;
    int oneShotSingle = 0;
    int oneShotRight = 0;
    int oneShotDouble = 0;
    int oneShotDrag = 0;
    int dragHeld = 0;
    int acted = 0;
    int moving = 0;
    int confirming = 0;
    int dwellCount = 0; // ticks; negative while an action's pause runs out
    int lastX = 0;
    int lastY = 0;
    int savedDefault = 1;
    int moveCursorX = 0;
    int moveCursorY = 0;
    int moveLeft = 0;
    int moveTop = 0;
    int topTicks = 0;
    bool optionsOpen = false;
    bool ended = false;
};

// The dwell-click toolbar's logic: the 100 ms tick with its dwell step, the dwell actions and click
// routines, the toolbar's size, place and moves, the quit sequence, its settings and Ostrevo's side of the
// link with Tessaly. Everything runs on the window thread, driven by the window's timers and handlers.
class Toolbar
{
public:
    static constexpr int TickTimerId = 1;
    static constexpr int TickMs = 100;
    // The waits inside clicks on the synthesized path run on their own window timer.
    static constexpr int ClickTimerId = 2;
    static constexpr int ClickWaitMs = 100;
    static constexpr int RaiseEveryTicks = 20;
    static constexpr int MaxMonitors = 20;
    static constexpr const char* QuitText =
        TESSALY_TRANSLATABLE("Toolbar", "Are you sure you want to quit Ostrevo?");
    static constexpr const char* QuitCaption = TESSALY_TRANSLATABLE("Toolbar", "Confirm");

    Toolbar(const ToolbarServices& services, bool canUseSendInput);

    // The toolbar's initialisation: state, monitors, settings, images, layout, float mode, saved position,
    // and the tick timer.
    void Start();

    // Handlers of the window.
    void OnTimer(int id);
    void OnTick();
    void OnButtonClicked(Slot button);
    // Left button on the background or the move picture, and the mouse while captured; screen pixels.
    void OnMouseDown(platform::Point cursor);
    void OnMouseMove(platform::Point cursor);
    void OnMouseUp(platform::Point cursor);
    void OnMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
    void QuitAnswered(bool yes);
    void OptionsClosed();
    // Enter or Esc on the toolbar: the dialog ends without saving and without telling Tessaly.
    void OnDialogKey();
    // Tessaly closes the toolbar, the session ends or a signal ends the program: a held drag is let go and
    // the settings saved, without a question and without telling Tessaly (the user did not quit Ostrevo).
    void SaveAndClose();

    // Operations of the toolbar.
    void UpdateImages();
    void LoadImages();
    void LayOut();
    void ApplyFloatMode();
    void LoadSettings();
    void SaveSettings();
    void ToggleDwellClicking();
    void Quit();
    void OpenOptions();
    void DwellAction();
    void SelectDefault(ostrevo::DwellAction action);
    void ArmOrSelect(ostrevo::DwellAction action);
    void SingleClick();
    void DoubleClick();
    void RightClick();
    void LeftDown();
    void LeftUp();

    // Changes made by the options dialog; each acts at once.
    void SetAppSize(int appSize);
    void SetFloatMode(int floatMode);
    void SetClickTime(int ticks);
    void SetMoveLimit(int pixels);
    void SetDoSound(bool on);
    void SetClickingType2KXP(bool on);
    void SetLargeTargets(bool on);
    void SetDwellRing(bool on);

    const ToolbarState& State() const { return state; }
    const OstrevoSettings& Settings() const { return settings; }
    bool CanUseSendInput() const { return canUseSendInput; }
    platform::Rect WindowRect() const { return window; }
    // The size of each slot now (AppSize, grown with "Large targets").
    Size Button() const;
    // The button under a screen point, if any.
    std::optional<Slot> ButtonUnder(platform::Point point) const;
    bool IsTessalyKnown() const { return tessalyWindow != nullptr; }

private:
    void DwellStep();
    // The next dwell waits until the pointer has moved past the movement limit from where it is now.
    void AwaitMovement();
    // Shows how far the dwell under way has counted, or that none is.
    void ShowDwellProgress(platform::Point cursor);
    void HideDwellProgress();
    bool DwellOnButton(Slot button);
    int& OneShot(ostrevo::DwellAction action);
    void Play(const char* sound);
    void PlaceAt(const platform::Rect& rect);
    platform::Rect WorkMonitorAt(platform::Point cursor) const;
    void PostToTessaly(std::uint32_t message, std::uintptr_t wParam);
    void ClickSteps(std::initializer_list<ClickSequence::Step> synthesized,
                    std::initializer_list<ClickSequence::Step> legacy);
    // Lets go of a held drag and a toolbar being moved, then ends the dialog.
    void End(bool save);

    ToolbarServices services;
    bool canUseSendInput;
    ToolbarState state;
    OstrevoSettings settings;
    std::vector<platform::Rect> monitorRects;
    platform::Rect window;
    platform::MessageTarget* tessalyWindow = nullptr;
    ClickSequence clicks;
    bool inTick = false;
    bool progressShown = false;
};

} // namespace ostrevo
