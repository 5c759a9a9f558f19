#include "Segmenter.h"

#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using platform::camera::Segmenter;

constexpr int Threshold = 128;

// An object as both sides can state it: box, area and centre of mass.
struct Blob
{
    int left, top, width, height, area;
    double centerX, centerY;
    auto Key() const { return std::tie(top, left, width, height, area); }
};

std::vector<Blob> ByOpenCv(const cv::Mat& grey)
{
    cv::Mat binary, labels, stats, centroids;
    cv::threshold(grey, binary, Threshold, 255, cv::THRESH_BINARY);
    const int count = cv::connectedComponentsWithStats(binary, labels, stats, centroids, 8, CV_32S);
    std::vector<Blob> blobs;
    for (int i = 1; i < count; ++i)
        blobs.push_back({stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                         stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT),
                         stats.at<int>(i, cv::CC_STAT_AREA), centroids.at<double>(i, 0),
                         centroids.at<double>(i, 1)});
    return blobs;
}

// Our objects, after checking that each one's segments are exactly its bright runs: inside its box, adding
// up to its area, each bounded by dark pixels or the picture's edge.
std::vector<Blob> BySegmenter(Segmenter& segmenter, const cv::Mat& grey)
{
    segmenter.Segment(grey.data, grey.cols, grey.rows, grey.step[0], Threshold);
    std::vector<Blob> blobs;
    for (const auto& object : segmenter.Objects()) {
        const auto& d = object.description;
        const int left = static_cast<int>(d.x - (d.width - 1) / 2.0);
        const int top = static_cast<int>(d.y - (d.height - 1) / 2.0);
        int length = 0, previousLine = -1;
        for (const auto& s : segmenter.SegmentsOf(object)) {
            const int line = s.GetLineNumber(), start = static_cast<int>(s.GetStartPixel()),
                      stop = static_cast<int>(s.GetStopPixel());
            EXPECT_GE(line, previousLine) << "segments go down the object";
            previousLine = line;
            EXPECT_TRUE(line >= top && line < top + static_cast<int>(d.height) && start >= left &&
                        stop < left + static_cast<int>(d.width));
            for (int x = start; x <= stop; ++x)
                EXPECT_GT(grey.at<uchar>(line, x), Threshold);
            EXPECT_TRUE(start == 0 || grey.at<uchar>(line, start - 1) <= Threshold);
            EXPECT_TRUE(stop == grey.cols - 1 || grey.at<uchar>(line, stop + 1) <= Threshold);
            length += stop - start + 1;
        }
        EXPECT_EQ(length, static_cast<int>(d.area));
        blobs.push_back({left, top, static_cast<int>(d.width), static_cast<int>(d.height),
                         static_cast<int>(d.area), d.centerMassX, d.centerMassY});
    }
    return blobs;
}

// Both scans, the widest the processor has and the baseline one, against OpenCV.
void ExpectSameObjects(const cv::Mat& grey, const std::string& what)
{
    auto theirs = ByOpenCv(grey);
    // Both number objects by their first pixel in raster order; compare as sorted lists all the same.
    auto order = [](const Blob& a, const Blob& b) { return a.Key() < b.Key(); };
    std::sort(theirs.begin(), theirs.end(), order);
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(what + (wide ? ", wide scan" : ", baseline scan"));
        Segmenter segmenter(wide, Segmenter::NoBudget);
        auto ours = BySegmenter(segmenter, grey);
        std::sort(ours.begin(), ours.end(), order);
        ASSERT_EQ(ours.size(), theirs.size());
        for (std::size_t i = 0; i < ours.size(); ++i) {
            ASSERT_EQ(ours[i].Key(), theirs[i].Key()) << "object " << i;
            EXPECT_NEAR(ours[i].centerX, theirs[i].centerX, 1e-9);
            EXPECT_NEAR(ours[i].centerY, theirs[i].centerY, 1e-9);
        }
    }
}

