#include "NewsChecker.h"

#include "LoopbackHttpServer.h"
#include "MemorySettingsStore.h"
#include "NewsReplies.h"

#include "platform/MessageTarget.h"
#include "platform/Timers.h"
#include "platform/WindowMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

namespace tessaly {
namespace {

using test::NewsReply;

// Keeps what the news thread posts.
class PostedMessages final : public platform::MessageTarget
{
public:
    struct Posted
    {
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
        bool operator==(const Posted&) const = default;
    };
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        const std::lock_guard lock(mutex);
        posted.push_back({message, wParam, lParam});
    }
    std::vector<Posted> Take()
    {
        const std::lock_guard lock(mutex);
        return std::exchange(posted, {});
    }

private:
    std::mutex mutex;
    std::vector<Posted> posted;
};

class RecordedTimers final : public platform::Timers
{
public:
    void SetTimer(int id, int intervalMs) override
    {
        calls.push_back("set " + std::to_string(id) + " " + std::to_string(intervalMs));
    }
    void KillTimer(int id) override { calls.push_back("kill " + std::to_string(id)); }
    std::vector<std::string> calls;
};

NewsServer LoopbackServer(int port)
{
    return NewsServer{"127.0.0.1", port, 5000, "http://default.example/"};
}

struct CheckCase
{
    const char* name;
    std::string reply;
    std::optional<std::int32_t> lastNewsVersion;
    std::optional<std::uintptr_t> offered;
    friend void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }
};

class NewsCheckTest : public testing::TestWithParam<CheckCase>
{};

TEST_P(NewsCheckTest, OffersOnlyNewerNews)
{
    const CheckCase& c = GetParam();
    test::LoopbackHttpServer server;
    server.SetBody(c.reply);
    test::MemorySettingsStore store;
    if (c.lastNewsVersion)
        SetLastNewsVersion(store, *c.lastNewsVersion);
    PostedMessages mainWindow;

    NewsCheck(NewsIdentity{42}, LoopbackServer(server.Port()), GetLastNewsVersion(store), mainWindow).Run();

    std::vector<PostedMessages::Posted> expected;
    if (c.offered)
        expected.push_back({platform::UM_NEWS_AVAILABLE, *c.offered, 0});
    EXPECT_EQ(mainWindow.Take(), expected);
    EXPECT_EQ(server.Requests().size(), 1u);
}

const std::string Version5 =
    NewsReply("<URLVersion>5</URLVersion><ReplyURL>http://news.example/5</ReplyURL>");

INSTANTIATE_TEST_SUITE_P(
    Replies, NewsCheckTest,
    testing::Values(
        CheckCase{"NewerThanStored", Version5, 4, 5u}, CheckCase{"SameAsStored", Version5, 5, {}},
        CheckCase{"FreshInstallation", NewsReply("<URLVersion>1</URLVersion>"), {}, 1u},
        CheckCase{"ZeroOnFreshInstallation", NewsReply("<URLVersion>0</URLVersion>"), {}, {}},
        // Compared unsigned: a stored 0xFFFFFFFF is above every version.
        CheckCase{"StoredAllOnes", Version5, -1, {}},
        CheckCase{"NoUrlVersion", NewsReply("<ReplyURL>http://news.example/</ReplyURL>"), 4, {}},
        CheckCase{"CutAtTheCap",
                  test::PaddedNewsReply("<URLVersion>9</URLVersion><ReplyURL>http://n/</ReplyURL>", 5000),
                  4,
                  {}},
        CheckCase{"BillionLaughs", test::BillionLaughsReply(), 4, {}}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

struct CheckerFixture : testing::Test
{
    CheckerFixture()
    {
        store.SetString(NewsSection, NewsServerHostName, "127.0.0.1");
        store.SetInt(NewsSection, NewsServerPortName, server.Port());
        SetLastNewsVersion(store, 4);
        server.SetBody(Version5);
    }
    test::LoopbackHttpServer server;
    test::MemorySettingsStore store;
    PostedMessages mainWindow;
    NewsChecker checker{store, mainWindow, [] { return NewsIdentity{42}; }};
};

TEST_F(CheckerFixture, AnsweringNoStoresTheVersionAndTheNextCheckIsSilent)
{
    ASSERT_TRUE(checker.StartCheck());
    checker.WaitUntilDone();
    const auto posted = mainWindow.Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, platform::UM_NEWS_AVAILABLE);

    bool opened = false;
    OnNewsAvailable(
        posted[0].wParam, store, [] { return false; }, [&opened] { opened = true; });
    EXPECT_FALSE(opened);
    EXPECT_EQ(GetLastNewsVersion(store), 5);

    ASSERT_TRUE(checker.StartCheck());
    checker.WaitUntilDone();
    EXPECT_TRUE(mainWindow.Take().empty());
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(CheckerFixture, AnsweringYesOpensTheWindowAndLeavesTheStoredVersion)
{
    bool opened = false;
    OnNewsAvailable(
        5, store, [] { return true; }, [&opened] { opened = true; });
    EXPECT_TRUE(opened);
    EXPECT_EQ(GetLastNewsVersion(store), 4);
}

TEST_F(CheckerFixture, SlowServerKeepsTheShutdownWaitShort)
{
    server.SetStall();
    store.SetInt(NewsSection, NewsTimeoutMsName, 300);

    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(checker.StartCheck());
    // One check at a time: a second start while the first hangs is refused.
    EXPECT_FALSE(checker.StartCheck());
    checker.WaitUntilDone();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(checker.IsRunning());
    EXPECT_TRUE(mainWindow.Take().empty());
    EXPECT_EQ(GetLastNewsVersion(store), 4);
}

TEST_F(CheckerFixture, NoServerIsSilentAndFast)
{
    test::RefusingPort refusing;
    store.SetInt(NewsSection, NewsServerPortName, refusing.Port());

    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(checker.StartCheck());
    checker.WaitUntilDone();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(mainWindow.Take().empty());
}

TEST_F(CheckerFixture, WeeklyTimerFollowsThePeriodicOption)
{
    RecordedTimers timers;
    checker.OnStartup(timers, false);
    checker.WaitUntilDone();
    EXPECT_THAT(timers.calls, testing::ElementsAre("kill 101"));
    EXPECT_TRUE(server.Requests().empty());

    timers.calls.clear();
    checker.OnStartup(timers, true);
    checker.WaitUntilDone();
    EXPECT_THAT(timers.calls, testing::ElementsAre("set 101 604800000"));
    EXPECT_EQ(server.Requests().size(), 1u);

    EXPECT_FALSE(checker.OnTimer(100));
    EXPECT_TRUE(checker.OnTimer(NewsTimerId));
    checker.WaitUntilDone();
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(NewsChecker, WithoutAServerNothingIsAskedAndNoTimerRuns)
{
    if (!std::string(TESSALY_NEWS_SERVER).empty())
        GTEST_SKIP() << "this build names a news server";
    test::MemorySettingsStore store;
    PostedMessages mainWindow;
    NewsChecker checker{store, mainWindow, [] { return NewsIdentity{42}; }};
    RecordedTimers timers;
    checker.OnStartup(timers, true);
    EXPECT_FALSE(checker.IsRunning());
    EXPECT_FALSE(checker.StartCheck());
    EXPECT_THAT(timers.calls, testing::ElementsAre("kill 101"));
    EXPECT_FALSE(checker.OnTimer(NewsTimerId) && checker.IsRunning());
}

} // namespace
} // namespace tessaly
