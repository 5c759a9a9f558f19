#include "Quillon/Frame.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

Frame::Frame(std::size_t maxObjects, std::size_t maxSegments)
    : maxObjects(maxObjects), maxSegments(maxSegments)
{
    objects.reserve(maxObjects);
    segments.reserve(maxSegments);
    marks.points.reserve(FaceMarks::MaxPoints);
}

void Frame::Clear()
{
    objects.clear();
    segments.clear();
    marks.hasBox = false;
    marks.points.clear();
    captureCounter = 0;
    overlit = false;
}

void Frame::SetFaceMarks(float left, float top, float width, float height,
                         std::span<const FaceMarks::Point> points)
{
    marks.hasBox = true;
    marks.left = left;
    marks.top = top;
    marks.width = width;
    marks.height = height;
    marks.points.assign(points.begin(), points.begin() + std::min(points.size(), FaceMarks::MaxPoints));
}

bool Frame::AddObject(const ObjectDescription& object, std::span<const LineSegment> objectSegments)
{
    if (objects.size() >= maxObjects || segments.size() + objectSegments.size() > maxSegments)
        return false;
    // Capacity was reserved up front, so these appends never move earlier segments.
    const std::size_t first = segments.size();
    for (const LineSegment& segment : objectSegments)
        segments.emplace_back(segment.GetLineNumber(), segment.GetStartPixel(), segment.GetStopPixel());
    for (std::size_t i = first; i + 1 < segments.size(); ++i)
        segments[i].next = &segments[i + 1];
    CameraObject& added = objects.emplace_back();
    added.geometry = object;
    added.segmentHead = objectSegments.empty() ? nullptr : &segments[first];
    return true;
}

std::vector<LineSegment> EllipseSegments(const ObjectDescription& object)
{
    std::vector<LineSegment> result;
    EllipseSegmentsInto(object, result);
    return result;
}

void EllipseSegmentsInto(const ObjectDescription& object, std::vector<LineSegment>& result)
{
    result.clear();
    const unsigned lines = object.height;
    if (lines == 0 || object.width <= 0.0f)
        return;
    const double halfHeight = lines / 2.0;
    auto chord = [halfHeight](unsigned i) {
        const double offset = (i + 0.5 - halfHeight) / halfHeight;
        return std::sqrt(std::max(0.0, 1.0 - offset * offset));
    };
    double chordSum = 0.0;
    for (unsigned i = 0; i < lines; ++i)
        chordSum += chord(i);
    const double scale = chordSum > 0.0 ? object.area / chordSum : 0.0;
    const int firstLine = static_cast<int>(std::floor(object.y - halfHeight + 0.5));
    result.reserve(lines);
    for (unsigned i = 0; i < lines; ++i) {
        const double length = std::clamp(chord(i) * scale, 1.0, static_cast<double>(object.width));
        const float start = static_cast<float>(object.x - length / 2.0);
        const float stop = static_cast<float>(object.x + length / 2.0);
        result.emplace_back(firstLine + static_cast<int>(i), start, stop);
    }
}

} // namespace Quillon
