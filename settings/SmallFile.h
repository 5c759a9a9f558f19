#pragma once

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>

namespace tessaly {

// No profile or init file comes near this; anything larger is refused before it is parsed.
inline constexpr std::size_t MaxSettingsFileBytes = 1 << 20;

// Why a settings file was refused once it was open: a folder, pipe or device, or too large. The errno
// values the reasons are told by (FileReasonId).
inline constexpr int NotARegularFile = ENODEV;
inline constexpr int FileTooLarge = EFBIG;

// The bytes of a settings file. Only a regular file is read, opened without blocking (a pipe never holds
// up the start) and only up to limit bytes (a link to /dev/zero never fills the memory). opened tells an
// error of the open itself (missing, no permission) from a refused file.
struct SmallFile
{
    std::string bytes;
    int error = 0;
    bool opened = false;
    explicit operator bool() const { return error == 0; }
};
SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t limit = MaxSettingsFileBytes);

} // namespace tessaly
