#include "Segmenter.h"

#include <algorithm>
#include <climits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// The dark-block test has an AVX2 form, chosen at run time; everything else is the same code for both.
#if defined(__x86_64__) && defined(__GNUC__)
#define TESSALY_SEGMENTER_AVX2 1
#include <immintrin.h>
#endif

namespace platform::camera {

namespace {

constexpr int BlockPixels = 64;

// Bit i set when pixel i of the block is bright (value >= level); only the first count pixels are read.
std::uint64_t BrightBits(const std::uint8_t* block, int count, std::uint8_t level)
{
    std::uint64_t bits = 0;
    int i = 0;
#if defined(__SSE2__)
    const __m128i levels = _mm_set1_epi8(static_cast<char>(level));
    for (; i + 16 <= count; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + i));
        const auto mask =
            static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, levels), v)));
        bits |= static_cast<std::uint64_t>(mask) << i;
    }
#endif
    for (; i < count; ++i)
        bits |= static_cast<std::uint64_t>(block[i] >= level) << i;
    return bits;
}

// The first whole block from x on that holds a bright pixel, or the start of the row's last part block
// when none does. Most of a camera picture is dark, so this is where the time goes: one test per block.
struct Sse2Blocks
{
    static int NextBrightBlock(const std::uint8_t* row, int x, int width, std::uint8_t level)
    {
#if defined(__SSE2__)
        const __m128i levels = _mm_set1_epi8(static_cast<char>(level));
        for (; x + BlockPixels <= width; x += BlockPixels) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 16));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 32));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 48));
            const __m128i top = _mm_max_epu8(_mm_max_epu8(a, b), _mm_max_epu8(c, d));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(top, levels), top)) != 0)
                return x;
        }
        return x;
#else
        for (; x + BlockPixels <= width; x += BlockPixels)
            if (BrightBits(row + x, BlockPixels, level) != 0)
                return x;
        return x;
#endif
    }
};

#if defined(TESSALY_SEGMENTER_AVX2)
// The same test in two 32-byte reads, on processors that have them.
struct Avx2Blocks
{
    __attribute__((target("avx2"))) static int NextBrightBlock(const std::uint8_t* row, int x, int width,
                                                               std::uint8_t level)
    {
        const __m256i levels = _mm256_set1_epi8(static_cast<char>(level));
        for (; x + BlockPixels <= width; x += BlockPixels) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x + 32));
            const __m256i top = _mm256_max_epu8(a, b);
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(top, levels), top)) != 0)
                return x;
        }
        return x;
    }
};

bool HasAvx2()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

} // namespace

std::uint32_t Segmenter::Root(std::uint32_t run)
{
    while (parent[run] != run) {
        parent[run] = parent[parent[run]];
        run = parent[run];
    }
    return run;
}

void Segmenter::Join(std::uint32_t a, std::uint32_t b)
{
    a = Root(a);
    b = Root(b);
    // The earlier run stays the root, so each object's root is its first run in raster order.
    if (a < b)
        parent[b] = a;
    else if (b < a)
        parent[a] = b;
}

bool Segmenter::RoomForRun()
{
    if (runCount < runs.size())
        return true;
    if (runs.size() >= runBudget) {
        cutShort = true;
        return false;
    }
    const std::size_t grown = std::min(runBudget, std::max<std::size_t>(1024, runs.size() * 2));
    runs.resize(grown);
    parent.resize(grown);
    if (weighRuns)
        weights.resize(grown);
    return true;
}

void Segmenter::AddRun(const std::uint8_t* row, int line, int start, int stop)
{
    if (!RoomForRun())
        return;
    if (weighRuns) {
        RunWeight& w = weights[runCount];
        w = {0, 0};
        for (int px = start; px <= stop; ++px) {
            const int excess = row[px] - weightThreshold;
            w.weight += excess;
            w.weightX += static_cast<std::int64_t>(excess) * px;
        }
    }
    const auto index = static_cast<std::uint32_t>(runCount++);
    runs[index] = {line, start, stop};
    parent[index] = index;
    // 8-connected: a run above touches this one when it reaches one pixel past either end.
    while (above < previousEnd && runs[above].stop < start - 1)
        ++above;
    for (std::size_t k = above; k < previousEnd && runs[k].start <= stop + 1; ++k)
        Join(static_cast<std::uint32_t>(k), index);
}

template <typename Blocks>
__attribute__((always_inline)) inline void Segmenter::Scan(const std::uint8_t* pixels, int width, int height,
                                                           std::size_t strideBytes, std::uint8_t level)
{
    previousBegin = previousEnd = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * strideBytes;
        const std::size_t currentBegin = runCount;
        above = previousBegin;
        // The row in blocks of 64 pixels: a dark block costs one test, and a bright one's runs are read off
        // the bit mask of its pixels, so a dot costs a few bit operations and no pixel-by-pixel search.
        int openStart = -1;
        for (int x = 0; x < width && !cutShort;) {
            if (openStart < 0) {
                x = Blocks::NextBrightBlock(row, x, width, level);
                if (x >= width)
                    break;
            }
            const int count = std::min(BlockPixels, width - x);
            std::uint64_t bright = BrightBits(row + x, count, level);
            if (openStart >= 0) {
                // A run from the block before: it ends at the first dark pixel, or goes on.
                const std::uint64_t dark = ~bright;
                if (count == BlockPixels && dark == 0) {
                    x += BlockPixels;
                    continue;
                }
                const int end = __builtin_ctzll(dark);
                if (end >= count) {
                    x += count;
                    continue;
                }
                AddRun(row, y, openStart, x + end - 1);
                openStart = -1;
                bright &= ~std::uint64_t{0} << end;
            }
            while (bright != 0) {
                const int start = __builtin_ctzll(bright);
                // Everything below the run's start set too, so the first clear bit is the run's end.
                const std::uint64_t rest = ~(bright | (bright - 1));
                if (rest == 0 || __builtin_ctzll(rest) >= count) {
                    openStart = x + start;
                    break;
                }
                const int end = __builtin_ctzll(rest);
                AddRun(row, y, x + start, x + end - 1);
                bright &= ~std::uint64_t{0} << end;
            }
            x += count;
        }
        if (openStart >= 0)
            AddRun(row, y, openStart, width - 1);
        if (cutShort)
            return;
        previousBegin = currentBegin;
        previousEnd = runCount;
    }
}

