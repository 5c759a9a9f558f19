#pragma once

#include "OwnDevices.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace platform::uinput {

// One event of a report: type, code and value as linux/input.h has them.
struct InputEvent
{
    std::uint16_t type;
    std::uint16_t code;
    std::int32_t value;
};

// An absolute axis of a virtual device: its code, range and resolution (units per millimetre).
struct AbsoluteAxis
{
    std::uint16_t code;
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t resolution;
};

// What a virtual device can send and what it is called.
struct DeviceDescription
{
    kernel::DeviceIdentity identity;
    std::vector<int> keys;
    std::vector<int> relativeAxes;
    std::vector<AbsoluteAxis> absoluteAxes;
    std::vector<int> properties;
};

// One virtual input device made through the kernel's uinput; it disappears with the object. A report goes
// to the kernel in one write, closed by SYN_REPORT. One caller at a time (its owner locks).
class UinputDevice
{
public:
    // The device, or nullptr with error naming the file and the cause.
    static std::unique_ptr<UinputDevice> Create(const std::string& path, const DeviceDescription& description,
                                                std::string& error);
    // Takes over a descriptor that is no uinput device (a stand-in where there is none): reports are written
    // to it as they would be to the kernel.
    explicit UinputDevice(int fd, std::string sysName = {});
    ~UinputDevice();
    UinputDevice(const UinputDevice&) = delete;
    UinputDevice& operator=(const UinputDevice&) = delete;

    // At most eight events; false when the kernel refused them.
    bool Report(std::initializer_list<InputEvent> events);

    // The kernel's name of the device ("input12"), and its event node ("/dev/input/event5") where known.
    const std::string& SysName() const { return sysName; }
    std::string EventNode() const;

private:
    int fd;
    bool created = false;
    std::string sysName;
};

} // namespace platform::uinput
