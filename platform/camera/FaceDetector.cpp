#include "FaceDetector.h"

#include <opencv2/imgproc.hpp>

#include <sys/resource.h>
#include <unistd.h>

namespace platform::camera {

namespace {

// Pictures at least this wide are searched at half size. A 640 x 480 picture is searched whole: halved,
// the cascade misses most faces under about 80 pixels wide, as a user sitting back shows.
constexpr int HalvedFromWidth = 1280;
// The smallest face searched for, as a part of the picture's height: a user half a metre from a webcam
// shows a face of a third of it or more, one sitting back at a metre and a half still a tenth.
constexpr double SmallestFace = 1.0 / 10.0;
// From one size of face searched for to the next: twice the usual step of 1.1 takes half the time and
// still finds the face in nearly every picture, and the follower needs it only now and then.
constexpr double SizeStep = 1.2;

} // namespace

FaceDetector::FaceDetector(const std::string& cascadePath)
{
    try {
        loaded = cascade.load(cascadePath);
    } catch (const cv::Exception&) {
        loaded = false;
    }
}

std::vector<cv::Rect2f> FaceDetector::Detect(const cv::Mat& grey)
{
    std::vector<cv::Rect2f> faces;
    if (!loaded || grey.empty())
        return faces;
    const double scale = grey.cols >= HalvedFromWidth ? 0.5 : 1.0;
    const cv::Mat* searched = &grey;
    if (scale != 1.0) {
        cv::resize(grey, small, cv::Size(), scale, scale, cv::INTER_AREA);
        searched = &small;
    }
    cv::equalizeHist(*searched, even);
    const int smallest = std::max(24, static_cast<int>(even.rows * SmallestFace));
    try {
        cascade.detectMultiScale(even, found, SizeStep, 3, 0, cv::Size(smallest, smallest));
    } catch (const cv::Exception&) {
        found.clear();
    }
    faces.reserve(found.size());
    for (const cv::Rect& r : found)
        faces.emplace_back(static_cast<float>(r.x / scale), static_cast<float>(r.y / scale),
                           static_cast<float>(r.width / scale), static_cast<float>(r.height / scale));
    return faces;
}

DetectionThread::DetectionThread(Detector detector)
    : detector(std::move(detector)), thread([this](std::stop_token stop) { Run(stop); })
{}

DetectionThread::~DetectionThread()
{
    thread.request_stop();
    handedOver.notify_all();
}

bool DetectionThread::Idle() const
{
    std::lock_guard lock(mutex);
    return !busy;
}

void DetectionThread::Submit(const cv::Mat& grey, std::int64_t number)
{
    {
        std::lock_guard lock(mutex);
        if (busy)
            return;
        grey.copyTo(picture);
        pictureNumber = number;
        result.reset();
        busy = true;
    }
    handedOver.notify_all();
}

std::optional<FaceDetections> DetectionThread::Take()
{
    std::lock_guard lock(mutex);
    std::optional<FaceDetections> taken = std::move(result);
    result.reset();
    return taken;
}

void DetectionThread::Run(std::stop_token stop)
{
    // A search takes tens of milliseconds: below the capture thread's priority it never delays a frame.
    // Lowering one's own priority needs no right; failing, it runs at the same one.
    const int tid = static_cast<int>(gettid());
    setpriority(PRIO_PROCESS, tid, getpriority(PRIO_PROCESS, tid) + 5);
    cv::Mat searched;
    for (;;) {
        std::int64_t number = 0;
        {
            std::unique_lock lock(mutex);
            if (!handedOver.wait(lock, stop, [this] { return busy && result == std::nullopt; }))
                return;
            // Taken out of the shared buffer, so that the lock is not held during the search.
            cv::swap(searched, picture);
            number = pictureNumber;
        }
        FaceDetections found{number, detector(searched)};
        std::lock_guard lock(mutex);
        result = std::move(found);
        busy = false;
    }
}

} // namespace platform::camera
