#include "FaceFollower.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::camera {

namespace {

// Lucas-Kanade: window side and pyramid levels above the picture (a face moves up to about 60 pixels
// between two pictures before it is lost).
constexpr int Window = 21;
constexpr int Levels = 3;
const cv::TermCriteria FlowCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 30, 0.005);

constexpr int WantedFeatures = 32;
// Fewer features left than this: new ones are taken from the face's box.
constexpr int ReplenishBelow = 20;
// Fewer features agreeing than this, or than this share of them: the face is lost.
constexpr int FewestFeatures = 8;
constexpr double LeastAgreeing = 0.4;
// A relocated face must match its remembered features better than a followed one.
constexpr double LeastAgreeingRelocated = 0.5;

// How far a feature may lie from where the fitted pose puts it and still agree: a pixel, or a hundredth
// of the face's width on large faces.
constexpr double AgreeingPixels = 1.0;
constexpr double AgreeingShare = 0.01;

// The key picture is renewed when the face has turned or grown this much since it was taken: turned to
// the face's pose, a key picture of another scale or angle has lost detail to the resampling. Each
// renewal keeps the error of that moment, so it is rare.
constexpr double RekeyScale = 0.10;
constexpr double RekeyAngle = 8.0 * std::numbers::pi / 180.0;
// The turned key picture is made again when its linear part changes by this much: under a fiftieth of a
// pixel across a window.
constexpr double RewarpTurn = 0.002;

// The mean difference of grey levels in a feature's window beyond which it no longer matches: a few
// times the typical one, within these bounds (in evened grey levels).
constexpr double ErrorLimitFloor = 8.0;
constexpr double ErrorLimitCeiling = 30.0;
constexpr double ErrorLimitTimes = 3.0;

// Brightness is evened in the region around the face to this spread of grey levels about mid-grey, so
// that a lamp switched on changes nothing that the features are followed by.
constexpr double EvenDeviation = 48.0;

// After the followed face was lost, this many pictures (two seconds at 30 a second) only it is taken
// again; then any face.
constexpr std::int64_t OnlyTheSameFaceFor = 60;
// Gone for this many pictures (five seconds), the face is searched for less often.
constexpr std::int64_t GoneAfter = 150;
// While following, a picture is searched for faces every this many pictures; while searching, as often
// as every other picture, and once the face has been gone for a while (the user has left) every sixth, so
// that an empty chair costs a third of the time of a search.
constexpr std::int64_t SearchEveryFollowing = 15;
constexpr std::int64_t SearchEveryLost = 2;
constexpr std::int64_t SearchEveryGone = 6;
// A detection this many pictures old still tells where the face's box is.
constexpr std::int64_t FreshDetection = 30;

// The middle of a face box: forehead and nose, without the face's outline, mouth and chin.
cv::Rect2f MiddleOf(const cv::Rect2f& face)
{
    return {face.x + 0.25f * face.width, face.y + 0.12f * face.height, 0.5f * face.width,
            0.56f * face.height};
}

cv::Point2d CentreOf(const cv::Rect2d& box)
{
    return {box.x + box.width / 2.0, box.y + box.height / 2.0};
}

double Median(std::vector<double>& values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The similarity that best takes model[i] to found[i] for the used i (least squares); false with fewer
// than two distinct points.
bool FitSimilarity(const std::vector<cv::Point2d>& model, const std::vector<cv::Point2f>& found,
                   const std::vector<unsigned char>& used, FacePose& fitted)
{
    cv::Point2d meanModel, meanFound;
    int count = 0;
    for (std::size_t i = 0; i < model.size(); ++i) {
        if (!used[i])
            continue;
        meanModel += model[i];
        meanFound += cv::Point2d(found[i]);
        ++count;
    }
    if (count < 2)
        return false;
    meanModel /= count;
    meanFound /= count;
    double spread = 0.0, along = 0.0, across = 0.0;
    for (std::size_t i = 0; i < model.size(); ++i) {
        if (!used[i])
            continue;
        const cv::Point2d u = model[i] - meanModel;
        const cv::Point2d p = cv::Point2d(found[i]) - meanFound;
        spread += u.dot(u);
        along += u.x * p.x + u.y * p.y;
        across += u.x * p.y - u.y * p.x;
    }
    if (spread <= 1e-9)
        return false;
    fitted.a = along / spread;
    fitted.b = across / spread;
    fitted.shift = {0.0, 0.0};
    fitted.shift = meanFound - fitted.Apply(meanModel);
    return true;
}

} // namespace

