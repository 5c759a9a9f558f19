#include "XTestDevices.h"

#include <X11/extensions/XInput2.h>

#include <string_view>

namespace platform::linux_desktop {

std::vector<int> XTestDeviceIds(Display* display)
{
    std::vector<int> ids;
    int opcode = 0;
    int event = 0;
    int error = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error))
        return ids;
    int count = 0;
    XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
    for (int i = 0; i < count; ++i) {
        // The server names them "Virtual core XTEST pointer" and "Virtual core XTEST keyboard".
        const std::string_view name = devices[i].name != nullptr ? devices[i].name : "";
        const bool slave = devices[i].use == XISlavePointer || devices[i].use == XISlaveKeyboard;
        if (slave && name.find("XTEST") != std::string_view::npos)
            ids.push_back(devices[i].deviceid);
    }
    XIFreeDeviceInfo(devices);
    return ids;
}

} // namespace platform::linux_desktop
