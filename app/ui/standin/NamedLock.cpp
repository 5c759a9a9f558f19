#include "NamedLock.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly::standin {

std::string NamedLock::RuntimeFolder()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0')
        return runtime;
    std::string folder = "/tmp/tessaly-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    return folder;
}

NamedLock::NamedLock(const std::string& name)
{
    const std::string path = RuntimeFolder() + "/" + name + ".lock";
    fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        existed = true;
        close(fd);
        fd = -1;
    }
}

NamedLock::~NamedLock()
{
    Release();
}

void NamedLock::Release()
{
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

} // namespace tessaly::standin
