#include "UinputDesktop.h"

#include "KernelKeyCodes.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <cmath>

namespace platform::uinput {

namespace {

constexpr int ButtonCodes[] = {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE};

DeviceDescription PointerDescription()
{
    return {kernel::OwnPointer,
            {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE},
            {REL_X, REL_Y, REL_WHEEL, REL_WHEEL_HI_RES},
            {},
            {}};
}

DeviceDescription AbsolutePointerDescription()
{
    // Buttons make it a pointer to udev and libinput (an absolute mouse, like a virtual machine's tablet).
    return {
        kernel::OwnAbsolutePointer,
        {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE},
        {REL_WHEEL, REL_WHEEL_HI_RES},
        {{ABS_X, 0, UinputDesktop::AbsoluteUnits - 1, 0}, {ABS_Y, 0, UinputDesktop::AbsoluteUnits - 1, 0}},
        {}};
}

DeviceDescription KeyboardDescription()
{
    return {kernel::OwnKeyboard, kernel::SynthesizedKernelKeys(), {}, {}, {}};
}

} // namespace

std::unique_ptr<UinputDesktop> UinputDesktop::Open(const std::string& path, std::vector<MonitorInfo> monitors,
                                                   std::string& error)
{
    auto pointer = UinputDevice::Create(path, PointerDescription(), error);
    if (!pointer)
        return nullptr;
    auto absolute = UinputDevice::Create(path, AbsolutePointerDescription(), error);
    if (!absolute)
        return nullptr;
    auto keyboard = UinputDevice::Create(path, KeyboardDescription(), error);
    if (!keyboard)
        return nullptr;
    return std::make_unique<UinputDesktop>(std::move(pointer), std::move(absolute), std::move(keyboard),
                                           std::move(monitors));
}

UinputDesktop::UinputDesktop(std::unique_ptr<UinputDevice> pointer, std::unique_ptr<UinputDevice> absolute,
                             std::unique_ptr<UinputDevice> keyboard, std::vector<MonitorInfo> monitors)
    : TrackedDesktop(std::move(monitors)), pointer(std::move(pointer)), absolute(std::move(absolute)),
      keyboard(std::move(keyboard)), current(this->pointer.get())
{}

UinputDesktop::~UinputDesktop() = default;

int UinputDesktop::AbsoluteValue(int coordinate, int first, int size)
{
    // The middle of the pixel: the compositor scales value * size / AbsoluteUnits and lands inside it.
    const double value = (coordinate - first + 0.5) * AbsoluteUnits / std::max(size, 1);
    return std::clamp(static_cast<int>(std::floor(value)), 0, AbsoluteUnits - 1);
}

UinputDevice& UinputDesktop::MotionDevice(bool wantAbsolute)
{
    if (buttonsDown == 0)
        current = wantAbsolute ? absolute.get() : pointer.get();
    return *current;
}

void UinputDesktop::ReportAbsolute(Point p)
{
    const Rect b = cursor.Bounds();
    absolute->Report({{EV_ABS, ABS_X, AbsoluteValue(p.x, b.left, b.right - b.left)},
                      {EV_ABS, ABS_Y, AbsoluteValue(p.y, b.top, b.bottom - b.top)}});
}

void UinputDesktop::SetCursorPos(int x, int y)
{
    std::lock_guard lock(mutex);
    const Point before = cursor.Position();
    const Point target = cursor.Place({x, y});
    if (&MotionDevice(true) == absolute.get())
        ReportAbsolute(target);
    else
        pointer->Report({{EV_REL, REL_X, target.x - before.x}, {EV_REL, REL_Y, target.y - before.y}});
}

void UinputDesktop::MoveRelative(int dx, int dy, std::uint32_t)
{
    std::lock_guard lock(mutex);
    const bool exact = cursor.IsExact();
    const Point target = cursor.Move(dx, dy);
    if (&MotionDevice(exact) == absolute.get())
        ReportAbsolute(target);
    else
        pointer->Report({{EV_REL, REL_X, dx}, {EV_REL, REL_Y, dy}});
}

void UinputDesktop::Button(MouseButton button, bool down, std::uint32_t)
{
    std::lock_guard lock(mutex);
    const auto index = static_cast<unsigned>(button);
    const unsigned bit = 1u << index;
    if (((buttonsDown & bit) != 0) == down)
        return;
    current->Report({{EV_KEY, static_cast<std::uint16_t>(ButtonCodes[index]), down ? 1 : 0}});
    buttonsDown = down ? buttonsDown | bit : buttonsDown & ~bit;
}

void UinputDesktop::Wheel(int delta, std::uint32_t)
{
    std::lock_guard lock(mutex);
    if (const int notches = TakeWholeNotches(delta); notches != 0)
        current->Report({{EV_REL, REL_WHEEL, notches}, {EV_REL, REL_WHEEL_HI_RES, delta}});
    else
        current->Report({{EV_REL, REL_WHEEL_HI_RES, delta}});
}

void UinputDesktop::Key(int virtualKey, bool down, std::uint32_t)
{
    const int code = kernel::KernelKeyFromVirtualKey(virtualKey);
    if (code == 0)
        return;
    std::lock_guard lock(mutex);
    keyboard->Report({{EV_KEY, static_cast<std::uint16_t>(code), down ? 1 : 0}});
}

} // namespace platform::uinput
