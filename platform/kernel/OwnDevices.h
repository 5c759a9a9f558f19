#pragma once

#include <cstdint>
#include <string_view>

namespace platform::kernel {

// The identity of Tessaly's own virtual input devices: the watch of the real devices leaves exactly these
// out, and a user sees these names in the desktop's device lists.
struct DeviceIdentity
{
    std::uint16_t bus = 0;
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    std::string_view name;
};

inline constexpr std::uint16_t OwnBus = 0x06; // BUS_VIRTUAL
inline constexpr std::uint16_t OwnVendor = 0x7E55;
inline constexpr DeviceIdentity OwnPointer{OwnBus, OwnVendor, 1, "Tessaly virtual pointer"};
inline constexpr DeviceIdentity OwnAbsolutePointer{OwnBus, OwnVendor, 2, "Tessaly absolute pointer"};
inline constexpr DeviceIdentity OwnKeyboard{OwnBus, OwnVendor, 3, "Tessaly virtual keyboard"};

inline bool IsOwnDevice(const DeviceIdentity& device)
{
    for (const DeviceIdentity& own : {OwnPointer, OwnAbsolutePointer, OwnKeyboard})
        if (device.bus == own.bus && device.vendor == own.vendor && device.product == own.product &&
            device.name == own.name)
            return true;
    return false;
}

} // namespace platform::kernel
