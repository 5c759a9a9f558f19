#pragma once

#include "platform/MessageTarget.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::devices {

// The messages that bring device and power events to the main window, with the event in wParam: the
// numbers of the desktop messages the camera connection was written against.
inline constexpr std::uint32_t DeviceChangeMessage = 0x0219;
inline constexpr std::uint32_t PowerBroadcastMessage = 0x0218;

// The events themselves, as the camera connection reads them.
inline constexpr unsigned DeviceNodesChanged = 7;
inline constexpr unsigned DeviceArrival = 0x8000;
inline constexpr unsigned DeviceRemoveComplete = 0x8004;
inline constexpr unsigned PowerSuspend = 4;
inline constexpr unsigned PowerResumeSuspend = 7;

// What udev says of one device: its action ("add", "remove", "change", "bind", ...), subsystem and
// device type.
struct UdevEvent
{
    std::string_view action;
    std::string_view subsystem;
    std::string_view devtype;
};

// The device event for a udev event, or none when it does not concern cameras: video devices and whole USB
// devices (not their interfaces, which would repeat each plug).
std::optional<unsigned> DeviceEventFor(const UdevEvent& event);

// Turns udev's and logind's signals into the main window's device and power messages. Called on the
// monitors' threads; posting never waits for the window thread.
class DeviceEventAdapter
{
public:
    explicit DeviceEventAdapter(MessageTarget& window) : window(window) {}

    void OnUdevEvent(const UdevEvent& event);
    // logind's PrepareForSleep: true before the machine sleeps, false after it woke.
    void OnPrepareForSleep(bool sleeping);

private:
    MessageTarget& window;
};

} // namespace platform::devices
