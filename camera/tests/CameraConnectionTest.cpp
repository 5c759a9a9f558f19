#include "CameraConnection.h"

#include "EventLog.h"
#include "SimCamera.h"
#include "SimClock.h"
#include "SimScheduler.h"

#include "Quillon/CameraSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace tessaly {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RecordingHost final : public CameraConnectionHost
{
public:
    bool IsPaused() const override { return paused; }
    bool IsTracking() const override { return tracking; }
    bool IsRelativeMode() const override { return relative; }
    void ShowMotionMode(bool isRelative) override
    {
        calls.push_back(isRelative ? "radio relative" : "radio absolute");
    }
    void ReportNoCamera() override { calls.push_back("message 2004"); }
    void ReportIncompatibleModel() override { calls.push_back("message 2008"); }
    void OnHardwareRevisionChanged() override { calls.push_back("layout"); }
    void OnCameraArrived() override { calls.push_back("arrived"); }
    bool SetTrackChanges(bool track) override
    {
        calls.push_back(track ? "track on" : "track off");
        return std::exchange(trackChanges, track);
    }

    bool paused = false;
    bool tracking = false;
    bool relative = true;
    bool trackChanges = true;
    std::vector<std::string> calls;
};

class CameraConnectionTest : public ::testing::Test
{
protected:
    void Build(std::optional<Quillon::CameraConfigurationData> identity)
    {
        auto driver = std::make_unique<platform::sim::SimCamera>(log);
        camera = driver.get();
        if (identity)
            camera->Attach(*identity);
        cameras = std::make_unique<Quillon::CameraSystem>(1024, std::move(driver));
        connection = std::make_unique<CameraConnection>(*cameras, tracking, clock, host);
    }

    std::vector<std::string> Events() { return platform::sim::TakeEvents(events); }

    platform::sim::SimScheduler scheduler;
    platform::sim::SimClock clock{scheduler};
    std::ostringstream events;
    platform::sim::EventLog log{events, scheduler};
    TrackingSettings tracking;
    RecordingHost host;
    platform::sim::SimCamera* camera = nullptr;
    std::unique_ptr<Quillon::CameraSystem> cameras;
    std::unique_ptr<CameraConnection> connection;
};

TEST(CameraModelTest, IncompatibleModelsAndSwitchInputs)
{
    EXPECT_TRUE(IsIncompatibleModel(1, 8));
    EXPECT_TRUE(IsIncompatibleModel(2, 3));
    EXPECT_FALSE(IsIncompatibleModel(2, 4));
    EXPECT_FALSE(IsIncompatibleModel(3, 1));

    struct Case
    {
        int type, version;
        bool switches;
    };
    for (const Case& c : std::vector<Case>{{1, 0, true},
                                           {1, 32, true},
                                           {1, 48, true},
                                           {1, 1, false},
                                           {2, 1, true},
                                           {2, 2, true},
                                           {2, 0, false},
                                           {3, 1, false}})
        EXPECT_EQ(HasSwitchInputs(c.type, c.version), c.switches) << c.type << "/" << c.version;
}

TEST_F(CameraConnectionTest, StartWithoutACameraReportsItAndGoesOn)
{
    Build(std::nullopt);
    EXPECT_TRUE(connection->StartAtLaunch());
    EXPECT_FALSE(connection->cameraStarted);
    EXPECT_THAT(host.calls, ElementsAre("message 2004"));
    EXPECT_EQ(connection->modelType, -1);
}

TEST_F(CameraConnectionTest, StartReadsTheIdentityAndRefusesAnIncompatibleModel)
{
    Build(Quillon::CameraConfigurationData{3, 2, 1, 77});
    EXPECT_FALSE(connection->StartAtLaunch());
    EXPECT_THAT(host.calls, ElementsAre("message 2008"));
    EXPECT_EQ(connection->hardwareRevision, 3);
    EXPECT_EQ(connection->serialNumber, 77);
    EXPECT_TRUE(connection->hasSwitchInputs);
}

