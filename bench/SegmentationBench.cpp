#include "BenchSupport.h"
#include "Segmenter.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

namespace tessaly::bench {
namespace {

constexpr int FrameWidth = 640;
constexpr int FrameHeight = 480;
constexpr int Threshold = 130;

constexpr std::size_t PageBytes = 4096;
constexpr std::size_t PictureBytes = static_cast<std::size_t>(FrameWidth) * FrameHeight;

// Picture buffers at chosen places in memory. A picture and cv::threshold's output that start at the same
// offset within a page slow the threshold's stores down by half or more (4K aliasing), and where the
// allocator puts them changes from run to run; placed apart on purpose, the threshold is measured at its
// best every time.
class PlacedBuffers
{
public:
    PlacedBuffers(std::size_t count, std::size_t offsetInPage) : storage(count * PictureBytes + 2 * PageBytes)
    {
        const auto address = reinterpret_cast<std::uintptr_t>(storage.data());
        start = storage.data() + (PageBytes - address % PageBytes) + offsetInPage;
    }
    cv::Mat Picture(std::size_t i)
    {
        return cv::Mat(FrameHeight, FrameWidth, CV_8UC1, start + i * PictureBytes);
    }

private:
    std::vector<std::uint8_t> storage;
    std::uint8_t* start = nullptr;
};

// Grey webcam pictures of 640 x 480: a dim noisy background and N round bright dots (radius 4, bright at
// the centre and fading out), in a few variants so that the dots move from picture to picture.
class BlobPictures
{
public:
    static constexpr int variants = 4;

    // Pictures no dot picture can be, for the worst cases: bright pixels at random (the share given in
    // hundredths), a checkerboard of single pixels, a lamp filling a third of the picture.
    enum class Kind
    {
        Dots,
        RandomBright,
        Checkerboard,
        Lamp,
    };

    BlobPictures(Kind kind, int share) : buffers(variants, 0)
    {
        std::mt19937 random(11);
        std::uniform_int_distribution<int> percent(0, 99);
        for (std::size_t i = 0; i < variants; ++i) {
            cv::Mat& picture = pictures[i];
            picture = buffers.Picture(i);
            for (int r = 0; r < FrameHeight; ++r)
                for (int c = 0; c < FrameWidth; ++c) {
                    const bool bright = kind == Kind::RandomBright   ? percent(random) < share
                                        : kind == Kind::Checkerboard ? (r + c + static_cast<int>(i)) % 2 == 0
                                                                     : false;
                    picture.at<uchar>(r, c) = bright ? 250 : 20;
                }
            if (kind == Kind::Lamp)
                cv::circle(picture, cv::Point(320 + 4 * static_cast<int>(i), 240), 180, 250, cv::FILLED);
        }
    }

    explicit BlobPictures(int blobCount) : buffers(variants, 0)
    {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> noise(0, 60);
        std::uniform_int_distribution<int> x(8, FrameWidth - 9), y(8, FrameHeight - 9);
        for (std::size_t i = 0; i < variants; ++i) {
            cv::Mat& picture = pictures[i];
            picture = buffers.Picture(i);
            for (int r = 0; r < FrameHeight; ++r)
                for (int c = 0; c < FrameWidth; ++c)
                    picture.at<uchar>(r, c) = static_cast<uchar>(noise(random));
            for (int i = 0; i < blobCount; ++i) {
                const cv::Point centre(x(random), y(random));
                for (int radius = 4; radius >= 1; --radius)
                    cv::circle(picture, centre, radius, 255 - 25 * radius, cv::FILLED);
            }
        }
    }

    const cv::Mat& operator[](std::size_t i) const { return pictures[i % variants]; }

private:
    PlacedBuffers buffers;
    std::array<cv::Mat, variants> pictures;
};

// The three ways of finding the dots, each reusing its outputs from picture to picture.
struct Finders
{
    void ThresholdOnly(const cv::Mat& grey)
    {
        cv::threshold(grey, binary, Threshold, 255, cv::THRESH_BINARY);
    }
    int ThresholdAndComponents(const cv::Mat& grey)
    {
        ThresholdOnly(grey);
        return cv::connectedComponentsWithStats(binary, labels, stats, centroids, 8, CV_32S);
    }
    // OpenCV's fastest labelling (Debian's default for 8-connectivity is another one).
    int ThresholdAndGrana(const cv::Mat& grey)
    {
        ThresholdOnly(grey);
        return cv::connectedComponentsWithStats(binary, labels, stats, centroids, 8, CV_32S, cv::CCL_GRANA);
    }
    std::size_t Ours(const cv::Mat& grey)
    {
        segmenter.Segment(grey.data, grey.cols, grey.rows, grey.step[0], Threshold);
        return segmenter.Objects().size();
    }

