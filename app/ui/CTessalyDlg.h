#pragma once

#include "CTrayDialog.h"
#include "CVVSpeechReco.h"
#include "CameraView.h"
#include "DwellToolbarLink.h"
#include "MainWindowCore.h"
#include "MainWindowShell.h"
#include "PointingTestHost.h"
#include "PointingTestWindow.h"
#include "QtTimers.h"
#include "SocketMessageLink.h"
#include "SpawnLauncher.h"
#include "WorkerThreads.h"

#include "platform/MessageTarget.h"
#include "platform/Stopwatch.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QEventLoop;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;

namespace platform::devices {
class DeviceEventAdapter;
class LogindSleepMonitor;
class UdevMonitor;
} // namespace platform::devices
namespace platform {
class CameraSources;
class LinkWindow;
class Monitors;
class SettingsStore;
} // namespace platform

namespace tessaly {

class TrackingPreview;

class CTessalyMiniDlg;
class LogoWidget;
class StatusParts;
class NewsWindows;
class CTessalyPropertySheet;

// What the desktop gives the main window for the whole run.
struct DesktopServices
{
    const platform::Clock& clock;
    platform::DesktopInput& desktop;
    platform::SystemCursors& cursors;
    platform::Accessibility& accessibility;
    // None: no keyboard capture (no hot keys, no typing watch).
    platform::KeyboardHook* keyboardHook = nullptr;
    // Where profiles and the init file are saved; none keeps them untouched (the run starts on defaults).
    DiskWriter* disk = nullptr;
    // The per-user settings (language, news, speech engine); none leaves news and speech out.
    platform::SettingsStore* store = nullptr;
    // The displays the news window is kept on; with the store, it makes the news window possible.
    const platform::Monitors* monitors = nullptr;
    // Runs first thing on the frame thread (the platform raises its priority there).
    std::function<void()> raiseFramePriority = {};
    // Watch udev and logind for the camera coming and going and the machine sleeping, once the window is up.
    bool watchDevices = false;
    // The camera sources the Tracking page offers, and the value of "CameraSource" that chose the camera.
    const platform::CameraSources* cameraSources = nullptr;
    std::string cameraSource = {};
    // The folder of what comes with the program (help, languages, recordings); the working folder when
    // empty.
    std::filesystem::path programData = {};
    // Where the speech grammar is compiled (the working folder when empty), and the engine that comes with
    // the program (none when empty).
    std::filesystem::path grammarFolder = {};
    std::string speechEngine = {};
    // What the Setup page says of how the pointer is moved and the keys read (asked each time the page
    // opens: keyboards may have become readable), and why gravity cannot work on this desktop (empty where
    // it works).
    std::function<std::string()> inputBackendText = {};
    std::string gravityUnavailable = {};
};

// The start-up and window options of the Setup section before any profile is loaded (a loaded profile's
// setup record replaces them).
struct SetupOptions
{
    bool runMinimized = false;
    bool minimizeToTray = false;
    bool showMini = false;
    bool periodicNews = true;
};

// Control ids of the main window, which name its widgets ("control1036").
// The window message a second start posts: the system command restore.
inline constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr std::uintptr_t SC_RESTORE = 0xF120;

enum MainWindowControl : int
{
    IDC_SPEED = 1036,
    IDC_CLICKING = 1037,
    IDC_CONTROL_PANEL = 1038,
    IDC_RELATIVE = 1039,
    IDC_DWELL = 1040,
    IDC_PROFILE = 1041,
    IDC_ABSOLUTE = 1042,
    IDC_CAMERA_VIEW = 1077,
    IDC_LOGO = 1144,
    IDC_QUIT = 1155,
};

// Tessaly's main window: owns the main window's core (camera, workers, cursor engine, settings) and the
// mini panel for the whole run, shows the tracking state in its title and status bar, and posts the
// workers' messages to itself as queued events. Window thread, except PostMessage and RefreshCameraView.
class CTessalyDlg final : public CTrayDialog, public MainWindowShell, public platform::MessageTarget
{
    Q_OBJECT
public:
    using MessageBoxHandler = std::function<MessageAnswer(int stringId, const QString& text,
                                                          MessageButtons buttons, MessageIcon icon)>;

    CTessalyDlg(const DesktopServices& desktop, std::unique_ptr<Quillon::CameraDriver> camera,
                SetupOptions setup = {});
    ~CTessalyDlg() override;

    // The whole run: the start order, the window's messages until it ends, then the shutdown.
    int Run();
    // The start order and the shutdown on their own (Run calls both).
    void OnInitDialog();
    void OnDestroy();
    bool IsEnded() const { return ended; }
    // The desktop's notes for the settings pages (DesktopServices).
    std::string InputBackendText() const { return inputBackendText ? inputBackendText() : std::string(); }
    const std::string& GravityUnavailableText() const { return gravityUnavailable; }

    // The session ends (logout) or a signal ends the program: a modified profile is saved without asking,
    // open dialogs are cancelled, then the window ends as at a quit.
    void OnEndSession();
    void ShowMainWindow(bool show);
    void ShowPanelInUse();
    void ApplyAllSettings();
    void OpenSettingsSheet(int page);
    void ShowAbout();
    // The pointing test's window, full-screen over everything (the settings sheet too); made on first use.
    void OpenPointingTest();
    pointing::PointingTestWindow* PointingTest() { return pointingWindow.get(); }
    // The window a message box is shown over: the one on top of Tessaly's (the pointing test, the mini
    // panel or this one); none while none is shown.
    QWidget* MessageOwner();
    // The profile box from the profile list, on the current profile.
    void RefreshProfileCombo();
    // The status bars' hot-key parts of both windows, from the hot-key table.
    void RefreshStatusTexts();
    // A second start asks for the shown window: the mini panel or this one, restored and in front.
    void BringForward();
    // Whether a window of this run is shown and carries the running-instance marker.
    bool CarriesMarker() const;

