#include "DwellToolbarLink.h"

#include "platform/WindowMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace tessaly {
namespace {

using platform::UM_DWELL_COMMAND;
using platform::UM_DWELL_HELLO;
using platform::UM_DWELL_QUERY;
using platform::UM_DWELL_QUIT;
using platform::UM_DWELL_REPLY;
using Posted = std::tuple<std::uint32_t, std::uintptr_t, std::intptr_t>;

class RecordingWindow final : public platform::MessageTarget
{
public:
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        posted.emplace_back(message, wParam, lParam);
    }
    std::vector<Posted> posted;
};

// The toolbar's window is found only by the class and title it publishes, and only while it runs.
class FakeLink final : public platform::MessageLink
{
public:
    std::unique_ptr<platform::LinkWindow> Publish(const std::string&, const std::string&, std::uint32_t,
                                                  platform::MessageTarget&) override
    {
        return nullptr;
    }
    platform::MessageTarget* FindByUserData(std::uint32_t) override { return nullptr; }
    platform::MessageTarget* FindByTitle(const std::string& className, const std::string& title) override
    {
        return toolbarRuns && className == "#32770" && title == "Ostrevo" ? &toolbar : nullptr;
    }
    bool toolbarRuns = false;
    RecordingWindow toolbar;
};

class FakeLauncher final : public platform::ProcessLauncher
{
public:
    bool Start(const std::filesystem::path& program) override
    {
        started.push_back(program);
        return succeeds;
    }
    bool succeeds = true;
    std::vector<std::filesystem::path> started;
};

class DwellToolbarLinkTest : public ::testing::Test
{
protected:
    // The toolbar starts, shows its window and says hello.
    void ToolbarSaysHello()
    {
        link.toolbarRuns = true;
        EXPECT_TRUE(dwell.OnMessage(UM_DWELL_HELLO, 1, 0));
    }

    FakeLink link;
    FakeLauncher launcher;
    ClickSettings clicks;
    int optionClearedCalls = 0;
    const std::filesystem::path program = DwellToolbarLink::ProgramIn("/opt/tessaly");
    DwellToolbarLink dwell{link, launcher, program, clicks, [this] { ++optionClearedCalls; }};
};

TEST_F(DwellToolbarLinkTest, OnStartsTheProgramOnceAndOffClosesTheToolbarItAdopted)
{
    clicks.showDwellClickingToolbar = true;
    dwell.SetDwellToolbar(true);
    EXPECT_THAT(launcher.started, ::testing::ElementsAre(std::filesystem::path("/opt/tessaly/ostrevo")));
    EXPECT_FALSE(dwell.IsToolbarKnown()) << "the window is learnt only from the hello";

    ToolbarSaysHello();
    EXPECT_TRUE(dwell.IsToolbarKnown());
    dwell.SetDwellToolbar(true);
    EXPECT_EQ(launcher.started.size(), 1u) << "a known toolbar is not started a second time";

    dwell.SetDwellToolbar(false);
    EXPECT_THAT(link.toolbar.posted, ::testing::ElementsAre(Posted{UM_DWELL_COMMAND, 1, 0}));
    EXPECT_FALSE(dwell.IsToolbarKnown());
    dwell.SetDwellToolbar(false);
    EXPECT_EQ(link.toolbar.posted.size(), 1u) << "a forgotten toolbar is not told twice";
    EXPECT_TRUE(clicks.showDwellClickingToolbar) << "closing is no quit by the user";
}

TEST_F(DwellToolbarLinkTest, AToolbarStartedByHandIsAdoptedByHelloOrReplyWithoutTouchingTheOption)
{
    for (const std::uint32_t greeting : {UM_DWELL_HELLO, UM_DWELL_REPLY}) {
        SCOPED_TRACE(greeting);
        link.toolbar.posted.clear();
        clicks.showDwellClickingToolbar = false;
        link.toolbarRuns = true;
        EXPECT_TRUE(dwell.OnMessage(greeting, 7, 9)) << "wParam and lParam are ignored";
        EXPECT_TRUE(dwell.IsToolbarKnown());
        EXPECT_FALSE(clicks.showDwellClickingToolbar);

        dwell.SetDwellToolbar(false);
        EXPECT_THAT(link.toolbar.posted, ::testing::ElementsAre(Posted{UM_DWELL_COMMAND, 1, 0}));
    }
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_EQ(optionClearedCalls, 0);
}

TEST_F(DwellToolbarLinkTest, AQuitByTheUserForgetsTheToolbarAndClearsOnlyAnOptionThatWasSet)
{
    for (const bool optionOn : {true, false}) {
        SCOPED_TRACE(optionOn);
        optionClearedCalls = 0;
        link.toolbar.posted.clear();
        clicks.showDwellClickingToolbar = optionOn;
        ToolbarSaysHello();

        EXPECT_TRUE(dwell.OnMessage(UM_DWELL_QUIT, 0, 0));
        EXPECT_FALSE(dwell.IsToolbarKnown());
        EXPECT_FALSE(clicks.showDwellClickingToolbar);
        EXPECT_EQ(optionClearedCalls, optionOn ? 1 : 0) << "the box and the profile change only when set";
        dwell.SetDwellToolbar(false);
        EXPECT_TRUE(link.toolbar.posted.empty()) << "the toolbar that quit is not told to close";
    }
}

TEST_F(DwellToolbarLinkTest, WithoutAToolbarWindowEveryOnTriesToStartItAgain)
{
    // A program that cannot start, and a hello whose window has gone by the time it is searched for.
    clicks.showDwellClickingToolbar = true;
    launcher.succeeds = false;
    dwell.SetDwellToolbar(true);
    EXPECT_TRUE(dwell.OnMessage(UM_DWELL_HELLO, 1, 0));
    EXPECT_FALSE(dwell.IsToolbarKnown());
    EXPECT_TRUE(clicks.showDwellClickingToolbar) << "a failed start leaves the option set";
    launcher.succeeds = true;
    dwell.SetDwellToolbar(true);
    EXPECT_EQ(launcher.started.size(), 2u);
}

TEST_F(DwellToolbarLinkTest, OtherMessagesAreNotTheLinks)
{
    ToolbarSaysHello();
    for (const std::uint32_t message : {std::uint32_t{UM_DWELL_QUERY}, std::uint32_t{UM_DWELL_COMMAND},
                                        std::uint32_t{platform::UM_HOTKEY}, std::uint32_t{0x8000}}) {
        EXPECT_FALSE(dwell.OnMessage(message, 0, 0)) << message;
    }
    EXPECT_TRUE(dwell.IsToolbarKnown());
}

} // namespace
} // namespace tessaly