cv::Mat Random(int width, int height, double brightShare, unsigned seed)
{
    std::mt19937 random(seed);
    std::bernoulli_distribution bright(brightShare);
    std::uniform_int_distribution<int> level(0, 255);
    cv::Mat grey(height, width, CV_8UC1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int v = level(random);
            grey.at<uchar>(y, x) =
                static_cast<uchar>(bright(random) ? std::max(v, Threshold + 1) : std::min(v, Threshold));
        }
    return grey;
}

TEST(SegmenterTest, RandomPicturesGiveTheObjectsOfConnectedComponents)
{
    // Widths that are and are not multiples of the 16- and 64-pixel scan steps; sparse to dense pictures.
    const struct
    {
        int width, height;
        double brightShare;
    } cases[] = {{640, 480, 0.001}, {640, 480, 0.02}, {97, 61, 0.3},
                 {130, 70, 0.5},    {64, 33, 0.7},    {17, 5, 0.9}};
    unsigned seed = 1;
    for (const auto& c : cases)
        for (int repeat = 0; repeat < 3; ++repeat, ++seed)
            ExpectSameObjects(Random(c.width, c.height, c.brightShare, seed),
                              std::to_string(c.width) + "x" + std::to_string(c.height) + " share " +
                                  std::to_string(c.brightShare) + " seed " + std::to_string(seed));
}

TEST(SegmenterTest, StructuredPicturesGiveTheObjectsOfConnectedComponents)
{
    auto blank = [] { return cv::Mat(120, 160, CV_8UC1, cv::Scalar(20)); };

    cv::Mat diagonals = blank();
    for (int i = 0; i < 100; ++i) {
        diagonals.at<uchar>(i, i) = 255;       // touches only corner to corner
        diagonals.at<uchar>(i, 150 - i) = 200; // crosses the first one
    }
    ExpectSameObjects(diagonals, "crossing diagonals");

    cv::Mat shapes = blank();
    // A U whose arms join only at the bottom, a ring, a comb, blobs at every edge and corner.
    cv::rectangle(shapes, {10, 10}, {14, 60}, 250, cv::FILLED);
    cv::rectangle(shapes, {30, 10}, {34, 60}, 250, cv::FILLED);
    cv::rectangle(shapes, {10, 56}, {34, 60}, 250, cv::FILLED);
    cv::circle(shapes, {80, 40}, 20, 240, 3);
    for (int x = 40; x < 70; x += 2)
        cv::line(shapes, {x, 80}, {x, 100}, 230);
    cv::line(shapes, {40, 101}, {68, 101}, 230);
    for (const cv::Point corner : {cv::Point{0, 0}, {159, 0}, {0, 119}, {159, 119}, {80, 0}, {0, 60}})
        cv::circle(shapes, corner, 3, 255, cv::FILLED);
    ExpectSameObjects(shapes, "shapes");

    cv::Mat stripes = blank();
    for (int y = 0; y < stripes.rows; y += 2)
        stripes.row(y).setTo(Threshold + 1); // just above the threshold; rows between stay dark
    ExpectSameObjects(stripes, "stripes");

    ExpectSameObjects(cv::Mat(48, 80, CV_8UC1, cv::Scalar(255)), "all bright");
    ExpectSameObjects(cv::Mat(48, 80, CV_8UC1, cv::Scalar(Threshold)), "at the threshold is dark");
    cv::Mat checker(32, 48, CV_8UC1);
    for (int y = 0; y < checker.rows; ++y)
        for (int x = 0; x < checker.cols; ++x)
            checker.at<uchar>(y, x) = (x + y) % 2 ? 255 : 0;
    ExpectSameObjects(checker, "checkerboard joins through corners");
}

