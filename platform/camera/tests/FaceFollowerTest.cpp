#include "FaceFollower.h"

#include "DeferredDetection.h"
#include "FaceScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using platform::camera::FaceFollower;
using platform::camera::test::DeferredDetection;
using platform::camera::test::FacePlacement;
using platform::camera::test::FaceScene;

constexpr double FramesPerSecond = 30.0;
constexpr double NoiseSigma = 4.0;
// Pictures until a face is first delivered: two searches must agree on a new face, and a search misses one
// now and then.
constexpr int FoundWithin = 6;

// What a scene shows at one picture: its faces (the first is the one to follow) and the lamp's gain.
struct Shot
{
    std::vector<FacePlacement> faces;
    double brightness = 1.0;
    // Boxes that the detector takes for faces once, in its next search from this picture on, besides the
    // faces it finds.
    std::vector<cv::Rect2f> mistaken{};
};
using Script = std::function<Shot(int picture)>;

// A sine of the time of a picture: amplitude × sin(2π t / period).
double Wave(int picture, double amplitude, double periodSeconds, double phase = 0.0)
{
    return amplitude * std::sin(2.0 * std::numbers::pi * picture / (FramesPerSecond * periodSeconds) + phase);
}

struct FollowedRun
{
    std::vector<std::optional<cv::Point2d>> delivered;
    // Where the first delivered point's spot of the followed face was in each picture.
    std::vector<std::optional<cv::Point2d>> truth;

    // The first picture from `from` on where a point was delivered, or -1.
    int FirstFound(int from = 0) const
    {
        for (int i = from; i < static_cast<int>(delivered.size()); ++i)
            if (delivered[i])
                return i;
        return -1;
    }
    // Root mean square distance of the delivered points from the true spot over [from, to).
    double RmsError(int from, int to) const
    {
        double sum = 0.0;
        int count = 0;
        for (int i = from; i < to; ++i) {
            if (!delivered[i] || !truth[i])
                continue;
            const cv::Point2d d = *delivered[i] - *truth[i];
            sum += d.dot(d);
            ++count;
        }
        return count > 0 ? std::sqrt(sum / count) : INFINITY;
    }
    int FirstMissing(int from) const
    {
        for (int i = from; i < static_cast<int>(delivered.size()); ++i)
            if (!delivered[i])
                return i;
        return -1;
    }
    int Missing(int from, int to) const
    {
        int missing = 0;
        for (int i = from; i < to; ++i)
            missing += !delivered[i];
        return missing;
    }
};

// The detector one picture late, with the script's mistakes added to what it finds.
class MistakenDetection final : public platform::camera::FaceDetection
{
public:
    explicit MistakenDetection(const std::vector<Shot>& shots) : shots(shots) {}

    bool IsLoaded() const { return inner.IsLoaded(); }
    bool Idle() const override { return inner.Idle(); }
    void Submit(const cv::Mat& grey, std::int64_t number) override { inner.Submit(grey, number); }
    std::optional<platform::camera::FaceDetections> Take() override
    {
        auto taken = inner.Take();
        if (!taken)
            return taken;
        // The follower numbers its pictures from 1.
        const auto upTo =
            std::min(static_cast<std::size_t>(std::max<std::int64_t>(taken->picture, 0)), shots.size());
        for (; mistakesUsed < upTo; ++mistakesUsed) {
            for (const cv::Rect2f& box : shots[mistakesUsed].mistaken)
                if (std::find(taken->faces.begin(), taken->faces.end(), box) == taken->faces.end())
                    taken->faces.push_back(box);
        }
        return taken;
    }

private:
    DeferredDetection inner;
    const std::vector<Shot>& shots;
    std::size_t mistakesUsed = 0;
};

// Plays the script's pictures to a follower whose detector answers one picture late. The true spot is the
// point of the followed face (the script's first face) that the first delivered point lay on.
FollowedRun Follow(int pictures, const Script& script, unsigned noiseSeed = 1)
{
    FaceScene scene;
    std::vector<Shot> shots;
    shots.reserve(static_cast<std::size_t>(pictures));
    MistakenDetection detection(shots);
    EXPECT_TRUE(detection.IsLoaded()) << "the face cascade of opencv-data is missing";
    FaceFollower follower(detection);
    cv::RNG rng(noiseSeed);
    FollowedRun run;
    std::optional<cv::Point2d> spot;
    for (int i = 0; i < pictures; ++i) {
        shots.push_back(script(i));
        const Shot& shot = shots.back();
        follower.Follow(scene.Render(shot.faces, shot.brightness, NoiseSigma, rng));
        run.delivered.push_back(follower.Found() ? std::optional(follower.Point()) : std::nullopt);
        if (follower.Found() && !spot && !shot.faces.empty())
            spot = shot.faces.front().Unplace(follower.Point());
        run.truth.push_back(spot && !shot.faces.empty() ? std::optional(shot.faces.front().Place(*spot))
                                                        : std::nullopt);
    }
    return run;
}

