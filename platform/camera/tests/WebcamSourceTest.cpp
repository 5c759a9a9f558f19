#include "WebcamSource.h"
#include "DotSegmentation.h"
#include "ScriptedPictures.h"

#include "Quillon/CameraSystem.h"
#include "Quillon/Settings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {

using platform::camera::WebcamSource;
using platform::camera::test::DotPicture;
using platform::camera::test::ScriptedPictures;

const cv::Size Vga(640, 480);

// A webcam source fed by scripted pictures behind the camera library, as the main window holds it.
struct Webcam
{
    explicit Webcam(const platform::Clock* clock = nullptr)
    {
        auto owned = std::make_unique<ScriptedPictures>();
        pictures = owned.get();
        auto segmentation = std::make_unique<platform::camera::DotSegmentation>();
        dots = segmentation.get();
        auto driver = std::make_unique<WebcamSource>(std::move(owned), std::move(segmentation), clock);
        source = driver.get();
        cameras = std::make_unique<Quillon::CameraSystem>(1024, std::move(driver));
    }

    // Starts on this first picture; false when the start failed.
    bool Start(const cv::Mat& first)
    {
        pictures->Push(first);
        cameras->ProbeForDevices();
        return cameras->Start(true, true);
    }

    // The objects of the next queued frame (the test fails when none comes), and its capture time.
    std::vector<Quillon::ObjectDescription> NextFrame(std::int64_t* captured = nullptr)
    {
        std::vector<Quillon::ObjectDescription> objects;
        auto& queue = cameras->GetFrameBuffer();
        EXPECT_TRUE(queue.WaitForFrame(std::chrono::seconds(10))) << "no frame came";
        Quillon::Frame* frame = queue.TakeFrame();
        if (frame == nullptr)
            return objects;
        if (captured != nullptr)
            *captured = frame->CaptureCounter();
        for (const auto& o : frame->Objects()) {
            Quillon::ObjectDescription d;
            d.x = o.GetX();
            d.y = o.GetY();
            d.centerMassX = o.GetCenterMassX();
            d.centerMassY = o.GetCenterMassY();
            d.width = o.GetWidth();
            d.height = o.GetHeight();
            d.area = o.GetArea();
            objects.push_back(d);
        }
        queue.GiveBack(frame);
        return objects;
    }

    std::vector<Quillon::ObjectDescription> Deliver(const cv::Mat& picture)
    {
        pictures->Push(picture);
        return NextFrame();
    }

    ScriptedPictures* pictures = nullptr;
    platform::camera::DotSegmentation* dots = nullptr;
    WebcamSource* source = nullptr;
    std::unique_ptr<Quillon::CameraSystem> cameras;
};

TEST(WebcamSourceTest, StartsWithTheIdentityOfItsPictureSizeAndQueuesTheDots)
{
    const struct
    {
        cv::Size capture;
        int revision;
        cv::Point dot;
        cv::Point2d expected; // in the revision's picture size
    } cases[] = {
        {Vga, 4, {100, 50}, {100, 50}},
        {{1280, 960}, 8, {900, 700}, {900, 700}},
        {{1920, 1080}, 8, {960, 540}, {640, 480}}, // scaled to 1280 x 960
        {{320, 240}, 4, {100, 50}, {200, 100}},    // scaled up to 640 x 480
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.capture);
        Webcam webcam;
        ASSERT_TRUE(webcam.Start(DotPicture(c.capture, {c.dot}, 6)));
        const auto& identity = webcam.cameras->GetConfigurationData();
        EXPECT_EQ(identity.GetHardwareRevision(), c.revision);
        EXPECT_EQ(identity.GetModelType(), platform::camera::WebcamModelType);
        EXPECT_EQ(identity.GetModelVersion(), platform::camera::DotModelVersion);
        EXPECT_EQ(identity.GetSerialNumber(), platform::camera::WebcamSerialNumber("CAM-0042"));
        const auto objects = webcam.NextFrame();
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_NEAR(objects[0].centerMassX, c.expected.x, 1.0);
        EXPECT_NEAR(objects[0].centerMassY, c.expected.y, 1.0);
    }
}

TEST(WebcamSourceTest, FindsDotsAboveTheUserThresholdOrElseTheModelDefault)
{
    const struct
    {
        int userThreshold; // -1: none set
        int level;
        bool seen;
    } cases[] = {{-1, 131, true}, {-1, 130, false}, {200, 201, true}, {200, 200, false}, {60, 61, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "threshold " << c.userThreshold << " level " << c.level);
        Webcam webcam;
        webcam.cameras->SetWantEmptyFrames(true);
        ASSERT_TRUE(webcam.Start(DotPicture(Vga, {})));
        webcam.NextFrame();
        if (c.userThreshold >= 0)
            webcam.cameras->SetCameraOptions(c.userThreshold, false, false);
        const auto objects = webcam.Deliver(DotPicture(Vga, {{320, 240}}, 3, c.level));
        EXPECT_EQ(objects.size(), c.seen ? 1u : 0u);
    }
}

