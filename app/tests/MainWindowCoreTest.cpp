#include "CoreFixture.h"

#include <gmock/gmock.h>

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