    // The output half a page away from where every picture starts.
    PlacedBuffers binaryBuffer{1, PageBytes / 2};
    cv::Mat binary = binaryBuffer.Picture(0);
    cv::Mat labels, stats, centroids;
    platform::camera::Segmenter segmenter;
};

// Nanoseconds per picture of each finder, timed in turns within each round so that a change of clock speed
// or a stray interruption moves all three alike; each ratio is the median over the rounds.
struct Timings
{
    double thresholdNs, componentsNs, oursNs;
    double oursVsThreshold, componentsVsOurs;
};

template <typename Find> double BatchNs(const BlobPictures& pictures, int count, Find find)
{
    // Each finder starts on pictures in the cache, whatever the finder before it pushed out.
    for (int i = 0; i < BlobPictures::variants; ++i)
        find(pictures[i]);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        find(pictures[i]);
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / count;
}

Timings Measure(const BlobPictures& pictures, Finders& finders)
{
    constexpr int rounds = 31;
    auto threshold = [&](const cv::Mat& p) { finders.ThresholdOnly(p); };
    auto components = [&](const cv::Mat& p) { benchmark::DoNotOptimize(finders.ThresholdAndComponents(p)); };
    auto ours = [&](const cv::Mat& p) { benchmark::DoNotOptimize(finders.Ours(p)); };
    std::array<double, rounds> t{}, c{}, o{}, oursVsThreshold{}, componentsVsOurs{};
    for (int round = -1; round < rounds; ++round) {
        const double tn = BatchNs(pictures, 40, threshold);
        const double cn = BatchNs(pictures, 4, components);
        const double on = BatchNs(pictures, 40, ours);
        if (round < 0)
            continue; // the warm-up round
        t[round] = tn;
        c[round] = cn;
        o[round] = on;
        oursVsThreshold[round] = on / tn;
        componentsVsOurs[round] = cn / on;
    }
    auto median = [](std::array<double, rounds>& values) {
        std::nth_element(values.begin(), values.begin() + rounds / 2, values.end());
        return values[rounds / 2];
    };
    return {median(t), median(c), median(o), median(oursVsThreshold), median(componentsVsOurs)};
}

// Our segmentation of one picture with N dots. Its counters compare it with cv::threshold alone (the cost
// of reading the picture once; goal: ours at most 1.5 times that) and with cv::threshold followed by
// cv::connectedComponentsWithStats (goal: ours at least 3 times faster), timed the same way on the same
// pictures.
void BM_Segmentation(benchmark::State& state)
{
    const BlobPictures pictures(static_cast<int>(state.range(0)));
    Finders finders;
    const Timings timings = Measure(pictures, finders);

    std::size_t picture = 0;
    const AllocationMeter allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(finders.Ours(pictures[picture++]));
    allocations.Report(state);
    state.SetItemsProcessed(state.iterations());
    state.counters["ours_vs_threshold"] = timings.oursVsThreshold;
    state.counters["components_vs_ours"] = timings.componentsVsOurs;
    state.counters["threshold_us"] = timings.thresholdNs / 1000.0;
    state.counters["components_us"] = timings.componentsNs / 1000.0;
    state.counters["ours_us"] = timings.oursNs / 1000.0;
}
BENCHMARK(BM_Segmentation)->Arg(0)->Arg(1)->Arg(5)->Arg(50)->Arg(500);

// Pictures with more bright runs than a dot picture can have (0: 90 % bright at random, 1: 50 %, 2: a
// checkerboard, 3: a lamp): ours is cut short within its budget of runs and reports no objects, so it
// stays faster than OpenCV's Grana labelling (goal: grana_vs_ours above 1) on every one.
void BM_SegmentationWorstCase(benchmark::State& state)
{
    using Kind = BlobPictures::Kind;
    const int which = static_cast<int>(state.range(0));
    const BlobPictures pictures(which == 2   ? Kind::Checkerboard
                                : which == 3 ? Kind::Lamp
                                             : Kind::RandomBright,
                                which == 1 ? 50 : 90);
    Finders finders;
    auto grana = [&](const cv::Mat& p) { benchmark::DoNotOptimize(finders.ThresholdAndGrana(p)); };
    auto ours = [&](const cv::Mat& p) { benchmark::DoNotOptimize(finders.Ours(p)); };
    auto threshold = [&](const cv::Mat& p) { finders.ThresholdOnly(p); };
    constexpr int rounds = 11;
    std::array<double, rounds> g{}, o{}, t{};
    for (int round = 0; round < rounds; ++round) {
        t[round] = BatchNs(pictures, 8, threshold);
        g[round] = BatchNs(pictures, 4, grana);
        o[round] = BatchNs(pictures, 8, ours);
    }
    std::sort(g.begin(), g.end());
    std::sort(o.begin(), o.end());
    std::sort(t.begin(), t.end());

    std::size_t picture = 0;
    const AllocationMeter allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(finders.Ours(pictures[picture++]));
    allocations.Report(state);
    state.counters["ours_us"] = o[rounds / 2] / 1000.0;
    state.counters["grana_us"] = g[rounds / 2] / 1000.0;
    state.counters["threshold_us"] = t[rounds / 2] / 1000.0;
    state.counters["grana_vs_ours"] = g[rounds / 2] / o[rounds / 2];
    state.counters["objects"] = static_cast<double>(finders.segmenter.Objects().size());
}
BENCHMARK(BM_SegmentationWorstCase)->DenseRange(0, 3);

} // namespace
} // namespace tessaly::bench
