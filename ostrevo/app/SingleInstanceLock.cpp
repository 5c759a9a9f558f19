#include "SingleInstanceLock.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace ostrevo {

std::filesystem::path SingleInstanceLock::DefaultPath()
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0')
        return std::filesystem::path(runtime) / "ostrevo.lock";
    return std::filesystem::temp_directory_path() / ("ostrevo-" + std::to_string(getuid()) + ".lock");
}

SingleInstanceLock::SingleInstanceLock(const std::filesystem::path& file)
{
    const int opened = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (opened < 0)
        return;
    // flock belongs to the open file, so a second open in the same process is refused as well.
    if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
        close(opened);
        return;
    }
    descriptor = opened;
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace ostrevo
