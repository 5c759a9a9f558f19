#include "FileLocks.h"

#include "RuntimeFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::linux_desktop {

namespace {

class FileLock final : public NamedLock
{
public:
    FileLock(int descriptor, bool alreadyExisted) : descriptor(descriptor), alreadyExisted(alreadyExisted) {}
    ~FileLock() override
    {
        if (descriptor >= 0)
            close(descriptor);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool AlreadyExisted() const override { return alreadyExisted; }

private:
    int descriptor;
    bool alreadyExisted;
};

// Lock names are GUIDs; anything that could leave the folder or hide the file is replaced.
std::string FileNameFor(const std::string& name)
{
    std::string file;
    for (const char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '{' || c == '}' || c == '-' || c == '_';
        file += plain ? c : '_';
    }
    return file + ".lock";
}

} // namespace

FileLocks::FileLocks() : folder(UserRuntimeFolder().value_or(std::filesystem::path{})) {}

std::unique_ptr<NamedLock> FileLocks::Create(const std::string& name)
{
    if (folder.empty())
        return std::make_unique<FileLock>(-1, false);
    const std::filesystem::path file = folder / FileNameFor(name);
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0)
        return std::make_unique<FileLock>(-1, false);
    // flock belongs to the open file description, so a second lock in the same process is refused too.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(descriptor);
        return std::make_unique<FileLock>(-1, held);
    }
    return std::make_unique<FileLock>(descriptor, false);
}

} // namespace platform::linux_desktop
