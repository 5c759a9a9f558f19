#include "ToolbarGeometry.h"

#include <algorithm>

namespace ostrevo {

namespace {

int SizeIndex(int appSize)
{
    return std::clamp(appSize, 1, 3) - 1;
}

bool Contains(const platform::Rect& rect, platform::Point point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

} // namespace

Size ButtonSize(int appSize, bool largeTargets)
{
    static constexpr Size sizes[] = {{40, 48}, {50, 60}, {66, 80}};
    const Size size = sizes[SizeIndex(appSize)];
    if (!largeTargets)
        return size;
    return Size{std::max(size.width, LargeTargetPx), std::max(size.height, LargeTargetPx)};
}

Size PictureSize(int appSize)
{
    static constexpr Size sizes[] = {{34, 42}, {44, 54}, {60, 74}};
    return sizes[SizeIndex(appSize)];
}

Size WindowSize(int appSize, bool expanded, bool largeTargets)
{
    const Size button = ButtonSize(appSize, largeTargets);
    return Size{expanded ? button.width * SlotCount : button.width, button.height};
}

platform::Rect SlotRect(Slot slot, Size button)
{
    const int k = static_cast<int>(slot);
    return platform::Rect{k * button.width, 0, (k + 1) * button.width, button.height};
}

platform::Rect MovePictureRect(Size button, Size picture)
{
    const platform::Rect slot = SlotRect(Slot::Move, button);
    const int left = slot.left + (button.width - picture.width) / 2;
    const int top = (button.height - picture.height) / 2;
    return platform::Rect{left, top, left + picture.width, top + picture.height};
}

platform::Rect WorkMonitor(const std::vector<platform::Rect>& monitors, platform::Point cursor,
                           const platform::Rect& desktop)
{
    const auto found = std::find_if(monitors.rbegin(), monitors.rend(),
                                    [&](const platform::Rect& monitor) { return Contains(monitor, cursor); });
    return found != monitors.rend() ? *found : desktop;
}

platform::Rect KeptInside(const platform::Rect& window, const platform::Rect& monitor)
{
    int dx = 0;
    int dy = 0;
    if (window.right > monitor.right)
        dx = monitor.right - window.right;
    if (window.left + dx < monitor.left)
        dx = monitor.left - window.left;
    if (window.bottom > monitor.bottom)
        dy = monitor.bottom - window.bottom;
    if (window.top + dy < monitor.top)
        dy = monitor.top - window.top;
    return platform::Rect{window.left + dx, window.top + dy, window.right + dx, window.bottom + dy};
}

std::optional<Slot> ButtonAt(const platform::Rect& window, Size button, bool expanded, platform::Point point)
{
    if (!Contains(window, point) || button.width <= 0)
        return std::nullopt;
    const int k = (point.x - window.left) / button.width;
    if (!expanded && k > 0)
        return std::nullopt;
    if (k < 0 || k >= static_cast<int>(Slot::Move))
        return std::nullopt;
    return static_cast<Slot>(k);
}

} // namespace ostrevo
