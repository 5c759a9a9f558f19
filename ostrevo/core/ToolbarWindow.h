#pragma once

#include "platform/DesktopInput.h"
#include "platform/MessageTarget.h"
#include "platform/WindowMessages.h"

#include <string>

namespace ostrevo {

// How a click button is drawn: plain, armed for one dwell (dashed frame), or the default (solid blue frame).
enum class ButtonLook
{
    Normal,
    Armed,
    Default
};

// Which image every button shows.
struct ButtonImages
{
    bool dwellOn = true;
    ButtonLook single = ButtonLook::Normal;
    ButtonLook doubleClick = ButtonLook::Normal;
    ButtonLook drag = ButtonLook::Normal;
    ButtonLook right = ButtonLook::Normal;
    friend bool operator==(const ButtonImages&, const ButtonImages&) = default;
};

// The window side of the toolbar: what the toolbar's logic asks of its window, its dialogs and its
// message pump. The Qt window and the scenario harness implement it. Called on the window thread.
class ToolbarWindow
{
public:
    virtual ~ToolbarWindow() = default;

    // The window's rectangle in screen pixels is set (start-up, LayOut, a move); collapsed it shows only
    // the on/off button.
    virtual void PlaceWindow(const platform::Rect& rect, bool expanded) = 0;
    // The images of this AppSize are needed from now on.
    virtual void LoadImages(int appSize) = 0;
    // The window's controls and dialogs are at least 44 pixels square ("Large targets") or 24.
    virtual void TargetSizeSet(bool large) = 0;
    // A dwell at the pointer has counted `done` of its `total` ticks; done 0 means none is counting, and
    // whatever showed the progress goes.
    virtual void ShowDwellProgress(platform::Point pointer, int done, int total) = 0;
    virtual void ShowImages(const ButtonImages& images) = 0;
    // DefaultAction was set (also to the value it had).
    virtual void DefaultActionSet(int action) = 0;
    // Floats over other windows or stays in the normal band.
    virtual void SetTopmost(bool topmost) = 0;
    // Makes the window topmost again over windows that covered it.
    virtual void RaiseTopmost() = 0;
    // Mouse input goes to the toolbar wherever the cursor is, while it is being moved.
    virtual void SetMouseCapture(bool captured) = 0;
    // The settings were written to the store.
    virtual void SettingsSaved() = 0;
    // Opens the quit question; its answer comes later through Toolbar::QuitAnswered.
    virtual void AskQuit(const std::string& text, const std::string& caption) = 0;
    // Creates the options dialog, modeless; Toolbar::OptionsClosed when it is gone.
    virtual void OpenOptions() = 0;
    // Closes the options dialog if it is open (the toolbar is ending).
    virtual void CloseOptions() = 0;
    // Delivers the input just synthesized and handles the messages waiting for the window thread.
    virtual void Pump() = 0;
    // The toolbar is gone; the program ends.
    virtual void EndDialog() = 0;
};

// Finds Tessaly's visible window by the link's rules. Ostrevo's side of the link with Tessaly is built on
// this and MessageTarget, so the real message link plugs in here. Called on the window thread.
class TessalyFinder
{
public:
    virtual ~TessalyFinder() = default;
    // The window found, owned by the finder and valid while the toolbar runs; nullptr while there is none.
    virtual platform::MessageTarget* FindTessaly() = 0;
};

// Commands that travel in wParam of UM_DWELL_COMMAND.
enum class DwellCommand
{
    QuitAsking = 0,
    SaveAndClose = 1,
    DwellOn = 2,
    DwellOff = 3
};

} // namespace ostrevo
