#include "AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tessaly {

bool DiskWriter::Write(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool LimitedDiskWriter::Write(int fd, std::string_view bytes)
{
    if (!freeBytes)
        return DiskWriter::Write(fd, bytes);
    const std::size_t fits = std::min(bytes.size(), *freeBytes);
    const bool stored = DiskWriter::Write(fd, bytes.substr(0, fits));
    *freeBytes -= fits;
    if (fits < bytes.size()) {
        errno = ENOSPC;
        return false;
    }
    return stored;
}

FileResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, DiskWriter& disk)
{
    if (target.filename().empty())
        return {EISDIR};
    // A hidden name that does not end in the target's extension, so no listing takes it for a profile
    // (RemoveStaleTemporaries knows it by this shape).
    const std::filesystem::path folder = target.parent_path();
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return {errno};
    const std::string temporary(name.data());

    // The new file keeps the mode of the one it replaces; a new one gets the usual 0644.
    struct stat old
    {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    int error = 0;
    // The first step that fails tells why; a short write without an error number is a full disk.
    const auto step = [&error](bool done) {
        if (!done && error == 0)
            error = errno != 0 ? errno : ENOSPC;
        return done;
    };
    errno = 0;
    bool ok = step(::fchmod(fd, mode) == 0);
    ok = ok && step(disk.Write(fd, bytes));
    ok = ok && step(::fsync(fd) == 0);
    ok = step(::close(fd) == 0) && ok;
    ok = ok && step(::rename(temporary.c_str(), target.c_str()) == 0);
    if (!ok) {
        ::unlink(temporary.c_str());
        return {error};
    }
    // The rename itself reaches the disk with the folder; a failure here no longer loses either file.
    const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

namespace {

// ".<target>.XXXXXX": mkstemp fills the six places with letters and digits.
bool IsTemporaryName(std::string_view name, std::string_view extension)
{
    constexpr std::size_t Unique = 6;
    if (name.size() < 1 + extension.size() + 1 + Unique + 1 || name.front() != '.')
        return false;
    const std::string_view unique = name.substr(name.size() - Unique);
    const std::string_view target = name.substr(1, name.size() - Unique - 2);
    return name[name.size() - Unique - 1] == '.' && target.size() > extension.size() &&
           target.ends_with(extension) &&
           std::ranges::all_of(unique, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

} // namespace

void RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view extension)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        struct stat status
        {};
        if (!IsTemporaryName(path.filename().string(), extension) || ::lstat(path.c_str(), &status) != 0 ||
            !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
            continue;
        ::unlink(path.c_str());
    }
}

} // namespace tessaly
