#include "CTessalyDlg.h"

#include "Artwork.h"
#include "CAboutDlg.h"
#include "CSettingsPage.h"
#include "CTessalyMiniDlg.h"
#include "CTessalyPropertySheet.h"
#include "DialogUnits.h"
#include "LiveFiguresText.h"
#include "LogindSleepMonitor.h"
#include "MessageBoxes.h"
#include "NewsQuery.h"
#include "NewsWindows.h"
#include "SettingsSheetHost.h"
#include "StatusParts.h"
#include "StringTable.h"
#include "TrackingPreview.h"
#include "UdevMonitor.h"
#include "WindowMessageEvent.h"
#include "XdgAutostartEntry.h"

#include "platform/MessageLink.h"
#include "platform/OwnInputTag.h"
#include "platform/SettingsStore.h"
#include "platform/WindowMessages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdio>

namespace tessaly {

namespace {

static_assert(MainWindowCore::DeviceChangeMessage == platform::devices::DeviceChangeMessage &&
              MainWindowCore::PowerBroadcastMessage == platform::devices::PowerBroadcastMessage);
// Posted by the recognizer's wake: its queued engine notifications wait for the window thread.
constexpr std::uint32_t SpeechPendingMessage = 0x0401;

QString Text(int id)
{
    return QString::fromUtf8(StringTable::Text(id));
}

MessageAnswer RunMessageBox(QWidget* parent, const QString& text, MessageButtons buttons, MessageIcon icon)
{
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(parent, text, buttons, icon);
    const int answer = box->exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

template <class Widget> Widget* Control(QWidget* parent, int id)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QStringLiteral("control%1").arg(id));
    return widget;
}

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, MessageButtons buttons,
                                            MessageIcon icon)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(Text(AFX_IDS_APP_TITLE));
    box->setText(text);
    switch (icon) {
    case MessageIcon::None:
        break;
    case MessageIcon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Exclamation:
        box->setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Question:
        box->setIcon(QMessageBox::Question);
        break;
    }
    if (buttons == MessageButtons::Ok) {
        box->setStandardButtons(QMessageBox::Ok);
    } else {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(buttons == MessageButtons::YesNoDefaultNo ? QMessageBox::No : QMessageBox::Yes);
    }
    return box;
}

CTessalyDlg::CTessalyDlg(const DesktopServices& desktop, std::unique_ptr<Quillon::CameraDriver> camera,
                         SetupOptions setup)
    : timers([this](int id) {
          if (core && !ended)
              core->OnTimer(id);
      }),
      // While the shutdown waits for the workers, the window's own messages keep moving, so that a worker
      // blocked on the window can finish.
      workers([] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); },
              desktop.raiseFramePriority),
      speechTimers([this](int id) {
          if (recognizer)
              recognizer->HandleTimer(id);
      }),
      refreshStopwatch(desktop.clock), watchDevices(desktop.watchDevices),
      inputBackendText(desktop.inputBackendText), gravityUnavailable(desktop.gravityUnavailable)
{
    setWindowTitle(Text(AFX_IDS_APP_TITLE));
    setWindowIcon(ApplicationIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    CreateControls();
    miniPanel = std::make_unique<CTessalyMiniDlg>(*this, desktop.clock);
    MainWindowServices services{
        desktop.clock,         desktop.desktop,     *this, *this, workers, timers, desktop.cursors,
        desktop.accessibility, desktop.keyboardHook};
    services.disk = desktop.disk;
    services.store = desktop.store;
    services.cameraSources = desktop.cameraSources;
    services.cameraSource = desktop.cameraSource;
    services.programData = desktop.programData;
    settingsStore = desktop.store;
    if (desktop.store != nullptr) {
        recognizer = std::make_unique<speech::CVVSpeechReco>(
            *desktop.store, speechTimers,
            speech::CVVSpeechReco::Options{desktop.grammarFolder, nullptr,
                                           [this] { PostMessage(SpeechPendingMessage, 0, 0); },
                                           desktop.speechEngine});
        services.speech = recognizer.get();
    }
    core = std::make_unique<MainWindowCore>(services, std::move(camera));
    pointingHost = std::make_unique<PointingTestHost>(*core, desktop.clock);
    dwellToolbar = std::make_unique<DwellToolbarLink>(
        toolbarLink, toolbarLauncher,
        DwellToolbarLink::ProgramIn(QCoreApplication::applicationDirPath().toStdString()), core->Clicks(),
        [this] {
            dwellCheck->setChecked(false);
            core->MarkModified();
        });
    if (desktop.store != nullptr && desktop.monitors != nullptr)
        newsWindows = std::make_unique<NewsWindows>(
            [this] {
                return NewsIdentity{core->Connection().serialNumber, 1};
            },
            *desktop.store, *desktop.monitors, *this, this);
    SetupSettings& options = core->Setup();
    options.runMinimized = setup.runMinimized;
    options.minimizeToTray = setup.minimizeToTray;
    options.showMini = setup.showMini;
    options.periodicNews = setup.periodicNews;
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { OnEndSession(); });
}

