#include "FaceAnalysis.h"
#include "WebcamSource.h"

#include "DeferredDetection.h"
#include "FaceScene.h"
#include "ScriptedPictures.h"
#include "TargetTracker.h"

#include "Quillon/CameraSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using platform::camera::DetectionThread;
using platform::camera::FaceAnalysis;
using platform::camera::FaceDetection;
using platform::camera::FaceDetector;
using platform::camera::WebcamSource;
using platform::camera::test::DeferredDetection;
using platform::camera::test::FacePlacement;
using platform::camera::test::FaceScene;
using platform::camera::test::ScriptedPictures;

// The face source behind the camera library, as the main window holds it, fed by scripted pictures.
struct FaceCamera
{
    explicit FaceCamera(std::unique_ptr<FaceDetection> detection)
    {
        auto owned = std::make_unique<ScriptedPictures>();
        pictures = owned.get();
        cameras = std::make_unique<Quillon::CameraSystem>(
            1024, std::make_unique<WebcamSource>(std::move(owned),
                                                 std::make_unique<FaceAnalysis>(std::move(detection))));
        cameras->SetWantEmptyFrames(true);
    }

    // Hands the picture to the source and waits for its frame; the test fails when none comes.
    const Quillon::Frame& Deliver(const cv::Mat& picture)
    {
        GiveBack();
        pictures->Push(picture);
        auto& queue = cameras->GetFrameBuffer();
        EXPECT_TRUE(queue.WaitForFrame(std::chrono::seconds(20))) << "no frame came";
        taken = queue.TakeFrame();
        if (taken == nullptr) {
            static const Quillon::Frame none(1, 1);
            return none;
        }
        return *taken;
    }
    void GiveBack()
    {
        if (taken != nullptr)
            cameras->GetFrameBuffer().GiveBack(taken);
        taken = nullptr;
    }
    ~FaceCamera()
    {
        GiveBack();
        cameras->Stop();
    }

    ScriptedPictures* pictures = nullptr;
    std::unique_ptr<Quillon::CameraSystem> cameras;
    Quillon::Frame* taken = nullptr;
};

TEST(FaceSourceTest, DeliversTheFollowedPointAsOneRoundObjectOfThePreferredSizeThatTheTrackerTakes)
{
    FaceScene scene;
    cv::RNG rng(5);
    FaceCamera camera(std::make_unique<DeferredDetection>());
    // The Tracking page's preferred object size reaches the source as the scorer's best size.
    camera.cameras->GetTrackables().GetScorer().SetValues(0, 5.0, 500.0, 150.0);
    auto picture = [&](int i) {
        return scene.Render(FacePlacement{{300.0 + 1.5 * i, 250.0 - 0.5 * i}}, 1.0, 4.0, rng);
    };
    camera.pictures->Push(picture(0));
    camera.cameras->ProbeForDevices();
    ASSERT_TRUE(camera.cameras->Start(true, true));
    EXPECT_EQ(camera.cameras->GetConfigurationData().GetModelType(), platform::camera::WebcamModelType);
    EXPECT_EQ(camera.cameras->GetConfigurationData().GetModelVersion(), platform::camera::FaceModelVersion);

    tessaly::TargetTracker tracker;
    bool targetChosen = false;
    int withObject = 0;
    for (int i = 1; i <= 20; ++i) {
        const Quillon::Frame& frame = camera.Deliver(picture(i));
        tracker.BeginFrame();
        if (frame.GetNumObjects() == 0) {
            EXPECT_LE(i, 3) << "the face was lost at picture " << i;
            EXPECT_FALSE(frame.Marks().hasBox);
            continue;
        }
        ++withObject;
        ASSERT_EQ(frame.GetNumObjects(), 1u);
        const Quillon::CameraObject& object = frame.GetObject(0);
        EXPECT_FLOAT_EQ(object.GetArea(), 150.0f);
        EXPECT_NEAR(object.GetWidth(), 13.82, 0.01);
        EXPECT_EQ(object.GetHeight(), 14u);
        EXPECT_EQ(object.GetX(), object.GetCenterMassX());
        EXPECT_EQ(object.GetY(), object.GetCenterMassY());
        // The segments: one per line of the object's height, each centred on the point, adding up to its
        // area.
        double covered = 0.0;
        int lines = 0;
        for (const Quillon::LineSegment* s = object.GetSegmentHead(); s != nullptr;
             s = s->GetNext(), ++lines) {
            EXPECT_NEAR((s->GetStartPixel() + s->GetStopPixel()) / 2.0, object.GetX(), 1e-3);
            EXPECT_LE(std::abs(s->GetLineNumber() - object.GetY()), 7.5);
            covered += s->GetStopPixel() - s->GetStartPixel();
        }
        EXPECT_EQ(lines, 14);
        EXPECT_NEAR(covered, 150.0, 150.0 * 0.05);
        // The box and the followed features, for the preview.
        const Quillon::FaceMarks& marks = frame.Marks();
        ASSERT_TRUE(marks.hasBox);
        const cv::Rect2f box(marks.left, marks.top, marks.width, marks.height);
        EXPECT_TRUE(
            box.contains(cv::Point2f(static_cast<float>(object.GetX()), static_cast<float>(object.GetY()))));
        EXPECT_GE(marks.points.size(), 8u);
        for (const auto& p : marks.points)
            EXPECT_TRUE(box.contains({p.x, p.y}));

        tracker.AddObject(static_cast<float>(object.GetX()), static_cast<float>(object.GetY()),
                          static_cast<int>(object.GetArea()), static_cast<int>(object.GetWidth()),
                          static_cast<int>(object.GetHeight()));
        EXPECT_EQ(tracker.Count(), 1) << "the frame thread dropped the face's object";
        tracker.Update();
        float x = 0.0f, y = 0.0f;
        targetChosen = targetChosen || tracker.GetTarget(x, y);
    }
    EXPECT_GE(withObject, 17);
    EXPECT_TRUE(targetChosen) << "the moving face never became the target";

    // Gone from the picture: empty frames, which the frame loop reports as "No data".
    int empty = 0;
    for (int i = 0; i < 5; ++i)
        empty +=
            camera.Deliver(scene.Render(std::span<const FacePlacement>(), 1.0, 4.0, rng)).GetNumObjects() ==
            0;
    EXPECT_GE(empty, 4);
}

