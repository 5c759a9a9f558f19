#include "TargetTracker.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

constexpr float gatePx = 20.0f;
// A gate's square, widened by a margin for rounding, spans two or three cells a side; coordinates beyond
// cellLimit (where a float's steps grow coarse) are kept out of the cells. The cells pay off from some
// dozen objects on.
constexpr float cellPx = 32.0f;
constexpr float cellMarginPx = 4.0f;
constexpr float cellLimit = 1.0e6f;
constexpr float movingMotion = 0.5f;
constexpr float chooseMotion = 0.05f;
constexpr float takeOverMotion = 2.0f;
constexpr std::int32_t takeOverStillFrames = -200;
// π/4 as the tracker has always used it: an ellipse that fills its box gives a fill ratio of 1.
constexpr double ellipseFill = 0.7853981625;

// Truncates toward zero; the clamp only keeps absurd coordinates from overflowing the integer.
std::int64_t TruncatedPx(float v)
{
    return static_cast<std::int64_t>(std::clamp(v, -1.0e9f, 1.0e9f));
}

float MotionValue(const TrackedObject& o)
{
    return std::fabs(o.svx + o.svy);
}

// The object with the largest motion value above the threshold, the first on ties; -1 when none.
std::int32_t MostMovingAbove(const ObjectList& list, float threshold)
{
    std::int32_t id = -1;
    float best = threshold;
    for (int i = 0; i < list.count; ++i) {
        const float motion = MotionValue(list.objects[i]);
        if (motion > best) {
            best = motion;
            id = list.objects[i].id;
        }
    }
    return id;
}

const TrackedObject* FindId(const ObjectList& list, std::int32_t id)
{
    if (id < 0) {
        return nullptr;
    }
    for (int i = 0; i < list.count; ++i) {
        if (list.objects[i].id == id) {
            return &list.objects[i];
        }
    }
    return nullptr;
}

bool InCells(float x, float y)
{
    return std::fabs(x) < cellLimit && std::fabs(y) < cellLimit;
}

std::int64_t CellOf(float v)
{
    return static_cast<std::int64_t>(std::floor(v / cellPx));
}

std::size_t SlotOf(std::int64_t cx, std::int64_t cy)
{
    const auto key = static_cast<std::uint64_t>(cx * 0x9E3779B1LL + cy * 0x85EBCA77LL);
    return static_cast<std::size_t>((key ^ (key >> 17)) % 512);
}

std::int64_t KeyOf(std::int64_t cx, std::int64_t cy)
{
    return (cx << 32) ^ (cy & 0xFFFFFFFF);
}

} // namespace

void TargetTracker::CellIndex::Build(const ObjectList& list)
{
    static_assert(Slots == 512, "SlotOf reduces modulo 512");
    ++stamp;
    outsideCount = 0;
    for (int i = 0; i < list.count; ++i) {
        const TrackedObject& o = list.objects[i];
        if (!InCells(o.x, o.y)) {
            outside[outsideCount++] = static_cast<std::int16_t>(i);
            continue;
        }
        const std::int64_t cx = CellOf(o.x);
        const std::int64_t cy = CellOf(o.y);
        const std::int64_t key = KeyOf(cx, cy);
        // At most half the slots are ever taken, so the probe always ends.
        std::size_t slot = SlotOf(cx, cy);
        while (stamps[slot] == stamp && keys[slot] != key)
            slot = (slot + 1) % Slots;
        if (stamps[slot] != stamp) {
            stamps[slot] = stamp;
            keys[slot] = key;
            heads[slot] = -1;
        }
        next[i] = heads[slot];
        heads[slot] = static_cast<std::int16_t>(i);
    }
}

int TargetTracker::CellIndex::Head(std::int64_t cx, std::int64_t cy) const
{
    const std::int64_t key = KeyOf(cx, cy);
    for (std::size_t slot = SlotOf(cx, cy); stamps[slot] == stamp; slot = (slot + 1) % Slots)
        if (keys[slot] == key)
            return heads[slot];
    return -1;
}

void TargetTracker::BeginFrame()
{
    previousIndex = currentIndex;
    currentIndex = (currentIndex + 1) % 2;
    lists[currentIndex].count = 0;
}

void TargetTracker::AddObject(float x, float y, int area, int width, int height)
{
    if (area < minArea || area > maxArea) {
        return;
    }
    if (width <= 0 || height <= 0) {
        return;
    }
    // width / height above 4 or below 1/4, in whole numbers (the quotient of two ints is never rounded
    // across 4 or 1/4).
    if (static_cast<std::int64_t>(width) > 4 * static_cast<std::int64_t>(height) ||
        4 * static_cast<std::int64_t>(width) < static_cast<std::int64_t>(height)) {
        return;
    }
    const double fill = area / (static_cast<double>(width) * height * ellipseFill);
    if (fill > 4.0 || fill < 0.25) {
        return;
    }
    ObjectList& current = lists[currentIndex];
    if (current.count >= ObjectList::capacity) {
        return;
    }
    // The fill filter bounds width × height by about 5 × area, so both fit the 16-bit fields.
    TrackedObject& o = current.objects[current.count++];
    o = TrackedObject{};
    o.x = x;
    o.y = y;
    o.area = area;
    o.width = static_cast<std::int16_t>(width);
    o.height = static_cast<std::int16_t>(height);
}

