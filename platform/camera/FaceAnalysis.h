#pragma once

#include "FaceFollower.h"
#include "PictureAnalysis.h"

#include "platform/WebcamModels.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace platform::camera {

using platform::FaceModelVersion;

// A webcam's pictures as the face follower sees them: while the face is followed, each frame holds one
// round object at the followed point, of the preferred object size (the target scorer's best size) and
// within the sizes the frame thread accepts, with its line segments, and the face's box and features as
// marks for the preview; while the face is lost, frames are empty. The scorer values may come from any
// thread.
class FaceAnalysis final : public PictureAnalysis
{
public:
    // The object areas the frame thread accepts, both included.
    static constexpr double SmallestArea = 20.0;
    static constexpr double LargestArea = 1000.0;

    // detection: where faces are searched for; none runs the cascade of cascadePath on a thread of its own.
    explicit FaceAnalysis(std::unique_ptr<FaceDetection> detection = {},
                          const std::string& cascadePath = FaceCascadePath);

    int ModelVersion() const override { return FaceModelVersion; }
    // False when the face detector's data could not be read.
    bool Usable() const override { return usable; }
    void Restart() override { follower.Restart(); }
    void Analyse(const cv::Mat& picture, int hardwareRevision) override;
    bool Found() const override { return follower.Found(); }
    void Fill(Quillon::Frame& frame) const override;
    void OnScorerValues(int scoreName, double minValue, double maxValue, double bestValue) override;

    const FaceFollower& Follower() const { return follower; }

private:
    bool usable = true;
    std::unique_ptr<FaceDetection> detection;
    FaceFollower follower;
    std::atomic<double> objectArea{100.0};
    // Capture thread's scratch.
    mutable std::vector<Quillon::LineSegment> segments;
    mutable std::vector<Quillon::FaceMarks::Point> marks;
};

} // namespace platform::camera