TEST(FaceSourceTest, WithoutTheDetectorsDataThereIsNoFaceSourceToStart)
{
    auto pictures = std::make_unique<ScriptedPictures>();
    pictures->Push(cv::Mat(480, 640, CV_8UC1, cv::Scalar(100)));
    Quillon::CameraSystem cameras(
        1024, std::make_unique<WebcamSource>(
                  std::move(pictures), std::make_unique<FaceAnalysis>(nullptr, "/nonexistent/cascade.xml")));
    EXPECT_FALSE(cameras.ProbeForDevices());
    EXPECT_FALSE(cameras.IsDevicePresent());
    EXPECT_FALSE(cameras.Start(true, true));
}

// A detector that holds every search until the test lets it go on.
class HeldDetector
{
public:
    std::vector<cv::Rect2f> Detect(const cv::Mat& grey)
    {
        std::unique_lock lock(mutex);
        ++started;
        changed.notify_all();
        changed.wait(lock, [this] { return released; });
        return detector.Detect(grey);
    }
    void Release()
    {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
    void WaitUntilStarted()
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return started > 0; });
    }

private:
    FaceDetector detector;
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    bool released = false;
};

TEST(FaceSourceTest, CapturingGoesOnWhileTheDetectorSearchesOnItsOwnThread)
{
    FaceScene scene;
    cv::RNG rng(9);
    auto held = std::make_shared<HeldDetector>();
    // Released on every way out, so that the detection thread can end.
    const std::unique_ptr<HeldDetector, void (*)(HeldDetector*)> release(
        held.get(), [](HeldDetector* h) { h->Release(); });
    FaceCamera camera(
        std::make_unique<DetectionThread>([held](const cv::Mat& grey) { return held->Detect(grey); }));
    const FacePlacement face{{320.0, 240.0}};
    camera.pictures->Push(scene.Render(face, 1.0, 4.0, rng));
    camera.cameras->ProbeForDevices();
    ASSERT_TRUE(camera.cameras->Start(true, true));
    held->WaitUntilStarted();
    // The search is held: every picture still gives its frame, without the face.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(camera.Deliver(scene.Render(face, 1.0, 4.0, rng)).GetNumObjects(), 0u);
    held->Release();
    // Pictures come as fast as the source takes them, and the face counts once two searches agree: the
    // bound is a generous time, not a number of pictures.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool found = false;
    while (!found && std::chrono::steady_clock::now() < giveUp)
        found = camera.Deliver(scene.Render(face, 1.0, 4.0, rng)).GetNumObjects() == 1;
    EXPECT_TRUE(found) << "the face was never found once the detector went on";
}

} // namespace
