#include "BenchSupport.h"
#include "DeferredDetection.h"
#include "FaceAnalysis.h"
#include "FaceFollower.h"
#include "FaceScene.h"
#include "WebcamSource.h"

#include "Quillon/CameraSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

namespace tessaly::bench {
namespace {

using platform::camera::FaceFollower;
using platform::camera::test::FacePlacement;
using platform::camera::test::FaceScene;
using Clock = std::chrono::steady_clock;

constexpr double FramesPerSecond = 30.0;

// Two seconds of a face gliding and turning a little on a loop, in 640 x 480 grey pictures with sensor
// noise, rendered up front so that a picture costs only the follower's work. scale: the face's size
// against the fixture's 200 x 230 pixels (1 is a user about 60 cm from a webcam).
std::vector<cv::Mat> GlidingFace(int pictures, double scale = 1.0)
{
    FaceScene scene;
    cv::RNG rng(11);
    std::vector<cv::Mat> rendered;
    for (int i = 0; i < pictures; ++i) {
        const double phase = 2.0 * std::numbers::pi * i / pictures;
        FacePlacement face{{320.0 + 25.0 * std::sin(phase), 240.0 + 15.0 * std::sin(2.0 * phase)},
                           4.0 * std::sin(phase),
                           scale};
        rendered.push_back(scene.Render(face, 1.0, 4.0, rng));
    }
    return rendered;
}

// The detector's answers until the bench stops it once the face is followed: what comes after is the
// following alone.
class DetectUntilStopped final : public platform::camera::FaceDetection
{
public:
    void Stop() { stopped = true; }

    bool Idle() const override { return !stopped && inner.Idle(); }
    void Submit(const cv::Mat& grey, std::int64_t number) override { inner.Submit(grey, number); }
    std::optional<platform::camera::FaceDetections> Take() override { return inner.Take(); }

private:
    platform::camera::test::DeferredDetection inner;
    bool stopped = false;
};

void ReportTimes(benchmark::State& state, std::vector<double>& ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["max_ms"] = ms.back();
}

// One 640 x 480 picture through the face follower while it follows (no detection): the key picture turned
// to the face's pose, the Lucas-Kanade step against it, the pose fit, and now and then a new key picture
// with new features. The argument is the face's size in percent of the fixture's: a user sitting back, one
// at the usual distance from the webcam, and one close to it.
void BM_FaceFollowing(benchmark::State& state)
{
    const std::vector<cv::Mat> pictures =
        GlidingFace(static_cast<int>(2 * FramesPerSecond), static_cast<double>(state.range(0)) / 100.0);
    DetectUntilStopped detection;
    FaceFollower follower(detection);
    std::size_t next = 0;
    for (int warmUp = 0; warmUp < 30 || !follower.Found(); ++warmUp) {
        follower.Follow(pictures[next++ % pictures.size()]);
        if (follower.Found())
            detection.Stop();
        if (warmUp > 300) {
            state.SkipWithError("the face was never found");
            return;
        }
    }
    std::vector<double> ms;
    int lost = 0;
    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        const auto start = Clock::now();
        follower.Follow(pictures[next++ % pictures.size()]);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        lost += !follower.Found();
    }
    state.counters["allocs_per_picture"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
    state.counters["lost"] = lost;
    ReportTimes(state, ms);
}
BENCHMARK(BM_FaceFollowing)->Arg(60)->Arg(100)->Arg(160)->Unit(benchmark::kMicrosecond);

// One search of a 640 x 480 picture for faces by the cascade detector, as the detection thread makes it
// now and then beside the capture thread. The argument is the face's size as above, from a user sitting
// back to one close to the webcam; found_share is the share of pictures in which it found a face.
void BM_FaceDetection(benchmark::State& state)
{
    const std::vector<cv::Mat> pictures =
        GlidingFace(static_cast<int>(FramesPerSecond), static_cast<double>(state.range(0)) / 100.0);
    platform::camera::FaceDetector detector;
    std::size_t next = 0;
    int found = 0, searches = 0;
    for (auto _ : state) {
        found += !detector.Detect(pictures[next++ % pictures.size()]).empty();
        ++searches;
    }
    state.counters["found_share"] = searches > 0 ? static_cast<double>(found) / searches : 0.0;
}
BENCHMARK(BM_FaceDetection)->Arg(60)->Arg(80)->Arg(100)->Arg(160)->Unit(benchmark::kMillisecond);

// A camera that gives the gliding face at 30 pictures a second by the steady clock, and notes how late
// the capture thread came for each picture.
class PacedPictures final : public platform::camera::GreyFrameSource
{
public:
    PacedPictures(const std::vector<cv::Mat>& pictures, int count) : pictures(pictures), count(count) {}

