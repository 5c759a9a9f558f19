#pragma once

#include <opencv2/core.hpp>

#include <span>
#include <string>

namespace platform::camera::test {

// Where one face of a scene lies: the centre of the face picture in picture pixels, its turn (degrees,
// clockwise on the screen) and its size against the face picture's own.
struct FacePlacement
{
    cv::Point2d centre{320.0, 240.0};
    double degrees = 0.0;
    double scale = 1.0;

    // Where a point of the face picture (its pixels) lands, and back.
    cv::Point2d Place(cv::Point2d facePoint) const;
    cv::Point2d Unplace(cv::Point2d picturePoint) const;
};

// Synthetic webcam pictures of the public-domain face photograph of the fixtures: the face, feathered at
// its edge, on a blotchy background, turned, scaled and moved with sub-pixel precision, the whole picture
// brightened or darkened like a room whose lamp changes, with sensor noise. One thread at a time.
class FaceScene
{
public:
    explicit FaceScene(cv::Size size = {640, 480}, unsigned backgroundSeed = 7);

    // faces: none shows the background only. brightness: the whole picture's gain (1 unchanged).
    // noiseSigma: the grey levels of the sensor noise, drawn from rng.
    cv::Mat Render(std::span<const FacePlacement> faces, double brightness, double noiseSigma, cv::RNG& rng);
    cv::Mat Render(const FacePlacement& face, double brightness, double noiseSigma, cv::RNG& rng)
    {
        return Render(std::span(&face, 1), brightness, noiseSigma, rng);
    }

    // The face photograph's size in pixels.
    cv::Size FaceSize() const { return face.size(); }

private:
    cv::Size size;
    cv::Mat face;
    cv::Mat alpha;
    cv::Mat background;
    cv::Mat noise;
    cv::Mat canvas, warpedFace, warpedAlpha;
};

// The face photograph (8-bit grey); the test fails loudly when it cannot be read.
cv::Mat LoadFacePicture();

} // namespace platform::camera::test
