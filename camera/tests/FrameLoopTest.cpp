#include "FrameLoop.h"
#include "StatusWatchdog.h"

#include "EventLog.h"
#include "SimCamera.h"
#include "SimScheduler.h"

#include "Quillon/CameraSystem.h"
#include "platform/MessageTarget.h"
#include "platform/WindowMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace tessaly {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CountingWindow final : public platform::MessageTarget
{
public:
    void PostMessage(std::uint32_t message, std::uintptr_t, std::intptr_t) override
    {
        messages.push_back(message);
    }
    std::vector<std::uint32_t> messages;
};

class RecordingConsumer final : public FrameConsumer
{
public:
    void OnTargetLost() override { ++targetLost; }
    void OnTrackedFrame(double x, double y) override { tracked.push_back({x, y}); }
    void OnPreview(const Quillon::Frame&, const TargetTracker&) override { ++previews; }
    void OnSwitchPoll(int state) override { switches.push_back(state); }
    void OnFrameCaptured(std::int64_t counter) override { captured.push_back(counter); }

    int targetLost = 0;
    int previews = 0;
    std::vector<std::pair<double, double>> tracked;
    std::vector<int> switches;
    std::vector<std::int64_t> captured;
};

// The frame loop over the scripted camera; the camera's events are read back from the log.
class FrameLoopTest : public ::testing::Test
{
protected:
    FrameLoopTest()
    {
        auto driver = std::make_unique<platform::sim::SimCamera>(log);
        camera = driver.get();
        camera->Attach(Quillon::CameraConfigurationData{4, 2, 1, 1234});
        cameras = std::make_unique<Quillon::CameraSystem>(1024, std::move(driver));
        cameras->Start(true, true);
        cameras->SetWantEmptyFrames(true);
        loop = std::make_unique<FrameLoop>(flags, *cameras, window, consumer);
        flags.running = true;
        events.str("");
    }

    // A round dot of area 80 at (x, y).
    void Frame(std::vector<std::pair<double, double>> dots)
    {
        std::vector<Quillon::ObjectDescription> objects;
        for (auto [x, y] : dots)
            objects.push_back({x, y, x, y, 10.0f, 10u, 80.0f});
        ASSERT_TRUE(camera->Deliver(objects));
        loop->DrainQueue();
    }

    std::vector<std::string> Events() { return platform::sim::TakeEvents(events); }

    platform::sim::SimScheduler scheduler;
    std::ostringstream events;
    platform::sim::EventLog log{events, scheduler};
    platform::sim::SimCamera* camera = nullptr;
    std::unique_ptr<Quillon::CameraSystem> cameras;
    WorkerFlags flags;
    CountingWindow window;
    RecordingConsumer consumer;
    std::unique_ptr<FrameLoop> loop;
};

TEST_F(FrameLoopTest, TrackingStartsWhenAMovingDotBecomesTheTargetAndEndsWhenItIsLost)
{
    Frame({{100, 100}});
    Frame({{100, 100}});
    EXPECT_FALSE(flags.tracking);
    EXPECT_THAT(Events(), IsEmpty()) << "a still dot is no target";

    Frame({{103, 100}});
    EXPECT_TRUE(flags.tracking);
    EXPECT_THAT(Events(), ElementsAre("light green on"));
    EXPECT_THAT(window.messages, ElementsAre(platform::UM_STATUS_CHANGED));
    ASSERT_EQ(consumer.tracked.size(), 1u);
    EXPECT_DOUBLE_EQ(consumer.tracked[0].first, 103.0);

    Frame({{106, 100}});
    EXPECT_THAT(Events(), IsEmpty()) << "the light is switched only on a change";
    EXPECT_EQ(consumer.tracked.size(), 2u);

    Frame({});
    EXPECT_FALSE(flags.tracking);
    EXPECT_THAT(Events(), ElementsAre("light green off"));
    EXPECT_EQ(window.messages.size(), 2u);
    EXPECT_EQ(consumer.targetLost, 1) << "the smoother restarts when the target returns";
    EXPECT_EQ(consumer.tracked.size(), 2u);
    EXPECT_EQ(consumer.previews, 5);
}

