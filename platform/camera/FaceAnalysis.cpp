#include "FaceAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace platform::camera {

namespace {

std::unique_ptr<FaceDetection> CascadeOnAThreadOfItsOwn(const std::string& cascadePath, bool& usable)
{
    auto detector = std::make_shared<FaceDetector>(cascadePath);
    usable = detector->IsLoaded();
    if (!usable)
        std::fprintf(stderr,
                     "tessaly: cannot follow faces: the face detector's data %s could not be read (it comes "
                     "with the package opencv-data)\n",
                     cascadePath.c_str());
    return std::make_unique<DetectionThread>(
        [detector](const cv::Mat& grey) { return detector->Detect(grey); });
}

} // namespace

FaceAnalysis::FaceAnalysis(std::unique_ptr<FaceDetection> faceDetection, const std::string& cascadePath)
    : detection(faceDetection ? std::move(faceDetection) : CascadeOnAThreadOfItsOwn(cascadePath, usable)),
      follower(*detection)
{
    segments.reserve(64);
    marks.reserve(Quillon::FaceMarks::MaxPoints);
}

void FaceAnalysis::Analyse(const cv::Mat& picture, int)
{
    try {
        follower.Follow(picture);
    } catch (const cv::Exception&) {
        // Whatever a picture does to OpenCV, the capture goes on: the face is searched for afresh.
        follower.Restart();
    }
}

void FaceAnalysis::OnScorerValues(int scoreName, double, double, double bestValue)
{
    // Score 0 is the object size; its best value is the preferred size the user chose.
    if (scoreName == 0)
        objectArea = std::clamp(bestValue, SmallestArea, LargestArea);
}

void FaceAnalysis::Fill(Quillon::Frame& frame) const
{
    if (!follower.Found())
        return;
    const cv::Point2d point = follower.Point();
    const double area = objectArea;
    // A round object of that area: its box as wide as high, filled as an ellipse fills its box.
    const double diameter = std::sqrt(4.0 * area / std::numbers::pi);
    Quillon::ObjectDescription object;
    object.x = point.x;
    object.y = point.y;
    object.centerMassX = point.x;
    object.centerMassY = point.y;
    object.width = static_cast<float>(diameter);
    object.height = static_cast<unsigned>(std::lround(diameter));
    object.area = static_cast<float>(area);
    Quillon::EllipseSegmentsInto(object, segments);
    frame.AddObject(object, segments);

    marks.clear();
    for (const cv::Point2f& p : follower.Features())
        marks.push_back({p.x, p.y});
    const cv::Rect2f box = follower.Box();
    frame.SetFaceMarks(box.x, box.y, box.width, box.height, marks);
}

} // namespace platform::camera
