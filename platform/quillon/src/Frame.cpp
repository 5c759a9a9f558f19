#include "Quillon/Frame.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

Frame::Frame(std::size_t maxObjects, std::size_t maxSegments)
    : maxObjects(maxObjects), maxSegments(maxSegments)
{
    objects.reserve(maxObjects);
    segments.reserve(maxSegments);
}

void Frame::Clear()
{
    objects.clear();
    segments.clear();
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
    const unsigned lines = object.height;
    if (lines == 0 || object.width <= 0.0f)
        return result;
    const double halfHeight = lines / 2.0;
    std::vector<double> chords(lines);
    double chordSum = 0.0;
    for (unsigned i = 0; i < lines; ++i) {
        const double offset = (i + 0.5 - halfHeight) / halfHeight;
        chords[i] = std::sqrt(std::max(0.0, 1.0 - offset * offset));
        chordSum += chords[i];
    }
    const double scale = chordSum > 0.0 ? object.area / chordSum : 0.0;
    const int firstLine = static_cast<int>(std::floor(object.y - halfHeight + 0.5));
    result.reserve(lines);
    for (unsigned i = 0; i < lines; ++i) {
        const double length = std::clamp(chords[i] * scale, 1.0, static_cast<double>(object.width));
        const float start = static_cast<float>(object.x - length / 2.0);
        const float stop = static_cast<float>(object.x + length / 2.0);
        result.emplace_back(firstLine + static_cast<int>(i), start, stop);
    }
    return result;
}

} // namespace Quillon
