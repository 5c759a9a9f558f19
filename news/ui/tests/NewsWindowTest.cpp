#include "NewsChecker.h"
#include "NewsWindowOwner.h"

#include "LoopbackHttpServer.h"
#include "MemorySettingsStore.h"
#include "NewsReplies.h"

#include "platform/MessageTarget.h"
#include "platform/Monitors.h"
#include "platform/WindowMessages.h"

#include <QApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace tessaly {
namespace {

using test::NewsReply;

// One 1920 x 1080 monitor whose bottom 40 pixels belong to a panel.
class OneFullHdMonitor final : public platform::Monitors
{
public:
    std::vector<platform::MonitorInfo> Enumerate() const override
    {
        return {platform::MonitorInfo{platform::Rect{0, 0, 1920, 1080}, platform::Rect{0, 0, 1920, 1040}}};
    }
};

// The main window's queue: UM_CLOSE_NEWS is handed on when the test dispatches.
class MainWindowQueue final : public platform::MessageTarget
{
public:
    void PostMessage(std::uint32_t message, std::uintptr_t, std::intptr_t) override
    {
        posted.push_back(message);
    }
    std::vector<std::uint32_t> posted;
};

class NewsWindowTest : public testing::Test
{
protected:
    NewsWindowTest()
    {
        store.SetString(NewsSection, NewsServerHostName, "127.0.0.1");
        store.SetInt(NewsSection, NewsServerPortName, server.Port());
        store.SetString(NewsSection, NewsDefaultPageName, PageAddress("/default.html"));
        server.SetPage("/news7.html", "<html><body><p>Seventh news</p></body></html>");
        server.SetPage("/default.html", "<html><body><p>Default page</p></body></html>");
        SetLastNewsVersion(store, 4);
    }

    std::string PageAddress(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(server.Port()) + path;
    }
    void ServeVersion7()
    {
        server.SetBody(
            NewsReply("<URLVersion>7</URLVersion><ReplyURL>" + PageAddress("/news7.html") + "</ReplyURL>"));
    }
    static bool WaitForPage(CNewsDlg& window)
    {
        QSignalSpy loaded(&window, &CNewsDlg::PageLoaded);
        return loaded.wait(10000) && loaded.takeFirst().at(0).toBool();
    }

    test::LoopbackHttpServer server;
    test::MemorySettingsStore store;
    OneFullHdMonitor monitors;
    MainWindowQueue mainWindow;
    NewsWindowOwner owner{[] { return NewsIdentity{42}; }, store, monitors, mainWindow, nullptr};
};

TEST_F(NewsWindowTest, ReplyPageIsShownAndItsVersionStoredSoTheCheckStaysSilent)
{
    ServeVersion7();
    owner.OpenNewsWindow();
    CNewsDlg* window = owner.NewsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "News");
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(GetLastNewsVersion(store), 7);
    ASSERT_TRUE(WaitForPage(*window));
    EXPECT_EQ(window->PageUrl().toString().toStdString(), PageAddress("/news7.html"));
    EXPECT_TRUE(window->PlainText().contains("Seventh news"));

    NewsCheck(NewsIdentity{42}, NewsServer::FromSettings(store), GetLastNewsVersion(store), mainWindow).Run();
    EXPECT_TRUE(mainWindow.posted.empty());
}

TEST_F(NewsWindowTest, WithoutAWebAddressTheDefaultPageShowsAndNothingIsStored)
{
    const std::string replies[] = {
        NewsReply("<URLVersion>8</URLVersion>"),
        NewsReply("<URLVersion>8</URLVersion><ReplyURL>javascript:alert(1)</ReplyURL>"),
        NewsReply("<URLVersion>8</URLVersion><ReplyURL>file:///etc/passwd</ReplyURL>"),
        "not xml",
    };
    for (const std::string& reply : replies) {
        server.SetBody(reply);
        owner.OpenNewsWindow();
        ASSERT_TRUE(WaitForPage(*owner.NewsWindow())) << reply;
        EXPECT_EQ(owner.NewsWindow()->PageUrl().toString().toStdString(), PageAddress("/default.html"));
        EXPECT_TRUE(owner.NewsWindow()->PlainText().contains("Default page"));
        EXPECT_EQ(GetLastNewsVersion(store), 4) << reply;
    }
}

TEST_F(NewsWindowTest, OpeningTwiceKeepsOneWindowReloadedInPlace)
{
    ServeVersion7();
    owner.OpenNewsWindow();
    CNewsDlg* first = owner.NewsWindow();
    ASSERT_TRUE(WaitForPage(*first));
    first->move(200, 150);

    owner.OpenNewsWindow();
    ASSERT_EQ(owner.NewsWindow(), first);
    ASSERT_TRUE(WaitForPage(*first));
    EXPECT_EQ(QApplication::topLevelWidgets().count(first), 1);
    EXPECT_EQ(server.Requests().size(), 4u) << "two queries and two pages";
    EXPECT_EQ(first->pos(), QPoint(200, 150));
    EXPECT_TRUE(first->isVisible());
}

TEST_F(NewsWindowTest, StoredCornerPastTheScreenPutsTheRightEdgeOnTheWorkArea)
{
    store.SetInt(NewsSection, "xpos", 5000);
    store.SetInt(NewsSection, "ypos", 2000);
    owner.OpenNewsWindow();
    const QRect frame = owner.NewsWindow()->frameGeometry();
    EXPECT_EQ(frame.x() + frame.width(), 1920);
    EXPECT_EQ(frame.y() + frame.height(), 1040);
}

TEST_F(NewsWindowTest, ClosingSavesThePlaceAndTheNextWindowOpensThere)
{
    owner.OpenNewsWindow();
    CNewsDlg* window = owner.NewsWindow();
    window->move(321, 123);
    window->close();
    EXPECT_EQ(mainWindow.posted, std::vector<std::uint32_t>{platform::UM_CLOSE_NEWS});
    EXPECT_EQ(store.GetInt(NewsSection, "xpos", 0), 321);
    EXPECT_EQ(store.GetInt(NewsSection, "ypos", 0), 123);
    EXPECT_EQ(store.GetInt(NewsSection, "showcmd", 0), 1);

    owner.OnCloseNews();
    EXPECT_EQ(owner.NewsWindow(), nullptr);
    owner.OpenNewsWindow();
    ASSERT_NE(owner.NewsWindow(), nullptr);
    EXPECT_EQ(owner.NewsWindow()->pos(), QPoint(321, 123));
}

} // namespace
} // namespace tessaly

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests for ctest needs no display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
