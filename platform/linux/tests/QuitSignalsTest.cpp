#include "QuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>

namespace platform::linux_desktop::test {
namespace {

bool Readable(int fd)
{
    pollfd watched{fd, POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1;
}

sighandler_t Disposition(int signal)
{
    struct sigaction current
    {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

TEST(QuitSignals, EachSignalWakesTheWindowThreadOnceAndTheOldDispositionsComeBack)
{
    const sighandler_t before = std::signal(SIGHUP, SIG_DFL);
    {
        QuitSignals signals;
        ASSERT_GE(signals.Fd(), 0);
        EXPECT_EQ(signals.Take(), 0);
        for (const int signal : QuitSignals::Caught) {
            SCOPED_TRACE(signal);
            ASSERT_EQ(std::raise(signal), 0);
            EXPECT_TRUE(Readable(signals.Fd()));
            EXPECT_EQ(signals.Take(), signal);
            EXPECT_FALSE(Readable(signals.Fd()));
        }
        // A second instance would steal the first one's signals: it takes none.
        QuitSignals second;
        EXPECT_EQ(second.Fd(), -1);
    }
    for (const int signal : QuitSignals::Caught)
        EXPECT_EQ(Disposition(signal), SIG_DFL) << signal;
    std::signal(SIGHUP, before);
}

TEST(QuitSignals, AHangupIgnoredAtTheStartStaysIgnored)
{
    const sighandler_t before = std::signal(SIGHUP, SIG_IGN);
    {
        QuitSignals signals;
        ASSERT_EQ(std::raise(SIGHUP), 0);
        EXPECT_EQ(signals.Take(), 0);
        EXPECT_EQ(Disposition(SIGHUP), SIG_IGN);
    }
    EXPECT_EQ(Disposition(SIGHUP), SIG_IGN);
    std::signal(SIGHUP, before);
}

} // namespace
} // namespace platform::linux_desktop::test