CTessalyDlg::~CTessalyDlg()
{
    if (initialized && !destroyed)
        OnDestroy();
}

void CTessalyDlg::CreateControls()
{
    auto* settings = Control<QGroupBox>(this, 1151);
    settings->setTitle(tr("Settings"));
    speedButton = Control<QPushButton>(settings, IDC_SPEED);
    speedButton->setText(tr("&Speed..."));
    speedButton->setAccessibleDescription(tr("Opens the settings at the Movement page"));
    clickingButton = Control<QPushButton>(settings, IDC_CLICKING);
    clickingButton->setText(tr("&Clicking..."));
    clickingButton->setAccessibleDescription(tr("Opens the settings at the Clicking page"));
    controlPanelButton = Control<QPushButton>(settings, IDC_CONTROL_PANEL);
    controlPanelButton->setText(tr("Control &Panel..."));
    controlPanelButton->setAccessibleDescription(tr("Opens the settings at the Setup page"));
    quitButton = Control<QPushButton>(this, IDC_QUIT);
    quitButton->setText(tr("&Quit"));
    quitButton->setAccessibleDescription(tr("Asks whether to quit Tessaly"));
    // Enter never presses a button here, as it never closes the window.
    for (QPushButton* button : {speedButton, clickingButton, controlPanelButton, quitButton})
        button->setAutoDefault(false);
    connect(speedButton, &QPushButton::clicked, this, [this] { OpenSettingsSheet(1); });
    connect(clickingButton, &QPushButton::clicked, this, [this] { OpenSettingsSheet(2); });
    connect(controlPanelButton, &QPushButton::clicked, this, [this] { OpenSettingsSheet(0); });
    // The same question as Esc and the close box.
    connect(quitButton, &QPushButton::clicked, this, [this] { reject(); });
    auto* settingsColumn = new QVBoxLayout(settings);
    settingsColumn->addWidget(speedButton);
    settingsColumn->addWidget(clickingButton);
    settingsColumn->addWidget(controlPanelButton);

    auto* positioning = Control<QGroupBox>(this, 1152);
    positioning->setTitle(tr("Cursor Positioning"));
    relativeButton = Control<QRadioButton>(positioning, IDC_RELATIVE);
    relativeButton->setText(tr("&Relative"));
    relativeButton->setAccessibleDescription(tr("Head movement moves the cursor, as a mouse does"));
    absoluteButton = Control<QRadioButton>(positioning, IDC_ABSOLUTE);
    absoluteButton->setText(tr("&Absolute"));
    absoluteButton->setAccessibleDescription(tr("The cursor goes where the head points"));
    auto* modes = new QButtonGroup(this);
    modes->addButton(relativeButton);
    modes->addButton(absoluteButton);
    connect(relativeButton, &QRadioButton::clicked, this, [this] { core->SetMotionMode(true); });
    connect(absoluteButton, &QRadioButton::clicked, this, [this] { core->SetMotionMode(false); });
    auto* positioningColumn = new QVBoxLayout(positioning);
    positioningColumn->addWidget(relativeButton);
    positioningColumn->addWidget(absoluteButton);

    auto* profileLabel = Control<QLabel>(this, 1154);
    profileLabel->setText(tr("Pr&ofile:"));
    profileCombo = Control<QComboBox>(this, IDC_PROFILE);
    profileCombo->setAccessibleName(tr("Profile"));
    profileLabel->setBuddy(profileCombo);
    connect(profileCombo, &QComboBox::activated, this, [this](int index) {
        if (fillingCombo || ended)
            return;
        core->Profiles().Combo().Select(index);
        core->Profiles().SelectProfileFromCombo();
        // A refused switch selects the current profile again.
        RefreshProfileCombo();
    });

    dwellCheck = Control<QCheckBox>(this, IDC_DWELL);
    dwellCheck->setText(tr("&Dwell Clicking"));
    dwellCheck->setAccessibleDescription(
        tr("Starts Ostrevo, the toolbar that clicks where the cursor rests"));
    dwellCheck->setEnabled(false);
    connect(dwellCheck, &QCheckBox::clicked, this, [this](bool on) {
        core->Clicks().showDwellClickingToolbar = on;
        core->MarkModified();
        dwellToolbar->SetDwellToolbar(on);
    });

    auto* viewLabel = Control<QLabel>(this, 1153);
    viewLabel->setText(tr("Camera View:"));
    viewWidget = new CameraViewWidget(cameraView, this);
    viewWidget->setObjectName(QStringLiteral("control%1").arg(IDC_CAMERA_VIEW));
    viewWidget->setFixedSize(DialogRect(0, 0, 70, 57).size());
    viewWidget->setAccessibleName(tr("Camera view"));
    logo = new LogoWidget(this);

    auto* left = new QVBoxLayout;
    left->addWidget(settings);
    left->addWidget(logo);
    left->addStretch(1);
    left->addWidget(quitButton);
    auto* middle = new QVBoxLayout;
    middle->addWidget(positioning);
    middle->addWidget(profileLabel);
    middle->addWidget(profileCombo);
    middle->addWidget(dwellCheck);
    middle->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(viewLabel);
    right->addWidget(viewWidget);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addLayout(right);

    statusParts = new StatusParts(4, this);
    auto* window = new QVBoxLayout(this);
    window->addLayout(columns, 1);
    window->addWidget(statusParts);
    // The window is as large as its controls need, in any font and at any target size.
    window->setSizeConstraint(QLayout::SetFixedSize);
}

