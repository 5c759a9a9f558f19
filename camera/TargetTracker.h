#pragma once

#include <array>
#include <cstdint>

namespace tessaly {

// One bright object of one camera frame and what is known of its track; positions in camera pixels.
// Plain record, owned by the tracker on the frame thread.
struct TrackedObject
{
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t area = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    // Displacement since the previous frame's match and its change, in pixels per frame.
    float dx = 0.0f;
    float dy = 0.0f;
    float ddx = 0.0f;
    float ddy = 0.0f;
    // Smoothed velocity in pixels per frame.
    float svx = 0.0f;
    float svy = 0.0f;
    // > 0: consecutive moving frames; < 0: minus the consecutive still frames; 0 for a new object.
    std::int32_t motionCount = 0;
    std::int32_t id = -1;
    bool matched = false;
};

// The accepted objects of one frame in arrival order; fixed capacity, never allocates.
struct ObjectList
{
    static constexpr int capacity = 256;

    std::array<TrackedObject, capacity> objects{};
    int count = 0;
};

// Filters a frame's objects to plausible dots, follows them from frame to frame and picks the
// target. Camera pixels throughout. Lives on the frame thread's stack and is used only there
// (the preview reads it from the frame thread too); no allocation per frame.
class TargetTracker
{
public:
    // Swaps the roles of the two lists and empties the new current one.
    void BeginFrame();
    // Appends the object to the current frame unless it fails the size and shape filters.
    void AddObject(float x, float y, int area, int width, int height);
    // Matches the current frame to the previous one, hands out identities and keeps or picks the target.
    void Update();
    // The target's position in the current frame; false when the target is not in it.
    bool GetTarget(float& x, float& y) const;

    int SelectedId() const { return selectedId; }
    // The current frame's objects.
    int Count() const { return lists[currentIndex].count; }
    const TrackedObject& Object(int i) const { return lists[currentIndex].objects[i]; }

private:
    void Match(TrackedObject& p, ObjectList& current);
    void ChooseTarget(const ObjectList& current);

    std::array<ObjectList, 2> lists{};
    int currentIndex = 1;
    int previousIndex = 0;
    std::int32_t lastId = 0;
    int minArea = 20;
    int maxArea = 1000;
    std::int32_t selectedId = -1;
};

} // namespace tessaly
