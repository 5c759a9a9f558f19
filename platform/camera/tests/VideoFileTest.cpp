#include "CameraSourceCatalog.h"
#include "VideoFileCapture.h"

#include "SimClock.h"
#include "SimScheduler.h"

#include "Quillon/CameraSystem.h"
#include "platform/WebcamModels.h"

#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::camera::VideoFileCapture;

constexpr int Pictures = 5;
constexpr double Rate = 10.0;

// Picture i: a dark picture with one bright dot at (100 + 40 i, 200).
cv::Mat DotPicture(int i)
{
    cv::Mat picture(480, 640, CV_8UC1, cv::Scalar(10));
    cv::circle(picture, cv::Point(100 + 40 * i, 200), 4, cv::Scalar(250), cv::FILLED);
    return picture;
}

// Where the dot of a grey picture is (its bright pixels' centre), or -1 without one.
double DotX(const cv::Mat& grey)
{
    const cv::Moments m = cv::moments(grey > 128, true);
    return m.m00 > 0 ? m.m10 / m.m00 : -1.0;
}

// A private folder with the same dots as a lossless video and as a numbered picture sequence.
class VideoFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tessaly-video-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        video = (folder / "dots.mkv").string();
        sequence = (folder / "dots-%03d.png").string();
        cv::VideoWriter writer(video, cv::CAP_FFMPEG, cv::VideoWriter::fourcc('F', 'F', 'V', '1'), Rate,
                               cv::Size(640, 480), false);
        ASSERT_TRUE(writer.isOpened()) << "OpenCV writes no FFV1 video here";
        for (int i = 0; i < Pictures; ++i) {
            writer.write(DotPicture(i));
            cv::imwrite(cv::format((folder / "dots-%03d.png").c_str(), i), DotPicture(i));
        }
    }
    void TearDown() override { fs::remove_all(folder); }

public:
    fs::path folder;
    std::string video;
    std::string sequence;
};

