#include "UinputDevice.h"

#include <linux/uinput.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform::uinput {

namespace {

std::string Cause(int error)
{
    return std::strerror(error);
}

bool Set(int fd, unsigned long request, int value)
{
    return ioctl(fd, request, value) == 0;
}

bool Declare(int fd, const DeviceDescription& description)
{
    bool ok = true;
    if (!description.keys.empty())
        ok &= Set(fd, UI_SET_EVBIT, EV_KEY);
    for (int key : description.keys)
        ok &= Set(fd, UI_SET_KEYBIT, key);
    if (!description.relativeAxes.empty())
        ok &= Set(fd, UI_SET_EVBIT, EV_REL);
    for (int axis : description.relativeAxes)
        ok &= Set(fd, UI_SET_RELBIT, axis);
    if (!description.absoluteAxes.empty())
        ok &= Set(fd, UI_SET_EVBIT, EV_ABS);
    for (const AbsoluteAxis& axis : description.absoluteAxes) {
        ok &= Set(fd, UI_SET_ABSBIT, axis.code);
        uinput_abs_setup setup{};
        setup.code = axis.code;
        setup.absinfo.minimum = axis.minimum;
        setup.absinfo.maximum = axis.maximum;
        setup.absinfo.resolution = axis.resolution;
        ok &= ioctl(fd, UI_ABS_SETUP, &setup) == 0;
    }
    for (int property : description.properties)
        ok &= Set(fd, UI_SET_PROPBIT, property);
    return ok;
}

} // namespace

std::unique_ptr<UinputDevice> UinputDevice::Create(const std::string& path,
                                                   const DeviceDescription& description, std::string& error)
{
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = path + ": " + Cause(errno);
        return nullptr;
    }
    auto device = std::make_unique<UinputDevice>(fd);
    uinput_setup setup{};
    setup.id.bustype = description.identity.bus;
    setup.id.vendor = description.identity.vendor;
    setup.id.product = description.identity.product;
    setup.id.version = 1;
    description.identity.name.copy(setup.name, sizeof setup.name - 1);
    if (!Declare(fd, description) || ioctl(fd, UI_DEV_SETUP, &setup) != 0 || ioctl(fd, UI_DEV_CREATE) != 0) {
        error = path + ": " + Cause(errno) + " (creating \"" + std::string(description.identity.name) + "\")";
        return nullptr;
    }
    std::array<char, 64> name{};
    device->created = true;
    if (ioctl(fd, UI_GET_SYSNAME(name.size() - 1), name.data()) >= 0)
        device->sysName = name.data();
    return device;
}

UinputDevice::UinputDevice(int fd, std::string sysName) : fd(fd), sysName(std::move(sysName)) {}

UinputDevice::~UinputDevice()
{
    if (created)
        ioctl(fd, UI_DEV_DESTROY);
    close(fd);
}

bool UinputDevice::Report(std::initializer_list<InputEvent> events)
{
    std::array<input_event, 9> buffer{};
    std::size_t n = 0;
    for (const InputEvent& e : events) {
        if (n == buffer.size() - 1)
            break;
        buffer[n].type = e.type;
        buffer[n].code = e.code;
        buffer[n].value = e.value;
        ++n;
    }
    buffer[n].type = EV_SYN;
    buffer[n].code = SYN_REPORT;
    ++n;
    const auto bytes = static_cast<ssize_t>(n * sizeof(input_event));
    return write(fd, buffer.data(), static_cast<std::size_t>(bytes)) == bytes;
}

std::string UinputDevice::EventNode() const
{
    if (sysName.empty())
        return {};
    const std::string folder = "/sys/devices/virtual/input/" + sysName;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return {};
    std::string node;
    while (const dirent* entry = readdir(dir))
        if (std::strncmp(entry->d_name, "event", 5) == 0)
            node = std::string("/dev/input/") + entry->d_name;
    closedir(dir);
    return node;
}

} // namespace platform::uinput
