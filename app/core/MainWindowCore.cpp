#include "MainWindowCore.h"

#include "AtomicFile.h"
#include "CSpeechReco.h"
#include "CameraModelNames.h"
#include "ProfileFormat.h"
#include "SetSpeech.h"
#include "StringTable.h"

#include "platform/CameraSources.h"

#include "platform/MessageTarget.h"
#include "platform/SettingsStore.h"
#include "platform/Timers.h"
#include "platform/WindowMessages.h"

namespace tessaly {

MainWindowCore::MainWindowCore(const MainWindowServices& services,
                               std::unique_ptr<Quillon::CameraDriver> camera)
    : services(services), cameras(CameraSegmentsPerFrame, std::move(camera)), cursor(services.desktop),
      behavior(services.clock), steps(cursor, modes, behavior, services.desktop, services.clock),
      connection(cameras, trackingSettings, services.clock, *this),
      gravity(behavior.gravity, behavior.useGravity, cursor, services.desktop, services.accessibility,
              [this](unsigned durationMs) { steps.Freeze(durationMs); }),
      processor(HasClickProcessor(services.platformKind)
                    ? std::make_unique<CW2KHotKeyProcessor>(services.desktop)
                    : nullptr),
      behaviourModes(BehaviourModes::Services{
          cursor, modes, behavior, cameras, services.desktop, services.window, services.timers,
          [this](int event) { dispatcher.OnHotKey(event, clickSettings.slots[SlotLeftClick].GetCode()); },
          [this] { this->services.workers.WakeScroll(); }}),
      dispatcher(CommandDispatcher::Services{clickSettings, processor.get(), behaviourModes, modes, behavior,
                                             steps, services.desktop}),
      profiles(ProfileManager::Services{ProfileRecords{cursor, clickSettings, behavior, trackingSettings,
                                                       setup, [this] { RegisterHotKeys(); },
                                                       [this] { return dispatcher.Lock(); }},
                                        *this,
                                        services.disk != nullptr ? *services.disk : noDisk,
                                        [this] {
                                            ApplyAllSettings();
                                            ApplyProfileSpeech();
                                        },
                                        {},
                                        std::string(StringTable::Text(IDS_DEFAULT_PROFILE))}),
      cameraSource(services.cameraSource)
{
    steps.SetGravity(&gravity);
    if (services.store != nullptr)
        // The camera's serial is read at each check, so a camera attached later is reported.
        news = std::make_unique<NewsChecker>(*services.store, services.window, [this] {
            return NewsIdentity{connection.serialNumber, 1};
        });
}

MainWindowCore::~MainWindowCore()
{
    StopWorkers();
}

void MainWindowCore::OnInitDialog()
{
    // The init file names the current profile; it is loaded once the profile list is filled.
    noDisk.SetFreeBytes(0);
    std::string startupProfile;
    if (services.disk != nullptr) {
        // What saves killed halfway left behind goes before anything is saved again.
        RemoveStaleTemporaries(".", ProfileExtension);
        RemoveStaleTemporaries(ProfileFolder, ProfileExtension);
        // No init file is a first start; one that is there but cannot be read is told.
        int error = 0;
        startupProfile = ReadInitFile(".", &error);
        if (error != 0)
            TellFileProblem(MsgReadInitFileFailed, InitFileName, error);
    }
    setup.profile = startupProfile;
    flags.running.store(true);
    connection.StartAtLaunch();
    cursor.Initialize(cameras);
    // The hot keys have their defaults before an empty profile folder gets the default profile.
    clickSettings.SetDefaults();
    if (services.disk != nullptr) {
        // Without a name from the init file, the profile the list gave is the one loaded.
        if (std::string taken = profiles.FillProfileCombo(); !taken.empty())
            startupProfile = std::move(taken);
    } else {
        setup.profile = profiles.DefaultName();
    }
    // Keyboard capture comes first; then the default hot-key table is registered, and the init file's
    // profile is loaded over it.
    if (services.keyboardHook != nullptr) {
        keyboard = MakeKeyboard(services.platformKind, *services.keyboardHook, services.keyboardDriver);
        if (keyboard)
            keyboard->Install(&services.window, platform::UM_HOTKEY);
    }
    RegisterHotKeys();
    profiles.LoadStartupProfile(startupProfile);
    if (services.loadStartupProfile) {
        services.loadStartupProfile();
        RegisterHotKeys();
    }
    ApplyProfileSpeech();
    SetTypingDelay(behavior.keyboardOverrideDelay.load());
    RefreshStatusCameraText();
    // "Show Dwell Clicking Toolbar" means Ostrevo starts with Tessaly, not only after a later load.
    if (clickSettings.showDwellClickingToolbar)
        services.shell.SetDwellToolbar(true);
    // The workers share this object from now on.
    services.workers.Start(WorkerContext{flags, cameras, services.window, *this, modes, services.desktop,
                                         services.cursors, services.desktop.ScreenHeight(),
                                         connection.hardwareRevision});
    workersStarted = true;

    connection.SyncMotionModeLight();
    ApplyScorerValues(trackingSettings, cameras.GetTrackables().GetScorer());
    connection.ApplyThresholdAndEmptyFrames();
    if (behavior.keyActivated.load()) {
        behaviourModes.StartKeyActivated();
        RefreshTitle();
    }
    modes.centerCountdown.store(CursorSteps::StartupCenterFrames);
    RefreshTitle();
    trackChanges.store(true);
    connection.ApplyIlluminationAndVideoType();
    if (news)
        news->OnStartup(services.timers, setup.periodicNews);
}

void MainWindowCore::OnCancel()
{
    if (ShowMessage(IDS_CONFIRM_QUIT, MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return;
    profiles.SaveIfDirty(true);
    services.shell.EndWindow();
}

void MainWindowCore::OnDestroy()
{
    // Written at every end, after any save of the profile.
    if (services.disk != nullptr)
        if (const FileResult written = WriteInitFile(setup.profile, *services.disk); !written)
            TellFileProblem(MsgSaveInitFileFailed, InitFileName, written.error);
    // A running news check is awaited (its transfer is bounded in time); the window has closed Ostrevo.
    if (news)
        news->WaitUntilDone();
    StopWorkers();
    services.timers.KillTimer(BehaviourModes::ClickTimerId);
    // A user who cannot reach the mouse must not be left with a button held down.
    dispatcher.ReleaseAllButtons();
    if (keyboard) {
        keyboard->StopTypingWatch();
        keyboard->Uninstall();
    }
    if (services.speech != nullptr)
        services.speech->Stop();
}

int MainWindowCore::SetSpeech(bool on, bool report)
{
    if (services.speech == nullptr)
        return 0;
    return speech::SetSpeech(*services.speech, services.window, on, report, [this](int stringId) {
        // An engine that is there but that others could have changed is named with the cause.
        if (const std::optional<speech::EngineRefusal> refused = services.speech->Refusal())
            ShowMessage(refused->cause == speech::EngineRefusal::Cause::OtherOwner
                            ? IDS_SPEECH_ENGINE_NOT_OWNED
                            : IDS_SPEECH_ENGINE_WRITABLE,
                        MessageButtons::Ok, MessageIcon::Exclamation, {refused->path});
        else
            ShowMessage(stringId, MessageButtons::Ok, MessageIcon::Exclamation);
    });
}

void MainWindowCore::ApplyProfileSpeech()
{
    if (!clickSettings.speechReco || SetSpeech(true, true) >= 0)
        return;
    clickSettings.speechReco = false;
    // Saved at once, so the profile does not ask for the missing engine again at the next start.
    profiles.SetModified(true);
    profiles.SaveIfDirty(false);
    profiles.SetModified(false);
}

bool MainWindowCore::ChooseCameraSource(const std::string& value)
{
    if (services.cameraSources == nullptr)
        return false;
    std::unique_ptr<Quillon::CameraDriver> driver = services.cameraSources->Make(value);
    if (!driver) {
        ShowMessage(IDS_CAMERA_SOURCE_FAILED, MessageButtons::Ok, MessageIcon::Exclamation,
                    {services.cameraSources->Label(value)});
        return false;
    }
    cameraSource = value;
    // Kept also when it does not start now: a camera plugged in later starts as on any replug.
    if (services.store != nullptr)
        services.store->SetString("Settings", "CameraSource", value);
    cameras.ReplaceDriver(std::move(driver));
    if (connection.OnSourceReplaced())
        return true;
    ShowMessage(IDS_CAMERA_SOURCE_FAILED, MessageButtons::Ok, MessageIcon::Exclamation,
                {services.cameraSources->Label(value)});
    return false;
}

void MainWindowCore::SetNewsTimer(bool on)
{
    if (news)
        news->ApplyPeriodicNews(services.timers, on);
    else
        services.timers.KillTimer(NewsTimerId);
}

void MainWindowCore::RegisterHotKeys()
{
    if (keyboard)
        keyboard->SetHotKeys(clickSettings);
}

void MainWindowCore::SetTypingDelay(int ms)
{
    behavior.keyboardOverrideDelay.store(ms);
    if (!keyboard)
        return;
    if (ms == 0)
        keyboard->StopTypingWatch();
    else
        keyboard->StartTypingWatch(platform::UM_TYPING_STARTED, platform::UM_TYPING_STOPPED,
                                   static_cast<std::uint32_t>(ms));
}

void MainWindowCore::SetPaused(bool paused)
{
    if (paused)
        cameras.StatusRedOn();
    else
        cameras.StatusRedOff();
    modes.paused.store(paused);
}

std::string MainWindowCore::Text(int stringId) const
{
    return std::string(StringTable::Text(stringId));
}

void MainWindowCore::OnTimer(int id)
{
    if (id == BehaviourModes::ClickTimerId)
        dispatcher.OnClickTimer();
    else if (news)
        news->OnTimer(id);
}

void MainWindowCore::StopWorkers()
{
    if (!workersStarted) {
        flags.running.store(false);
        return;
    }
    cameras.Stop();
    flags.running.store(false);
    cameras.GetFrameBuffer().Wake();
    services.workers.StopAndWait();
    workersStarted = false;
}

void MainWindowCore::OnMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    switch (message) {
    case platform::UM_STATUS_CHANGED:
        RefreshTitle();
        break;
    case platform::UM_TYPING_STARTED:
        modes.typing.store(1);
        break;
    case platform::UM_TYPING_STOPPED:
        modes.typing.store(0);
        break;
    case platform::UM_HOTKEY:
        dispatcher.OnHotKey(static_cast<int>(wParam), static_cast<std::uint32_t>(lParam));
        break;
    case platform::UM_COMMAND:
        dispatcher.OnCommand(static_cast<int>(wParam));
        break;
    case DeviceChangeMessage:
        OnDeviceChange(static_cast<unsigned>(wParam));
        break;
    case PowerBroadcastMessage:
        OnPowerBroadcast(static_cast<unsigned>(wParam));
        break;
    case platform::UM_NEWS_AVAILABLE:
        if (services.store != nullptr && !newsQuestionOpen) {
            newsQuestionOpen = true;
            OnNewsAvailable(
                wParam, *services.store,
                [this] {
                    return ShowMessage(IDS_NEWS_AVAILABLE, MessageButtons::YesNo, MessageIcon::Question) ==
                           MessageAnswer::Yes;
                },
                [this] { services.shell.OpenNewsWindow(); });
            newsQuestionOpen = false;
        }
        break;
    case platform::UM_CLOSE_NEWS:
        services.shell.CloseNewsWindow();
        break;
    default:
        break;
    }
}

void MainWindowCore::RefreshTitle()
{
    const std::string caption(StringTable::Text(AFX_IDS_APP_TITLE));
    const int statusId = modes.paused.load()     ? IDS_PAUSED
                         : flags.tracking.load() ? IDS_TRACKING
                                                 : IDS_NO_DATA;
    const std::string_view status = StringTable::Text(statusId);
    services.shell.SetTitle(status.empty() ? caption : caption + " - " + std::string(status));
    services.shell.RefreshMiniPanel();
}

bool MainWindowCore::IsRelativeMode() const
{
    return cursor.GetMotionMode() != 0;
}

void MainWindowCore::SetMotionMode(bool relative)
{
    cursor.SetMotionMode(relative ? 1 : 0);
    if (relative)
        cameras.StatusCaseOff();
    else
        cameras.StatusCaseOn();
    MarkModified();
}

void MainWindowCore::MarkModified()
{
    if (trackChanges.load())
        profiles.SetModified(true);
}

void MainWindowCore::ApplyAllSettings()
{
    const bool tracked = trackChanges.exchange(false);
    RegisterHotKeys();
    SetTypingDelay(behavior.keyboardOverrideDelay.load());
    SetGravityEnabled(behavior.useGravity.load());
    cursor.UpdateGains();
    connection.SyncMotionModeLight();
    ApplyScorerValues(trackingSettings, cameras.GetTrackables().GetScorer());
    connection.ApplyThresholdAndEmptyFrames();
    connection.ApplyIlluminationAndVideoType();
    trackChanges.store(tracked);
    services.shell.ApplyWindowSettings();
}

static_assert(NewsQuestionStringId == int{IDS_NEWS_AVAILABLE} &&
              speech::SpeechFailedMessageId == int{IDS_SPEECH_FAILED});
static_assert(int{MsgSaveChanges} == int{IDS_SAVE_CHANGES} &&
              int{MsgCreateProfileFailed} == int{IDS_CREATE_PROFILE_FAILED} &&
              int{MsgRestoreDefaults} == int{IDS_RESTORE_DEFAULTS} &&
              int{MsgDisableNews} == int{IDS_DISABLE_NEWS} &&
              int{MsgLanguageChanged} == int{IDS_LANGUAGE_CHANGED} &&
              int{MsgOpenProfileFailed} == int{IDS_OPEN_PROFILE_FAILED} &&
              int{MsgStoreProfileFailed} == int{IDS_STORE_PROFILE_FAILED} &&
              int{MsgDeleteProfile} == int{IDS_DELETE_PROFILE} &&
              int{MsgRemoveProfileFailed} == int{IDS_REMOVE_PROFILE_FAILED} &&
              int{MsgReadProfileFailed} == int{IDS_READ_PROFILE_FAILED} &&
              int{MsgRegistryKeyError} == int{IDS_REGISTRY_KEY_ERROR} &&
              int{MsgSaveProfileFailed} == int{IDS_SAVE_PROFILE_FAILED} &&
              int{MsgCreateDataFolderFailed} == int{IDS_CREATE_DATA_FOLDER_FAILED} &&
              int{MsgSaveInitFileFailed} == int{IDS_SAVE_INIT_FILE_FAILED} &&
              int{MsgReadInitFileFailed} == int{IDS_READ_INIT_FILE_FAILED});
static_assert(int{TextCenter} == int{IDS_CENTER} && int{TextMove} == int{IDS_MOVE} &&
              int{MsgLedsOff} == int{IDS_LEDS_OFF} && int{MsgPressHotkey} == int{IDS_PRESS_HOTKEY} &&
              int{MsgHookFailed} == int{IDS_HOOK_FAILED} && int{MsgKeyAssigned} == int{IDS_KEY_ASSIGNED} &&
              int{MsgModifierClickKey} == int{IDS_MODIFIER_CLICK_KEY} &&
              int{MsgNoKeyboards} == int{IDS_NO_KEYBOARDS});

void MainWindowCore::Tell(int stringId, std::initializer_list<std::string_view> arguments)
{
    ShowMessage(stringId, MessageButtons::Ok,
                stringId == MsgLanguageChanged ? MessageIcon::Information : MessageIcon::Exclamation,
                arguments);
}

bool MainWindowCore::Ask(int stringId, std::initializer_list<std::string_view> arguments, bool defaultNo)
{
    return ShowMessage(stringId, defaultNo ? MessageButtons::YesNoDefaultNo : MessageButtons::YesNo,
                       MessageIcon::Question, arguments) == MessageAnswer::Yes;
}

void MainWindowCore::TellFileProblem(int stringId, const std::filesystem::path& file, int errorNumber)
{
    // The whole path: the user must be able to find the file, wherever the working folder is.
    std::error_code error;
    const std::filesystem::path shown = std::filesystem::absolute(file, error);
    services.shell.ShowMessageBox(
        stringId, StringTable::FileProblem(stringId, (error ? file : shown).string(), errorNumber),
        MessageButtons::Ok, MessageIcon::Exclamation);
}

MessageAnswer MainWindowCore::ShowMessage(int stringId, MessageButtons buttons, MessageIcon icon,
                                          std::initializer_list<std::string_view> arguments)
{
    return services.shell.ShowMessageBox(stringId, StringTable::Format(stringId, arguments), buttons, icon);
}

void MainWindowCore::ReportNoCamera()
{
    ShowMessage(IDS_NO_CAMERA, MessageButtons::Ok, MessageIcon::Exclamation);
}

void MainWindowCore::ReportIncompatibleModel()
{
    ShowMessage(IDS_INCOMPATIBLE_CAMERA, MessageButtons::Ok, MessageIcon::Exclamation);
    // An open settings sheet is ended here as well.
    services.shell.EndWindow();
}

void MainWindowCore::OnCameraArrived()
{
    RefreshStatusCameraText();
    RefreshTitle();
}

void MainWindowCore::RefreshStatusCameraText()
{
    // The serial follows the model's name when there is one.
    std::string text(CameraModelName(connection.modelType, connection.modelVersion));
    if (connection.serialNumber > 1)
        text += " : " + std::to_string(connection.serialNumber);
    services.shell.SetStatusCameraText(text);
}

void MainWindowCore::OnTargetLost()
{
    cursor.SetResetFrames(2);
}

void MainWindowCore::OnSwitchPoll(int state)
{
    dispatcher.OnSwitchState(state, connection.hasSwitchInputs);
}

void MainWindowCore::OnPreview(const Quillon::Frame& frame, const TargetTracker& tracker)
{
    services.shell.PreviewFrame(frame, tracker);
}

void MainWindowCore::OnTrackedFrame(double x, double y)
{
    steps.RunFrame(x, y);
    // From the picture's time to the cursor call just made; a frame without a time counts as taken now.
    const std::int64_t now = services.clock.Counter();
    const double ticksPerMs = static_cast<double>(services.clock.Frequency()) / 1000.0;
    const platform::Point at = steps.LastSeenCursor();
    live.OnCursorCall(static_cast<double>(frameCaptured != 0 ? frameCaptured : now) / ticksPerMs,
                      static_cast<double>(now) / ticksPerMs, at.x, at.y);
    // After the cursor call; the window throttles its camera view to one picture every 33 ms and draws it
    // on its own thread.
    services.shell.RefreshCameraView(x, y);
}

} // namespace tessaly