#if defined(TESSALY_SEGMENTER_AVX2)
__attribute__((target("avx2"))) void Segmenter::ScanAvx2(const std::uint8_t* pixels, int width, int height,
                                                         std::size_t strideBytes, std::uint8_t level)
{
    Scan<Avx2Blocks>(pixels, width, height, strideBytes, level);
}
#endif

void Segmenter::Segment(const std::uint8_t* pixels, int width, int height, std::size_t strideBytes,
                        int threshold, bool weighted)
{
    runCount = 0;
    cutShort = false;
    objects.clear();
    segments.clear();
    if (threshold >= 255 || width <= 0 || height <= 0)
        return;
    weightThreshold = threshold;
    weighRuns = weighted;
    const std::uint8_t level = static_cast<std::uint8_t>(std::max(threshold, -1) + 1);
    const std::size_t perLine =
        runsPerLine == NoBudget ? (static_cast<std::size_t>(width) + 2) / 2 : runsPerLine;
    runBudget = static_cast<std::size_t>(height) * perLine;
    if (weighted && weights.size() < runs.size())
        weights.resize(runs.size());

#if defined(TESSALY_SEGMENTER_AVX2)
    if (wideScan && HasAvx2())
        ScanAvx2(pixels, width, height, strideBytes, level);
    else
#endif
        Scan<Sse2Blocks>(pixels, width, height, strideBytes, level);
    if (cutShort || runCount == 0) {
        runCount = 0;
        return;
    }
    // The per-object lists grow with the runs and stay.
    if (objectOfRun.size() < runs.size()) {
        objectOfRun.resize(runs.size());
        endOfObject.resize(runs.size() + 2);
        order.resize(runs.size());
        segments.reserve(runs.size());
    }
    Gather();
}

void Segmenter::Gather()
{
    // Every run's parent is earlier than the run, so in raster order each parent already points at its
    // root when its runs come: one pass flattens the trees, numbers the objects by their first runs and
    // counts each object's runs (into endOfObject[o + 1]; the slot after the newest object is kept zero).
    std::uint32_t objectCount = 0;
    endOfObject[0] = 0;
    endOfObject[1] = 0;
    for (std::uint32_t i = 0; i < runCount; ++i) {
        const std::uint32_t root = parent[parent[i]];
        parent[i] = root;
        const bool first = root == i;
        const std::uint32_t object = first ? objectCount : objectOfRun[root];
        objectOfRun[i] = object;
        objectCount += first ? 1 : 0;
        endOfObject[objectCount + 1] = 0;
        ++endOfObject[object + 1];
    }

    // Gather each object's runs together, keeping their raster order (a counting sort); afterwards
    // endOfObject[o] is where object o's runs end in order.
    for (std::uint32_t o = 1; o <= objectCount; ++o)
        endOfObject[o] += endOfObject[o - 1];
    for (std::uint32_t i = 0; i < runCount; ++i)
        order[endOfObject[objectOfRun[i]]++] = i;

    // Each object's sums over its own runs, kept in registers rather than in memory per run.
    std::uint32_t begin = 0;
    for (std::uint32_t o = 0; o < objectCount; ++o) {
        const std::uint32_t end = endOfObject[o];
        std::int64_t area = 0, sumX = 0, sumY = 0, weight = 0, weightX = 0, weightY = 0;
        int left = INT_MAX, right = INT_MIN;
        for (std::uint32_t k = begin; k < end; ++k) {
            const std::uint32_t i = order[k];
            const Run& run = runs[i];
            const std::int64_t length = run.stop - run.start + 1;
            area += length;
            sumX += length * (run.start + run.stop) / 2;
            sumY += length * run.line;
            left = std::min(left, run.start);
            right = std::max(right, run.stop);
            segments.emplace_back(run.line, static_cast<float>(run.start), static_cast<float>(run.stop));
        }
        if (weighRuns) {
            for (std::uint32_t k = begin; k < end; ++k) {
                const std::uint32_t i = order[k];
                weight += weights[i].weight;
                weightX += weights[i].weightX;
                weightY += weights[i].weight * runs[i].line;
            }
        }
        const int top = runs[order[begin]].line;
        const int bottom = runs[order[end - 1]].line;

        SegmentedObject& object = objects.emplace_back();
        Quillon::ObjectDescription& d = object.description;
        d.x = (left + right) / 2.0;
        d.y = (top + bottom) / 2.0;
        if (weighRuns && weight > 0) {
            d.centerMassX = static_cast<double>(weightX) / static_cast<double>(weight);
            d.centerMassY = static_cast<double>(weightY) / static_cast<double>(weight);
        } else {
            d.centerMassX = static_cast<double>(sumX) / static_cast<double>(area);
            d.centerMassY = static_cast<double>(sumY) / static_cast<double>(area);
        }
        d.width = static_cast<float>(right - left + 1);
        d.height = static_cast<unsigned>(bottom - top + 1);
        d.area = static_cast<float>(area);
        object.firstSegment = begin;
        object.segmentCount = end - begin;
        begin = end;
    }
}

} // namespace platform::camera
