#pragma once

#include "CCursor.h"
#include "SettingsMessages.h"

#include <filesystem>
#include <mutex>
#include <string>

namespace Quillon {
class CameraSystem;
}
namespace platform {
class CameraSources;
}

namespace tessaly {

class CKeyboard;
class CameraConnection;
class ProfileManager;
struct ClickSettings;
struct CursorBehavior;
struct TrackingSettings;

// The string-table ids of the texts and messages the settings pages show besides the settings code's (the
// main window checks they match its string table).
enum PageText : int
{
    TextCenter = 1004,
    TextMove = 1005,
    MsgLedsOff = 2007,
    MsgPressHotkey = 2015,
    MsgHookFailed = 2016,
    MsgKeyAssigned = 2017,
    MsgModifierClickKey = 2024,
    MsgNoKeyboards = 2076,
};

// The running program as the settings pages see it: the live settings records they edit in place and the
// few operations that put an edit into force. The main window's core is one; a page needs nothing else of
// it. Window thread only (the records say which of their fields other threads read).
class RunningProgram : public SettingsMessages
{
public:
    virtual CursorEngine& Cursor() = 0;
    virtual ClickSettings& Clicks() = 0;
    virtual CursorBehavior& Behavior() = 0;
    virtual TrackingSettings& Tracking() = 0;
    virtual ProfileManager& Profiles() = 0;
    // The camera library, for the camera-side settings (LEDs, threshold, video type, scorer).
    virtual Quillon::CameraSystem& Cameras() = 0;
    // The attached camera's identity, and the case light that follows the motion mode.
    virtual CameraConnection& Connection() = 0;
    // The camera sources to choose from (none when the run has no choice) and the value of the one in use.
    virtual const platform::CameraSources* CameraSources() const = 0;
    virtual const std::string& CameraSource() const = 0;
    // Replaces the camera by the source value names, at once and as on a replug, and stores the choice. A
    // source that cannot be made or started is told; false then.
    virtual bool ChooseCameraSource(const std::string& value) = 0;
    // The folder of what comes with the program (help, language files, recordings).
    virtual std::filesystem::path ProgramData() const = 0;
    // This run checks for news but no news server is configured (in the build or the settings).
    virtual bool NewsServerMissing() const = 0;
    // The keyboard capture; none when this run has no keyboard hook.
    virtual CKeyboard* Keyboard() = 0;
    // Held while the hot-key table or the click settings change: the frame thread's switch commands read
    // them under the same lock.
    virtual std::unique_lock<std::recursive_mutex> LockCommands() = 0;

    // A user's change of a setting marks the profile modified (not while the program applies settings).
    virtual void MarkModified() = 0;
    // Hands the hot-key table to the keyboard capture.
    virtual void RegisterHotKeys() = 0;
    // Stores the typing pause delay in ms and starts (above 0) or stops the typing watch.
    virtual void SetTypingDelay(int ms) = 0;
    // Switching gravity off releases a stuck cursor.
    virtual void SetGravityEnabled(bool on) = 0;
    // Pauses or resumes the cursor, the red status light saying so.
    virtual void SetPaused(bool paused) = 0;
    // The main window's title (and the mini panel's) show the tracking state again.
    virtual void RefreshTitle() = 0;
    // A text of the string table in the chosen language.
    virtual std::string Text(int stringId) const = 0;
};

} // namespace tessaly