cv::Point2d FacePose::Inverse(cv::Point2d p) const
{
    const double d = a * a + b * b;
    const cv::Point2d q = p - shift;
    return {(a * q.x + b * q.y) / d, (-b * q.x + a * q.y) / d};
}

FacePose FacePose::Inverted() const
{
    const double d = a * a + b * b;
    FacePose inverse;
    inverse.a = a / d;
    inverse.b = -b / d;
    inverse.shift = {0.0, 0.0};
    inverse.shift = -inverse.Apply(shift);
    return inverse;
}

FacePose Compose(const FacePose& outer, const FacePose& inner)
{
    FacePose both;
    both.a = outer.a * inner.a - outer.b * inner.b;
    both.b = outer.a * inner.b + outer.b * inner.a;
    both.shift = outer.Apply(inner.shift);
    return both;
}

double FacePose::Scale() const
{
    return std::hypot(a, b);
}

double FacePose::Angle() const
{
    return std::atan2(b, a);
}

FaceFollower::FaceFollower(FaceDetection& detection) : detection(detection) {}

void FaceFollower::Restart()
{
    following = false;
    haveModel = false;
    earlier.reset();
    detections.reset();
    detectionsUsed = true;
    lostAt = pictureNumber;
    lastSubmitted = -1000;
    positions.clear();
}

void FaceFollower::Follow(const cv::Mat& grey)
{
    if (grey.size() != pictureSize) {
        Restart();
        pictureSize = grey.size();
    }
    ++pictureNumber;
    TakeDetections();
    if (following)
        Track(grey);
    if (following)
        Reclaim(grey);
    else
        Search(grey);
    shifts[static_cast<std::size_t>(pictureNumber) % History] = pose.shift;
    ScheduleDetection(grey);
}

void FaceFollower::TakeDetections()
{
    auto taken = detection.Take();
    // Faces of pictures from before the face was lost (or before a restart) may no longer be there.
    if (!taken || taken->picture <= lostAt)
        return;
    detections = std::move(taken);
    detectionsUsed = false;
    if (!following || confirmed || detections->picture < modelPicture)
        return;
    // A new face is taken from a detection some pictures old: it holds once a later one finds it around
    // the point. Three searches that do not (a search misses a face now and then, and may find a pattern
    // elsewhere) mean it was none, or had gone.
    const auto& faces = detections->faces;
    const bool holds = std::any_of(faces.begin(), faces.end(), [this](const cv::Rect2f& face) {
        return MovedOn(face).contains(cv::Point2f(Point()));
    });
    if (holds) {
        confirmed = true;
    } else if (++unconfirmedSearches >= 3) {
        Lose();
    }
}

void FaceFollower::ScheduleDetection(const cv::Mat& grey)
{
    const std::int64_t every = following && confirmed                            ? SearchEveryFollowing
                               : following || pictureNumber - lostAt < GoneAfter ? SearchEveryLost
                                                                                 : SearchEveryGone;
    if (pictureNumber - lastSubmitted < every || !detection.Idle())
        return;
    detection.Submit(grey, pictureNumber);
    lastSubmitted = pictureNumber;
}

cv::Rect2f FaceFollower::MovedOn(const cv::Rect2f& face) const
{
    // Moved by the followed point's motion since the picture it was found in.
    const std::int64_t age = pictureNumber - detections->picture;
    if (age <= 0 || age >= static_cast<std::int64_t>(History))
        return face;
    const cv::Point2d then = shifts[static_cast<std::size_t>(detections->picture) % History];
    const cv::Point2d moved = pose.shift - then;
    return {face.x + static_cast<float>(moved.x), face.y + static_cast<float>(moved.y), face.width,
            face.height};
}

