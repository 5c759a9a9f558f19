#include "RuntimeFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::linux_desktop {

std::optional<std::filesystem::path> PrivateFolderIn(const std::filesystem::path& base,
                                                     const std::string& name)
{
    const std::filesystem::path folder = base / name;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    // In a shared temporary folder someone else may have made the name first: trust only our own folder.
    struct stat info
    {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
        (info.st_mode & 0077) != 0)
        return std::nullopt;
    return folder;
}

std::optional<std::filesystem::path> UserRuntimeFolder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime == '/')
        return PrivateFolderIn(runtime, "quillon");
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error)
        return std::nullopt;
    return PrivateFolderIn(temporary, "quillon-" + std::to_string(geteuid()));
}

} // namespace platform::linux_desktop
