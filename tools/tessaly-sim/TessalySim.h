#pragma once

#include "AtomicFile.h"
#include "EventLog.h"
#include "MainWindowCore.h"
#include "SetupPageCore.h"
#include "SimAccessibility.h"
#include "SimCamera.h"
#include "SimClock.h"
#include "SimDesktop.h"
#include "SimKeyboardHook.h"
#include "SimMessageQueue.h"
#include "SimScheduler.h"
#include "SimSettingsStore.h"
#include "SimSystemCursors.h"
#include "SimTimers.h"
#include "SimWorkers.h"

#include <deque>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessaly::sim {

// A scenario line that cannot be read.
class ScenarioError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The run-at-startup entry of the simulated desktop: it only reports what it was asked to write.
class SimAutostartEntry final : public platform::AutostartEntry
{
public:
    explicit SimAutostartEntry(platform::sim::EventLog& log) : log(log) {}
    bool Write(bool on) override
    {
        log.Event(on ? "autostart on" : "autostart off");
        written = on;
        return true;
    }
    std::optional<bool> Current() const override { return written; }

private:
    platform::sim::EventLog& log;
    // A fresh desktop has no entry.
    std::optional<bool> written;
};

struct HarnessOptions
{
    bool trace = false;
};

// Runs Tessaly's core on the simulated back end, one scenario command at a time, and writes every effect
// on the outside world to the event log.
class TessalySim final : private MainWindowShell, private FrameTrace
{
public:
    TessalySim(std::ostream& out, HarnessOptions options);
    ~TessalySim() override;

    // Runs one scenario line; throws ScenarioError when it cannot be read.
    void RunLine(const std::string& line);

private:
    void Run(const std::vector<std::string>& words);
    void Configure(const std::vector<std::string>& words);
    void EnsureCore();
    void Start();
    void Kill();
    void Frame(const std::vector<std::string>& words);
    void Set(const std::vector<std::string>& words);
    void SetKey(const std::vector<std::string>& words);
    void SetSwitch(const std::vector<std::string>& words);
    bool SetBehaviour(const std::string& name, const std::string& text);
    void Key(const std::vector<std::string>& words);
    void Element(const std::vector<std::string>& words);
    void DesktopIcons(const std::vector<std::string>& words);
    void Edit(const std::vector<std::string>& words);
    void Profile(const std::vector<std::string>& words);
    void PrintFile(const std::vector<std::string>& words);
    void Folder(const std::vector<std::string>& words);
    void Disk(const std::vector<std::string>& words);
    void PointingTest(const std::vector<std::string>& words);
    // One frame of the scripted head: the dot at (x, y) camera pixels, then the frame period passes.
    void HeadFrame(double x, double y);
    void AfterStep();
    void EndIfAsked();

    // Shell.
    void SetTitle(const std::string& title) override;
    MessageAnswer ShowMessageBox(int stringId, const std::string& text, MessageButtons buttons,
                                 MessageIcon icon) override;
    void EndWindow() override { endRequested = true; }
    void SetDwellToolbar(bool on) override { log.Event(on ? "dwell-toolbar start" : "dwell-toolbar close"); }
    // Trace.
    void Target(bool found, int id, float x, float y) override;

    HarnessOptions options;
    platform::sim::SimScheduler scheduler;
    platform::sim::EventLog log;
    platform::sim::SimClock clock{scheduler};
    int screenWidth = 1024;
    int screenHeight = 768;
    int periodMs = 10;
    std::optional<Quillon::CameraConfigurationData> cameraIdentity{
        Quillon::CameraConfigurationData{4, 2, 1, 1234}};
    std::unique_ptr<platform::sim::SimDesktop> desktop;
    platform::sim::SimMessageQueue window;
    platform::sim::SimTimers timers{scheduler};
    platform::sim::SimSystemCursors cursors{log};
    platform::sim::SimAccessibility accessibility;
    platform::sim::SimKeyboardHook keyboardHook{scheduler};
    std::unique_ptr<SimWorkers> workers;
    platform::sim::SimCamera* camera = nullptr;
    LimitedDiskWriter disk;
    std::unique_ptr<platform::sim::SimSettingsStore> store;
    SimAutostartEntry autostart{log};
    std::unique_ptr<MainWindowCore> core;
    std::deque<MessageAnswer> answers;
    // Settings given before start: the start-up profile.
    std::vector<std::vector<std::string>> startupSettings;
    bool started = false;
    bool endRequested = false;
    bool ended = false;
};

} // namespace tessaly::sim
