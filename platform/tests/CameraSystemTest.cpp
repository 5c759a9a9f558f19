#include "Quillon/CameraSystem.h"

#include "EventLog.h"
#include "SimCamera.h"
#include "SimScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

namespace {

using platform::sim::SimCamera;
using Quillon::CameraConfigurationData;
using Quillon::CameraSystem;

class CameraSystemOverSim : public ::testing::Test
{
protected:
    CameraSystemOverSim()
    {
        auto owned = std::make_unique<SimCamera>(log);
        camera = owned.get();
        system = std::make_unique<CameraSystem>(1024, std::move(owned));
    }

    // The log written since the last call.
    std::string TakeLog()
    {
        std::string text = out.str();
        out.str({});
        return text;
    }

    std::ostringstream out;
    platform::sim::SimScheduler scheduler;
    platform::sim::EventLog log{out, scheduler};
    SimCamera* camera = nullptr;
    std::unique_ptr<CameraSystem> system;
};

TEST_F(CameraSystemOverSim, StartFailsWithoutACamera)
{
    EXPECT_FALSE(system->ProbeForDevices());
    EXPECT_FALSE(system->Start(true, true));
    EXPECT_FALSE(system->IsDevicePresent());
    EXPECT_EQ(system->GetConfigurationData().GetSerialNumber(), 0u);
    EXPECT_EQ(TakeLog(), "0 camera start-failed\n");
}

TEST_F(CameraSystemOverSim, StartsAndStopsAnAttachedCameraAndKnowsItsIdentity)
{
    camera->Attach(CameraConfigurationData(8, 3, 2, 4000000001u));
    EXPECT_TRUE(system->ProbeForDevices());
    EXPECT_EQ(system->GetConfigurationData().GetHardwareRevision(), 8);
    EXPECT_EQ(system->GetCamera().GetConfigurationData().GetSerialNumber(), 4000000001u);
    scheduler.Advance(5);
    EXPECT_TRUE(system->Start(true, true));
    EXPECT_TRUE(system->Start(true, true)); // already streaming: not opened twice
    system->Stop();
    system->Stop();
    EXPECT_EQ(TakeLog(), "5 camera started\n5 camera stopped\n");

    EXPECT_TRUE(system->Start(true, true));
    system.reset();
    EXPECT_EQ(TakeLog(), "5 camera started\n5 camera stopped\n");
}

TEST_F(CameraSystemOverSim, LightsAndOptionsReachTheCamera)
{
    camera->Attach(CameraConfigurationData(1, 1, 1, 1));
    const std::pair<std::function<void()>, const char*> calls[] = {
        {[&] { system->StatusRedOn(); }, "light red on"},
        {[&] { system->StatusRedOff(); }, "light red off"},
        {[&] { system->StatusGreenOn(); }, "light green on"},
        {[&] { system->StatusGreenOff(); }, "light green off"},
        {[&] { system->StatusCaseOn(); }, "light case on"},
        {[&] { system->StatusCaseOff(); }, "light case off"},
        {[&] { system->IlluminationLedOn(); }, "light ir on"},
        {[&] { system->IlluminationLedOff(); }, "light ir off"},
        {[&] { system->GetCamera().TurnLedOn(); }, "light ir on"},
        {[&] { system->GetCamera().TurnLedOff(); }, "light ir off"},
        {[&] { system->SetCameraOptions(87, false, false); }, "threshold 87"},
        {[&] { system->GetCamera().SetVideoType(4, true); }, "video-type 4"},
    };
    for (const auto& [call, line] : calls) {
        call();
        EXPECT_EQ(TakeLog(), std::string("0 ") + line + "\n");
    }
    camera->SetSwitchState(4);
    EXPECT_EQ(system->GetCamera().GetSwitchState(), 4);
}

TEST_F(CameraSystemOverSim, WrittenScorerValuesReachTheCamera)
{
    Quillon::TrackableScorer& scorer = system->GetTrackables().GetScorer();
    scorer.SetValues(1, 10, 200.5, 100);
    EXPECT_EQ(TakeLog(), "0 scorer 1 10 200.5 100\n");
    EXPECT_EQ(scorer.GetMinValue(1), 10);
    EXPECT_EQ(scorer.GetMaxValue(1), 200.5);
    EXPECT_EQ(scorer.GetBestValue(1), 100);
    scorer.SetValues(2, 1, 2, 3); // not a score name
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(scorer.GetBestValue(2), 0);
}

TEST_F(CameraSystemOverSim, DeliveredFramesReachTheQueueWhileStreaming)
{
    Quillon::ObjectDescription dot;
    dot.x = 320;
    dot.y = 240;
    dot.width = 6;
    dot.height = 5;
    dot.area = 20;
    camera->Attach(CameraConfigurationData(1, 1, 1, 1));
    EXPECT_FALSE(camera->Deliver({dot})); // not started
    ASSERT_TRUE(system->Start(true, true));
    EXPECT_FALSE(camera->Deliver({})); // empty frames not asked for
    system->SetWantEmptyFrames(true);
    EXPECT_TRUE(camera->Deliver({}));
    EXPECT_TRUE(camera->Deliver({dot, dot}));

    Quillon::DoubleBuffer& frames = system->GetFrameBuffer();
    Quillon::Frame* empty = frames.TakeFrame();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetNumObjects(), 0u);
    Quillon::Frame* two = frames.TakeFrame();
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(two->GetNumObjects(), 2u);
    int segments = 0;
    for (const Quillon::LineSegment* s = two->GetObject(1).GetSegmentHead(); s != nullptr; s = s->GetNext())
        ++segments;
    EXPECT_EQ(segments, 5);
    frames.GiveBack(empty);
    frames.GiveBack(two);
}

} // namespace