int CTessalyDlg::Run()
{
    OnInitDialog();
    if (!ended) {
        QEventLoop loop;
        runLoop = &loop;
        loop.exec();
        runLoop = nullptr;
    }
    OnDestroy();
    return 0;
}

void CTessalyDlg::OnInitDialog()
{
    initialized = true;
    SetTrayIcon(windowIcon());
    SetTrayTip(Text(AFX_IDS_APP_TITLE));
    SetTrayMenu(0);
    AddTrayIcon();

    core->OnInitDialog();
    if (ended)
        return;

    RefreshProfileCombo();
    RefreshStatusTexts();
    dwellCheck->setChecked(core->Clicks().showDwellClickingToolbar);
    LayOutCameraView();
    refreshStopwatch.Restart();

    const SetupSettings& setup = core->Setup();
    SetCloseToTray(setup.minimizeToTray);
    miniPanel->SetCloseToTray(setup.minimizeToTray);
    miniPanel->OnInitDialog();

    if (setup.runMinimized) {
        // To the tray: the window is never shown, as the close command would hide it at once. Without a
        // tray host it is shown, as a window nothing could bring back would strand the user.
        if (setup.minimizeToTray && !HasTray()) {
            ShowPanelInUse();
            ReportNoTray();
        } else if (!setup.minimizeToTray) {
            ShowPanelInUse();
            if (setup.showMini)
                miniPanel->showMinimized();
            else
                showMinimized();
        }
    } else {
        ShowPanelInUse();
    }
    core->RefreshTitle();
    dwellCheck->setEnabled(true);
    if (watchDevices) {
        // Where udev or logind cannot be reached the camera is simply not restarted on its own.
        deviceEvents = std::make_unique<platform::devices::DeviceEventAdapter>(*this);
        udevMonitor = std::make_unique<platform::devices::UdevMonitor>(*deviceEvents);
        sleepMonitor = std::make_unique<platform::devices::LogindSleepMonitor>(*deviceEvents);
        udevMonitor->Start();
        sleepMonitor->Start();
    }
}