TEST(WebcamSourceTest, EmptyFramesOnlyWhenAskedAndAtMostTheLibrarysObjectCount)
{
    Webcam webcam;
    ASSERT_TRUE(webcam.Start(DotPicture(Vga, {})));
    // Without empty frames the dark picture queues nothing: the next frame is the one with dots.
    std::vector<cv::Point> grid;
    for (int i = 0; i < 300; ++i)
        grid.push_back({10 + 20 * (i % 30), 10 + 20 * (i / 30)});
    cv::Mat many(Vga, CV_8UC1, cv::Scalar(0));
    for (const cv::Point p : grid)
        many.at<uchar>(p) = 255; // single pixels: the frame's segment room is not what limits here
    const auto objects = webcam.Deliver(many);
    EXPECT_EQ(objects.size(), static_cast<std::size_t>(Quillon::Settings::GetMaxNumberOfObjects()));
    EXPECT_NEAR(objects.front().centerMassX, 10.0, 1e-9) << "the first objects in raster order are kept";

    webcam.cameras->SetWantEmptyFrames(true);
    EXPECT_TRUE(webcam.Deliver(DotPicture(Vga, {})).empty());

    // A picture with more bright spots than dots can make gives no objects, and the frame says why.
    cv::Mat checker(Vga, CV_8UC1);
    for (int y = 0; y < checker.rows; ++y)
        for (int x = 0; x < checker.cols; ++x)
            checker.at<uchar>(y, x) = (x + y) % 2 ? 255 : 0;
    for (const auto& [picture, overlit] : {std::pair{checker, true}, std::pair{many, false}}) {
        webcam.pictures->Push(picture);
        auto& queue = webcam.cameras->GetFrameBuffer();
        ASSERT_TRUE(queue.WaitForFrame(std::chrono::seconds(10)));
        Quillon::Frame* frame = queue.TakeFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Overlit(), overlit);
        EXPECT_EQ(frame->GetNumObjects() == 0, overlit);
        queue.GiveBack(frame);
    }
}

TEST(WebcamSourceTest, GrayscaleModeWeighsTheCentreAndKeepsTheThresholdedPicture)
{
    Webcam webcam;
    cv::Mat picture(Vga, CV_8UC1, cv::Scalar(100));
    picture.at<uchar>(200, 300) = 140;
    picture.at<uchar>(200, 301) = 230;
    ASSERT_TRUE(webcam.Start(picture));
    auto objects = webcam.NextFrame();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_DOUBLE_EQ(objects[0].centerMassX, 300.5) << "objects mode counts each pixel once";
    cv::Mat kept;
    EXPECT_FALSE(webcam.dots->LatestPicture(kept));

    webcam.cameras->GetCamera().SetVideoType(4, true);
    objects = webcam.Deliver(picture);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_DOUBLE_EQ(objects[0].centerMassX, (300 * 10 + 301 * 100) / 110.0);
    ASSERT_TRUE(webcam.dots->LatestPicture(kept));
    EXPECT_EQ(cv::countNonZero(kept), 2);
    EXPECT_EQ(kept.at<uchar>(200, 301), 230);
}

TEST(WebcamSourceTest, KeepsTheLightsAsStateAndStopsWhenTheDeviceGoes)
{
    Webcam webcam;
    ASSERT_TRUE(webcam.Start(DotPicture(Vga, {{5, 5}})));
    webcam.cameras->StatusRedOn();
    webcam.cameras->StatusCaseOn();
    webcam.cameras->GetCamera().TurnLedOn();
    webcam.cameras->StatusCaseOff();
    const auto lights = webcam.source->Lights();
    EXPECT_TRUE(lights.red);
    EXPECT_FALSE(lights.green);
    EXPECT_FALSE(lights.caseLight);
    EXPECT_TRUE(lights.illumination);
    EXPECT_EQ(webcam.cameras->GetCamera().GetSwitchState(), 12) << "no switch inputs: both released";

    webcam.NextFrame();
    webcam.pictures->Unplug();
    EXPECT_FALSE(webcam.cameras->IsDevicePresent());
    webcam.cameras->Stop();
    EXPECT_FALSE(webcam.cameras->Start(true, true)) << "no device, no start";
}

// The clock as the test sets it; the capture thread reads it.
class SetClock final : public platform::Clock
{
public:
    std::int64_t Counter() const override { return now.load(); }
    std::int64_t Frequency() const override { return 1000; }
    void Sleep(int) const override {}
    std::atomic<std::int64_t> now{0};
};

TEST(WebcamSourceTest, EachFrameCarriesTheTimeItsPictureCame)
{
    // The frame-to-cursor latency starts here: the time is the picture's, not the queueing's.
    SetClock clock;
    clock.now = 5000;
    Webcam webcam(&clock);
    ASSERT_TRUE(webcam.Start(DotPicture(Vga, {{100, 50}})));
    std::int64_t captured = 0;
    webcam.NextFrame(&captured);
    EXPECT_EQ(captured, 5000);
    clock.now = 5033;
    webcam.pictures->Push(DotPicture(Vga, {{102, 50}}));
    webcam.NextFrame(&captured);
    EXPECT_EQ(captured, 5033);

    // Without a clock the frames carry no time.
    Webcam unstamped;
    ASSERT_TRUE(unstamped.Start(DotPicture(Vga, {{100, 50}})));
    unstamped.NextFrame(&captured);
    EXPECT_EQ(captured, 0);
}

} // namespace
