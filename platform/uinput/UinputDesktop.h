#pragma once

#include "TrackedDesktop.h"
#include "UinputDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::uinput {

// The desktop through the kernel's uinput, on any session: a relative pointer, an absolute pointer over
// the whole desktop and a keyboard, as virtual devices of Tessaly's own. The absolute pointer is used
// wherever the position is known (after an own placement, until the user's mouse moves), so the
// compositor's pointer acceleration never bends Tessaly's motion; the relative one otherwise. Buttons and
// wheel go on the pointer that made the last motion, and a pointer with a button down keeps all motion
// until it is let go, because compositors read the devices in no fixed order. Any thread.
class UinputDesktop final : public kernel::TrackedDesktop
{
public:
    // The range of the absolute pointer's axes, mapped by the compositor onto the desktop's rectangle.
    static constexpr int AbsoluteUnits = 65536;

    // The three devices, or nullptr with error naming the file and the cause.
    static std::unique_ptr<UinputDesktop> Open(const std::string& path, std::vector<MonitorInfo> monitors,
                                               std::string& error);
    UinputDesktop(std::unique_ptr<UinputDevice> pointer, std::unique_ptr<UinputDevice> absolute,
                  std::unique_ptr<UinputDevice> keyboard, std::vector<MonitorInfo> monitors);
    ~UinputDesktop() override;
    UinputDesktop(const UinputDesktop&) = delete;
    UinputDesktop& operator=(const UinputDesktop&) = delete;

    void SetCursorPos(int x, int y) override;
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override;
    void Button(MouseButton button, bool down, std::uint32_t extraInfo) override;
    // High-resolution wheel in 120ths of a notch, with the whole notches on the classic wheel.
    void Wheel(int delta, std::uint32_t extraInfo) override;
    void Key(int virtualKey, bool down, std::uint32_t extraInfo) override;

    // The devices, for tests that read back what was sent.
    const UinputDevice& PointerDevice() const { return *pointer; }
    const UinputDevice& AbsoluteDevice() const { return *absolute; }
    const UinputDevice& KeyboardDevice() const { return *keyboard; }

    // The absolute axis value that the compositor maps onto screen coordinate (of the span
    // first..first+size).
    static int AbsoluteValue(int coordinate, int first, int size);

private:
    UinputDevice& MotionDevice(bool wantAbsolute);
    void ReportAbsolute(Point p);

    std::unique_ptr<UinputDevice> pointer;
    std::unique_ptr<UinputDevice> absolute;
    std::unique_ptr<UinputDevice> keyboard;
    UinputDevice* current;
    unsigned buttonsDown = 0;
};

} // namespace platform::uinput
