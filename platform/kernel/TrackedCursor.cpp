#include "TrackedCursor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform::kernel {

namespace {

bool Contains(const Rect& r, Point p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

Point Clamped(const Rect& r, Point p)
{
    return {std::clamp(p.x, r.left, std::max(r.left, r.right - 1)),
            std::clamp(p.y, r.top, std::max(r.top, r.bottom - 1))};
}

} // namespace

TrackedCursor::TrackedCursor(std::vector<MonitorInfo> monitors)
{
    SetMonitors(std::move(monitors));
    const Rect primary = Primary();
    position = {(primary.left + primary.right) / 2, (primary.top + primary.bottom) / 2};
}

void TrackedCursor::SetMonitors(std::vector<MonitorInfo> list)
{
    std::erase_if(list, [](const MonitorInfo& m) {
        return m.bounds.right <= m.bounds.left || m.bounds.bottom <= m.bounds.top;
    });
    if (list.empty())
        list.push_back({{0, 0, 1920, 1080}, {0, 0, 1920, 1080}});
    monitors = std::move(list);
    bounds = monitors.front().bounds;
    for (const MonitorInfo& m : monitors) {
        bounds.left = std::min(bounds.left, m.bounds.left);
        bounds.top = std::min(bounds.top, m.bounds.top);
        bounds.right = std::max(bounds.right, m.bounds.right);
        bounds.bottom = std::max(bounds.bottom, m.bounds.bottom);
    }
    position = KeptOnMonitor(position);
}

Point TrackedCursor::Place(Point p)
{
    position = KeptOnMonitor(p);
    exact = true;
    return position;
}

Point TrackedCursor::Move(int dx, int dy)
{
    position = KeptOnMonitor({position.x + dx, position.y + dy});
    return position;
}

void TrackedCursor::ForeignMove(int dx, int dy)
{
    Move(dx, dy);
    exact = false;
}

void TrackedCursor::ForeignPlace(double fx, double fy)
{
    const double x = bounds.left + std::clamp(fx, 0.0, 1.0) * (bounds.right - bounds.left);
    const double y = bounds.top + std::clamp(fy, 0.0, 1.0) * (bounds.bottom - bounds.top);
    position = KeptOnMonitor({static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))});
    exact = false;
}

Point TrackedCursor::KeptOnMonitor(Point p) const
{
    // Compositors keep the pointer on an output; between outputs of an uneven layout, on the nearest one.
    Point best = p;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const MonitorInfo& m : monitors) {
        if (Contains(m.bounds, p))
            return p;
        const Point q = Clamped(m.bounds, p);
        const std::int64_t dx = q.x - p.x;
        const std::int64_t dy = q.y - p.y;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = q;
        }
    }
    return best;
}

} // namespace platform::kernel
