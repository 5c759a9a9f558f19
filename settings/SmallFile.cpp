#include "SmallFile.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly {

SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t limit)
{
    SmallFile file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        file.error = errno;
        return file;
    }
    file.opened = true;
    struct stat status
    {};
    if (::fstat(fd, &status) != 0)
        file.error = errno;
    else if (!S_ISREG(status.st_mode))
        file.error = NotARegularFile;
    else if (static_cast<std::uintmax_t>(status.st_size) > limit)
        file.error = FileTooLarge;
    // Room for its size and one byte more, which shows a file that grew since it was looked at; a growing
    // file is read on as far as the limit allows.
    std::string bytes(file.error == 0 ? static_cast<std::size_t>(status.st_size) + 1 : 0, '\0');
    std::size_t got = 0;
    while (file.error == 0) {
        if (got == bytes.size()) {
            if (got > limit)
                break;
            bytes.resize(std::min(limit + 1, got * 2));
        }
        const ssize_t read = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            file.error = errno;
        if (read <= 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    ::close(fd);
    if (file.error == 0 && got > limit)
        file.error = FileTooLarge;
    if (file.error == 0) {
        bytes.resize(got);
        file.bytes = std::move(bytes);
    }
    return file;
}

} // namespace tessaly
