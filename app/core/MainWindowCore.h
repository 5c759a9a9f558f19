#pragma once

#include "AtomicFile.h"
#include "BehaviourModes.h"
#include "CCursor.h"
#include "CW2KHotKeyProcessor.h"
#include "CameraConnection.h"
#include "ClickSettings.h"
#include "CommandDispatcher.h"
#include "CursorBehavior.h"
#include "CursorSteps.h"
#include "FrameLoop.h"
#include "GravityEngine.h"
#include "LiveFigures.h"
#include "MainWindowShell.h"
#include "MakeKeyboard.h"
#include "ModeState.h"
#include "NewsChecker.h"
#include "ProfileManager.h"
#include "RunningProgram.h"
#include "SetupSettings.h"
#include "TrackingSettings.h"
#include "WorkerFlags.h"
#include "Workers.h"

#include "Quillon/CameraSystem.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class CameraSources;
class Clock;
class DesktopInput;
class MessageTarget;
class Accessibility;
class SettingsStore;
class KeyboardHook;
class SystemCursors;
class Timers;
} // namespace platform

namespace tessaly {

namespace speech {
class CSpeechReco;
}

// Everything the desktop and the program's windows give the main window's core.
struct MainWindowServices
{
    const platform::Clock& clock;
    platform::DesktopInput& desktop;
    // The main window itself, as workers post to it.
    platform::MessageTarget& window;
    MainWindowShell& shell;
    Workers& workers;
    // The main window's own timers; they fire OnTimer.
    platform::Timers& timers;
    platform::SystemCursors& cursors;
    platform::Accessibility& accessibility;
    // The keyboard-hook library; none means no keyboard capture (no hot keys, no typing watch).
    platform::KeyboardHook* keyboardHook;
    // Runs after the init file's profile was loaded at start-up (the harness applies its own settings).
    std::function<void()> loadStartupProfile = {};
    // The platform kind decides which keyboard capture and click processor exist.
    int platformKind = LinuxPlatformKind;
    KeyboardDriver* keyboardDriver = nullptr;
    // Where profiles and the init file are written (DiskWriter for the real disk). None leaves the profile
    // folder and the init file alone: the core starts on the defaults, as its own tests want.
    DiskWriter* disk = nullptr;
    // The per-user settings store; none leaves the news check out.
    platform::SettingsStore* store = nullptr;
    // The speech recognizer; none leaves spoken commands out (the setting is then kept, never acted on).
    speech::CSpeechReco* speech = nullptr;
    // The camera sources the user may choose between; none keeps the camera the core was given.
    const platform::CameraSources* cameraSources = nullptr;
    // The value of the setting "CameraSource" that chose the camera the core was given.
    std::string cameraSource = {};
    // The folder of what comes with the program (help, language files, recordings); empty for the working
    // folder.
    std::filesystem::path programData = {};
};

// The main window's core: it owns the running state, the camera, the cursor engine and the settings
// records for the whole run, starts them in order, handles the window's messages and shuts them down.
// Its handlers run on the window thread; the frame consumer's calls come from the frame thread.
class MainWindowCore final : public FrameConsumer, public RunningProgram, private CameraConnectionHost
{
public:
    static constexpr int CameraSegmentsPerFrame = 1024;
    // The device and power messages the desktop's monitors post, the event in wParam.
    static constexpr std::uint32_t DeviceChangeMessage = 0x0219;
    static constexpr std::uint32_t PowerBroadcastMessage = 0x0218;

    MainWindowCore(const MainWindowServices& services, std::unique_ptr<Quillon::CameraDriver> camera);
    ~MainWindowCore() override;
    MainWindowCore(const MainWindowCore&) = delete;
    MainWindowCore& operator=(const MainWindowCore&) = delete;

    // The start order of the main window. The window may have been asked to end (EndWindow) meanwhile.
    void OnInitDialog();
    // The quit confirmation (Esc, the close box).
    void OnCancel();
    // The shutdown once the window ends.
    void OnDestroy();
    // The session ends (logout, shutdown): a modified profile is saved without asking.
    void OnEndSession() { profiles.SaveIfDirty(false); }
    // A posted or sent window message.
    void OnMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);
    void OnTimer(int id);
    bool OnDeviceChange(unsigned event) { return connection.OnDeviceChange(event); }
    bool OnPowerBroadcast(unsigned event) { return connection.OnPowerBroadcast(event); }

    void RefreshTitle() override;
    void SetMotionMode(bool relative);
    void StopWorkers();

    // The one path of every message box: the string table's text with its arguments filled in.
    MessageAnswer ShowMessage(int stringId, MessageButtons buttons, MessageIcon icon,
                              std::initializer_list<std::string_view> arguments = {});

    // Frame thread.
    void OnTargetLost() override;
    void OnTrackedFrame(double x, double y) override;
    void OnFrameCaptured(std::int64_t counter) override { frameCaptured = counter; }
    void OnPreview(const Quillon::Frame& frame, const TargetTracker& tracker) override;
    void OnSwitchPoll(int state) override;

