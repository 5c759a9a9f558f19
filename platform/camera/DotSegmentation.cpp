#include "DotSegmentation.h"

#include "Quillon/Settings.h"

#include <opencv2/imgproc.hpp>

namespace platform::camera {

int WebcamDefaultThreshold(int hardwareRevision)
{
    return hardwareRevision == 8 ? 120 : 130;
}

void DotSegmentation::Analyse(const cv::Mat& picture, int hardwareRevision)
{
    const int user = userThreshold;
    const int threshold = user >= 0 ? user : WebcamDefaultThreshold(hardwareRevision);
    const bool weighted = grayscale;
    segmenter.Segment(picture.data, picture.cols, picture.rows, picture.step[0], threshold, weighted);
    if (weighted) {
        std::lock_guard lock(pictureMutex);
        cv::threshold(picture, thresholded, threshold, 255, cv::THRESH_TOZERO);
    }
}

void DotSegmentation::Fill(Quillon::Frame& frame) const
{
    frame.SetOverlit(segmenter.CutShort());
    const auto objects = segmenter.Objects();
    const auto most = static_cast<std::size_t>(Quillon::Settings::GetMaxNumberOfObjects());
    for (std::size_t i = 0; i < objects.size() && i < most; ++i) {
        // A frame without room for this object's segments takes the smaller objects that follow.
        frame.AddObject(objects[i].description, segmenter.SegmentsOf(objects[i]));
    }
}

bool DotSegmentation::LatestPicture(cv::Mat& picture) const
{
    std::lock_guard lock(pictureMutex);
    if (thresholded.empty())
        return false;
    thresholded.copyTo(picture);
    return true;
}

} // namespace platform::camera