TEST_F(CameraConnectionTest, ApplyCameraSettingsSendsEverySettingInOrder)
{
    Build(Quillon::CameraConfigurationData{4, 2, 1, 77});
    ASSERT_TRUE(connection->StartAtLaunch());
    Events();
    tracking.CameraLEDs = false;
    tracking.SelectiveGrayscale = true;
    tracking.ModifyCameraThreshold = true;
    tracking.CameraThreshold = 150;
    host.paused = true;
    host.relative = false;
    connection->ApplyCameraSettings();
    EXPECT_THAT(Events(), ElementsAre("light ir off", "video-type 4", "light red on", "light green off",
                                      "light case on", "threshold 150"));
    EXPECT_THAT(host.calls, ElementsAre("radio absolute"));
}

TEST_F(CameraConnectionTest, NoUserThresholdBeforeRevisionThree)
{
    Build(Quillon::CameraConfigurationData{2, 3, 0, 77});
    ASSERT_TRUE(connection->StartAtLaunch());
    Events();
    tracking.ModifyCameraThreshold = true;
    connection->ApplyThresholdAndEmptyFrames();
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(CameraConnectionTest, AnotherDeviceChangingLeavesTheStartedCameraAlone)
{
    Build(Quillon::CameraConfigurationData{4, 2, 1, 77});
    ASSERT_TRUE(connection->StartAtLaunch());
    Events();
    connection->OnDeviceChange(DeviceArrival);
    connection->OnDeviceChange(DeviceNodesChanged);
    connection->OnDeviceChange(0x8003);
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_TRUE(connection->cameraStarted);
    EXPECT_TRUE(connection->cameraPresent);
}

TEST_F(CameraConnectionTest, ReplugRestartsAndReappliesWithoutTrackingChanges)
{
    Build(Quillon::CameraConfigurationData{4, 2, 1, 77});
    ASSERT_TRUE(connection->StartAtLaunch());
    connection->OnDeviceChange(DeviceNodesChanged);
    camera->Detach();
    Events();
    connection->OnDeviceChange(DeviceRemoveComplete);
    EXPECT_THAT(Events(), ElementsAre("camera stopped", "camera start-failed"))
        << "a stopped connection tries to start again at every notification";
    EXPECT_FALSE(connection->cameraStarted);
    EXPECT_FALSE(connection->cameraPresent);

    camera->Attach(Quillon::CameraConfigurationData{8, 3, 0, 99});
    host.calls.clear();
    connection->OnDeviceChange(DeviceArrival);
    EXPECT_THAT(Events(), ElementsAre("camera started", "light ir on", "video-type 0", "light red off",
                                      "light green off", "light case off"));
    EXPECT_THAT(host.calls, ElementsAre("layout", "arrived", "track off", "radio relative", "track on"));
    EXPECT_TRUE(host.trackChanges);
    EXPECT_EQ(connection->hardwareRevision, 8);
    EXPECT_EQ(connection->serialNumber, 99);
    EXPECT_TRUE(connection->cameraPresent);
}

TEST_F(CameraConnectionTest, WithoutACameraEveryNotificationTriesAgain)
{
    Build(std::nullopt);
    connection->StartAtLaunch();
    Events();
    connection->OnDeviceChange(DeviceNodesChanged);
    EXPECT_THAT(Events(), ElementsAre("camera start-failed"));
    camera->Attach(Quillon::CameraConfigurationData{4, 3, 0, 5});
    connection->OnDeviceChange(DeviceNodesChanged);
    EXPECT_TRUE(connection->cameraStarted);
    EXPECT_EQ(Events().front(), "camera started");
}

TEST_F(CameraConnectionTest, SuspendStopsAndResumeRestartsWithoutReapplying)
{
    Build(Quillon::CameraConfigurationData{4, 2, 1, 77});
    ASSERT_TRUE(connection->StartAtLaunch());
    Events();
    connection->OnPowerBroadcast(PowerSuspend);
    connection->OnPowerBroadcast(PowerResumeSuspend);
    connection->OnPowerBroadcast(10);
    EXPECT_THAT(Events(), ElementsAre("camera stopped", "camera started"));
    EXPECT_TRUE(connection->cameraStarted);
}

} // namespace
} // namespace tessaly
