#pragma once

#include "EventLog.h"
#include "OptionsSession.h"
#include "OstrevoSimDesktop.h"
#include "SimScheduler.h"
#include "SimSettingsStore.h"
#include "SimTimers.h"
#include "Toolbar.h"

#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ostrevo::sim {

// The ostrevo-sim harness: runs the toolbar's core on a virtual clock, a virtual desktop and the ini-file
// settings store, reads scenario commands and writes the event log. Single-threaded.
class OstrevoSim final : public ToolbarWindow,
                         public TessalyFinder,
                         public platform::SoundPlayer,
                         public platform::Monitors
{
public:
    explicit OstrevoSim(std::ostream& out);
    ~OstrevoSim() override;

    // Runs the whole scenario; 0, or 2 after writing "error LINE: REASON" to err.
    int Run(std::istream& scenario, std::ostream& err);

    // ToolbarWindow
    void PlaceWindow(const platform::Rect& rect, bool expanded) override;
    void LoadImages(int) override {}
    // The target size shows in the layout events' sizes.
    void TargetSizeSet(bool) override {}
    void ShowDwellProgress(platform::Point pointer, int done, int total) override;
    void ShowImages(const ButtonImages& images) override;
    void DefaultActionSet(int action) override;
    void SetTopmost(bool) override {}
    void RaiseTopmost() override {}
    void SetMouseCapture(bool captured) override { mouseCaptured = captured; }
    void SettingsSaved() override;
    void AskQuit(const std::string& text, const std::string& caption) override;
    void OpenOptions() override;
    void CloseOptions() override;
    void Pump() override { DispatchWindowQueue(); }
    void EndDialog() override;

    // TessalyFinder
    platform::MessageTarget* FindTessaly() override;
    // SoundPlayer
    void Play(const std::string& name) override;
    // Monitors
    std::vector<platform::MonitorInfo> Enumerate() const override;

private:
    class TessalyWindow;

    // Runs one command line's words; throws std::runtime_error with the reason when it cannot be read.
    void Execute(const std::vector<std::string>& words);
    void Started() const;
    void PostToWindow(std::function<void()> task) { windowQueue.push_back(std::move(task)); }
    void DispatchWindowQueue();
    void OnSynthesizedButton(platform::MouseButton button, bool down, platform::Point cursor);
    void Answer(bool yes);
    std::optional<bool> QuestionButtonAt(platform::Point point) const;

    std::ostream& out;
    platform::sim::SimScheduler scheduler;
    platform::sim::EventLog log;
    platform::sim::SimTimers timers;
    std::unique_ptr<platform::sim::SimSettingsStore> store;
    std::unique_ptr<OstrevoSimDesktop> desktop;
    std::unique_ptr<TessalyWindow> tessaly;
    std::unique_ptr<Toolbar> toolbar;
    std::unique_ptr<OptionsSession> options;
    std::deque<std::function<void()>> windowQueue;
    int screenWidth = 1024;
    int screenHeight = 768;
    bool canUseSendInput = true;
    bool tessalyPresent = false;
    bool mouseCaptured = false;
    bool questionOpen = false;
    std::string questionText;
    std::deque<bool> answers;
    std::optional<Slot> pressedButton;
    bool ended = false;
    // "log ring": the dwell ring's events are printed from then on.
    bool logRing = false;
};

} // namespace ostrevo::sim
