#include "DemoCamera.h"
#include "CameraSourceChoice.h"
#include "DemoScene.h"
#include "SteadyClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

namespace platform::demo::test {
namespace {

TEST(DemoScene, TheHeadGlidesRestsAndTremblesInsideTheImageBesideAStillDot)
{
    DemoScene scene;
    constexpr int cycleFrames = static_cast<int>(DemoScene::CycleSeconds / DemoScene::FrameSeconds);
    double previousX = 0.0;
    double previousY = 0.0;
    double largestStep = 0.0;
    double minX = 1e9, maxX = -1e9;
    int stillRun = 0;
    int longestStillRun = 0;
    for (int frame = 0; frame < 3 * cycleFrames; ++frame) {
        const auto& objects = scene.Next();
        ASSERT_EQ(objects.size(), 2u);
        const auto& head = objects[0];
        EXPECT_EQ(objects[1].x, DemoScene::StillX);
        EXPECT_EQ(objects[1].y, DemoScene::StillY);
        ASSERT_GE(head.x - head.width / 2, 0.0);
        ASSERT_LE(head.x + head.width / 2, 640.0);
        ASSERT_GE(head.y - head.height / 2.0, 0.0);
        ASSERT_LE(head.y + head.height / 2.0, 480.0);
        minX = std::min(minX, head.x);
        maxX = std::max(maxX, head.x);
        if (frame > 0) {
            const double step = std::hypot(head.x - previousX, head.y - previousY);
            largestStep = std::max(largestStep, step);
            // A step within the tremor's reach is a frame of rest.
            stillRun = step < 1.0 ? stillRun + 1 : 0;
            longestStillRun = std::max(longestStillRun, stillRun);
        }
        previousX = head.x;
        previousY = head.y;
    }
    EXPECT_LT(largestStep, 3.0) << "smooth: no jumps between frames";
    EXPECT_GT(maxX - minX, 60.0) << "the head sweeps a good part of the image";
    EXPECT_GE(longestStillRun, 100) << "rests of a second or more";

    DemoScene again;
    const auto first = again.Next()[0];
    EXPECT_EQ(first.x, DemoScene().Next()[0].x) << "the same seed, the same frames";
}

TEST(DemoCamera, StreamsFramesWhileOpenAndRecordsWhatItIsAsked)
{
    linux_desktop::SteadyClock clock;
    DemoCamera camera(clock);
    Quillon::DoubleBuffer frames(4, 16, 256);
    EXPECT_TRUE(camera.Probe());
    ASSERT_TRUE(camera.Open(frames));
    EXPECT_TRUE(camera.IsOpen());
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(frames.WaitForFrame(std::chrono::seconds(2)));
        Quillon::Frame* frame = frames.TakeFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->GetNumObjects(), 2u);
        const Quillon::CameraObject& head = frame->GetObject(0);
        float length = 0.0f;
        for (const Quillon::LineSegment* s = head.GetSegmentHead(); s != nullptr; s = s->GetNext())
            length += s->GetStopPixel() - s->GetStartPixel();
        EXPECT_NEAR(length, head.GetArea(), 1.0);
        frames.GiveBack(frame);
    }
    camera.SetLight(Quillon::Light::Green, true);
    camera.SetLight(Quillon::Light::Red, false);
    camera.SetVideoType(4);
    camera.SetThreshold(90);
    camera.SetWantEmptyFrames(true);
    camera.Close();
    EXPECT_FALSE(camera.IsOpen());
    while (Quillon::Frame* left = frames.TakeFrame())
        frames.GiveBack(left);
    EXPECT_FALSE(frames.WaitForFrame(std::chrono::milliseconds(50))) << "nothing is queued once closed";

    const DemoCamera::Recorded recorded = camera.Record();
    EXPECT_EQ(recorded.lights,
              (std::map<Quillon::Light, bool>{{Quillon::Light::Red, false}, {Quillon::Light::Green, true}}));
    EXPECT_EQ(recorded.videoType, 4);
    EXPECT_EQ(recorded.threshold, 90);
    EXPECT_TRUE(recorded.wantEmptyFrames);
    EXPECT_EQ(camera.Identity().GetModelType(), 2);
}

class FixedStore final : public SettingsStore
{
public:
    explicit FixedStore(std::string source) : source(std::move(source)) {}
    int GetInt(const std::string&, const std::string&, int d) const override { return d; }
    std::string GetString(const std::string& section, const std::string& name,
                          const std::string& d) const override
    {
        return section == "Settings" && name == "CameraSource" && !source.empty() ? source : d;
    }
    bool SetInt(const std::string&, const std::string&, int) override { return false; }
    bool SetString(const std::string&, const std::string&, const std::string&) override { return false; }

private:
    std::string source;
};

TEST(CameraSource, TheVariableWinsOverTheStoreAndTheRealCameraIsTheDefault)
{
    const struct
    {
        const char* variable;
        const char* stored;
        const char* chosen;
    } cases[] = {
        {nullptr, "", "camera"},      {nullptr, "demo", "demo"}, {"demo", "", "demo"},
        {"camera", "demo", "camera"}, {"", "demo", "demo"},
    };
    for (const auto& c : cases) {
        if (c.variable != nullptr)
            setenv(CameraSourceVariable, c.variable, 1);
        else
            unsetenv(CameraSourceVariable);
        FixedStore store(c.stored);
        EXPECT_EQ(CameraSourceName(&store), c.chosen)
            << (c.variable ? c.variable : "(unset)") << '/' << c.stored;
    }
    unsetenv(CameraSourceVariable);
    EXPECT_EQ(CameraSourceName(nullptr), "camera");

    linux_desktop::SteadyClock clock;
    EXPECT_TRUE(MakeCameraSource("demo", clock)->Probe());
    EXPECT_FALSE(MakeCameraSource("camera", clock)->Probe()) << "no real camera source: none found";
    EXPECT_FALSE(MakeCameraSource("camera", clock, [] { return nullptr; })->Probe());
    bool asked = false;
    auto real = MakeCameraSource("camera", clock, [&] {
        asked = true;
        return std::make_unique<DemoCamera>(clock);
    });
    EXPECT_TRUE(asked);
    EXPECT_TRUE(real->Probe());
}

} // namespace
} // namespace platform::demo::test
