#include "SpawnLauncher.h"

#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>

extern char** environ;

namespace platform::linux_desktop {

namespace {

// Closes a descriptor at the end of a scope.
class Descriptor
{
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

} // namespace

SpawnLauncher::~SpawnLauncher()
{
    Reap();
}

bool SpawnLauncher::Start(const std::filesystem::path& program)
{
    Reap();
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    // The caller's threads may block or catch signals; the new program starts with none of that.
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::string path = program.string();
    char* arguments[] = {path.data(), nullptr};
    pid_t child = 0;
    const int result = posix_spawn(&child, path.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (result != 0)
        return false;
    children.push_back(child);
    return true;
}

void SpawnLauncher::Reap()
{
    std::erase_if(children, [](int child) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        return done == child || done < 0;
    });
}

int SpawnLauncher::RunningChildren()
{
    Reap();
    return static_cast<int>(children.size());
}

bool SpawnLauncher::WaitForChildren(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (RunningChildren() > 0) {
        // A process descriptor becomes readable when the child ends.
        const Descriptor child(static_cast<int>(syscall(SYS_pidfd_open, children.front(), 0)));
        if (child.Get() < 0)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ended{child.Get(), POLLIN, 0};
        if (left.count() <= 0 || poll(&ended, 1, static_cast<int>(left.count())) <= 0)
            return RunningChildren() == 0;
    }
    return true;
}

} // namespace platform::linux_desktop
