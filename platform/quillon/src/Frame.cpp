#include "Quillon/Frame.h"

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

} // namespace Quillon
