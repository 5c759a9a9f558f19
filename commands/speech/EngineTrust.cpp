#include "EngineTrust.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tessaly::speech {

namespace {

// The path with every link resolved; empty when it does not exist.
std::string Resolved(const std::string& path)
{
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string{};
}

bool OwnedByUserOrRoot(const struct stat& info)
{
    return info.st_uid == 0 || info.st_uid == geteuid();
}

bool WritableByOthers(const struct stat& info)
{
    return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Checks a resolved folder and every folder above it. A strict innermost may never be writable by others;
// any other folder may when root owns it and it has the sticky bit, for then nobody else can replace what
// is in it.
std::optional<EngineRefusal> CheckFolders(const std::filesystem::path& innermost, bool strictInnermost)
{
    bool strict = strictInnermost;
    for (std::filesystem::path folder = innermost;; folder = folder.parent_path()) {
        struct stat info
        {};
        if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || !OwnedByUserOrRoot(info))
            return EngineRefusal{EngineRefusal::Cause::OtherOwner, folder.string()};
        const bool sharedButSticky = !strict && info.st_uid == 0 && (info.st_mode & S_ISVTX) != 0;
        if (WritableByOthers(info) && !sharedButSticky)
            return EngineRefusal{EngineRefusal::Cause::WritableByOthers, folder.string()};
        if (folder == folder.root_path() || folder.empty())
            return std::nullopt;
        strict = false;
    }
}

// Checks the engine folder as it is written: every folder on the way, and wherever a link on the way
// leads, so that nobody else can change where the path ends.
std::optional<EngineRefusal> CheckPathTo(const std::filesystem::path& engineFolder)
{
    std::filesystem::path prefix;
    for (const std::filesystem::path& part : engineFolder) {
        prefix /= part;
        const std::string real = Resolved(prefix.string());
        if (real.empty())
            return EngineRefusal{EngineRefusal::Cause::OtherOwner, prefix.string()};
        if (auto refused = CheckFolders(real, prefix == engineFolder))
            return refused;
    }
    return std::nullopt;
}

} // namespace

TrustedLibraryFile::~TrustedLibraryFile()
{
    if (descriptor >= 0)
        close(descriptor);
}

TrustedLibraryFile::TrustedLibraryFile(TrustedLibraryFile&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), path(std::move(other.path))
{}

TrustedLibraryFile& TrustedLibraryFile::operator=(TrustedLibraryFile&& other) noexcept
{
    if (this != &other) {
        if (descriptor >= 0)
            close(descriptor);
        descriptor = std::exchange(other.descriptor, -1);
        path = std::move(other.path);
    }
    return *this;
}

bool TrustedLibraryFile::StillAtItsPath() const
{
    struct stat opened
    {
    }, named{};
    return descriptor >= 0 && fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

TrustedLibraryFile OpenTrustedLibrary(const std::string& engineFolder, const std::string& path,
                                      std::optional<EngineRefusal>& refusal)
{
    refusal.reset();
    const std::string folder = Resolved(engineFolder);
    const std::string file = Resolved(path);
    if (folder.empty() || file.empty())
        return {};
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return {};
    TrustedLibraryFile opened(descriptor, path);
    // The opened file itself is checked, so what is loaded is what was checked; its folders are checked
    // after it was opened, and trusted folders cannot have been changed by anyone else in between.
    struct stat info
    {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    if (!OwnedByUserOrRoot(info))
        refusal = EngineRefusal{EngineRefusal::Cause::OtherOwner, file};
    else if (WritableByOthers(info))
        refusal = EngineRefusal{EngineRefusal::Cause::WritableByOthers, file};
    else if (!(refusal = CheckFolders(std::filesystem::path(file).parent_path(), true))) {
        std::error_code error;
        refusal = CheckPathTo(std::filesystem::absolute(engineFolder, error).lexically_normal());
    }
    if (refusal)
        return {};
    return opened;
}

} // namespace tessaly::speech
