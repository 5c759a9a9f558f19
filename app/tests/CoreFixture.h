#pragma once

#include "MainWindowCore.h"
#include "StringTable.h"

#include "SimCamera.h"
#include "SimServices.h"

#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tessaly {

class FakeShell final : public MainWindowShell
{
public:
    void SetTitle(const std::string& title) override { titles.push_back(title); }
    MessageAnswer ShowMessageBox(int stringId, const std::string& text, MessageButtons, MessageIcon) override
    {
        shown.push_back(stringId);
        texts.push_back(text);
        // A box runs the window's messages while it is open.
        if (whileShown)
            whileShown();
        MessageAnswer answer = answers.empty() ? MessageAnswer::Ok : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    void EndWindow() override { ++endRequests; }

    std::vector<std::string> titles;
    std::vector<int> shown;
    std::vector<std::string> texts;
    std::deque<MessageAnswer> answers;
    std::function<void()> whileShown;
    int endRequests = 0;
};

class NoWorkers final : public Workers
{
public:
    void Start(const WorkerContext&) override { ++starts; }
    void WakeScroll() override {}
    void StopAndWait() override { ++stops; }
    int starts = 0;
    int stops = 0;
};

// The main window core on the simulated back end; its effects are read back from the event log.
class MainWindowCoreTest : public ::testing::Test, protected platform::sim::SimServices
{
protected:
    MainWindowCoreTest()
    {
        auto driver = std::make_unique<platform::sim::SimCamera>(log);
        camera = driver.get();
        camera->Attach(Quillon::CameraConfigurationData{4, 2, 1, 1234});
        core = std::make_unique<MainWindowCore>(MainWindowServices{clock, desktop, window, shell, workers,
                                                                   timers, cursors, accessibility,
                                                                   &keyboardHook},
                                                std::move(driver));
        window.SetHandler(
            [this](std::uint32_t m, std::uintptr_t w, std::intptr_t l) { core->OnMessage(m, w, l); });
    }

    FakeShell shell;
    NoWorkers workers;
    platform::sim::SimCamera* camera = nullptr;
    std::unique_ptr<MainWindowCore> core;

    // The events logged since the last call, without their times.
    std::vector<std::string> Events() { return platform::sim::TakeEvents(events); }
    void Key(int event, int slot)
    {
        window.PostMessage(platform::UM_HOTKEY, static_cast<std::uintptr_t>(event),
                           core->Clicks().slots[slot].GetCode());
        window.DispatchAll();
    }
    void Command(int number)
    {
        window.PostMessage(platform::UM_COMMAND, static_cast<std::uintptr_t>(number), 0);
        window.DispatchAll();
    }
};

} // namespace tessaly