cv::Rect2f FaceFollower::ModelFaceBox() const
{
    const double scale = pose.Scale();
    const cv::Point2d centre = pose.Apply(CentreOf(modelBox));
    const double width = modelBox.width * scale;
    const double height = modelBox.height * scale;
    return {static_cast<float>(centre.x - width / 2.0), static_cast<float>(centre.y - height / 2.0),
            static_cast<float>(width), static_cast<float>(height)};
}

cv::Rect2f FaceFollower::Box() const
{
    if (detections && pictureNumber - detections->picture <= FreshDetection) {
        for (const cv::Rect2f& face : detections->faces) {
            const cv::Rect2f moved = MovedOn(face);
            if (moved.contains(cv::Point2f(Point())))
                return moved;
        }
    }
    return ModelFaceBox();
}

cv::Size FaceFollower::RegionSizeFor(const cv::Rect2f& face) const
{
    // The face with half its size around it, and room for the windows at its edges.
    return {std::min(pictureSize.width, cvCeil(2.0f * face.width) + 2 * Window),
            std::min(pictureSize.height, cvCeil(2.0f * face.height) + 2 * Window)};
}

void FaceFollower::PrepareRegion(const cv::Mat& grey, const cv::Rect2f& around, cv::Size size)
{
    // Optical flow wants the key's region and the current one of one size: the region keeps its size and
    // is pushed inside the picture at its edges.
    const int left = cvRound(around.x + around.width / 2.0f - size.width / 2.0f);
    const int top = cvRound(around.y + around.height / 2.0f - size.height / 2.0f);
    region = cv::Rect(std::clamp(left, 0, grey.cols - size.width),
                      std::clamp(top, 0, grey.rows - size.height), size.width, size.height);
    const cv::Mat part = grey(region);
    cv::Scalar mean, deviation;
    cv::meanStdDev(part, mean, deviation);
    const double gain = EvenDeviation / std::max(deviation[0], 1.0);
    part.convertTo(evened, CV_8U, gain, 128.0 - gain * mean[0]);
    pyramidLevels = cv::buildOpticalFlowPyramid(evened, pyramid, cv::Size(Window, Window), Levels, false,
                                                cv::BORDER_REFLECT_101, cv::BORDER_CONSTANT, false);
}

