#pragma once

#include <string>

namespace Quillon {
class Frame;
}

namespace tessaly {

class TargetTracker;

enum class MessageButtons
{
    Ok,
    YesNo,
    YesNoDefaultNo,
};

enum class MessageIcon
{
    None,
    Information,
    Exclamation,
    Question,
};

enum class MessageAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
};

// What the main window's core asks of the window that shows it (the Qt window, or the scenario harness).
// Window thread only.
class MainWindowShell
{
public:
    virtual ~MainWindowShell() = default;
    virtual void SetTitle(const std::string& title) = 0;
    // Shows a message box with a text of the string table and returns the button the user chose.
    virtual MessageAnswer ShowMessageBox(int stringId, const std::string& text, MessageButtons buttons,
                                         MessageIcon icon) = 0;
    // Ends the main window once the handler that asked for it has returned.
    virtual void EndWindow() = 0;
    // The "Relative"/"Absolute" radio buttons.
    virtual void ShowMotionMode(bool) {}
    virtual void RefreshMiniPanel() {}
    virtual void LayOutCameraView() {}
    virtual void SetStatusCameraText(const std::string&) {}
    // The window half of ApplyAllSettings: status texts, dwell box, profile box, close to tray, the panel
    // in use.
    virtual void ApplyWindowSettings() {}
    // Starts (on) or closes the dwell-click toolbar Ostrevo.
    virtual void SetDwellToolbar(bool) {}
    // The news window: opened (or reloaded) after a Yes to the news question, closed by UM_CLOSE_NEWS.
    virtual void OpenNewsWindow() {}
    virtual void CloseNewsWindow() {}
    // Frame thread: a tracked frame's target at (x, y) camera pixels, for the camera view.
    virtual void RefreshCameraView(double, double) {}
    // Frame thread: every frame, for the tracking page's preview while that page is open.
    virtual void PreviewFrame(const Quillon::Frame&, const TargetTracker&) {}
};

} // namespace tessaly