Shot OneFace(FacePlacement face, double brightness = 1.0)
{
    return Shot{{face}, brightness};
}

TEST(FaceFollowerTest, AStillFaceRestsWithinATwentiethOfAPixel)
{
    const int pictures = static_cast<int>(10 * FramesPerSecond);
    const FollowedRun run = Follow(pictures, [](int) { return OneFace({{321.3, 236.7}}); });
    const int found = run.FirstFound();
    ASSERT_GE(found, 0) << "the face was never found";
    EXPECT_LE(found, FoundWithin);
    EXPECT_EQ(run.Missing(found, pictures), 0);
    cv::Point2d mean;
    for (int i = found; i < pictures; ++i)
        mean += *run.delivered[i];
    mean /= pictures - found;
    double sum = 0.0;
    for (int i = found; i < pictures; ++i) {
        const cv::Point2d d = *run.delivered[i] - mean;
        sum += d.dot(d);
    }
    const double jitter = std::sqrt(sum / (pictures - found));
    RecordProperty("jitter_px", std::to_string(jitter));
    EXPECT_LE(jitter, 0.05) << "rest jitter in camera pixels (rms)";
}

TEST(FaceFollowerTest, FollowsKnownMotionWithinHalfAPixel)
{
    const struct
    {
        const char* name;
        Script script;
    } cases[] = {
        {"sub-pixel glide",
         [](int i) {
             return OneFace({{320.0 + Wave(i, 40.0, 4.0), 240.0 + Wave(i, 25.0, 3.0)}});
         }},
        {"turning by up to 10 degrees",
         [](int i) {
             return OneFace({{320.0 + Wave(i, 15.0, 5.0), 240.0 + Wave(i, 10.0, 3.5)}, Wave(i, 10.0, 4.0)});
         }},
        {"growing and shrinking by 10 percent",
         [](int i) {
             return OneFace(
                 {{320.0 + Wave(i, 15.0, 4.5), 240.0 + Wave(i, 10.0, 6.0)}, 0.0, 1.0 + Wave(i, 0.1, 5.0)});
         }},
        {"lamp changing the brightness by 30 percent",
         [](int i) {
             const double lamp = i < 100 ? 1.0 + Wave(i, 0.3, 3.0) : i < 200 ? 1.3 : 0.7;
             return OneFace({{320.0 + Wave(i, 20.0, 4.0), 240.0 + Wave(i, 12.0, 5.0)}}, lamp);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int pictures = 300;
        const FollowedRun run = Follow(pictures, c.script);
        const int found = run.FirstFound();
        ASSERT_GE(found, 0);
        EXPECT_LE(found, FoundWithin);
        EXPECT_EQ(run.Missing(found, pictures), 0);
        EXPECT_LE(run.RmsError(found, pictures), 0.5) << "error against the true path (camera px rms)";
    }
}

TEST(FaceFollowerTest, AMinuteOfMotionThatReturnsToTheStartDriftsLessThanAPixel)
{
    // Every wave's period divides the minute, so the face ends where and as it began.
    const int pictures = static_cast<int>(60 * FramesPerSecond);
    const Script minute = [](int i) {
        return OneFace({{320.0 + Wave(i, 45.0, 12.0) + Wave(i, 6.0, 2.0), 240.0 + Wave(i, 30.0, 10.0)},
                        Wave(i, 10.0, 15.0),
                        1.0 + Wave(i, 0.1, 20.0)},
                       1.0 + Wave(i, 0.3, 30.0));
    };
    const FollowedRun run = Follow(pictures + 1, minute);
    const int found = run.FirstFound();
    ASSERT_GE(found, 0);
    ASSERT_TRUE(run.delivered[pictures]);
    EXPECT_EQ(run.Missing(found, pictures + 1), 0);
    // The point of the first picture against the point of the picture a minute later, the same scene.
    const double drift = cv::norm(*run.delivered[pictures] - *run.truth[pictures]);
    RecordProperty("drift_px", std::to_string(drift));
    EXPECT_LE(drift, 1.0) << "drift after a minute (camera px)";
    EXPECT_LE(run.RmsError(found, pictures + 1), 0.5);
}

TEST(FaceFollowerTest, AFaceHiddenForASecondIsFollowedAgainOnTheSameSpot)
{
    // Followed two seconds, hidden, then back a little aside and on; the face glides, so a point on the
    // wall cannot pass for one on it. A pattern on the wall that the detector takes for a face in one
    // search, at the start larger than the user's face and while the face is hidden, moves nothing. A
    // photograph of a face on the wall is not followed while the user looks away for a moment; while the
    // user is away longer it is, until the user's face comes back.
    const int shown = 60, back = 60;
    const cv::Rect2f mistake(470.0f, 30.0f, 130.0f, 130.0f);
    const FacePlacement photograph{{540.0, 120.0}, 0.0, 0.55};
    const cv::Rect2f photographBox(480.0f, 55.0f, 120.0f, 130.0f);
    const struct
    {
        const char* name;
        int hidden;
        bool mistaken, photographed;
        // Pictures from the face's hiding without a point; until the face is followed again once back.
        int quiet, againWithin;
    } cases[] = {
        {"hidden and back", 30, false, false, 30, 10},
        {"with the detector's mistakes", 30, true, false, 30, 10},
        {"with a photograph on the wall", 30, false, true, 30, 10},
        {"away for four seconds, the photograph followed meanwhile", 120, false, true, 60, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int hidden = c.hidden, pictures = shown + c.hidden + back;
        const Script script = [&](int i) {
            const cv::Point2d aside = i < shown ? cv::Point2d() : cv::Point2d(28.0, -12.0);
            Shot shot;
            if (i < shown || i >= shown + hidden)
                shot.faces.push_back(
                    {cv::Point2d(320.0 + Wave(i, 10.0, 3.0), 240.0 + Wave(i, 6.0, 2.0)) + aside});
            if (c.photographed)
                shot.faces.push_back(photograph);
            if (c.mistaken && (i == 0 || i == shown + 8))
                shot.mistaken.push_back(mistake);
            return shot;
        };
        const FollowedRun run = Follow(pictures, script);
        const auto onWall = [&](int i) {
            const cv::Rect2f& wall = c.mistaken ? mistake : photographBox;
            return run.delivered[i] && wall.contains(cv::Point2f(*run.delivered[i]));
        };
        const int found = run.FirstFound();
        ASSERT_GE(found, 0);
        // A mistaken face at the start is given up after three searches that do not find it again.
        EXPECT_LE(found, c.mistaken ? 3 * FoundWithin : FoundWithin);
        EXPECT_LE(run.FirstMissing(shown), shown + 1) << "a hidden face is lost at once";
        EXPECT_EQ(run.Missing(shown + 2, shown + c.quiet), c.quiet - 2) << "a point while the face is hidden";
        int again = shown + hidden;
        while (again < pictures && (!run.delivered[again] || onWall(again)))
            ++again;
        ASSERT_LT(again, pictures) << "the face was not found again";
        EXPECT_LT(again - (shown + hidden), c.againWithin) << "pictures until the face is followed again";
        EXPECT_LE(cv::norm(*run.delivered[again] - *run.truth[again]), 1.0) << "found again on another spot";
        EXPECT_EQ(run.Missing(again, pictures), 0);
        EXPECT_LE(run.RmsError(again, pictures), 0.5);
        for (int i = 0; i < pictures; ++i) {
            if (i < shown + c.quiet || i >= again) {
                EXPECT_FALSE(onWall(i)) << "a point on the wall at " << i;
            }
        }
    }
}

TEST(FaceFollowerTest, OfTwoFacesTheLargestIsTakenAndTheFollowedOneStaysFollowed)
{
    // The first face is the larger at the start; then the other one comes closer and grows beyond it,
    // and both move. Mirrored, the larger face is on the other side: the detector's order of its faces
    // does not choose.
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "the larger face on the right" : "the larger face on the left");
        const auto side = [mirrored](double x) { return mirrored ? 640.0 - x : x; };
        const Script script = [&side](int i) {
            const double grown = std::min(1.0, i / 90.0);
            const FacePlacement followed{
                {side(190.0 + Wave(i, 12.0, 3.0)), 250.0 + Wave(i, 8.0, 2.5)}, 0.0, 1.0};
            const FacePlacement other{
                {side(470.0 - 30.0 * grown), 230.0 + Wave(i, 10.0, 2.0)}, 0.0, 0.75 + 0.45 * grown};
            return Shot{{followed, other}, 1.0};
        };
        const int pictures = 180;
        const FollowedRun run = Follow(pictures, script);
        const int found = run.FirstFound();
        ASSERT_GE(found, 0);
        EXPECT_LT(std::abs(run.delivered[found]->x - side(190.0)), 60.0) << "the smaller face was taken";
        EXPECT_EQ(run.Missing(found, pictures), 0);
        EXPECT_LE(run.RmsError(found, pictures), 0.5) << "the point left the followed face";
    }
}

} // namespace
