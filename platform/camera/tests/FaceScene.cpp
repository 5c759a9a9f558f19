#include "FaceScene.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace platform::camera::test {

namespace {

cv::Matx23d PlacementMatrix(const FacePlacement& placement, cv::Size faceSize)
{
    const double angle = placement.degrees * std::numbers::pi / 180.0;
    const double c = std::cos(angle) * placement.scale;
    const double s = std::sin(angle) * placement.scale;
    const cv::Point2d middle(faceSize.width / 2.0, faceSize.height / 2.0);
    return {c, -s, placement.centre.x - c * middle.x + s * middle.y,
            s, c,  placement.centre.y - s * middle.x - c * middle.y};
}

cv::Size FaceSizeOfFixture()
{
    static const cv::Size faceSize = LoadFacePicture().size();
    return faceSize;
}

} // namespace

cv::Mat LoadFacePicture()
{
    cv::Mat picture = cv::imread(TESSALY_FACE_FIXTURE, cv::IMREAD_GRAYSCALE);
    if (picture.empty())
        throw std::runtime_error(std::string("cannot read the face picture ") + TESSALY_FACE_FIXTURE);
    return picture;
}

cv::Point2d FacePlacement::Place(cv::Point2d p) const
{
    const cv::Matx23d m = PlacementMatrix(*this, FaceSizeOfFixture());
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2), m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2)};
}

cv::Point2d FacePlacement::Unplace(cv::Point2d p) const
{
    cv::Matx23d inverse;
    cv::invertAffineTransform(PlacementMatrix(*this, FaceSizeOfFixture()), inverse);
    return {inverse(0, 0) * p.x + inverse(0, 1) * p.y + inverse(0, 2),
            inverse(1, 0) * p.x + inverse(1, 1) * p.y + inverse(1, 2)};
}

FaceScene::FaceScene(cv::Size size, unsigned backgroundSeed) : size(size), face(LoadFacePicture())
{
    face.convertTo(face, CV_32F);
    // The head as an ellipse whose edge fades over a few pixels, so no straight cut shows.
    alpha = cv::Mat::zeros(face.size(), CV_32F);
    cv::ellipse(alpha, cv::Point(face.cols / 2 - 2, face.rows / 2 - 5),
                cv::Size(face.cols * 44 / 100, face.rows / 2), 0.0, 0.0, 360.0, cv::Scalar(1.0), cv::FILLED);
    cv::GaussianBlur(alpha, alpha, cv::Size(0, 0), 4.0);

    // A room behind: a wall of soft shades of grey, with a door and a shelf.
    cv::RNG rng(backgroundSeed);
    cv::Mat coarse(size.height / 40, size.width / 40, CV_32F);
    rng.fill(coarse, cv::RNG::UNIFORM, 90.0, 150.0);
    cv::resize(coarse, background, size, 0, 0, cv::INTER_CUBIC);
    cv::rectangle(background, cv::Rect(size.width * 3 / 4, size.height / 6, size.width / 6, size.height),
                  cv::Scalar(70.0), cv::FILLED);
    cv::rectangle(background, cv::Rect(0, size.height / 3, size.width / 5, size.height / 40),
                  cv::Scalar(185.0), cv::FILLED);
    cv::GaussianBlur(background, background, cv::Size(0, 0), 2.0);
    noise.create(2 * size.height, 2 * size.width, CV_32F);
    rng.fill(noise, cv::RNG::NORMAL, 0.0, 1.0);
}

cv::Mat FaceScene::Render(std::span<const FacePlacement> faces, double brightness, double noiseSigma,
                          cv::RNG& rng)
{
    background.copyTo(canvas);
    for (const FacePlacement& placement : faces) {
        // Only the part of the picture that the face covers is warped into.
        cv::Matx23d m = PlacementMatrix(placement, face.size());
        std::vector<cv::Point2f> corners = {{0.0f, 0.0f},
                                            {static_cast<float>(face.cols), 0.0f},
                                            {0.0f, static_cast<float>(face.rows)},
                                            {static_cast<float>(face.cols), static_cast<float>(face.rows)}};
        cv::transform(corners, corners, m);
        const cv::Rect covered =
            (cv::boundingRect(corners) + cv::Size(4, 4) - cv::Point(2, 2)) & cv::Rect(cv::Point(), size);
        if (covered.empty())
            continue;
        m(0, 2) -= covered.x;
        m(1, 2) -= covered.y;
        cv::warpAffine(face, warpedFace, m, covered.size(), cv::INTER_CUBIC, cv::BORDER_CONSTANT, 0);
        cv::warpAffine(alpha, warpedAlpha, m, covered.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, 0);
        // canvas = canvas × (1 − alpha) + face × alpha
        cv::Mat part = canvas(covered);
        part -= part.mul(warpedAlpha);
        part += warpedFace.mul(warpedAlpha);
    }
    // The noise of a picture is a window, at a random place, of a field of noise four times its size: as
    // good as fresh noise for each picture, at a fraction of the cost.
    const cv::Rect window(rng.uniform(0, noise.cols - size.width), rng.uniform(0, noise.rows - size.height),
                          size.width, size.height);
    canvas *= brightness;
    cv::scaleAdd(noise(window), noiseSigma, canvas, canvas);
    cv::Mat picture;
    canvas.convertTo(picture, CV_8U);
    return picture;
}

} // namespace platform::camera::test
