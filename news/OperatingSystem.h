#pragma once

#include <optional>
#include <string>

namespace tessaly {

// The fields of a Windows extended version record that name the system for the news server.
struct WindowsVersion
{
    unsigned major = 0;
    unsigned minor = 0;
    // 2 is the NT family.
    unsigned platformId = 0;
    // 1 is a workstation.
    unsigned productType = 0;
};

// The news query's operating_system field: the Windows name ("Win7", "S2008R2", ..., "unknown" for a
// version outside the table) with "_64" or "_32"; just "unknown" when there is no version record.
std::string OperatingSystemField(const std::optional<WindowsVersion>& version, bool is64Bit);

// The field for the running system. A Linux host has a record, but never one of the table's, so it is
// "unknown" with the suffix of its machine's word size.
std::string HostOperatingSystemField();

} // namespace tessaly