    // The running program as the settings pages see it.
    Quillon::CameraSystem& Cameras() override { return cameras; }
    CursorEngine& Cursor() override { return cursor; }
    TrackingSettings& Tracking() override { return trackingSettings; }
    ClickSettings& Clicks() override { return clickSettings; }
    CursorBehavior& Behavior() override { return behavior; }
    ProfileManager& Profiles() override { return profiles; }
    CKeyboard* Keyboard() override { return keyboard.get(); }
    CameraConnection& Connection() override { return connection; }
    std::unique_lock<std::recursive_mutex> LockCommands() override { return dispatcher.Lock(); }
    void RegisterHotKeys() override;
    void SetTypingDelay(int ms) override;
    void SetGravityEnabled(bool on) override { gravity.SetGravityEnabled(on); }
    void SetPaused(bool paused) override;
    std::string Text(int stringId) const override;
    // Settings messages.
    void Tell(int stringId, std::initializer_list<std::string_view> arguments) override;
    bool Ask(int stringId, std::initializer_list<std::string_view> arguments, bool defaultNo) override;
    void TellFileProblem(int stringId, const std::filesystem::path& file, int errorNumber) override;

    CursorSteps& Steps() { return steps; }
    ModeState& Modes() { return modes; }
    CommandDispatcher& Dispatcher() { return dispatcher; }
    BehaviourModes& BehaviourHandlers() { return behaviourModes; }
    WorkerFlags& Flags() { return flags; }
    bool IsProfileModified() const { return profiles.IsModified(); }
    const std::string& ProfileName() const { return setup.profile; }
    SetupSettings& Setup() { return setup; }
    // Starts (on) or stops spoken commands; a negative result is a failed start, told with report by 2011,
    // or by 2036 or 2037 with the file or folder at fault when the engine was refused.
    int SetSpeech(bool on, bool report);
    // After a profile was applied: speech is started when the profile asks; a failed start turns the
    // setting off and saves the profile at once, without a question.
    void ApplyProfileSpeech();
    // Sets (on) or kills the weekly news timer: the Setup page's "Periodic check for news".
    void SetNewsTimer(bool on);
    // The news thread; none without a settings store.
    NewsChecker* News() { return news.get(); }
    // Rest jitter, frame-to-cursor latency and frames per second, as the frame thread keeps them.
    const pointing::LiveFigures& Live() const { return live; }
    // The camera sources to choose from (none when the run has no choice) and the value of the one in use.
    const platform::CameraSources* CameraSources() const override { return services.cameraSources; }
    const std::string& CameraSource() const override { return cameraSource; }
    std::filesystem::path ProgramData() const override { return services.programData; }
    bool NewsServerMissing() const override { return news && !news->HasServer(); }
    // Replaces the camera by the source value names, at once and as on a replug, and stores the choice as
    // "CameraSource". A source that cannot be made or started is told (message 2026); false then.
    bool ChooseCameraSource(const std::string& value) override;
    // Re-applies every settings record to the running parts (after a profile load or the settings sheet).
    void ApplyAllSettings();
    void MarkModified() override;

private:
    // Camera connection host.
    bool IsPaused() const override { return modes.paused.load(); }
    bool IsTracking() const override { return flags.tracking.load(); }
    bool IsRelativeMode() const override;
    void ShowMotionMode(bool relative) override { services.shell.ShowMotionMode(relative); }
    void ReportNoCamera() override;
    void ReportIncompatibleModel() override;
    void OnHardwareRevisionChanged() override { services.shell.LayOutCameraView(); }
    void OnCameraArrived() override;
    bool SetTrackChanges(bool track) override { return trackChanges.exchange(track); }

    void RefreshStatusCameraText();

    MainWindowServices services;
    Quillon::CameraSystem cameras;
    CursorEngine cursor;
    ModeState modes;
    CursorBehavior behavior;
    CursorSteps steps;
    ClickSettings clickSettings;
    TrackingSettings trackingSettings;
    SetupSettings setup;
    CameraConnection connection;
    GravityEngine gravity;
    std::unique_ptr<CKeyStrokeProcessor> processor;
    std::unique_ptr<CKeyboard> keyboard;
    BehaviourModes behaviourModes;
    CommandDispatcher dispatcher;
    WorkerFlags flags;
    std::atomic<bool> trackChanges{false};
    bool workersStarted = false;
    // Refuses every write when the services give no disk.
    LimitedDiskWriter noDisk;
    ProfileManager profiles;
    std::unique_ptr<NewsChecker> news;
    // While the news question is open, more news (its box runs the messages) asks nothing more.
    bool newsQuestionOpen = false;
    std::string cameraSource;
    pointing::LiveFigures live;
    // Frame thread only: the capture time of the frame being processed.
    std::int64_t frameCaptured = 0;
};

} // namespace tessaly