    bool IsPresent() const override { return true; }
    bool Open() override
    {
        start = Clock::now();
        return true;
    }
    void Close() override {}
    bool Read(cv::Mat& grey) override
    {
        if (next >= count)
            return Finish();
        const auto due = start + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(next / FramesPerSecond));
        const auto now = Clock::now();
        if (now < due)
            std::this_thread::sleep_until(due);
        else
            late.push_back(std::chrono::duration<double, std::milli>(now - due).count());
        grey = pictures[static_cast<std::size_t>(next++) % pictures.size()];
        return true;
    }
    void Interrupt() override {}
    std::optional<std::string> Serial() const override { return std::nullopt; }

    void WaitUntilFinished()
    {
        std::unique_lock lock(mutex);
        finishedSignal.wait(lock, [this] { return finished; });
    }
    // How late the capture thread asked for each picture that it asked for after its time (ms).
    const std::vector<double>& Late() const { return late; }

private:
    bool Finish()
    {
        std::lock_guard lock(mutex);
        finished = true;
        finishedSignal.notify_all();
        return false;
    }

    const std::vector<cv::Mat>& pictures;
    int count;
    int next = 0;
    Clock::time_point start;
    std::vector<double> late;
    std::mutex mutex;
    std::condition_variable finishedSignal;
    bool finished = false;
};

// Ten seconds of the face source at 30 pictures a second behind the camera library, with the cascade
// detector on its own thread and a consumer taking the frames as the frame thread does. A picture counts
// as dropped when the capture thread asked for it a whole picture time late or later, as a camera
// overwrites a picture not taken in time.
void BM_FaceSourceAt30fps(benchmark::State& state)
{
    const std::vector<cv::Mat> pictures = GlidingFace(static_cast<int>(2 * FramesPerSecond));
    const int count = static_cast<int>(10 * FramesPerSecond);
    for (auto _ : state) {
        auto owned = std::make_unique<PacedPictures>(pictures, count);
        PacedPictures& paced = *owned;
        Quillon::CameraSystem cameras(
            1024, std::make_unique<platform::camera::WebcamSource>(
                      std::move(owned), std::make_unique<platform::camera::FaceAnalysis>()));
        cameras.SetWantEmptyFrames(true);
        std::atomic<bool> stop{false};
        int frames = 0, withFace = 0;
        std::thread consumer([&] {
            auto& queue = cameras.GetFrameBuffer();
            while (!stop) {
                if (!queue.WaitForFrame(std::chrono::milliseconds(100)))
                    continue;
                if (Quillon::Frame* frame = queue.TakeFrame()) {
                    ++frames;
                    withFace += frame->GetNumObjects() == 1;
                    queue.GiveBack(frame);
                }
            }
        });
        cameras.ProbeForDevices();
        if (!cameras.Start(true, true)) {
            stop = true;
            consumer.join();
            state.SkipWithError("the face source did not start");
            return;
        }
        paced.WaitUntilFinished();
        cameras.Stop();
        stop = true;
        consumer.join();
        // The frames queued before the stop count too.
        while (Quillon::Frame* frame = cameras.GetFrameBuffer().TakeFrame()) {
            ++frames;
            withFace += frame->GetNumObjects() == 1;
            cameras.GetFrameBuffer().GiveBack(frame);
        }
        const double period = 1000.0 / FramesPerSecond;
        const auto& late = paced.Late();
        state.counters["pictures"] = count;
        state.counters["frames"] = frames;
        state.counters["with_face"] = withFace;
        state.counters["dropped"] = static_cast<double>(
            std::count_if(late.begin(), late.end(), [period](double ms) { return ms >= period; }));
        state.counters["max_late_ms"] = late.empty() ? 0.0 : *std::max_element(late.begin(), late.end());
    }
}
BENCHMARK(BM_FaceSourceAt30fps)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
} // namespace tessaly::bench
