#pragma once

namespace platform::kernel {

// Receives the motion of the user's own pointing devices (not Tessaly's), so that a back end that cannot
// ask the display server where the pointer is still sees the user's mouse move. Called on a watch thread.
class ForeignPointer
{
public:
    virtual ~ForeignPointer() = default;
    // A relative device (mouse, trackball, touchpad) moved by about (dx, dy) screen pixels.
    virtual void ForeignMotion(int dx, int dy) = 0;
    // An absolute device (touch screen, pen) points at this fraction (0..1) of the desktop's width and
    // height.
    virtual void ForeignPosition(double fx, double fy) = 0;
};

} // namespace platform::kernel
