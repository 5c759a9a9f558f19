#include "OperatingSystem.h"

#include <sys/utsname.h>

#include <string_view>

namespace tessaly {

namespace {

constexpr unsigned NtPlatform = 2;
constexpr unsigned Workstation = 1;

std::string_view WindowsName(const WindowsVersion& v)
{
    const bool workstation = v.productType == Workstation;
    switch (v.major) {
    case 3:
        return "NT3";
    case 4:
        return v.minor == 0 && v.platformId == NtPlatform ? "NT4" : "9x";
    case 5:
        switch (v.minor) {
        case 0:
            return "2000";
        case 1:
            return "XP";
        case 2:
            return "S2003";
        }
        break;
    case 6:
        switch (v.minor) {
        case 0:
            return workstation ? "Vista" : "S2008";
        case 1:
            return workstation ? "Win7" : "S2008R2";
        case 2:
            return workstation ? "Win8" : "S2012";
        case 3:
            return workstation ? "Win8.1" : "S2012R2";
        }
        break;
    }
    return "unknown";
}

} // namespace

std::string OperatingSystemField(const std::optional<WindowsVersion>& version, bool is64Bit)
{
    if (!version)
        return "unknown";
    return std::string(WindowsName(*version)) + (is64Bit ? "_64" : "_32");
}

std::string HostOperatingSystemField()
{
    utsname name{};
    if (uname(&name) != 0)
        return OperatingSystemField(std::nullopt, false);
    // A 32-bit build on a 64-bit kernel still runs "under 64-bit", as a WOW64 process did.
    const std::string_view machine = name.machine;
    const bool is64Bit =
        sizeof(void*) == 8 || machine.find("64") != std::string_view::npos || machine == "s390x";
    return OperatingSystemField(WindowsVersion{}, is64Bit);
}

} // namespace tessaly
