#pragma once

#include "Quillon/Frame.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::camera {

// One bright object of a grey picture: its geometry as the camera library reports it and where its line
// segments lie in the segmenter's segment list.
struct SegmentedObject
{
    Quillon::ObjectDescription description;
    std::size_t firstSegment = 0;
    std::size_t segmentCount = 0;
};

// Does in software what the infrared camera does in hardware: cuts the pixels brighter than a threshold into
// runs per scan line and joins the runs into 8-connected objects with area, box and centre of mass (camera
// pixels). A picture with more bright runs than dots can make (noise, a lamp, a pattern) is cut short once
// the budget of runs is spent and gives no objects, so that no picture costs more than that budget. Buffers
// grow to the most runs seen (at most the budget) and are kept, so later pictures allocate nothing. One
// thread at a time.
class Segmenter
{
public:
    // The budget: this many runs per scan line on average, far more than 256 dots of the largest size make.
    static constexpr std::size_t RunsPerLine = 16;

    // A budget no picture reaches (every other pixel bright), for comparing the labelling on any picture.
    static constexpr std::size_t NoBudget = 0;

    // wideScan: find bright blocks with the widest instructions the processor has (AVX2 where it has
    // them); false keeps to the baseline ones, so that tests cover both. runsPerLine: the budget.
    explicit Segmenter(bool wideScan = true, std::size_t runsPerLine = RunsPerLine)
        : wideScan(wideScan), runsPerLine(runsPerLine)
    {}

    // pixels: height rows of width 8-bit grey values, rows strideBytes apart. A pixel is bright when its
    // value exceeds threshold. weighted: the centre of mass weighs each pixel by how far it exceeds the
    // threshold (grayscale mode) instead of counting each bright pixel once.
    void Segment(const std::uint8_t* pixels, int width, int height, std::size_t strideBytes, int threshold,
                 bool weighted = false);

    // The last picture had more runs than the budget: it was cut short and gave no objects.
    bool CutShort() const { return cutShort; }
    // How many runs the buffers have room for now.
    std::size_t RoomForRuns() const { return runs.size(); }
    // Objects in the order of their first pixel in raster order.
    std::span<const SegmentedObject> Objects() const { return objects; }
    // An object's segments, by scan line and then along the line; stop pixels are inclusive.
    std::span<const Quillon::LineSegment> SegmentsOf(const SegmentedObject& object) const
    {
        return std::span(segments).subspan(object.firstSegment, object.segmentCount);
    }

private:
    struct Run
    {
        int line;
        int start;
        int stop;
    };
    // Grayscale mode: a run's weights above the threshold and their moment along the line.
    struct RunWeight
    {
        std::int64_t weight;
        std::int64_t weightX;
    };

    std::uint32_t Root(std::uint32_t run);
    void Join(std::uint32_t a, std::uint32_t b);
    // The rows' runs, each joined to the runs it touches on the row above; Blocks finds the bright blocks.
    template <typename Blocks>
    void Scan(const std::uint8_t* pixels, int width, int height, std::size_t strideBytes, std::uint8_t level);
    void ScanAvx2(const std::uint8_t* pixels, int width, int height, std::size_t strideBytes,
                  std::uint8_t level);
    void AddRun(const std::uint8_t* row, int line, int start, int stop);
    // Room for one more run, the buffers grown within the budget; false when the budget is spent.
    bool RoomForRun();
    void Gather();

    bool wideScan;
    std::size_t runsPerLine;
    // Grown to the most runs a picture had, within the budget; runCount of them are in use.
    std::vector<Run> runs;
    std::size_t runCount = 0;
    std::size_t runBudget = 0;
    bool cutShort = false;
    // Runs of the scan line above: [previousBegin, previousEnd); the first that may touch the next run.
    std::size_t previousBegin = 0;
    std::size_t previousEnd = 0;
    std::size_t above = 0;
    // Grayscale mode: each pixel weighs what it exceeds this by.
    int weightThreshold = 0;
    bool weighRuns = false;
    std::vector<RunWeight> weights;
    std::vector<std::uint32_t> parent;
    std::vector<std::uint32_t> objectOfRun;
    std::vector<std::uint32_t> endOfObject;
    std::vector<std::uint32_t> order;
    std::vector<SegmentedObject> objects;
    std::vector<Quillon::LineSegment> segments;
};

} // namespace platform::camera