TEST_F(VideoFiles, ReadsEveryPictureInOrderAtItsFrameRateOnceOrOverAndOver)
{
    const struct
    {
        const char* name;
        std::string VideoFiles::*path;
        double rate; // an image sequence has none of its own: FFmpeg's 25
        bool loop;
    } cases[] = {
        {"video", &VideoFiles::video, Rate, false},
        {"picture sequence", &VideoFiles::sequence, 25.0, false},
        {"video, looping", &VideoFiles::video, Rate, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> dueMs;
        VideoFileCapture capture(TESSALY_VIDEO_MODULE, this->*c.path, c.loop,
                                 [&dueMs](std::chrono::nanoseconds due) {
                                     dueMs.push_back(due.count() / 1e6);
                                     return true;
                                 });
        ASSERT_TRUE(capture.IsPresent());
        ASSERT_TRUE(capture.Open());
        EXPECT_DOUBLE_EQ(capture.FrameRate(), c.rate);
        const int read = c.loop ? 2 * Pictures + 2 : Pictures;
        cv::Mat grey;
        for (int i = 0; i < read; ++i) {
            ASSERT_TRUE(capture.Read(grey)) << "picture " << i;
            ASSERT_EQ(grey.type(), CV_8UC1);
            EXPECT_NEAR(DotX(grey), 100 + 40 * (i % Pictures), 0.5) << "picture " << i;
            EXPECT_NEAR(dueMs.back(), 1000.0 * i / c.rate, 1e-6) << "picture " << i;
        }
        if (!c.loop) {
            EXPECT_FALSE(capture.Read(grey)) << "a file played once ends";
        }
        capture.Close();
    }
}

TEST_F(VideoFiles, AMissingFileIsNotPresentAndAnInterruptEndsTheWaitForThePicture)
{
    for (const std::string& missing : {(folder / "none.mkv").string(), (folder / "none-%03d.png").string()}) {
        VideoFileCapture capture(TESSALY_VIDEO_MODULE, missing, false);
        EXPECT_FALSE(capture.IsPresent()) << missing;
        EXPECT_FALSE(capture.Open()) << missing;
    }

    // A picture a minute: the second Read waits on the clock until the interrupt.
    const std::string slow = (folder / "slow.mkv").string();
    {
        cv::VideoWriter writer(slow, cv::CAP_FFMPEG, cv::VideoWriter::fourcc('F', 'F', 'V', '1'), 1.0 / 60.0,
                               cv::Size(640, 480), false);
        for (int i = 0; i < 2; ++i)
            writer.write(DotPicture(i));
    }
    // Without its video module a present file does not open, and reading it fails instead of crashing.
    {
        VideoFileCapture unloadable((folder / "no-module.so").string(), slow, false);
        EXPECT_TRUE(unloadable.IsPresent());
        EXPECT_FALSE(unloadable.Open());
        cv::Mat grey;
        EXPECT_FALSE(unloadable.Read(grey));
        unloadable.Close();
    }
    VideoFileCapture capture(TESSALY_VIDEO_MODULE, slow, false);
    ASSERT_TRUE(capture.Open());
    cv::Mat grey;
    ASSERT_TRUE(capture.Read(grey)) << "the first picture is due at once";
    std::thread interrupter([&capture] { capture.Interrupt(); });
    EXPECT_FALSE(capture.Read(grey));
    interrupter.join();
}

// The camera sources of the program, as the Tracking page's list makes them.
std::unique_ptr<Quillon::CameraDriver> Source(const std::string& value)
{
    static platform::sim::SimScheduler scheduler;
    static platform::sim::SimClock clock(scheduler);
    platform::camera::CameraSourceCatalog catalog;
    platform::camera::AddStandardSources(catalog, clock, TESSALY_VIDEO_MODULE);
    return catalog.Make(value);
}

TEST_F(VideoFiles, AVideoServesAsAWebcamForItsDotsOrTheFaceInIt)
{
    const struct
    {
        std::string value;
        bool present;
        int modelVersion; // once started; 0: does not start
    } cases[] = {
        {"video:" + video, true, platform::DotModelVersion},
        {"video-loop:" + sequence, true, platform::DotModelVersion},
        {"face:video:" + video, true, platform::FaceModelVersion},
        {"face:video-loop:" + sequence, true, platform::FaceModelVersion},
        {"video:" + (folder / "none.mkv").string(), false, 0},
        {"face:video:" + (folder / "none.mkv").string(), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Quillon::CameraSystem cameras(1024, Source(c.value));
        EXPECT_EQ(cameras.ProbeForDevices(), c.present);
        EXPECT_EQ(cameras.Start(true, true), c.modelVersion != 0);
        if (c.modelVersion != 0) {
            EXPECT_EQ(cameras.GetConfigurationData().GetModelType(), platform::WebcamModelType);
            EXPECT_EQ(cameras.GetConfigurationData().GetModelVersion(), c.modelVersion);
        }
        cameras.Stop();
    }
}

TEST_F(VideoFiles, AVideoPlaysIntoTheFrameQueueAsTheWebcamsDots)
{
    Quillon::CameraSystem cameras(1024, Source("video:" + video));
    ASSERT_TRUE(cameras.ProbeForDevices());
    ASSERT_TRUE(cameras.Start(true, true));
    auto& queue = cameras.GetFrameBuffer();
    // The queue keeps the newest frame, so a slow reader (a loaded machine, a sanitizer) may miss
    // pictures; those it gets come in order, each with the dot where that picture has it, up to the last.
    int last = -1;
    while (last < Pictures - 1) {
        ASSERT_TRUE(queue.WaitForFrame(std::chrono::seconds(10))) << "after picture " << last;
        Quillon::Frame* frame = queue.TakeFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->GetNumObjects(), 1u) << "after picture " << last;
        const double x = frame->GetObject(0).GetCenterMassX();
        const int picture = static_cast<int>(std::lround((x - 100) / 40));
        EXPECT_GT(picture, last);
        EXPECT_NEAR(x, 100 + 40 * picture, 0.5);
        EXPECT_NEAR(frame->GetObject(0).GetCenterMassY(), 200, 0.5);
        queue.GiveBack(frame);
        last = std::max(picture, last + 1);
    }
    cameras.Stop();
}

} // namespace
