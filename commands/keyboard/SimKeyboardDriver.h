#pragma once

#include "KeyboardDriver.h"

#include <map>
#include <mutex>
#include <vector>

namespace tessaly {

// A stand-in for the Windows 98/Me keyboard driver: records every request with its data, answers each
// key's read-state request with the state the test set, and maps keys with a table of set-1 scan codes.
// Any thread.
class SimKeyboardDriver final : public KeyboardDriver
{
public:
    struct Sent
    {
        std::uint32_t controlCode;
        std::vector<std::uint8_t> data;
        bool operator==(const Sent&) const = default;
    };

    bool Open() override
    {
        std::lock_guard lock(mutex);
        if (failOpen)
            return false;
        open = true;
        return true;
    }
    void Close() override
    {
        std::lock_guard lock(mutex);
        open = false;
    }
    std::uint32_t Request(std::uint32_t controlCode, const std::uint8_t* buffer, std::size_t size) override
    {
        std::lock_guard lock(mutex);
        sent.push_back(Sent{controlCode, std::vector<std::uint8_t>(buffer, buffer + size)});
        for (int key = 0; key < driver::KeyCount; ++key)
            if (driver::keyRequests[key].readState == controlCode)
                return states[key];
        return 0;
    }
    unsigned VirtualKeyToScanCode(unsigned virtualKey) const override
    {
        const auto found = scanOf.find(virtualKey);
        return found == scanOf.end() ? 0 : found->second;
    }
    unsigned ScanCodeToVirtualKey(unsigned scanCode) const override
    {
        for (const auto& [virtualKey, scan] : scanOf)
            if (scan == scanCode)
                return virtualKey;
        return 0;
    }

    void SetFailOpen(bool fail)
    {
        std::lock_guard lock(mutex);
        failOpen = fail;
    }
    // The byte count that driver key k's read-state request returns from now on.
    void SetState(int driverKey, std::uint32_t state)
    {
        std::lock_guard lock(mutex);
        states.at(driverKey) = state;
    }
    bool IsOpen() const
    {
        std::lock_guard lock(mutex);
        return open;
    }
    std::vector<Sent> Requests() const
    {
        std::lock_guard lock(mutex);
        return sent;
    }
    void ClearRequests()
    {
        std::lock_guard lock(mutex);
        sent.clear();
    }

private:
    // Letters, digits, function keys and a few others, as the PC keyboard's set 1 numbers them.
    const std::map<unsigned, unsigned> scanOf{
        {'A', 0x1E}, {'B', 0x30}, {'C', 0x2E}, {'D', 0x20}, {'E', 0x12}, {'F', 0x21}, {'G', 0x22},
        {'H', 0x23}, {'I', 0x17}, {'J', 0x24}, {'K', 0x25}, {'L', 0x26}, {'M', 0x32}, {'N', 0x31},
        {'O', 0x18}, {'P', 0x19}, {'Q', 0x10}, {'R', 0x13}, {'S', 0x1F}, {'T', 0x14}, {'U', 0x16},
        {'V', 0x2F}, {'W', 0x11}, {'X', 0x2D}, {'Y', 0x15}, {'Z', 0x2C}, {'0', 0x0B}, {'1', 0x02},
        {'2', 0x03}, {'3', 0x04}, {'4', 0x05}, {'5', 0x06}, {'6', 0x07}, {'7', 0x08}, {'8', 0x09},
        {'9', 0x0A}, {13, 0x1C},  {16, 0x2A},  {17, 0x1D},  {18, 0x38},  {27, 0x01},  {32, 0x39},
        {91, 0x5B},  {92, 0x5C},  {93, 0x5D},  {112, 0x3B}, {113, 0x3C}, {114, 0x3D}, {115, 0x3E},
        {116, 0x3F}, {117, 0x40}, {118, 0x41}, {119, 0x42}, {120, 0x43}, {121, 0x44}, {122, 0x57},
        {123, 0x58}};

    mutable std::mutex mutex;
    bool failOpen = false;
    bool open = false;
    std::array<std::uint32_t, driver::KeyCount> states{};
    std::vector<Sent> sent;
};

} // namespace tessaly
