#include "NewsPlacement.h"

#include "NewsQuery.h"

#include "platform/SettingsStore.h"

#include <algorithm>
#include <cstdint>

namespace tessaly {

namespace {

constexpr int ShowNormal = 1;
constexpr int ShowMinimized = 2;
constexpr int ShowMaximized = 3;

// Squared distance from a point to a rectangle whose right and bottom edges are exclusive; 0 inside.
std::int64_t DistanceSquared(platform::Point p, const platform::Rect& r)
{
    const std::int64_t dx = p.x < r.left ? r.left - p.x : p.x >= r.right ? p.x - (r.right - 1) : 0;
    const std::int64_t dy = p.y < r.top ? r.top - p.y : p.y >= r.bottom ? p.y - (r.bottom - 1) : 0;
    return dx * dx + dy * dy;
}

} // namespace

NewsWindowPlacement ReadNewsWindowPlacement(const platform::SettingsStore& store)
{
    return NewsWindowPlacement{store.GetInt(NewsSection, "xpos", 30), store.GetInt(NewsSection, "ypos", 30),
                               store.GetInt(NewsSection, "showcmd", 5)};
}

void SaveNewsWindowPlacement(platform::SettingsStore& store, const NewsWindowPlacement& placement)
{
    store.SetInt(NewsSection, "xpos", placement.x);
    store.SetInt(NewsSection, "ypos", placement.y);
    store.SetInt(NewsSection, "showcmd", placement.showCmd);
}

int NewsShowCommand(bool visible, bool minimized, bool maximized)
{
    const int showCmd = minimized ? ShowMinimized : maximized ? ShowMaximized : ShowNormal;
    return visible || (showCmd & ShowMinimized) != 0 ? showCmd : 0;
}

platform::Point PlaceNewsWindow(platform::Point corner, int widthPx, int heightPx,
                                const std::vector<platform::MonitorInfo>& monitors)
{
    if (monitors.empty())
        return corner;
    // The monitor holding the corner or, when none does, the one closest to it (the first on a tie).
    const auto nearest =
        std::min_element(monitors.begin(), monitors.end(), [corner](const auto& a, const auto& b) {
            return DistanceSquared(corner, a.bounds) < DistanceSquared(corner, b.bounds);
        });
    const platform::Rect& area = nearest->workArea;
    platform::Point placed = corner;
    if (corner.x < area.left)
        placed.x = area.left;
    else if (corner.x >= area.right)
        placed.x = area.right - widthPx;
    if (corner.y < area.top)
        placed.y = area.top;
    else if (corner.y >= area.bottom)
        placed.y = area.bottom - heightPx;
    return placed;
}

} // namespace tessaly
