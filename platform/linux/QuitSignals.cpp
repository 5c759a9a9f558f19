#include "QuitSignals.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform::linux_desktop {

namespace {

// The handler can reach nothing but this: the write end of the one instance's pipe.
std::atomic<int> signalPipe{-1};

extern "C" void OnQuitSignal(int signal)
{
    const int savedErrno = errno;
    const int fd = signalPipe.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signal);
        // A full pipe already holds a pending signal: nothing is lost by dropping this one.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals()
{
    int fds[2];
    if (signalPipe.load() >= 0 || ::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    readFd = fds[0];
    writeFd = fds[1];
    signalPipe.store(writeFd);
    for (std::size_t i = 0; i < Caught.size(); ++i) {
        if (::sigaction(Caught[i], nullptr, &previous[i]) != 0)
            continue;
        if (Caught[i] != SIGTERM && previous[i].sa_handler == SIG_IGN)
            continue;
        struct sigaction action
        {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        installed[i] = ::sigaction(Caught[i], &action, nullptr) == 0;
    }
}

QuitSignals::~QuitSignals()
{
    for (std::size_t i = 0; i < Caught.size(); ++i)
        if (installed[i])
            ::sigaction(Caught[i], &previous[i], nullptr);
    if (readFd < 0)
        return;
    signalPipe.store(-1);
    ::close(writeFd);
    ::close(readFd);
}

int QuitSignals::Take()
{
    if (readFd < 0)
        return 0;
    unsigned char byte = 0;
    ssize_t got = 0;
    do
        got = ::read(readFd, &byte, 1);
    while (got < 0 && errno == EINTR);
    return got == 1 ? byte : 0;
}

} // namespace platform::linux_desktop