void TargetTracker::Update()
{
    ObjectList& previous = lists[previousIndex];
    ObjectList& current = lists[currentIndex];

    // The target is visited first so that it keeps its identity when two candidates compete.
    int selectedIndex = -1;
    for (int i = 0; selectedId >= 0 && i < previous.count; ++i) {
        if (previous.objects[i].id == selectedId) {
            selectedIndex = i;
            break;
        }
    }
    useCells = current.count > wholeScanObjects;
    if (useCells)
        cells.Build(current);
    if (selectedIndex >= 0) {
        Match(previous.objects[selectedIndex], current);
    }
    for (int i = 0; i < previous.count; ++i) {
        if (i != selectedIndex) {
            Match(previous.objects[i], current);
        }
    }

    for (int i = 0; i < current.count; ++i) {
        if (!current.objects[i].matched) {
            current.objects[i].id = ++lastId;
        }
    }

    ChooseTarget(current);
}

void TargetTracker::Match(TrackedObject& p, ObjectList& current)
{
    if (p.id < 0) {
        p.id = ++lastId;
    }
    const float gateX = p.x + p.dx;
    const float gateY = p.y + p.dy;
    const float predictedX = gateX + p.ddx;
    const float predictedY = gateY + p.ddy;

    // The object inside the gate nearest the prediction, the first in arrival order on ties.
    int best = -1;
    std::int64_t bestError = 0;
    const auto consider = [&](int i) {
        const TrackedObject& q = current.objects[i];
        if (q.matched || !(std::fabs(q.x - gateX) < gatePx) || !(std::fabs(q.y - gateY) < gatePx)) {
            return;
        }
        const std::int64_t ex = TruncatedPx(predictedX - q.x);
        const std::int64_t ey = TruncatedPx(predictedY - q.y);
        const std::int64_t error = ex * ex + ey * ey;
        if (best < 0 || error < bestError || (error == bestError && i < best)) {
            best = i;
            bestError = error;
        }
    };
    if (useCells && InCells(gateX, gateY)) {
        const float reach = gatePx + cellMarginPx;
        const std::int64_t top = CellOf(gateY + reach);
        const std::int64_t right = CellOf(gateX + reach);
        for (std::int64_t x = CellOf(gateX - reach); x <= right; ++x)
            for (std::int64_t y = CellOf(gateY - reach); y <= top; ++y)
                for (int i = cells.Head(x, y); i >= 0; i = cells.next[i])
                    consider(i);
        for (int k = 0; k < cells.outsideCount; ++k)
            consider(cells.outside[k]);
    } else {
        // Few objects, or a gate out of every cell's reach (or not finite): everything is looked at.
        for (int i = 0; i < current.count; ++i)
            consider(i);
    }
    if (best < 0) {
        return;
    }

    TrackedObject& q = current.objects[best];
    q.id = p.id;
    q.matched = true;
    q.dx = q.x - p.x;
    q.dy = q.y - p.y;
    q.ddx = q.dx - p.dx;
    q.ddy = q.dy - p.dy;
    q.svx = static_cast<float>(0.9 * p.svx + 0.1 * q.dx);
    q.svy = static_cast<float>(0.9 * p.svy + 0.1 * q.dy);
    // The sum of the components, not their magnitudes: a diagonal with svx = -svy counts as still.
    if (MotionValue(q) > movingMotion) {
        q.motionCount = p.motionCount < 0 ? 1 : p.motionCount + 1;
    } else {
        q.motionCount = p.motionCount > 0 ? -1 : p.motionCount - 1;
    }
}

void TargetTracker::ChooseTarget(const ObjectList& current)
{
    if (selectedId < 0) {
        selectedId = MostMovingAbove(current, chooseMotion);
        return;
    }
    const TrackedObject* target = FindId(current, selectedId);
    if (target == nullptr) {
        // Lost for this frame; a new target is chosen from the next frame on.
        selectedId = -1;
        return;
    }
    if (target->motionCount < takeOverStillFrames) {
        const std::int32_t other = MostMovingAbove(current, takeOverMotion);
        if (other >= 0) {
            selectedId = other;
        }
    }
}

bool TargetTracker::GetTarget(float& x, float& y) const
{
    const TrackedObject* target = FindId(lists[currentIndex], selectedId);
    if (target == nullptr) {
        return false;
    }
    x = target->x;
    y = target->y;
    return true;
}

} // namespace tessaly
