#pragma once

#include <array>
#include <csignal>

namespace platform::linux_desktop {

// The signals that end a desktop program from outside (the session's logout, systemctl --user stop,
// Ctrl+C, kill), turned into bytes on a pipe that the window thread watches, so that the program ends
// through its own quit path: buttons it holds released, its files written. SIGINT or SIGHUP ignored when
// the program started (a background job, nohup) stays ignored; SIGTERM is always taken. One instance at a
// time; any thread may receive the signal, and later signals add nothing once one is pending.
class QuitSignals
{
public:
    static constexpr std::array<int, 3> Caught{SIGTERM, SIGINT, SIGHUP};

    QuitSignals();
    // The earlier dispositions come back.
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Readable once a signal came (non-blocking); -1 when the pipe could not be made.
    int Fd() const { return readFd; }
    // The signal that came, 0 when none came since the last call.
    int Take();

private:
    int readFd = -1;
    int writeFd = -1;
    std::array<struct sigaction, Caught.size()> previous{};
    std::array<bool, Caught.size()> installed{};
};

} // namespace platform::linux_desktop