FaceFollower::Fit FaceFollower::Measure(const cv::Mat& grey, const std::vector<cv::Point2f>& guesses,
                                        const FacePose& predicted, const cv::Rect2f& face)
{
    Fit fit;
    const std::size_t count = model.size();
    measured.assign(guesses.begin(), guesses.end());
    inlier.assign(count, 0);
    if (count == 0)
        return fit;
    PrepareRegion(grey, face, keySize);

    const cv::Point2f origin(static_cast<float>(region.x), static_cast<float>(region.y));
    // The key picture turned, scaled and moved as the predicted pose has the face now: each feature's
    // window then matches the picture's without the slant that a turn or a change of size gives it, which
    // would move every feature's measure a little the same way and the point with it. It moves by whole
    // pixels only (the optical flow finds the rest) and is made again only when the turn has changed
    // enough to matter across a window, so a face at rest keeps its turned key.
    const FacePose toNow = Compose(predicted, keyPose.Inverted());
    const cv::Point2d keyCorner = toNow.Apply(cv::Point2d(keyOrigin)) - cv::Point2d(origin);
    const cv::Point corner(cvRound(keyCorner.x), cvRound(keyCorner.y));
    if (!warpValid || corner != warpCorner || std::abs(toNow.a - warpTurn.a) > RewarpTurn ||
        std::abs(toNow.b - warpTurn.b) > RewarpTurn) {
        warpTurn = toNow;
        warpCorner = corner;
        warpValid = true;
        const cv::Matx23d warp(toNow.a, -toNow.b, corner.x, toNow.b, toNow.a, corner.y);
        cv::warpAffine(keyPicture, warpedKey, warp, keySize, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        keyLevels = cv::buildOpticalFlowPyramid(warpedKey, keyPyramid, cv::Size(Window, Window), Levels, true,
                                                cv::BORDER_REFLECT_101, cv::BORDER_CONSTANT, false);
    }
    regionKeys.resize(count);
    regionFound.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const cv::Point2d u = cv::Point2d(keyPoints[i] - keyOrigin);
        regionKeys[i] = cv::Point2f(static_cast<float>(warpTurn.a * u.x - warpTurn.b * u.y + warpCorner.x),
                                    static_cast<float>(warpTurn.b * u.x + warpTurn.a * u.y + warpCorner.y));
        regionFound[i] = guesses[i] - origin;
    }
    cv::calcOpticalFlowPyrLK(keyPyramid, pyramid, regionKeys, regionFound, status, errors,
                             cv::Size(Window, Window), std::min(keyLevels, pyramidLevels), FlowCriteria,
                             cv::OPTFLOW_USE_INITIAL_FLOW);

    // Which features matched, and their shift from where the predicted pose puts them.
    const cv::Rect2f picture(0.0f, 0.0f, static_cast<float>(grey.cols), static_cast<float>(grey.rows));
    std::vector<unsigned char>& matched = status;
    offsetsX.clear();
    offsetsY.clear();
    for (std::size_t i = 0; i < count; ++i) {
        measured[i] = regionFound[i] + origin;
        matched[i] = matched[i] && errors[i] < errorLimit && picture.contains(measured[i]);
        if (matched[i]) {
            const cv::Point2d off = cv::Point2d(measured[i]) - predicted.Apply(model[i]);
            offsetsX.push_back(off.x);
            offsetsY.push_back(off.y);
        }
    }
    if (offsetsX.size() < 2)
        return fit;
    // The median shift puts a first, rough pose over a fast motion; then two least-squares rounds, each
    // on the features that agree with the pose before.
    const cv::Point2d shift(Median(offsetsX), Median(offsetsY));
    const double agreeing = std::max(AgreeingPixels, AgreeingShare * face.width);
    FacePose current = predicted;
    current.shift += shift;
    double gate = std::max(4.0, 4.0 * agreeing);
    for (int round = 0; round < 3; ++round) {
        int agreeingCount = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const bool agrees =
                matched[i] && cv::norm(cv::Point2d(measured[i]) - current.Apply(model[i])) < gate;
            inlier[i] = agrees;
            agreeingCount += agrees;
        }
        fit.inliers = agreeingCount;
        if (!FitSimilarity(model, measured, inlier, current))
            return Fit{};
        gate = agreeing;
    }
    int agreeingCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        inlier[i] = matched[i] && cv::norm(cv::Point2d(measured[i]) - current.Apply(model[i])) < gate;
        agreeingCount += inlier[i];
    }
    fit.pose = current;
    fit.inliers = agreeingCount;
    return fit;
}

bool FaceFollower::Agrees(const Fit& fit, double leastShare) const
{
    const double scale = fit.pose.Scale();
    return fit.inliers >= FewestFeatures && fit.inliers >= leastShare * static_cast<double>(model.size()) &&
           scale > 0.5 && scale < 2.0 && std::abs(fit.pose.Angle()) < std::numbers::pi / 4.0;
}

void FaceFollower::KeepAgreeing()
{
    std::size_t kept = 0;
    typicalErrors.clear();
    for (std::size_t i = 0; i < model.size(); ++i) {
        if (!inlier[i])
            continue;
        typicalErrors.push_back(errors[i]);
        model[kept] = model[i];
        keyPoints[kept] = keyPoints[i];
        positions[kept] = measured[i];
        ++kept;
    }
    model.resize(kept);
    keyPoints.resize(kept);
    positions.resize(kept);
    errorLimit = std::clamp(ErrorLimitTimes * Median(typicalErrors), ErrorLimitFloor, ErrorLimitCeiling);
}

