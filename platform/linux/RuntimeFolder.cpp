#include "RuntimeFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::linux_desktop {

namespace {

std::optional<std::filesystem::path> Refuse(PrivateFolderRefusal* refusal,
                                            const std::filesystem::path& folder,
                                            PrivateFolderRefusal::Fault fault, int errorNumber = 0)
{
    if (refusal != nullptr)
        *refusal = {folder.string(), fault, errorNumber};
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> PrivateFolderIn(const std::filesystem::path& base,
                                                     const std::string& name, PrivateFolderRefusal* refusal)
{
    using Fault = PrivateFolderRefusal::Fault;
    const std::filesystem::path folder = base / name;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return Refuse(refusal, folder, Fault::CannotMake, errno);
    // In a shared temporary folder someone else may have made the name first: trust only our own folder.
    struct stat info
    {};
    if (lstat(folder.c_str(), &info) != 0)
        return Refuse(refusal, folder, Fault::CannotMake, errno);
    if (S_ISLNK(info.st_mode))
        return Refuse(refusal, folder, Fault::Link);
    if (!S_ISDIR(info.st_mode))
        return Refuse(refusal, folder, Fault::NotAFolder);
    if (info.st_uid != geteuid())
        return Refuse(refusal, folder, Fault::OtherOwner);
    if ((info.st_mode & 0077) != 0)
        return Refuse(refusal, folder, Fault::OpenToOthers);
    return folder;
}

std::optional<std::filesystem::path> UserRuntimeFolder(PrivateFolderRefusal* refusal)
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime == '/')
        return PrivateFolderIn(runtime, "quillon", refusal);
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error)
        return Refuse(refusal, "/tmp", PrivateFolderRefusal::Fault::CannotMake, error.value());
    return PrivateFolderIn(temporary, "quillon-" + std::to_string(geteuid()), refusal);
}

std::optional<PrivateFolderRefusal> LinkFolderRefusal()
{
    PrivateFolderRefusal refusal;
    const auto runtime = UserRuntimeFolder(&refusal);
    if (runtime && PrivateFolderIn(*runtime, "link", &refusal))
        return std::nullopt;
    return refusal;
}

} // namespace platform::linux_desktop
