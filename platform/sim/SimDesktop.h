#pragma once

#include "EventLog.h"
#include "platform/DesktopInput.h"

namespace platform::sim {

// A virtual desktop of one screen: the cursor starts at the centre, absolute and relative moves are clamped
// into the screen, and every synthesized input is written to the event log as the program passed it.
class SimDesktop final : public DesktopInput
{
public:
    SimDesktop(EventLog& log, int width, int height);

    Point GetCursorPos() const override { return cursor; }
    void SetCursorPos(int x, int y) override;
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override;
    void Button(MouseButton button, bool down, std::uint32_t extraInfo) override;
    void Wheel(int delta, std::uint32_t extraInfo) override;
    void Key(int virtualKey, bool down, std::uint32_t extraInfo) override;
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    Rect DesktopRect() const override { return Rect{0, 0, width, height}; }

    // The user's real mouse puts the cursor here (not logged: it is not the program's doing).
    void MoveByUser(int x, int y) { cursor = Clamped(x, y); }

private:
    Point Clamped(int x, int y) const;

    EventLog& log;
    int width;
    int height;
    Point cursor;
};

} // namespace platform::sim