void CTessalyDlg::OnDestroy()
{
    if (destroyed)
        return;
    destroyed = true;
    ended = true;
    // No device event reaches the core once its shutdown has begun.
    sleepMonitor.reset();
    udevMonitor.reset();
    deviceEvents.reset();
    if (openSheet)
        openSheet->reject();
    if (newsWindows)
        newsWindows->Close();
    // Ostrevo closes with Tessaly, saving its settings, without a question.
    dwellToolbar->SetDwellToolbar(false);
    // The init file is written and a running news check awaited here.
    core->OnDestroy();
    miniPanel->ShowPanel(false);
    mainShown = false;
    QDialog::setVisible(false);
    UpdateMarker();
    RemoveTrayIcon();
}

void CTessalyDlg::reject()
{
    if (ended)
        return;
    core->OnCancel();
}

void CTessalyDlg::EndWindow()
{
    ended = true;
    if (openSheet)
        openSheet->reject();
    if (runLoop != nullptr)
        runLoop->quit();
}

void CTessalyDlg::OnEndSession()
{
    // The session manager logs the user out, or a signal ends the program: nothing is asked; the shutdown
    // runs as the window ends.
    if (ended)
        return;
    // Nobody is there to answer any more: every later message goes to the standard error instead.
    sessionEnding = true;
    core->OnEndSession();
    RemoveTrayIcon();
    EndWindow();
    // A question or dialog open at this moment is answered No or Cancel, so that its own loop gives way to
    // the shutdown.
    for (int open = 0; open < 32; ++open) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == this)
            break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void CTessalyDlg::setVisible(bool visible)
{
    // While hidden on purpose, nothing else can show the window.
    if (visible && !mainShown)
        return;
    QDialog::setVisible(visible);
}

void CTessalyDlg::ShowMainWindow(bool show)
{
    mainShown = show;
    if (show) {
        QDialog::setVisible(true);
        if (isMinimized())
            showNormal();
        raise();
    } else {
        QDialog::setVisible(false);
    }
    UpdateMarker();
}

void CTessalyDlg::SetLinkWindow(platform::LinkWindow* window)
{
    linkWindow = window;
    UpdateMarker();
}

void CTessalyDlg::UpdateMarker()
{
    if (linkWindow != nullptr)
        linkWindow->SetUserData(CarriesMarker() ? platform::OwnInputTag : 0);
}

void CTessalyDlg::showEvent(QShowEvent* event)
{
    CTrayDialog::showEvent(event);
    UpdateMarker();
}

void CTessalyDlg::hideEvent(QHideEvent* event)
{
    CTrayDialog::hideEvent(event);
    UpdateMarker();
}

bool CTessalyDlg::CarriesMarker() const
{
    return (mainShown && isVisible()) || (miniPanel && miniPanel->CarriesMarker());
}

void CTessalyDlg::ShowPanelInUse()
{
    if (core->Setup().showMini) {
        miniPanel->ShowPanel(true);
        ShowMainWindow(false);
    } else {
        ShowMainWindow(true);
        miniPanel->ShowPanel(false);
    }
    UpdateMarker();
}

void CTessalyDlg::BringForward()
{
    QWidget* shown = miniPanel->CarriesMarker() ? static_cast<QWidget*>(miniPanel.get())
                                                : (mainShown && isVisible() ? this : nullptr);
    if (shown == nullptr)
        return;
    if (shown->isMinimized())
        shown->showNormal();
    if (QWidget* popup = QApplication::activeModalWidget())
        popup->raise();
    shown->raise();
    shown->activateWindow();
}

