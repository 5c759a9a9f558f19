#include "Segmenter.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::camera {

namespace {

// The first x in [x, width) whose pixel is bright (value >= level), or width. Most of a camera picture is
// dark, so the dark stretches are skipped 64 pixels at a time.
int NextBright(const std::uint8_t* row, int x, int width, std::uint8_t level)
{
#if defined(__SSE2__)
    const __m128i levels = _mm_set1_epi8(static_cast<char>(level));
    auto brightMask = [&](int at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + at));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, levels), v));
    };
    for (; x + 64 <= width; x += 64) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 48));
        const __m128i top = _mm_max_epu8(_mm_max_epu8(a, b), _mm_max_epu8(c, d));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(top, levels), top)) != 0)
            break;
    }
    for (; x + 16 <= width; x += 16) {
        const int mask = brightMask(x);
        if (mask != 0)
            return x + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    while (x < width && row[x] < level)
        ++x;
    return x;
}

// The first x in [x, width) whose pixel is dark, or width.
int NextDark(const std::uint8_t* row, int x, int width, std::uint8_t level)
{
#if defined(__SSE2__)
    const __m128i levels = _mm_set1_epi8(static_cast<char>(level));
    for (; x + 16 <= width; x += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const int dark = ~_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, levels), v)) & 0xFFFF;
        if (dark != 0)
            return x + __builtin_ctz(static_cast<unsigned>(dark));
    }
#endif
    while (x < width && row[x] >= level)
        ++x;
    return x;
}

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

void Segmenter::Segment(const std::uint8_t* pixels, int width, int height, std::size_t strideBytes,
                        int threshold, bool weighted)
{
    runs.clear();
    weights.clear();
    parent.clear();
    objects.clear();
    segments.clear();
    if (threshold >= 255 || width <= 0 || height <= 0)
        return;
    const std::uint8_t level = static_cast<std::uint8_t>(std::max(threshold, -1) + 1);
    // The most runs a picture can have (every other pixel bright), reserved once per picture size; the
    // per-object lists grow to the most objects seen and stay there.
    const std::size_t mostRuns = static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) + 1) / 2;
    if (runs.capacity() < mostRuns) {
        runs.reserve(mostRuns);
        parent.reserve(mostRuns);
        objectOfRun.reserve(mostRuns);
        order.reserve(mostRuns);
        segments.reserve(mostRuns);
    }
    if (weighted && weights.capacity() < mostRuns)
        weights.reserve(mostRuns);

    std::size_t previousBegin = 0;
    std::size_t previousEnd = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * strideBytes;
        const std::size_t currentBegin = runs.size();
        std::size_t above = previousBegin;
        int x = 0;
        while (x < width) {
            x = NextBright(row, x, width, level);
            if (x >= width)
                break;
            const int start = x;
            x = NextDark(row, x, width, level);
            const int stop = x - 1;
            if (weighted) {
                RunWeight& w = weights.emplace_back(RunWeight{0, 0});
                for (int px = start; px <= stop; ++px) {
                    const int excess = row[px] - threshold;
                    w.weight += excess;
                    w.weightX += static_cast<std::int64_t>(excess) * px;
                }
            }
            const auto index = static_cast<std::uint32_t>(runs.size());
            // Filled in place: a run built aside and copied in stalls on the store.
            Run& run = runs.emplace_back();
            run.line = y;
            run.start = start;
            run.stop = stop;
            parent.push_back(index);
            // 8-connected: a run above touches this one when it reaches one pixel past either end.
            while (above < previousEnd && runs[above].stop < start - 1)
                ++above;
            for (std::size_t k = above; k < previousEnd && runs[k].start <= stop + 1; ++k)
                Join(static_cast<std::uint32_t>(k), index);
        }
        previousBegin = currentBegin;
        previousEnd = runs.size();
    }

    // Number the objects by their root runs and add up each object's runs.
    objectOfRun.resize(runs.size());
    sums.clear();
    for (std::uint32_t i = 0; i < runs.size(); ++i) {
        const std::uint32_t root = Root(i);
        const Run& run = runs[i];
        if (root == i) {
            objectOfRun[i] = static_cast<std::uint32_t>(sums.size());
            sums.push_back(Sums{0, 0, 0, 0, 0, 0, run.start, run.stop, run.line, run.line});
        } else {
            objectOfRun[i] = objectOfRun[root];
        }
        Sums& s = sums[objectOfRun[i]];
        const std::int64_t length = run.stop - run.start + 1;
        s.area += length;
        s.sumX += length * (run.start + run.stop) / 2;
        s.sumY += length * run.line;
        if (weighted) {
            s.weight += weights[i].weight;
            s.weightX += weights[i].weightX;
            s.weightY += weights[i].weight * run.line;
        }
        s.left = std::min(s.left, run.start);
        s.right = std::max(s.right, run.stop);
        s.bottom = run.line;
    }

    // Gather each object's runs together, keeping their raster order (a counting sort).
    firstOfObject.assign(sums.size() + 1, 0);
    for (std::uint32_t i = 0; i < runs.size(); ++i)
        ++firstOfObject[objectOfRun[i] + 1];
    for (std::size_t o = 1; o < firstOfObject.size(); ++o)
        firstOfObject[o] += firstOfObject[o - 1];
    order.resize(runs.size());
    for (std::uint32_t i = 0; i < runs.size(); ++i)
        order[firstOfObject[objectOfRun[i]]++] = i;
    for (const std::uint32_t i : order)
        segments.emplace_back(runs[i].line, static_cast<float>(runs[i].start),
                              static_cast<float>(runs[i].stop));

    for (const Sums& s : sums) {
        SegmentedObject object;
        Quillon::ObjectDescription& d = object.description;
        const double area = static_cast<double>(s.area);
        d.x = (s.left + s.right) / 2.0;
        d.y = (s.top + s.bottom) / 2.0;
        if (weighted && s.weight > 0) {
            d.centerMassX = static_cast<double>(s.weightX) / static_cast<double>(s.weight);
            d.centerMassY = static_cast<double>(s.weightY) / static_cast<double>(s.weight);
        } else {
            d.centerMassX = static_cast<double>(s.sumX) / area;
            d.centerMassY = static_cast<double>(s.sumY) / area;
        }
        d.width = static_cast<float>(s.right - s.left + 1);
        d.height = static_cast<unsigned>(s.bottom - s.top + 1);
        d.area = static_cast<float>(s.area);
        objects.push_back(object);
    }
    // Segment counts come from the gathered order: object o owns the runs before firstOfObject[o].
    std::size_t begin = 0;
    for (std::size_t o = 0; o < objects.size(); ++o) {
        const std::size_t end = firstOfObject[o];
        objects[o].firstSegment = begin;
        objects[o].segmentCount = end - begin;
        begin = end;
    }
}

} // namespace platform::camera
