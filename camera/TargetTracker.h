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
    // Frames of up to this many objects are matched by scanning them whole; larger ones through cells of
    // the plane, with the same matches.
    static constexpr int DefaultWholeScanObjects = 12;

    explicit TargetTracker(int wholeScanObjects = DefaultWholeScanObjects)
        : wholeScanObjects(wholeScanObjects)
    {}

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
    // The current frame's objects by cells of the plane, so that a match looks only at the objects near
    // its gate instead of at every one: a small hash table of cells, each a chain of object indices.
    struct CellIndex
    {
        static constexpr int Slots = 2 * ObjectList::capacity;
        std::array<std::int64_t, Slots> keys{};
        std::array<std::uint32_t, Slots> stamps{};
        std::array<std::int16_t, Slots> heads{};
        std::array<std::int16_t, ObjectList::capacity> next{};
        // Objects too far out (or not finite) for a cell: every match looks at them.
        std::array<std::int16_t, ObjectList::capacity> outside{};
        int outsideCount = 0;
        std::uint32_t stamp = 0;

        void Build(const ObjectList& list);
        // The chain of the cell, -1 when empty.
        int Head(std::int64_t cx, std::int64_t cy) const;
    };

    void Match(TrackedObject& p, ObjectList& current);
    void ChooseTarget(const ObjectList& current);

    std::array<ObjectList, 2> lists{};
    CellIndex cells;
    int wholeScanObjects;
    bool useCells = false;
    int currentIndex = 1;
    int previousIndex = 0;
    std::int32_t lastId = 0;
    int minArea = 20;
    int maxArea = 1000;
    std::int32_t selectedId = -1;
};

} // namespace tessaly
