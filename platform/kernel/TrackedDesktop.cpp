#include "TrackedDesktop.h"

namespace platform::kernel {

namespace {

constexpr int WheelUnitsPerNotch = 120;

} // namespace

void TrackedDesktop::SetMonitors(std::vector<MonitorInfo> monitors)
{
    std::lock_guard lock(mutex);
    cursor.SetMonitors(std::move(monitors));
}

Point TrackedDesktop::GetCursorPos() const
{
    std::lock_guard lock(mutex);
    return cursor.Position();
}

int TrackedDesktop::ScreenWidth() const
{
    std::lock_guard lock(mutex);
    return cursor.Primary().right - cursor.Primary().left;
}

int TrackedDesktop::ScreenHeight() const
{
    std::lock_guard lock(mutex);
    return cursor.Primary().bottom - cursor.Primary().top;
}

Rect TrackedDesktop::DesktopRect() const
{
    std::lock_guard lock(mutex);
    return cursor.Primary();
}

void TrackedDesktop::ForeignMotion(int dx, int dy)
{
    std::lock_guard lock(mutex);
    cursor.ForeignMove(dx, dy);
}

void TrackedDesktop::ForeignPosition(double fx, double fy)
{
    std::lock_guard lock(mutex);
    cursor.ForeignPlace(fx, fy);
}

int TrackedDesktop::TakeWholeNotches(int delta)
{
    wheelRemainder += delta;
    const int notches = wheelRemainder / WheelUnitsPerNotch;
    wheelRemainder -= notches * WheelUnitsPerNotch;
    return notches;
}

} // namespace platform::kernel
