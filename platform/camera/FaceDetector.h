#pragma once

#include <opencv2/core.hpp>
#include <opencv2/objdetect.hpp>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::camera {

// Where Debian's opencv-data keeps the frontal face cascade.
inline constexpr const char* FaceCascadePath =
    "/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml";

// Faces in a grey picture by OpenCV's cascade detector. The picture's lighting is evened first (histogram
// equalisation), so that a lamp switched on does not hide the face; pictures of 1280 pixels' width and
// more are searched at half size, which still finds every face a webcam user shows and takes a quarter of
// the time. Boxes in the given picture's pixels. One thread at a time.
class FaceDetector
{
public:
    explicit FaceDetector(const std::string& cascadePath = FaceCascadePath);
    // False when the cascade file is missing or unreadable: such a detector finds nothing.
    bool IsLoaded() const { return loaded; }
    std::vector<cv::Rect2f> Detect(const cv::Mat& grey);

private:
    cv::CascadeClassifier cascade;
    bool loaded = false;
    cv::Mat small;
    cv::Mat even;
    std::vector<cv::Rect> found;
};

// The faces found in one picture, with the number the follower gave that picture.
struct FaceDetections
{
    std::int64_t picture = 0;
    std::vector<cv::Rect2f> faces;
};

// Where the face follower has its pictures searched for faces, away from the capture path: it hands a
// picture over when the detection is idle and takes the result some pictures later. One caller.
class FaceDetection
{
public:
    virtual ~FaceDetection() = default;
    // No picture is being searched: one may be handed over.
    virtual bool Idle() const = 0;
    // Hands a copy of the picture over; only while Idle.
    virtual void Submit(const cv::Mat& grey, std::int64_t pictureNumber) = 0;
    // The result of the picture handed over last, once, when it is ready.
    virtual std::optional<FaceDetections> Take() = 0;
};

// Runs a detector on a thread of its own at a lower priority than the capture thread, so that capturing
// and following never wait for it. The caller's thread calls Idle, Submit and Take.
class DetectionThread final : public FaceDetection
{
public:
    using Detector = std::function<std::vector<cv::Rect2f>(const cv::Mat& grey)>;

    explicit DetectionThread(Detector detector);
    ~DetectionThread() override;
    DetectionThread(const DetectionThread&) = delete;
    DetectionThread& operator=(const DetectionThread&) = delete;

    bool Idle() const override;
    void Submit(const cv::Mat& grey, std::int64_t pictureNumber) override;
    std::optional<FaceDetections> Take() override;

private:
    void Run(std::stop_token stop);

    Detector detector;
    mutable std::mutex mutex;
    std::condition_variable_any handedOver;
    // Under the mutex: a picture waits or is being searched; a result waits to be taken.
    bool busy = false;
    cv::Mat picture;
    std::int64_t pictureNumber = 0;
    std::optional<FaceDetections> result;
    std::jthread thread;
};

} // namespace platform::camera
