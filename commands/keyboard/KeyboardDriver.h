#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessaly {

// The Windows 98/Me keyboard driver "\\.\zukbd.vxd" as the program sees it: device I/O control requests
// with an optional input buffer, each answered by a byte count, and the platform's virtual-key/scan-code
// mapping. Request may be called from the window thread and the polling thread at once.
class KeyboardDriver
{
public:
    virtual ~KeyboardDriver() = default;

    // Opens the device for reading, sharing read and write, as an existing file deleted on close (the way a
    // dynamically loaded driver is opened); false when it cannot be opened.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    // One control request; buffer may be null with size 0. Returns the driver's byte count.
    virtual std::uint32_t Request(std::uint32_t controlCode, const std::uint8_t* buffer,
                                  std::size_t size) = 0;
    // The platform's mappings; 0 when a key has no translation.
    virtual unsigned VirtualKeyToScanCode(unsigned virtualKey) const = 0;
    virtual unsigned ScanCodeToVirtualKey(unsigned scanCode) const = 0;
};

// The driver's requests. Driver key k watches the scan code in byte k of the 10-byte key buffer.
namespace driver {
inline constexpr std::size_t KeyBufferSize = 10;
inline constexpr int KeyCount = 8;
inline constexpr std::uint32_t StartRequest = 0xE4;    // no data, after opening
inline constexpr std::uint32_t LoadKeysRequest = 0xD7; // the key buffer, after StartRequest
inline constexpr std::uint32_t StopRequest = 0xD8;     // no data, before closing
// A read-state request answers 1 while the key is down.
inline constexpr std::uint32_t PressedState = 1;

struct KeyRequests
{
    std::uint32_t readState;
    std::uint32_t enable;
    std::uint32_t disable;
    std::uint32_t setKey;
};
inline constexpr std::array<KeyRequests, KeyCount> keyRequests{{
    {0xDC, 0xEC, 0xF0, 0xE1},
    {0xDE, 0xED, 0xF1, 0xE2},
    {0xE0, 0xEE, 0xF2, 0xE3},
    {0xEB, 0xEF, 0xF3, 0xE9},
    {0xF7, 0xF8, 0xF9, 0xFA},
    {0xFC, 0xFE, 0xFF, 0xFD},
    {0x101, 0x103, 0x104, 0x102},
    {0x106, 0x108, 0x109, 0x107},
}};
} // namespace driver

} // namespace tessaly
