#include "MainWindowCore.h"
#include "StringTable.h"

#include "EventLog.h"
#include "SimCamera.h"
#include "SimClock.h"
#include "SimDesktop.h"
#include "SimMessageQueue.h"
#include "SimScheduler.h"
#include "SimSystemCursors.h"
#include "SimTimers.h"

#include "platform/WindowMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <sstream>

namespace tessaly {
namespace {

class FakeShell final : public MainWindowShell
{
public:
    void SetTitle(const std::string& title) override { titles.push_back(title); }
    MessageAnswer ShowMessageBox(int stringId, const std::string&, MessageButtons, MessageIcon) override
    {
        shown.push_back(stringId);
        MessageAnswer answer = answers.empty() ? MessageAnswer::Ok : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    void EndWindow() override { ++endRequests; }

    std::vector<std::string> titles;
    std::vector<int> shown;
    std::deque<MessageAnswer> answers;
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

class MainWindowCoreTest : public ::testing::Test
{
protected:
    MainWindowCoreTest()
    {
        auto driver = std::make_unique<platform::sim::SimCamera>(log);
        camera = driver.get();
        camera->Attach(Quillon::CameraConfigurationData{4, 2, 1, 1234});
        core = std::make_unique<MainWindowCore>(
            MainWindowServices{clock, desktop, window, shell, workers, timers, cursors}, std::move(driver));
        window.SetHandler([this](std::uint32_t m, std::uintptr_t w, std::intptr_t l) { core->OnMessage(m, w, l); });
    }

    platform::sim::SimScheduler scheduler;
    platform::sim::SimClock clock{scheduler};
    std::ostringstream events;
    platform::sim::EventLog log{events, scheduler};
    platform::sim::SimDesktop desktop{log, 1024, 768};
    platform::sim::SimMessageQueue window;
    platform::sim::SimTimers timers{scheduler};
    platform::sim::SimSystemCursors cursors{log};
    FakeShell shell;
    NoWorkers workers;
    platform::sim::SimCamera* camera = nullptr;
    std::unique_ptr<MainWindowCore> core;
};

TEST_F(MainWindowCoreTest, StartsTheWorkersOnceAndStopsThemAtShutdown)
{
    core->OnInitDialog();
    EXPECT_TRUE(core->Flags().running);
    EXPECT_EQ(workers.starts, 1);
    EXPECT_THAT(shell.titles, ::testing::ElementsAre("Tessaly - No data"));

    core->OnDestroy();
    EXPECT_FALSE(core->Flags().running);
    EXPECT_EQ(workers.stops, 1);
    core.reset();
    EXPECT_EQ(workers.stops, 1) << "a finished shutdown is not repeated";
}

TEST_F(MainWindowCoreTest, TitleShowsPausedOverTrackingOverNoData)
{
    core->OnInitDialog();
    core->Flags().tracking = true;
    window.PostMessage(platform::UM_STATUS_CHANGED, 0, 0);
    window.DispatchAll();
    core->Modes().paused = true;
    window.PostMessage(platform::UM_STATUS_CHANGED, 0, 0);
    window.DispatchAll();
    EXPECT_THAT(shell.titles, ::testing::ElementsAre("Tessaly - No data", "Tessaly - Tracking", "Tessaly - Paused"));
}

TEST_F(MainWindowCoreTest, QuitAsksAndEndsOnlyOnYes)
{
    core->OnInitDialog();
    shell.answers = {MessageAnswer::No, MessageAnswer::Yes};
    core->OnCancel();
    EXPECT_EQ(shell.endRequests, 0);
    EXPECT_TRUE(core->Flags().running);
    core->OnCancel();
    EXPECT_EQ(shell.endRequests, 1);
    EXPECT_THAT(shell.shown, ::testing::ElementsAre(IDS_CONFIRM_QUIT, IDS_CONFIRM_QUIT));
}

TEST_F(MainWindowCoreTest, TheUsersModeChoiceMarksTheProfileButACameraArrivalDoesNot)
{
    core->OnInitDialog();
    camera->Detach();
    core->OnDeviceChange(DeviceRemoveComplete);
    camera->Attach(Quillon::CameraConfigurationData{4, 2, 1, 1234});
    core->OnDeviceChange(DeviceArrival);
    EXPECT_FALSE(core->IsProfileModified());

    core->SetMotionMode(false);
    EXPECT_TRUE(core->IsProfileModified());
    EXPECT_EQ(core->Cursor().GetMotionMode(), 0);
}

TEST_F(MainWindowCoreTest, AnIncompatibleCameraEndsTheWindow)
{
    camera->Attach(Quillon::CameraConfigurationData{3, 2, 1, 1234});
    core->OnInitDialog();
    EXPECT_THAT(shell.shown, ::testing::ElementsAre(IDS_INCOMPATIBLE_CAMERA));
    EXPECT_EQ(shell.endRequests, 1);
}

} // namespace
} // namespace tessaly