TEST_F(FrameLoopTest, AnIdleTimeoutEndsTrackingWithoutRestartingTheSmoother)
{
    Frame({{100, 100}});
    Frame({{104, 100}});
    ASSERT_TRUE(flags.tracking);
    Events();

    loop->OnIdleTimeout();
    EXPECT_FALSE(flags.tracking);
    EXPECT_THAT(Events(), ElementsAre("light green off"));
    EXPECT_EQ(consumer.targetLost, 0);

    loop->OnIdleTimeout();
    EXPECT_THAT(Events(), IsEmpty()) << "nothing happens while there is no tracking to end";
    EXPECT_EQ(window.messages.size(), 2u);
}

TEST_F(FrameLoopTest, EachFramesCaptureTimeComesBeforeItsTarget)
{
    // A source that stamps its frames, and one that does not (0).
    Quillon::DoubleBuffer& queue = cameras->GetFrameBuffer();
    for (const std::int64_t stamp : {std::int64_t{777}, std::int64_t{0}}) {
        Quillon::Frame* frame = queue.AcquireForFill();
        ASSERT_NE(frame, nullptr);
        const Quillon::ObjectDescription dot{100, 100, 100, 100, 10.0f, 10u, 80.0f};
        frame->AddObject(dot, Quillon::EllipseSegments(dot));
        frame->SetCaptureCounter(stamp);
        queue.Queue(frame);
    }
    loop->DrainQueue();
    EXPECT_THAT(consumer.captured, ElementsAre(777, 0));
    // A frame taken again for filling starts without the last one's time.
    Quillon::Frame* reused = queue.AcquireForFill();
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->CaptureCounter(), 0);
    queue.Discard(reused);
}

TEST_F(FrameLoopTest, IdleTurnHandsOnTheSwitchState)
{
    loop->IdleTurn();
    camera->SetSwitchState(8);
    loop->IdleTurn();
    EXPECT_THAT(consumer.switches, ElementsAre(12, 8));
}

TEST_F(FrameLoopTest, AFrameTakenAfterShutdownBeganGoesBackToTheQueue)
{
    ASSERT_TRUE(camera->Deliver({{100, 100, 100, 100, 10.0f, 10u, 80.0f}}));
    flags.running = false;
    EXPECT_EQ(loop->DrainQueue(), 0);
    EXPECT_EQ(consumer.previews, 0);
    // Every frame of the pool is still usable.
    for (int i = 0; i < 10; ++i) {
        Quillon::Frame* frame = cameras->GetFrameBuffer().AcquireForFill();
        ASSERT_NE(frame, nullptr);
        cameras->GetFrameBuffer().GiveBack(frame);
    }
}

TEST_F(FrameLoopTest, WatchdogSwitchesTheGreenLightOffOnceAfterEachSpellOfTracking)
{
    StatusWatchdog watchdog(flags, *cameras, window);
    watchdog.OnTimeout();
    EXPECT_THAT(Events(), ElementsAre("light green off")) << "the watchdog starts armed";
    watchdog.OnTimeout();
    EXPECT_THAT(Events(), IsEmpty());

    flags.tracking = true;
    watchdog.OnTimeout();
    EXPECT_THAT(Events(), IsEmpty());
    flags.tracking = false;
    watchdog.OnTimeout();
    EXPECT_THAT(Events(), ElementsAre("light green off"));
    EXPECT_EQ(window.messages.size(), 2u);

    flags.tracking = true;
    watchdog.OnTimeout();
    flags.tracking = false;
    camera->Detach();
    watchdog.OnTimeout();
    EXPECT_THAT(Events(), IsEmpty()) << "no light to switch without a camera";
    EXPECT_EQ(window.messages.size(), 2u);
}

} // namespace
} // namespace tessaly
