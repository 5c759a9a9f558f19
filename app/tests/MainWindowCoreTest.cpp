#include "CoreFixture.h"

#include "AtomicFile.h"
#include "ProfileFormat.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tessaly {
namespace {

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
    EXPECT_THAT(shell.titles,
                ::testing::ElementsAre("Tessaly - No data", "Tessaly - Tracking", "Tessaly - Paused"));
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

TEST_F(MainWindowCoreTest, TheLiveFiguresTimeEachFrameFromItsPictureToTheCursorCall)
{
    core->OnInitDialog();
    FrameConsumer& frames = *core;
    // 3 s of frames at 25 a second, each picture 12 ms old at its cursor call, the head still.
    for (int i = 0; i < 75; ++i) {
        frames.OnFrameCaptured(clock.Counter());
        scheduler.Advance(12);
        frames.OnTrackedFrame(320, 240);
        scheduler.Advance(28);
    }
    const pointing::LiveSnapshot live = core->Live().Snapshot();
    ASSERT_TRUE(live.latencyP50 && live.latencyP99 && live.framesPerSecond && live.restJitter);
    EXPECT_DOUBLE_EQ(*live.latencyP50, 12.0);
    EXPECT_DOUBLE_EQ(*live.latencyP99, 12.0);
    EXPECT_NEAR(*live.framesPerSecond, 25.0, 1e-9);
    EXPECT_NEAR(*live.restJitter, 0.0, 1e-9);
    // A frame whose source gave no time counts from its cursor call.
    frames.OnFrameCaptured(0);
    frames.OnTrackedFrame(320, 240);
    EXPECT_DOUBLE_EQ(*core->Live().Snapshot().latencyP50, 12.0);
    core->OnDestroy();
}

TEST_F(MainWindowCoreTest, AnInitFileThatCannotBeOpenedIsToldTheFirstProfileTakenAndStaleSavesCleared)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tessaly-init-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Profiles");
    std::filesystem::current_path(folder);
    // A link to itself cannot be opened, even by the superuser.
    std::filesystem::create_symlink(InitFileName, InitFileName);
    // What saves killed halfway left in both folders.
    for (const char* stale : {".TessalyInit.xml.k3Jq0Z", "Profiles/.Default.xml.Qw8Er1"})
        std::ofstream(stale) << "half";
    DiskWriter disk;
    MainWindowServices services{clock,  desktop, window,        shell,  workers,
                                timers, cursors, accessibility, nullptr};
    services.disk = &disk;
    auto driver = std::make_unique<platform::sim::SimCamera>(log);
    driver->Attach(Quillon::CameraConfigurationData{4, 2, 1, 1234});
    core = std::make_unique<MainWindowCore>(services, std::move(driver));
    core->OnInitDialog();
    EXPECT_THAT(shell.shown, ::testing::ElementsAre(IDS_READ_INIT_FILE_FAILED));
    EXPECT_EQ(core->ProfileName(), "Default");
    EXPECT_FALSE(std::filesystem::exists(".TessalyInit.xml.k3Jq0Z"));
    EXPECT_FALSE(std::filesystem::exists("Profiles/.Default.xml.Qw8Er1"));
    core->OnDestroy();
    core.reset();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace tessaly
