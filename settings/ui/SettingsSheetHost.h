#pragma once

#include <QString>

#include <memory>
#include <string>

class QPainter;
class QRect;

namespace platform {
class AutostartEntry;
class MessageTarget;
class SettingsStore;
} // namespace platform

namespace tessaly {

class RunningProgram;
class TrackingPreview;

// What the settings sheet and its pages need of the main window: the running program's records and
// operations, the windows it owns (About box, news window, profile combo box, Ostrevo, speech) and the
// preview feed. The pages reach the program through nothing else. The main window implements it for the
// time the sheet is open. Window thread only.
class SettingsSheetHost
{
public:
    virtual ~SettingsSheetHost() = default;

    virtual RunningProgram& Program() = 0;
    // The main window as the keyboard capture's receiver of hot keys (the hot-key dialog gives it back).
    virtual platform::MessageTarget& HotKeyTarget() = 0;
    // Where the language choice is stored, and the run-at-startup entry.
    virtual platform::SettingsStore& Store() = 0;
    virtual platform::AutostartEntry& Autostart() = 0;

    virtual void ShowAbout() = 0;
    // The pointing test's window; none in a run without one.
    virtual void OpenPointingTest() {}
    // Rest jitter, frame-to-cursor latency and frames per second in a line; empty in a run without them.
    virtual QString LiveFiguresText() const { return {}; }
    // Opens (or refreshes) the news window; false when this run has no news window.
    virtual bool ShowNews() = 0;
    // Restarts (true) or stops the weekly news timer.
    virtual void SetNewsTimer(bool on) = 0;
    // Starts or closes the dwell-clicking toolbar.
    virtual void SetDwellToolbar(bool on) = 0;
    // Starts or stops speech commands; negative when the engine could not start (message 2011 when report).
    virtual int SetSpeech(bool on, bool report) = 0;
    // The main window's profile combo box shows the profile manager's combo list again.
    virtual void RefreshProfileCombo() {}
    // The logo, drawn into the rectangle.
    virtual void PaintLogo(QPainter&, const QRect&) {}
    // Whether the keyboard capture can watch typing (the typing delay is greyed out otherwise).
    virtual bool CanWatchTyping() const { return true; }
    // What the Setup page says of how this run moves the pointer and reads the keys.
    virtual std::string InputBackendText() const { return {}; }
    // Why gravity cannot work on this desktop (the Gravity page says it and greys gravity out); empty where
    // it works.
    virtual std::string GravityUnavailableText() const { return {}; }
    // The tracking page's preview while that page exists, none once it goes; the frame thread draws into
    // the one it holds (TrackingPreview::DrawPreview).
    virtual void SetTrackingPreview(std::shared_ptr<TrackingPreview> preview) = 0;
};

} // namespace tessaly
