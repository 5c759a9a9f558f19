#pragma once

#include <cstdint>

namespace platform {

struct Point
{
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class MouseButton
{
    Left,
    Right,
    Middle
};

// The desktop's cursor, synthesized mouse and key input, and its geometry, in screen pixels.
// Every synthesized input carries an extra-information word (OwnInputTag for Tessaly's own).
// Safe to call from any thread.
class DesktopInput
{
public:
    virtual ~DesktopInput() = default;

    virtual Point GetCursorPos() const = 0;
    virtual void SetCursorPos(int x, int y) = 0;
    // A relative mouse move by (dx, dy) pixels, without pointer acceleration.
    virtual void MoveRelative(int dx, int dy, std::uint32_t extraInfo) = 0;
    virtual void Button(MouseButton button, bool down, std::uint32_t extraInfo) = 0;
    // One wheel input; 120 units are one notch, positive away from the user.
    virtual void Wheel(int delta, std::uint32_t extraInfo) = 0;
    // A key by Windows virtual-key number, as profiles store it.
    virtual void Key(int virtualKey, bool down, std::uint32_t extraInfo) = 0;

    // Size of the display that the main window is on.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // The desktop window's rectangle.
    virtual Rect DesktopRect() const = 0;
};

} // namespace platform
