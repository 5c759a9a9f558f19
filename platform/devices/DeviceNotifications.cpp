#include "DeviceNotifications.h"

namespace platform::devices {

std::optional<unsigned> DeviceEventFor(const UdevEvent& event)
{
    const bool camera = event.subsystem == "video4linux";
    const bool usbDevice = event.subsystem == "usb" && event.devtype == "usb_device";
    if (!camera && !usbDevice)
        return std::nullopt;
    if (event.action == "add")
        return DeviceArrival;
    if (event.action == "remove")
        return DeviceRemoveComplete;
    // change, bind, unbind, move: the device tree changed without a device coming or going.
    return DeviceNodesChanged;
}

void DeviceEventAdapter::OnUdevEvent(const UdevEvent& event)
{
    if (const auto device = DeviceEventFor(event))
        window.PostMessage(DeviceChangeMessage, *device, 0);
}

void DeviceEventAdapter::OnPrepareForSleep(bool sleeping)
{
    window.PostMessage(PowerBroadcastMessage, sleeping ? PowerSuspend : PowerResumeSuspend, 0);
}

} // namespace platform::devices
