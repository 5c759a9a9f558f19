#pragma once

#include "FaceDetector.h"

#include <opencv2/core.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace platform::camera {

// Where a followed face lies in a picture: the similarity (scale, rotation, shift) that takes the face's
// own coordinates, fixed when the face was first found, into picture pixels. Its origin is the followed
// point.
struct FacePose
{
    // The linear part is [a -b; b a]: a = scale × cos(angle), b = scale × sin(angle).
    double a = 1.0;
    double b = 0.0;
    cv::Point2d shift;

    cv::Point2d Apply(cv::Point2d u) const
    {
        return {a * u.x - b * u.y + shift.x, b * u.x + a * u.y + shift.y};
    }
    cv::Point2d Inverse(cv::Point2d p) const;
    FacePose Inverted() const;
    double Scale() const;
    double Angle() const;
};

// The similarity that applies inner, then outer.
FacePose Compose(const FacePose& outer, const FacePose& inner);

// A point on the user's face followed from picture to picture. The cascade detector finds the face; good
// features in the middle of its box (nose and forehead) are refined to sub-pixel positions and followed by
// pyramidal Lucas-Kanade optical flow against a key picture turned to the face's pose, and a similarity
// fitted to them moves the point with the face. Features that drift off or are lost are replaced from the
// face's current box; a face that is lost is searched for again, and when it is found its remembered features
// put the point back on the same spot of the face. Detection runs through a FaceDetection, away from this
// thread. With two faces the followed one stays followed; at the start it is the largest. Picture pixels; one
// thread.
class FaceFollower
{
public:
    explicit FaceFollower(FaceDetection& detection);

    // Forgets the face: the next pictures search for one.
    void Restart();
    // One 8-bit grey picture; all pictures of one run have the same size.
    void Follow(const cv::Mat& grey);

    // The last picture showed the face. A face new to the follower counts once a second detection
    // agrees, so that a detector's mistake moves nothing.
    bool Found() const { return following && confirmed; }
    // The followed point in the last picture, while Found.
    cv::Point2d Point() const { return pose.shift; }
    // The face's box in the last picture, while Found.
    cv::Rect2f Box() const;
    // Where the followed features lay in the last picture.
    const std::vector<cv::Point2f>& Features() const { return positions; }

private:
    struct Fit
    {
        FacePose pose;
        int inliers = 0;
    };

    void TakeDetections();
    void ScheduleDetection(const cv::Mat& grey);
    void Track(const cv::Mat& grey);
    void Search(const cv::Mat& grey);
    bool Relocate(const cv::Mat& grey, const cv::Rect2f& face);
    bool NewModel(const cv::Mat& grey, const cv::Rect2f& face);
    void Lose();
    // Keeps the model of the face followed before while a new face is tried, and takes it back when the
    // new one does not hold.
    void Remember();
    void Recall();
    void SwapWithEarlier();
    // While another face is followed, a detection that finds the remembered one again switches back to it.
    void Reclaim(const cv::Mat& grey);
    // The picture's region around the face becomes the key picture; features are added from the face's box.
    void Rekey(const cv::Mat& grey, const cv::Rect2f& face);
    void AddFeatures(const cv::Rect2f& face);
    cv::Size RegionSizeFor(const cv::Rect2f& face) const;
    // Evens and takes apart the region of this size of the picture around a box.
    void PrepareRegion(const cv::Mat& grey, const cv::Rect2f& around, cv::Size size);
    // Follows the key features into the picture from the guessed positions and fits the pose to them;
    // sets measured, inlier and errors per feature.
    Fit Measure(const cv::Mat& grey, const std::vector<cv::Point2f>& guesses, const FacePose& predicted,
                const cv::Rect2f& face);
    bool Agrees(const Fit& fit, double leastShare) const;
    // Drops the features that did not agree with the last measurement.
    void KeepAgreeing();
    // A detected face moved on by the followed point's motion since the picture it was found in.
    cv::Rect2f MovedOn(const cv::Rect2f& face) const;
    // The box of the face when it was found, carried along by the pose.
    cv::Rect2f ModelFaceBox() const;

    FaceDetection& detection;
    std::int64_t pictureNumber = 0;
    std::int64_t lastSubmitted = -1000;
    // Detections of pictures up to this one are of no use (the face was lost or forgotten since).
    std::int64_t lostAt = 0;
    cv::Size pictureSize;

    bool following = false;
    // A model of the face exists (from the last time it was followed).
    bool haveModel = false;
    // A face taken from an older picture's detection holds once a later detection agrees.
    bool confirmed = false;
    int unconfirmedSearches = 0;
    std::int64_t modelPicture = 0;
    FacePose pose;
    cv::Point2d previousShift;
    // The face's box in face coordinates.
    cv::Rect2d modelBox;

    // Per feature: face coordinates, position in the key picture, position in the last picture.
    std::vector<cv::Point2d> model;
    std::vector<cv::Point2f> keyPoints;
    std::vector<cv::Point2f> positions;
    FacePose keyPose;
    double errorLimit = 0.0;

    // The key picture's region (brightness evened) and its place in the picture; the region turned to
    // the face's predicted pose, and its pyramid (with derivatives).
    cv::Mat keyPicture;
    cv::Mat warpedKey;
    bool warpValid = false;
    FacePose warpTurn;
    cv::Point warpCorner;
    std::vector<cv::Mat> keyPyramid;
    int keyLevels = 0;
    cv::Size keySize;
    cv::Point2f keyOrigin;

    // The current picture's region, its brightness evened, and its pyramid.
    cv::Rect region;
    cv::Mat evened;
    std::vector<cv::Mat> pyramid;
    int pyramidLevels = 0;

    // What a face followed before was recognised by, while an unconfirmed new one is followed.
    struct RememberedFace
    {
        std::vector<cv::Point2d> model;
        std::vector<cv::Point2f> keyPoints, positions;
        FacePose pose, keyPose;
        cv::Point2d previousShift;
        cv::Rect2d modelBox;
        cv::Mat keyPicture;
        cv::Size keySize;
        cv::Point2f keyOrigin;
        double errorLimit = 0.0;
    };
    std::optional<RememberedFace> earlier;
    std::int64_t reclaimTried = -1;

    // The latest faces found, and where the followed point was in recent pictures (to move them on).
    std::optional<FaceDetections> detections;
    bool detectionsUsed = true;
    static constexpr std::size_t History = 64;
    std::array<cv::Point2d, History> shifts{};

    // Scratch kept between pictures, so that following allocates little.
    std::vector<cv::Point2f> guesses, measured, regionKeys, regionFound, corners;
    std::vector<const cv::Rect2f*> nearestFirst;
    std::vector<unsigned char> status, inlier;
    std::vector<float> errors;
    std::vector<double> offsetsX, offsetsY, typicalErrors;
    cv::Mat featureMask;
};

} // namespace platform::camera