void FaceFollower::Track(const cv::Mat& grey)
{
    // The face keeps its motion of the last picture, as a start for the search.
    FacePose predicted = pose;
    const cv::Point2d velocity = pose.shift - previousShift;
    predicted.shift += velocity;
    guesses.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        guesses[i] = positions[i] + cv::Point2f(velocity);
    const Fit fit = Measure(grey, guesses, predicted, ModelFaceBox());
    if (!Agrees(fit, LeastAgreeing)) {
        Lose();
        return;
    }
    previousShift = pose.shift;
    pose = fit.pose;
    KeepAgreeing();
    const bool turned = std::abs(pose.Scale() / keyPose.Scale() - 1.0) > RekeyScale ||
                        std::abs(pose.Angle() - keyPose.Angle()) > RekeyAngle;
    if (static_cast<int>(model.size()) < ReplenishBelow || turned)
        Rekey(grey, Box());
}

void FaceFollower::Rekey(const cv::Mat& grey, const cv::Rect2f& face)
{
    // The current picture becomes the key: the features keep their face coordinates and start from where
    // they are now, so the followed point does not move. Its region fits the face's size now.
    keySize = RegionSizeFor(face);
    PrepareRegion(grey, face, keySize);
    evened.copyTo(keyPicture);
    warpValid = false;
    keyOrigin = cv::Point2f(static_cast<float>(region.x), static_cast<float>(region.y));
    keyPoints = positions;
    keyPose = pose;
    AddFeatures(face);
}

void FaceFollower::AddFeatures(const cv::Rect2f& face)
{
    const int wanted = WantedFeatures - static_cast<int>(model.size());
    if (wanted <= 0)
        return;
    const cv::Point2f origin(static_cast<float>(region.x), static_cast<float>(region.y));
    const cv::Rect2f middle = MiddleOf(face);
    const cv::Rect inside = cv::Rect(cvRound(middle.x - origin.x), cvRound(middle.y - origin.y),
                                     cvRound(middle.width), cvRound(middle.height)) &
                            cv::Rect(0, 0, evened.cols, evened.rows);
    if (inside.width < 4 || inside.height < 4)
        return;
    const double spacing = std::max(3.0, face.width / 14.0);
    featureMask.create(evened.size(), CV_8UC1);
    featureMask.setTo(0);
    featureMask(inside).setTo(255);
    for (const cv::Point2f& p : positions)
        cv::circle(featureMask, cv::Point(cvRound(p.x - origin.x), cvRound(p.y - origin.y)),
                   static_cast<int>(spacing), 0, cv::FILLED);
    cv::goodFeaturesToTrack(evened, corners, wanted, 0.01, spacing, featureMask, 5, false);
    if (corners.empty())
        return;
    cv::cornerSubPix(evened, corners, cv::Size(4, 4), cv::Size(-1, -1),
                     cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 20, 0.01));
    for (const cv::Point2f& corner : corners) {
        const cv::Point2f p = corner + origin;
        positions.push_back(p);
        keyPoints.push_back(p);
        model.push_back(pose.Inverse(cv::Point2d(p)));
    }
}

void FaceFollower::Search(const cv::Mat& grey)
{
    if (!detections || detectionsUsed || detections->picture <= lostAt || detections->faces.empty())
        return;
    detectionsUsed = true;
    const auto& faces = detections->faces;
    const cv::Rect2f* chosen = &faces.front();
    if (!haveModel) {
        for (const cv::Rect2f& face : faces)
            if (face.area() > chosen->area())
                chosen = &face;
        NewModel(grey, *chosen);
        return;
    }
    // The face followed before, by its features, nearest to where it was last first.
    const cv::Point2d last = Point();
    auto distance = [&last](const cv::Rect2f* f) { return cv::norm(CentreOf(cv::Rect2d(*f)) - last); };
    nearestFirst.clear();
    for (const cv::Rect2f& face : faces)
        nearestFirst.push_back(&face);
    std::sort(nearestFirst.begin(), nearestFirst.end(),
              [&distance](const cv::Rect2f* x, const cv::Rect2f* y) { return distance(x) < distance(y); });
    for (const cv::Rect2f* face : nearestFirst)
        if (Relocate(grey, *face))
            return;
    // For a while only the user's own face comes back: a pattern on the wall that the detector takes for a
    // face is not followed while the user looks away for a moment.
    if (pictureNumber - lostAt >= OnlyTheSameFaceFor)
        NewModel(grey, *nearestFirst.front());
}

