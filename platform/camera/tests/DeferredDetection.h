#pragma once

#include "FaceDetector.h"

namespace platform::camera::test {

// The face detector as the follower's detection, with the answer a fixed number of pictures late (as the
// detection thread's answer comes on a real camera) but on the test's own thread, so a run is repeatable.
class DeferredDetection final : public FaceDetection
{
public:
    explicit DeferredDetection(int picturesLate = 1) : picturesLate(picturesLate) {}

    bool IsLoaded() const { return detector.IsLoaded(); }
    // How many pictures were searched.
    int Searches() const { return searches; }

    bool Idle() const override { return !pending; }
    void Submit(const cv::Mat& grey, std::int64_t pictureNumber) override
    {
        grey.copyTo(picture);
        number = pictureNumber;
        pending = true;
        wait = picturesLate;
    }
    std::optional<FaceDetections> Take() override
    {
        if (!pending || --wait > 0)
            return std::nullopt;
        pending = false;
        ++searches;
        return FaceDetections{number, detector.Detect(picture)};
    }

private:
    FaceDetector detector;
    int picturesLate;
    int wait = 0;
    bool pending = false;
    int searches = 0;
    cv::Mat picture;
    std::int64_t number = 0;
};

} // namespace platform::camera::test
