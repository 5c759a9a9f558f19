#pragma once

#include "platform/DesktopInput.h"
#include "platform/Monitors.h"

#include <cmath>
#include <vector>

namespace ostrevo {

// The desktop in the window system's logical pixels: the display server gives the pointer and the monitors
// in device pixels, while Qt places the toolbar, its buttons and the ring in logical ones, which differ by
// the screen's scale factor (QT_SCALE_FACTOR and the like). Without this the toolbar's hit tests would miss
// its own buttons on a scaled screen. Clicks carry no position and pass through.
class ScaledDesktop final : public platform::DesktopInput, public platform::Monitors
{
public:
    ScaledDesktop(platform::DesktopInput& desktop, platform::Monitors& monitors, double devicePixelRatio)
        : desktop(desktop), monitors(monitors), ratio(devicePixelRatio > 0 ? devicePixelRatio : 1.0)
    {}

    platform::Point GetCursorPos() const override
    {
        const platform::Point device = desktop.GetCursorPos();
        return platform::Point{Logical(device.x), Logical(device.y)};
    }
    void SetCursorPos(int x, int y) override { desktop.SetCursorPos(Device(x), Device(y)); }
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override
    {
        desktop.MoveRelative(Device(dx), Device(dy), extraInfo);
    }
    void Button(platform::MouseButton button, bool down, std::uint32_t extraInfo) override
    {
        desktop.Button(button, down, extraInfo);
    }
    void Wheel(int delta, std::uint32_t extraInfo) override { desktop.Wheel(delta, extraInfo); }
    void Key(int virtualKey, bool down, std::uint32_t extraInfo) override
    {
        desktop.Key(virtualKey, down, extraInfo);
    }
    int ScreenWidth() const override { return Logical(desktop.ScreenWidth()); }
    int ScreenHeight() const override { return Logical(desktop.ScreenHeight()); }
    platform::Rect DesktopRect() const override { return Logical(desktop.DesktopRect()); }

    std::vector<platform::MonitorInfo> Enumerate() const override
    {
        std::vector<platform::MonitorInfo> shown = monitors.Enumerate();
        for (platform::MonitorInfo& monitor : shown)
            monitor = platform::MonitorInfo{Logical(monitor.bounds), Logical(monitor.workArea)};
        return shown;
    }

private:
    int Logical(int device) const { return static_cast<int>(std::floor(device / ratio)); }
    int Device(int logical) const { return static_cast<int>(std::lround(logical * ratio)); }
    platform::Rect Logical(const platform::Rect& rect) const
    {
        return platform::Rect{Logical(rect.left), Logical(rect.top), Logical(rect.right),
                              Logical(rect.bottom)};
    }

    platform::DesktopInput& desktop;
    platform::Monitors& monitors;
    double ratio;
};

} // namespace ostrevo