void CTessalyDlg::ApplyAllSettings()
{
    // The core applies the running parts and then asks for the window half (ApplyWindowSettings).
    core->ApplyAllSettings();
}

void CTessalyDlg::ApplyWindowSettings()
{
    RefreshStatusTexts();
    dwellCheck->setChecked(core->Clicks().showDwellClickingToolbar);
    dwellToolbar->SetDwellToolbar(core->Clicks().showDwellClickingToolbar);
    RefreshProfileCombo();
    const bool closeToTray = core->Setup().minimizeToTray;
    SetCloseToTray(closeToTray);
    miniPanel->SetCloseToTray(closeToTray);
    if (initialized && !ended)
        ShowPanelInUse();
}

void CTessalyDlg::OpenNewsWindow()
{
    if (newsWindows && !ended)
        newsWindows->Open();
}

void CTessalyDlg::CloseNewsWindow()
{
    if (newsWindows)
        newsWindows->Close();
}

void CTessalyDlg::RefreshProfileCombo()
{
    // Filled without reporting a selection: only the user's pick loads a profile.
    fillingCombo = true;
    const ProfileList& list = core->Profiles().Combo();
    profileCombo->clear();
    for (const std::string& name : list.Names())
        profileCombo->addItem(QString::fromStdString(name));
    int current = list.FindExact(core->ProfileName());
    if (current < 0)
        current = list.Selected().value_or(list.FindPrefix(core->ProfileName()));
    if (current < 0 && list.Count() == 0) {
        // Without a profile folder the current name is shown on its own.
        profileCombo->addItem(QString::fromStdString(core->ProfileName()));
        current = 0;
    }
    profileCombo->setCurrentIndex(current);
    fillingCombo = false;
}

namespace {

// Settings that go nowhere, for a run without a settings store: reads give the defaults.
class UnstoredSettings final : public platform::SettingsStore
{
public:
    int GetInt(const std::string&, const std::string&, int defaultValue) const override
    {
        return defaultValue;
    }
    std::string GetString(const std::string&, const std::string&,
                          const std::string& defaultValue) const override
    {
        return defaultValue;
    }
    bool SetInt(const std::string&, const std::string&, int) override { return false; }
    bool SetString(const std::string&, const std::string&, const std::string&) override { return false; }
};

// What the settings sheet asks of the main window while it is open.
class SheetHost final : public SettingsSheetHost
{
public:
    SheetHost(CTessalyDlg& window, platform::SettingsStore* store) : window(window), store(store) {}

    RunningProgram& Program() override { return window.Core(); }
    platform::MessageTarget& HotKeyTarget() override { return window; }
    platform::SettingsStore& Store() override { return store != nullptr ? *store : unstored; }
    platform::AutostartEntry& Autostart() override { return autostart; }
    void ShowAbout() override { window.ShowAbout(); }
    void OpenPointingTest() override { window.OpenPointingTest(); }
    QString LiveFiguresText() const override
    {
        return pointing::LiveFiguresText(window.Core().Live().Snapshot());
    }
    bool ShowNews() override
    {
        if (window.News() == nullptr)
            return false;
        window.OpenNewsWindow();
        return true;
    }
    void SetNewsTimer(bool on) override { window.Core().SetNewsTimer(on); }
    void SetDwellToolbar(bool on) override { window.SetDwellToolbar(on); }
    int SetSpeech(bool on, bool report) override { return window.Core().SetSpeech(on, report); }
    void RefreshProfileCombo() override { window.RefreshProfileCombo(); }
    void PaintLogo(QPainter& painter, const QRect& rect) override { tessaly::PaintLogo(painter, rect); }
    bool CanWatchTyping() const override { return window.Core().Keyboard() != nullptr; }
    std::string InputBackendText() const override { return window.InputBackendText(); }
    std::string GravityUnavailableText() const override { return window.GravityUnavailableText(); }
    void SetTrackingPreview(std::shared_ptr<TrackingPreview> preview) override
    {
        window.SetTrackingPreview(std::move(preview));
    }

private:
    CTessalyDlg& window;
    platform::SettingsStore* store;
    UnstoredSettings unstored;
    platform::linux_desktop::XdgAutostartEntry autostart;
};

} // namespace