void FaceFollower::Reclaim(const cv::Mat& grey)
{
    // The face followed before another was taken in its absence comes back to be followed, and the other
    // (the wall's pattern that was followed instead) is forgotten.
    if (!earlier || !confirmed || !detections || reclaimTried == detections->picture)
        return;
    reclaimTried = detections->picture;
    for (const cv::Rect2f& face : detections->faces) {
        if (MovedOn(face).contains(cv::Point2f(Point())))
            continue;
        SwapWithEarlier();
        if (Relocate(grey, face)) {
            earlier.reset();
            return;
        }
        SwapWithEarlier();
    }
}

bool FaceFollower::Relocate(const cv::Mat& grey, const cv::Rect2f& face)
{
    // The remembered features where the face's box says they are, then followed to where they are.
    const double scale = face.width / modelBox.width;
    FacePose predicted;
    predicted.a = scale;
    predicted.b = 0.0;
    predicted.shift = CentreOf(cv::Rect2d(face)) - scale * CentreOf(modelBox);
    guesses.resize(model.size());
    for (std::size_t i = 0; i < model.size(); ++i)
        guesses[i] = cv::Point2f(predicted.Apply(model[i]));
    positions.resize(model.size());
    const Fit fit = Measure(grey, guesses, predicted, face);
    if (!Agrees(fit, LeastAgreeingRelocated) || std::abs(fit.pose.Scale() / scale - 1.0) > 0.25)
        return false;
    pose = fit.pose;
    previousShift = pose.shift;
    KeepAgreeing();
    following = true;
    confirmed = true;
    Rekey(grey, face);
    return true;
}

bool FaceFollower::NewModel(const cv::Mat& grey, const cv::Rect2f& face)
{
    // A face that never held is not worth remembering, and the first of several faces followed in turn is
    // the one that comes back.
    if (haveModel && confirmed && !earlier)
        Remember();
    model.clear();
    keyPoints.clear();
    positions.clear();
    haveModel = false;
    if (face.width < Window || face.height < Window) {
        Recall();
        return false;
    }
    const cv::Rect2f middle = MiddleOf(face);
    pose = FacePose{};
    pose.shift = CentreOf(cv::Rect2d(middle));
    previousShift = pose.shift;
    modelBox = cv::Rect2d(face.x - pose.shift.x, face.y - pose.shift.y, face.width, face.height);
    Rekey(grey, face);
    if (static_cast<int>(model.size()) < FewestFeatures) {
        Recall();
        return false;
    }
    haveModel = true;
    following = true;
    // The face was found in an older picture: it holds once the detector finds it again around the point.
    confirmed = false;
    unconfirmedSearches = 0;
    modelPicture = pictureNumber;
    lastSubmitted = -1000;
    errorLimit = ErrorLimitCeiling;
    return true;
}

void FaceFollower::Lose()
{
    following = false;
    lostAt = pictureNumber;
    // A new face lost before a second detection found it was none, and one followed while the face before
    // was away stood in for it: the face before is searched for.
    if (!confirmed || earlier)
        Recall();
}

void FaceFollower::Remember()
{
    earlier = RememberedFace{model,    keyPoints,          positions, pose,      keyPose,   previousShift,
                             modelBox, keyPicture.clone(), keySize,   keyOrigin, errorLimit};
}

void FaceFollower::SwapWithEarlier()
{
    std::swap(model, earlier->model);
    std::swap(keyPoints, earlier->keyPoints);
    std::swap(positions, earlier->positions);
    std::swap(pose, earlier->pose);
    std::swap(keyPose, earlier->keyPose);
    std::swap(modelBox, earlier->modelBox);
    cv::swap(keyPicture, earlier->keyPicture);
    std::swap(keySize, earlier->keySize);
    std::swap(keyOrigin, earlier->keyOrigin);
    std::swap(errorLimit, earlier->errorLimit);
    std::swap(previousShift, earlier->previousShift);
    warpValid = false;
}

void FaceFollower::Recall()
{
    if (!earlier) {
        haveModel = false;
        return;
    }
    SwapWithEarlier();
    earlier.reset();
    haveModel = true;
    confirmed = true;
}

} // namespace platform::camera