TEST(SegmenterTest, ReadsRowsAtTheirStrideAndReusesItsBuffers)
{
    const cv::Mat wide = Random(200, 60, 0.05, 99);
    const cv::Mat view = wide(cv::Rect(7, 3, 150, 50)); // rows 200 bytes apart, starting mid-row
    Segmenter segmenter;
    segmenter.Segment(view.data, view.cols, view.rows, view.step[0], Threshold);
    const std::size_t first = segmenter.Objects().size();
    ExpectSameObjects(view.clone(), "a view of a wider picture");
    segmenter.Segment(Random(150, 50, 0.5, 3).data, 150, 50, 150, Threshold);
    segmenter.Segment(view.data, view.cols, view.rows, view.step[0], Threshold);
    EXPECT_EQ(segmenter.Objects().size(), first) << "nothing of the earlier picture is left over";
}

// Pictures with more bright runs than dots can make are cut short within the budget and give no objects;
// the most dots a frame takes, at the largest size the tracker accepts, are still found whole.
TEST(SegmenterTest, PicturesNoDotsCanMakeAreCutShortAndDotsNeverAre)
{
    cv::Mat checker(480, 640, CV_8UC1);
    for (int y = 0; y < checker.rows; ++y)
        for (int x = 0; x < checker.cols; ++x)
            checker.at<uchar>(y, x) = (x + y) % 2 ? 255 : 0;
    cv::Mat dots(480, 640, CV_8UC1, cv::Scalar(20));
    for (int i = 0; i < 192; ++i)
        cv::circle(dots, {20 + 40 * (i % 16), 20 + 40 * (i / 16)}, 17, 250, cv::FILLED);
    const struct
    {
        const char* what;
        cv::Mat picture;
        bool cut;
        std::size_t objects;
    } cases[] = {
        {"noise, half bright", Random(640, 480, 0.5, 5), true, 0},
        {"checkerboard", checker, true, 0},
        {"192 dots of the largest size", dots, false, 192},
        {"a lamp",
         [] {
             cv::Mat lamp(480, 640, CV_8UC1, cv::Scalar(20));
             cv::circle(lamp, {320, 240}, 200, 250, cv::FILLED);
             return lamp;
         }(),
         false, 1},
    };
    for (const bool wide : {true, false}) {
        Segmenter segmenter(wide);
        for (const auto& c : cases) {
            segmenter.Segment(c.picture.data, c.picture.cols, c.picture.rows, c.picture.step[0], Threshold);
            EXPECT_EQ(segmenter.CutShort(), c.cut) << c.what;
            EXPECT_EQ(segmenter.Objects().size(), c.objects) << c.what;
            EXPECT_LE(segmenter.RoomForRuns(), 480 * Segmenter::RunsPerLine) << c.what;
        }
    }
    // The buffers grow with the runs seen: a dark picture keeps none.
    Segmenter dark;
    const cv::Mat black(480, 640, CV_8UC1, cv::Scalar(0));
    dark.Segment(black.data, black.cols, black.rows, black.step[0], Threshold);
    EXPECT_EQ(dark.RoomForRuns(), 0u);
}

TEST(SegmenterTest, GrayscaleModeWeighsTheCentreByBrightnessAboveTheThreshold)
{
    cv::Mat grey(10, 20, CV_8UC1, cv::Scalar(0));
    grey.at<uchar>(4, 5) = Threshold + 10;
    grey.at<uchar>(4, 6) = Threshold + 30;
    Segmenter segmenter;
    segmenter.Segment(grey.data, grey.cols, grey.rows, grey.step[0], Threshold, true);
    ASSERT_EQ(segmenter.Objects().size(), 1u);
    const auto& d = segmenter.Objects()[0].description;
    EXPECT_DOUBLE_EQ(d.centerMassX, (5 * 10 + 6 * 30) / 40.0);
    EXPECT_DOUBLE_EQ(d.centerMassY, 4.0);
    EXPECT_DOUBLE_EQ(d.x, 5.5);
    EXPECT_EQ(d.area, 2.0f);
}

} // namespace
