#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Quillon {

// One run of bright pixels on one scan line, in camera pixels; the segments of an object are linked.
class LineSegment
{
public:
    LineSegment(int lineNumber, float startPixel, float stopPixel)
        : lineNumber(lineNumber), startPixel(startPixel), stopPixel(stopPixel)
    {}
    int GetLineNumber() const { return lineNumber; }
    float GetStartPixel() const { return startPixel; }
    float GetStopPixel() const { return stopPixel; }
    const LineSegment* GetNext() const { return next; }

private:
    friend class Frame;
    int lineNumber;
    float startPixel;
    float stopPixel;
    const LineSegment* next = nullptr;
};

// What a camera source reports of one bright object: position and centre of mass in camera pixels
// (x along a scan line, y the scan-line number), its box and its pixel count.
struct ObjectDescription
{
    double x = 0.0;
    double y = 0.0;
    double centerMassX = 0.0;
    double centerMassY = 0.0;
    float width = 0.0f;
    unsigned height = 0;
    float area = 0.0f;
};

class ObjectGeometry
{
public:
    double GetX() const { return geometry.x; }
    double GetY() const { return geometry.y; }
    double GetCenterMassX() const { return geometry.centerMassX; }
    double GetCenterMassY() const { return geometry.centerMassY; }
    float GetWidth() const { return geometry.width; }
    unsigned GetHeight() const { return geometry.height; }
    float GetArea() const { return geometry.area; }
    const LineSegment* GetSegmentHead() const { return segmentHead; }

protected:
    friend class Frame;
    ObjectDescription geometry;
    const LineSegment* segmentHead = nullptr;
};

class CameraObject : public ObjectGeometry
{};

// What a source that follows a face saw besides the object it delivers, for the tracking page's preview:
// the face's box and the points followed on it, in camera pixels. Sources of bright objects leave it empty.
struct FaceMarks
{
    struct Point
    {
        float x = 0.0f;
        float y = 0.0f;
    };
    static constexpr std::size_t MaxPoints = 64;

    bool hasBox = false;
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    // At most MaxPoints.
    std::vector<Point> points;
};

// One camera frame: a contiguous run of objects and the line segments they point to. Its storage is
// reserved once, so filling a frame never allocates.
class Frame
{
public:
    Frame(std::size_t maxObjects, std::size_t maxSegments);
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    void Clear();
    // Appends an object with its segments (linked in the given order); false, and nothing added, when the
    // frame has no room for it.
    bool AddObject(const ObjectDescription& object, std::span<const LineSegment> segments);

    std::size_t GetNumObjects() const { return objects.size(); }
    const CameraObject& GetObject(std::size_t index) const { return objects[index]; }
    std::span<const CameraObject> Objects() const { return objects; }

    // The face's box and followed points; points beyond FaceMarks::MaxPoints are left out.
    void SetFaceMarks(float left, float top, float width, float height,
                      std::span<const FaceMarks::Point> points);
    const FaceMarks& Marks() const { return marks; }

    // The source left the picture's objects out: it had more bright spots than dots can make (a lamp in
    // view, noise, a pattern). The preview tells the user so.
    bool Overlit() const { return overlit; }
    void SetOverlit(bool value) { overlit = value; }

    // When the frame was queued for the frame thread (the latency probe's start).
    std::chrono::steady_clock::time_point QueuedTime() const { return queuedTime; }
    void SetQueuedTime(std::chrono::steady_clock::time_point time) { queuedTime = time; }
    // The clock's counter when the camera took the picture, for the frame-to-cursor latency; 0 where the
    // source does not say.
    void SetCaptureCounter(std::int64_t counter) { captureCounter = counter; }
    std::int64_t CaptureCounter() const { return captureCounter; }

private:
    std::size_t maxObjects;
    std::size_t maxSegments;
    std::vector<CameraObject> objects;
    std::vector<LineSegment> segments;
    FaceMarks marks;
    std::chrono::steady_clock::time_point queuedTime{};
    std::int64_t captureCounter = 0;
    bool overlit = false;
};

// Line segments for an object of this geometry, for camera sources that know objects rather than pixels:
// one per scan line of its height, each a chord of the ellipse in its box, scaled so that their lengths
// add up to its area as far as its width allows.
std::vector<LineSegment> EllipseSegments(const ObjectDescription& object);
// The same into a vector of the caller's, which keeps its room from call to call.
void EllipseSegmentsInto(const ObjectDescription& object, std::vector<LineSegment>& segments);

} // namespace Quillon