void CTessalyDlg::SetDwellToolbar(bool on)
{
    if (dwellToolbar)
        dwellToolbar->SetDwellToolbar(on);
}

void CTessalyDlg::SetTrackingPreview(std::shared_ptr<TrackingPreview> preview)
{
    std::lock_guard lock(previewMutex);
    trackingPreview = std::move(preview);
}

void CTessalyDlg::PreviewFrame(const Quillon::Frame& frame, const TargetTracker& tracker)
{
    std::shared_ptr<TrackingPreview> preview;
    {
        std::lock_guard lock(previewMutex);
        preview = trackingPreview;
    }
    // Drawn outside the lock: the page may close meanwhile, the preview lives on until this frame is done.
    if (preview)
        preview->DrawPreview(frame, tracker);
}

void CTessalyDlg::OpenSettingsSheet(int page)
{
    QWidget* owner = miniPanel->isVisible() ? static_cast<QWidget*>(miniPanel.get()) : this;
    SheetHost host(*this, settingsStore);
    CTessalyPropertySheet sheet(host, owner);
    openSheet = &sheet;
    sheet.SetActivePage(page >= CTessalyPropertySheet::PageCount - 1 ? 0 : page);
    sheet.exec();
    openSheet = nullptr;
    if (!ended)
        ApplyAllSettings();
}

void CTessalyDlg::ReportNoTray()
{
    if (noTraySaid || ended)
        return;
    noTraySaid = true;
    core->ShowMessage(IDS_NO_TRAY, MessageButtons::Ok, MessageIcon::Information);
}

void CTessalyDlg::OpenPointingTest()
{
    if (!pointingWindow) {
        pointingWindow = std::make_unique<pointing::PointingTestWindow>(*pointingHost);
        // Over a settings sheet that is open (modal) the window must take input itself.
        pointingWindow->setWindowModality(Qt::ApplicationModal);
        pointingWindow->setWindowIcon(ApplicationIcon());
        connect(pointingWindow.get(), &pointing::PointingTestWindow::Closed, this, [this] {
            // A suggestion applied shows on the open settings pages, and in the window's status texts.
            if (pointingHost->TakeApplied()) {
                if (openSheet != nullptr)
                    openSheet->QuerySiblings(SiblingRefreshCode, 0);
                else
                    ApplyAllSettings();
            }
        });
    }
    pointingWindow->Open();
}

void CTessalyDlg::ShowAbout()
{
    QWidget* owner = miniPanel->isVisible() ? static_cast<QWidget*>(miniPanel.get()) : this;
    CAboutDlg about(owner, Help().IndexPath(), [this] { OpenHelp(); });
    about.exec();
}

void CTessalyDlg::RefreshStatusTexts()
{
    const auto& slots = core->Clicks().slots;
    const std::array<QString, 3> texts{
        tr("L Click: %1").arg(QString::fromStdString(slots[SlotLeftClick].GetText())),
        tr("Pause: %1").arg(QString::fromStdString(slots[SlotPause].GetText())),
        tr("Center: %1").arg(QString::fromStdString(slots[SlotCenter].GetText())),
    };
    for (std::size_t part = 0; part < texts.size(); ++part)
        statusParts->SetText(static_cast<int>(part), texts[part]);
    miniPanel->SetStatusTexts(texts);
}

QString CTessalyDlg::StatusText(int part) const
{
    return statusParts->Text(part);
}

void CTessalyDlg::SetTitle(const std::string& title)
{
    setWindowTitle(QString::fromStdString(title));
}

void CTessalyDlg::RefreshMiniPanel()
{
    miniPanel->UpdateTitle(core->Modes().paused.load(), core->Flags().tracking.load());
}

