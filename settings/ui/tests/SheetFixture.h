#pragma once

#include "MainWindowCore.h"
#include "SettingsSheetHost.h"

#include "AtomicFile.h"
#include "SimCamera.h"
#include "SimServices.h"
#include "SimSettingsStore.h"

#include "platform/AutostartEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include <deque>
#include <filesystem>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace tessaly::test {

// A page's control by its id (pages name their controls "control" and the id); a missing one ends the
// test at once.
template <class T> T* Find(QWidget& page, int id)
{
    T* control = page.findChild<T*>(QStringLiteral("control%1").arg(id));
    if (control == nullptr)
        qFatal("no control %d", id);
    return control;
}
template <class T> T* Find(QWidget* page, int id)
{
    return Find<T>(*page, id);
}

// Every message box the core would show, recorded and answered from a queue (OK or Yes by default).
class RecordingShell final : public MainWindowShell
{
public:
    void SetTitle(const std::string& title) override { titles.push_back(title); }
    MessageAnswer ShowMessageBox(int stringId, const std::string& text, MessageButtons buttons,
                                 MessageIcon) override
    {
        shown.push_back(stringId);
        texts.push_back(text);
        if (!answers.empty()) {
            const MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    }
    void EndWindow() override {}
    void ShowMotionMode(bool relative) override { motionModes.push_back(relative); }

    std::vector<std::string> titles;
    std::vector<int> shown;
    std::vector<std::string> texts;
    std::deque<MessageAnswer> answers;
    std::vector<bool> motionModes;
};

class NoWorkers final : public Workers
{
public:
    void Start(const WorkerContext&) override {}
    void WakeScroll() override {}
    void StopAndWait() override {}
};

class RecordingAutostart final : public platform::AutostartEntry
{
public:
    bool Write(bool on) override
    {
        writes.push_back(on);
        return true;
    }
    std::optional<bool> Current() const override
    {
        return writes.empty() ? std::nullopt : std::optional<bool>(writes.back());
    }
    std::vector<bool> writes;
};

// The main window as the sheet's pages see it: its core on the simulated back end, started in a scratch
// folder of its own (profiles are files below the working directory), and every host call recorded.
class TestHost final : public SettingsSheetHost, public platform::sim::SimServices
{
public:
    // sources and source: the camera sources the pages offer (none: no choice) and the one in use;
    // withNews: the core gets the settings store, and with it the news check.
    explicit TestHost(Quillon::CameraConfigurationData camera = {4, 2, 1, 1234}, bool withProfile = true,
                      const platform::CameraSources* sources = nullptr, const std::string& source = {},
                      bool withNews = false)
        : folder(std::filesystem::temp_directory_path() /
                 ("tessaly-pages-" + std::to_string(::getpid()) + "-" + std::to_string(++Count())))
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Profiles");
        previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        if (!withProfile)
            std::filesystem::remove_all(folder / "Profiles");
        store = std::make_unique<platform::sim::SimSettingsStore>(folder / "settings.ini");
        auto driver = std::make_unique<platform::sim::SimCamera>(log);
        cameraDriver = driver.get();
        cameraDriver->Attach(camera);
        MainWindowServices services{clock,  desktop, window,        shell,        workers,
                                    timers, cursors, accessibility, &keyboardHook};
        services.disk = &disk;
        services.cameraSources = sources;
        services.cameraSource = source;
        if (withNews)
            services.store = store.get();
        core = std::make_unique<MainWindowCore>(services, std::move(driver));
        window.SetHandler(
            [this](std::uint32_t m, std::uintptr_t w, std::intptr_t l) { core->OnMessage(m, w, l); });
        core->OnInitDialog();
        window.DispatchAll();
        shell.shown.clear();
    }
    ~TestHost() override
    {
        core->OnDestroy();
        core.reset();
        log.Close();
        std::filesystem::current_path(previousFolder);
        std::filesystem::remove_all(folder);
    }

    RunningProgram& Program() override { return *core; }
    platform::MessageTarget& HotKeyTarget() override { return window; }
    platform::SettingsStore& Store() override { return *store; }
    platform::AutostartEntry& Autostart() override { return autostart; }
    void ShowAbout() override { ++aboutShown; }
    void OpenPointingTest() override { ++pointingTestShown; }
    QString LiveFiguresText() const override { return liveText; }
    bool ShowNews() override
    {
        ++newsShown;
        return hasNewsWindow;
    }
    void SetNewsTimer(bool on) override { newsTimer.push_back(on); }
    void SetDwellToolbar(bool on) override { dwellToolbar.push_back(on); }
    int SetSpeech(bool on, bool report) override
    {
        speech.push_back(on);
        if (on && speechResult < 0 && report)
            core->ShowMessage(2011, MessageButtons::Ok, MessageIcon::Exclamation);
        return on ? speechResult : 0;
    }
    void RefreshProfileCombo() override { ++comboRefreshes; }
    bool CanWatchTyping() const override { return watchesTyping; }
    std::string InputBackendText() const override { return inputBackendText; }
    std::string GravityUnavailableText() const override { return gravityUnavailable; }
    void SetTrackingPreview(std::shared_ptr<TrackingPreview> p) override { preview = std::move(p); }

    // The events logged since the last call, without their times.
    std::vector<std::string> Events() { return platform::sim::TakeEvents(events); }
    bool Modified() const { return core->IsProfileModified(); }
    void ClearModified() { core->Profiles().SetModified(false); }

    std::filesystem::path folder;
    std::filesystem::path previousFolder;
    platform::sim::SimCamera* cameraDriver = nullptr;
    RecordingShell shell;
    NoWorkers workers;
    DiskWriter disk;
    RecordingAutostart autostart;
    std::unique_ptr<platform::sim::SimSettingsStore> store;
    std::unique_ptr<MainWindowCore> core;

    int aboutShown = 0;
    int pointingTestShown = 0;
    QString liveText;
    int newsShown = 0;
    bool hasNewsWindow = true;
    std::vector<bool> newsTimer;
    std::vector<bool> dwellToolbar;
    std::vector<bool> speech;
    int speechResult = 0;
    int comboRefreshes = 0;
    bool watchesTyping = true;
    std::string inputBackendText;
    std::string gravityUnavailable;
    std::shared_ptr<TrackingPreview> preview;

private:
    static int& Count()
    {
        static int count = 0;
        return count;
    }
};

} // namespace tessaly::test