    // The window as other programs find it; its marker follows CarriesMarker.
    void SetLinkWindow(platform::LinkWindow* window);
    void UpdateMarker();

    MainWindowCore& Core() { return *core; }
    CTessalyMiniDlg& MiniPanel() { return *miniPanel; }
    // The current profile's start-up and window options.
    SetupSettings& Setup() { return core->Setup(); }
    CTessalyPropertySheet* OpenSheet() const { return openSheet; }
    NewsWindows* News() const { return newsWindows.get(); }
    // Every message box goes through this; the default shows a QMessageBox.
    void SetMessageBoxHandler(MessageBoxHandler handler) { messageBoxHandler = std::move(handler); }
    QString StatusText(int part) const;
    CameraViewWidget& CameraViewArea() { return *viewWidget; }
    speech::CVVSpeechReco* Recognizer() const { return recognizer.get(); }
    bool IsMainShown() const { return mainShown; }
    // The window menu (a right click on the window): "&About Tessaly...".
    std::unique_ptr<QMenu> MakeWindowMenu();

    // MainWindowShell.
    void SetTitle(const std::string& title) override;
    MessageAnswer ShowMessageBox(int stringId, const std::string& text, MessageButtons buttons,
                                 MessageIcon icon) override;
    void EndWindow() override;
    void ShowMotionMode(bool relative) override;
    void RefreshMiniPanel() override;
    void LayOutCameraView() override;
    void SetStatusCameraText(const std::string& text) override;
    void ApplyWindowSettings() override;
    void OpenNewsWindow() override;
    void CloseNewsWindow() override;
    // Frame thread: the throttled camera view refresh of a tracked frame.
    void RefreshCameraView(double x, double y) override;
    // Frame thread: the tracking page's preview, while the page is open.
    void PreviewFrame(const Quillon::Frame& frame, const TargetTracker& tracker) override;
    // The preview the frame thread draws into; none when the tracking page is closed.
    void SetTrackingPreview(std::shared_ptr<TrackingPreview> preview);
    // Starts or closes the dwell-click toolbar.
    void SetDwellToolbar(bool on) override;
    // Close to tray was asked where no tray host runs: said once a run (2030), the window staying put.
    void ReportNoTray();

    // MessageTarget, any thread.
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;

    void setVisible(bool visible) override;

protected:
    // Enter never closes the window.
    void accept() override {}
    // Esc and the close box ask whether to quit.
    void reject() override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void OnTrayCommand(int command) override;
    void OnNoTray() override { ReportNoTray(); }
    void OnShowPanel() override;

private:
    void CreateControls();

    platform::qt::QtTimers timers;
    WorkerThreads workers;
    // The recognizer's own timers (its engine watchdog) and the recognizer, which outlives the core.
    platform::qt::QtTimers speechTimers;
    std::unique_ptr<speech::CVVSpeechReco> recognizer;
    CameraView cameraView;
    platform::Stopwatch refreshStopwatch;
    std::unique_ptr<CTessalyMiniDlg> miniPanel;
    std::unique_ptr<MainWindowCore> core;
    // Gone before the core it reads.
    std::unique_ptr<PointingTestHost> pointingHost;
    std::unique_ptr<pointing::PointingTestWindow> pointingWindow;
    std::unique_ptr<NewsWindows> newsWindows;
    bool watchDevices = false;
    std::function<std::string()> inputBackendText;
    std::string gravityUnavailable;
    std::unique_ptr<platform::devices::DeviceEventAdapter> deviceEvents;
    std::unique_ptr<platform::devices::UdevMonitor> udevMonitor;
    std::unique_ptr<platform::devices::LogindSleepMonitor> sleepMonitor;
    MessageBoxHandler messageBoxHandler;
    bool noTraySaid = false;
    CTessalyPropertySheet* openSheet = nullptr;
    platform::SettingsStore* settingsStore = nullptr;
    std::mutex previewMutex;
    std::shared_ptr<TrackingPreview> trackingPreview;
    QEventLoop* runLoop = nullptr;
    platform::LinkWindow* linkWindow = nullptr;
    // Ostrevo, the dwell-click toolbar, started beside Tessaly and closed with it.
    platform::linux_desktop::SocketMessageLink toolbarLink;
    platform::linux_desktop::SpawnLauncher toolbarLauncher;
    std::unique_ptr<DwellToolbarLink> dwellToolbar;
    bool mainShown = false;
    bool ended = false;
    bool sessionEnding = false;
    bool initialized = false;
    bool destroyed = false;
    bool fillingCombo = false;

    QPushButton* speedButton = nullptr;
    QPushButton* clickingButton = nullptr;
    QPushButton* controlPanelButton = nullptr;
    QRadioButton* relativeButton = nullptr;
    QRadioButton* absoluteButton = nullptr;
    QComboBox* profileCombo = nullptr;
    QCheckBox* dwellCheck = nullptr;
    CameraViewWidget* viewWidget = nullptr;
    QPushButton* quitButton = nullptr;
    StatusParts* statusParts = nullptr;
    LogoWidget* logo = nullptr;
};

} // namespace tessaly
