#pragma once

#include "EventLog.h"
#include "platform/DesktopInput.h"

#include <functional>

namespace ostrevo::sim {

// The harness's desktop: one screen, a cursor the scenario puts where the user's head points, and every
// synthesized button input written to the log and handed on, so that the harness can deliver it to the
// window under the cursor as a real desktop would. Single-threaded.
class OstrevoSimDesktop final : public platform::DesktopInput
{
public:
    using ButtonHandler = std::function<void(platform::MouseButton, bool down, platform::Point cursor)>;

    OstrevoSimDesktop(platform::sim::EventLog& log, int width, int height);

    void SetButtonHandler(ButtonHandler handler) { onButton = std::move(handler); }
    // The user moves the cursor (not logged: it is not the program's doing); clamped into the screen.
    void MoveByUser(int x, int y);

    platform::Point GetCursorPos() const override { return cursor; }
    void SetCursorPos(int x, int y) override;
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override;
    void Button(platform::MouseButton button, bool down, std::uint32_t extraInfo) override;
    void Wheel(int delta, std::uint32_t extraInfo) override;
    void Key(int virtualKey, bool down, std::uint32_t extraInfo) override;
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    platform::Rect DesktopRect() const override { return platform::Rect{0, 0, width, height}; }

private:
    platform::Point Clamped(int x, int y) const;

    platform::sim::EventLog& log;
    int width;
    int height;
    platform::Point cursor;
    ButtonHandler onButton;
};

} // namespace ostrevo::sim
