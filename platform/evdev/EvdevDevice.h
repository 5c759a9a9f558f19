#pragma once

#include "OwnDevices.h"

#include <functional>
#include <memory>
#include <string>

struct input_event;
struct libevdev;

namespace platform::evdev {

// How a device moves the pointer: by relative motion (mice, trackballs), by touch on a pad that moves it
// relatively, or by pointing straight at a place (touch screens, pens, a virtual machine's tablet).
enum class PointerKind
{
    None,
    Relative,
    Touchpad,
    Direct
};

// One of the kernel's event devices opened for reading through libevdev, never grabbed: its events still
// reach the desktop. Knows what it is (keyboard, kind of pointer, whose) and reads what is pending, with
// the state after an overrun restored. One thread at a time.
class EvdevDevice
{
public:
    // The device, or nullptr with errno's value in error (EACCES where the user may not read it).
    static std::unique_ptr<EvdevDevice> Open(const std::string& node, int& error);
    ~EvdevDevice();
    EvdevDevice(const EvdevDevice&) = delete;
    EvdevDevice& operator=(const EvdevDevice&) = delete;

    const std::string& Node() const { return node; }
    int Fd() const { return fd; }
    kernel::DeviceIdentity Identity() const;
    bool IsOwn() const { return kernel::IsOwnDevice(Identity()); }
    // Has keys of a keyboard's main block (a switch interface that types F8 or Space counts too).
    bool IsKeyboard() const;
    PointerKind Pointer() const;
    // The Num Lock light, where the device has one.
    bool HasNumLockLight() const;
    bool NumLockLight() const;
    // The device's present value of an axis, key or light.
    int Value(unsigned type, unsigned code) const;
    // An absolute axis's range and resolution (units per millimetre; 0 when unknown).
    bool AxisRange(unsigned code, int& minimum, int& maximum, int& resolution) const;

    // Hands every pending event to onEvent; false when the device has gone or cannot be read.
    bool ReadPending(const std::function<void(const input_event&)>& onEvent);

private:
    EvdevDevice(std::string node, int fd, libevdev* device);

    std::string node;
    int fd;
    libevdev* device;
};

// Whether the key capabilities that sysfs lists for an event node ("event5") look like a keyboard's, for
// devices the user may not open.
bool SysfsSaysKeyboard(const std::string& eventName);

} // namespace platform::evdev
