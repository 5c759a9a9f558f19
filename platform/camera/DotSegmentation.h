#pragma once

#include "PictureAnalysis.h"
#include "Segmenter.h"

#include "platform/WebcamModels.h"

#include <atomic>
#include <mutex>

namespace platform::camera {

using platform::DotModelVersion;

// The detection threshold a webcam uses until the program sets one: the same as the revision's own cameras.
int WebcamDefaultThreshold(int hardwareRevision);

// A webcam's pictures cut into bright objects by our segmentation, as the infrared camera does in hardware:
// the pixels above the threshold, joined into objects with their line segments. LatestPicture may be
// called from any thread.
class DotSegmentation final : public PictureAnalysis
{
public:
    int ModelVersion() const override { return DotModelVersion; }
    void Analyse(const cv::Mat& picture, int hardwareRevision) override;
    bool Found() const override { return !segmenter.Objects().empty(); }
    void Fill(Quillon::Frame& frame) const override;

    // 0 objects; 4 grayscale: centres of mass weighed by brightness, and the thresholded picture kept.
    void SetVideoType(int videoType) override { grayscale = videoType == 4; }
    void SetThreshold(int threshold) override { userThreshold = threshold; }

    // Grayscale mode: the last picture with every pixel at or below the threshold set to black; false
    // when there is none.
    bool LatestPicture(cv::Mat& picture) const;

private:
    std::atomic<int> userThreshold{-1};
    std::atomic<bool> grayscale{false};

    // Capture thread only.
    Segmenter segmenter;
    mutable std::mutex pictureMutex;
    cv::Mat thresholded;
};

} // namespace platform::camera
