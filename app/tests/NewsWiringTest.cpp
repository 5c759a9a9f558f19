#include "CoreFixture.h"

#include "LoopbackHttpServer.h"
#include "MemorySettingsStore.h"
#include "NewsReplies.h"

namespace tessaly {
namespace {

// The main window's core with a settings store that points the news check at a loopback server.
class NewsWiringTest : public MainWindowCoreTest
{
protected:
    void StartCore(bool periodicNews)
    {
        store.SetString(NewsSection, NewsServerHostName, "127.0.0.1");
        store.SetInt(NewsSection, NewsServerPortName, server.Port());
        auto driver = std::make_unique<platform::sim::SimCamera>(log);
        driver->Attach(Quillon::CameraConfigurationData{4, 2, 1, 1234});
        core = std::make_unique<MainWindowCore>(MainWindowServices{clock,
                                                                   desktop,
                                                                   window,
                                                                   shell,
                                                                   workers,
                                                                   timers,
                                                                   cursors,
                                                                   accessibility,
                                                                   &keyboardHook,
                                                                   {},
                                                                   LinuxPlatformKind,
                                                                   nullptr,
                                                                   nullptr,
                                                                   &store},
                                                std::move(driver));
        timers.SetHandler([this](int id) { core->OnTimer(id); });
        core->Setup().periodicNews = periodicNews;
        core->OnInitDialog();
    }
    // Waits for the running check and handles what it posted.
    void FinishCheck()
    {
        core->News()->WaitUntilDone();
        window.DispatchAll();
    }

    test::LoopbackHttpServer server;
    test::MemorySettingsStore store;
};

TEST_F(NewsWiringTest, TheFirstCheckAsksOnceAndANoIsRemembered)
{
    server.SetBody(test::NewsReply("<URLVersion>5</URLVersion><ReplyURL>http://news/5</ReplyURL>"));
    store.SetInt(NewsSection, LastNewsVersionName, 4);
    shell.answers = {MessageAnswer::No};
    StartCore(true);
    EXPECT_TRUE(timers.IsRunning(NewsTimerId));
    FinishCheck();
    EXPECT_EQ(shell.shown, std::vector<int>{IDS_NEWS_AVAILABLE});
    EXPECT_EQ(store.GetInt(NewsSection, LastNewsVersionName, 0), 5);

    // The weekly timer's check finds the same news and stays silent.
    core->OnTimer(NewsTimerId);
    FinishCheck();
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(shell.shown.size(), 1u);
    core->OnDestroy();
}

// News posted again and again (a box runs the messages while it is open) asks one question at a time,
// not a pile of nested boxes; news after the answer asks again.
TEST_F(NewsWiringTest, OneNewsQuestionAtATime)
{
    StartCore(false);
    int nested = 0;
    shell.whileShown = [&] {
        if (nested++ > 0)
            return;
        for (int i = 0; i < 5000; ++i)
            window.PostMessage(platform::UM_NEWS_AVAILABLE, 6, 0);
        window.DispatchAll();
    };
    shell.answers = {MessageAnswer::No, MessageAnswer::No};
    window.PostMessage(platform::UM_NEWS_AVAILABLE, 6, 0);
    window.DispatchAll();
    EXPECT_EQ(shell.shown, std::vector<int>{IDS_NEWS_AVAILABLE});

    window.PostMessage(platform::UM_NEWS_AVAILABLE, 7, 0);
    window.DispatchAll();
    EXPECT_EQ(shell.shown.size(), 2u);
    EXPECT_EQ(store.GetInt(NewsSection, LastNewsVersionName, 0), 7);
    core->OnDestroy();
}

TEST_F(NewsWiringTest, WithoutPeriodicNewsNothingIsAskedOfTheServer)
{
    server.SetBody(test::NewsReply("<URLVersion>5</URLVersion>"));
    StartCore(false);
    EXPECT_FALSE(timers.IsRunning(NewsTimerId));
    EXPECT_FALSE(core->News()->IsRunning());
    core->OnDestroy();
    EXPECT_TRUE(server.Requests().empty());
}

} // namespace
} // namespace tessaly