MessageAnswer CTessalyDlg::ShowMessageBox(int stringId, const std::string& text, MessageButtons buttons,
                                          MessageIcon icon)
{
    const QString message = QString::fromStdString(text);
    if (sessionEnding) {
        std::fprintf(stderr, "tessaly: %s\n", text.c_str());
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    if (messageBoxHandler)
        return messageBoxHandler(stringId, message, buttons, icon);
    return RunMessageBox(MessageOwner(), message, buttons, icon);
}

QWidget* CTessalyDlg::MessageOwner()
{
    // Over the full-screen pointing test a box owned by any other window could open behind it, unseen,
    // while it holds the input.
    if (pointingWindow && pointingWindow->isVisible())
        return pointingWindow.get();
    if (miniPanel && miniPanel->isVisible())
        return miniPanel.get();
    return isVisible() ? this : nullptr;
}

void CTessalyDlg::ShowMotionMode(bool relative)
{
    (relative ? relativeButton : absoluteButton)->setChecked(true);
}

void CTessalyDlg::LayOutCameraView()
{
    const int revision = core->Connection().hardwareRevision;
    cameraView.SetHardwareRevision(revision);
    cameraView.Layout(viewWidget->height());
    cameraView.SetDotRadius(3);
    miniPanel->LayOutCameraView(revision);
    viewWidget->update();
}

void CTessalyDlg::SetStatusCameraText(const std::string& text)
{
    statusParts->SetText(3, QString::fromStdString(text));
}

void CTessalyDlg::RefreshCameraView(double x, double y)
{
    if (refreshStopwatch.ElapsedMs() < 33.0)
        return;
    // While the mini panel is the shown window it draws on its own throttle; this one is not restarted.
    if (miniPanel->IsVisibleForFrames()) {
        miniPanel->UpdateView(x, y);
        return;
    }
    viewWidget->PresentDot(x, y);
    refreshStopwatch.Restart();
}

void CTessalyDlg::PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    QCoreApplication::postEvent(this, new WindowMessageEvent(message, wParam, lParam));
}

bool CTessalyDlg::event(QEvent* event)
{
    if (event->type() == WindowMessageEvent::EventType()) {
        const auto& posted = static_cast<const WindowMessageEvent&>(*event);
        if (posted.message == SpeechPendingMessage) {
            if (recognizer)
                recognizer->DispatchPending();
        } else if (posted.message == platform::UM_SHOW_PANEL)
            ShowPanelInUse();
        else if (posted.message == WM_SYSCOMMAND && posted.wParam == SC_RESTORE)
            BringForward();
        else if (core && !dwellToolbar->OnMessage(posted.message, posted.wParam, posted.lParam))
            core->OnMessage(posted.message, posted.wParam, posted.lParam);
        // Tessaly's pause (its hot key, switch or spoken word) stops a pointing test run as Esc does.
        if (posted.message == platform::UM_STATUS_CHANGED && pointingWindow && core &&
            core->Modes().paused.load())
            pointingWindow->Cancel();
        return true;
    }
    return CTrayDialog::event(event);
}

std::unique_ptr<QMenu> CTessalyDlg::MakeWindowMenu()
{
    // The window menu's "About" item, where the desktop gives no system menu to extend.
    const QString about = Text(IDS_ABOUTBOX);
    if (about.isEmpty())
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    connect(menu->addAction(about), &QAction::triggered, this, [this] { ShowAbout(); });
    return menu;
}

void CTessalyDlg::contextMenuEvent(QContextMenuEvent* event)
{
    if (const std::unique_ptr<QMenu> menu = MakeWindowMenu())
        menu->exec(event->globalPos());
}

void CTessalyDlg::OnTrayCommand(int command)
{
    switch (command) {
    case ID_TRAY_RESTORE:
        ShowPanelInUse();
        break;
    case ID_TRAY_ABOUT:
        ShowAbout();
        break;
    case ID_TRAY_POINTING_TEST:
        OpenPointingTest();
        break;
    case ID_APP_EXIT:
        reject();
        break;
    default:
        break;
    }
}

void CTessalyDlg::OnShowPanel()
{
    PostMessage(platform::UM_SHOW_PANEL, 0, 0);
}

} // namespace tessaly
