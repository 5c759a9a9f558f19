#pragma once

#include "platform/DesktopInput.h"

#include <optional>
#include <vector>

namespace ostrevo {

// The toolbar's eight slots, left to right; the first seven are buttons, the last the move handle.
enum class Slot
{
    OnOff = 0,
    Single = 1,
    Double = 2,
    Drag = 3,
    Right = 4,
    Options = 5,
    Quit = 6,
    Move = 7
};
inline constexpr int SlotCount = 8;

struct Size
{
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// With "Large targets" every button is at least this many pixels wide and high, so that a trembling head
// pointer can rest on it; the picture stays its size, centred.
inline constexpr int LargeTargetPx = 44;

// Button and picture sizes in pixels for AppSize 1, 2, 3 (small, medium, large).
Size ButtonSize(int appSize, bool largeTargets = false);
Size PictureSize(int appSize);

// The window's size in pixels: eight buttons wide when expanded, only the on/off button when collapsed.
Size WindowSize(int appSize, bool expanded, bool largeTargets = false);

// A slot's rectangle in window pixels: slot k covers x from k to k + 1 button widths, the full height.
platform::Rect SlotRect(Slot slot, Size button);
// The move picture's rectangle in window pixels, centred in its slot.
platform::Rect MovePictureRect(Size button, Size picture);

// The monitor the toolbar is kept on: the last one whose rectangle holds the cursor (left and top inclusive,
// right and bottom exclusive), else the whole desktop.
platform::Rect WorkMonitor(const std::vector<platform::Rect>& monitors, platform::Point cursor,
                           const platform::Rect& desktop);

// The window moved, without resizing, to lie inside the monitor: right edge first, then left, then bottom,
// then top, so that a window larger than the monitor keeps its top-left corner on it.
platform::Rect KeptInside(const platform::Rect& window, const platform::Rect& monitor);

// The button under a screen point, for a toolbar window at this rectangle; none over the move slot, the
// background or outside. Collapsed, only the on/off button shows.
std::optional<Slot> ButtonAt(const platform::Rect& window, Size button, bool expanded, platform::Point point);

} // namespace ostrevo
