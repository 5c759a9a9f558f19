// The portal back end against a stand-in portal on the private session bus that dbus-run-session gives.
#include "PortalDesktop.h"
#include "StandInPortal.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform::portal::test {
namespace {

// What the back end tells the program: its states and the restore token kept in the user's settings.
class Told
{
public:
    PortalSession::Options Options(const std::string& restoreToken)
    {
        PortalSession::Options options;
        options.busAddress = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        options.restoreToken = restoreToken;
        options.onRestoreToken = [this](const std::string& token) {
            std::lock_guard lock(mutex);
            storedToken = token;
        };
        options.onState = [this](PortalState state, const std::string&) {
            {
                std::lock_guard lock(mutex);
                states.push_back(state);
            }
            changed.notify_all();
        };
        return options;
    }
    // Waits until the back end has said state (or five seconds passed).
    bool WaitFor(PortalState state)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(5), [&] {
            return std::find(states.begin(), states.end(), state) != states.end();
        });
    }
    std::vector<PortalState> States()
    {
        std::lock_guard lock(mutex);
        return states;
    }
    std::string Token()
    {
        std::lock_guard lock(mutex);
        return storedToken;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<PortalState> states;
    std::string storedToken;
};

// The calls with motions that came one after the other added up: the back end sends motion that piled up
// while the bus was busy as one move.
std::vector<std::string> Merged(const std::vector<std::string>& calls)
{
    std::vector<std::string> merged;
    double x = 0.0;
    double y = 0.0;
    bool moving = false;
    for (const std::string& call : calls) {
        double dx = 0.0;
        double dy = 0.0;
        if (std::sscanf(call.c_str(), "NotifyPointerMotion %lf %lf", &dx, &dy) == 2) {
            x += dx;
            y += dy;
            moving = true;
            continue;
        }
        if (moving)
            merged.push_back("NotifyPointerMotion " + std::to_string(static_cast<int>(x)) + " " +
                             std::to_string(static_cast<int>(y)));
        moving = false;
        x = y = 0.0;
        merged.push_back(call);
    }
    return merged;
}

const std::vector<MonitorInfo> screen = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}};

class PortalDesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr)
            GTEST_SKIP() << "needs a private session bus (run through dbus-run-session)";
        portal = std::make_unique<StandInPortal>(std::getenv("DBUS_SESSION_BUS_ADDRESS"));
    }
    std::unique_ptr<StandInPortal> portal;
};

TEST_F(PortalDesktopTest, ConsentIsAskedOnceAndTheTokenSkipsTheQuestionAtTheNextStart)
{
    Told first;
    {
        PortalDesktop desktop(first.Options(""), screen);
        ASSERT_TRUE(first.WaitFor(PortalState::Started));
        EXPECT_EQ(first.States(), (std::vector{PortalState::Asking, PortalState::Started}));
        EXPECT_EQ(first.Token(), "token-1");

        desktop.MoveRelative(5, -3, 0);
        // A placement is relative motion from the kept position (the middle of the screen at first).
        desktop.SetCursorPos(100, 200);
        desktop.Button(MouseButton::Left, true, 0);
        desktop.Button(MouseButton::Left, false, 0);
        desktop.Wheel(120, 0);
        desktop.Wheel(-60, 0);
        desktop.Wheel(-60, 0);
        desktop.Key(13, true, 0);
        desktop.Key(13, false, 0);
        // The right button held at the end: the back end lets go before it closes the session.
        desktop.Button(MouseButton::Right, true, 0);
        EXPECT_EQ(desktop.GetCursorPos(), (Point{100, 200}));
    }
    const std::vector<std::string> firstRun = {
        "CreateSession",
        "SelectDevices session=ours types=3 persist=2 token=none",
        "Start asked",
        "NotifyPointerMotion -860 -340",
        "NotifyPointerButton 272 1",
        "NotifyPointerButton 272 0",
        "NotifyPointerAxisDiscrete 0 -1",
        "NotifyPointerAxisDiscrete 0 1",
        "NotifyKeyboardKeycode 28 1",
        "NotifyKeyboardKeycode 28 0",
        "NotifyPointerButton 273 1",
        "NotifyPointerButton 273 0",
        "Close",
    };
    // The session is closed last: once it is there, everything before it is too.
    std::vector<std::string> calls = portal->Calls();
    for (int i = 0; i < 50 && (calls.empty() || calls.back() != "Close"); ++i)
        calls = portal->Calls(calls.size() + 1);
    EXPECT_EQ(Merged(calls), firstRun);

    // The next start gives the kept token and is not asked; the new token replaces the used one.
    Told second;
    PortalDesktop desktop(second.Options(first.Token()), screen);
    ASSERT_TRUE(second.WaitFor(PortalState::Started));
    const std::size_t before = calls.size();
    calls = portal->Calls(before + 3);
    ASSERT_EQ(calls.size(), before + 3);
    EXPECT_EQ(calls[before + 1], "SelectDevices session=ours types=3 persist=2 token=token-1");
    EXPECT_EQ(calls[before + 2], "Start restored");
    EXPECT_EQ(second.Token(), "token-2");
}

TEST_F(PortalDesktopTest, ARefusalIsSaidOnceAndTheInputAfterItGoesNowhere)
{
    const struct
    {
        StandInPortal::Answer answer;
        const char* what;
    } cases[] = {{StandInPortal::Answer::Refuse, "refused"},
                 {StandInPortal::Answer::KeyboardOnly, "no pointer"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        portal->SetAnswer(c.answer);
        const std::size_t before = portal->Calls().size();
        Told told;
        {
            PortalDesktop desktop(told.Options(""), screen);
            ASSERT_TRUE(told.WaitFor(PortalState::Refused));
            for (int i = 0; i < 50; ++i) {
                desktop.MoveRelative(1, 1, 0);
                desktop.Button(MouseButton::Left, i % 2 == 0, 0);
            }
            EXPECT_EQ(desktop.State(), PortalState::Refused);
        }
        EXPECT_EQ(told.States(), (std::vector{PortalState::Asking, PortalState::Refused}));
        const std::vector<std::string> calls = portal->Calls();
        for (std::size_t i = before; i < calls.size(); ++i)
            EXPECT_EQ(calls[i].find("Notify"), std::string::npos) << calls[i];
    }
}

TEST_F(PortalDesktopTest, TheDesktopEndingTheSessionIsSaidAndLeavesNothingRunning)
{
    Told told;
    PortalDesktop desktop(told.Options(""), screen);
    ASSERT_TRUE(told.WaitFor(PortalState::Started));
    portal->CloseSession();
    ASSERT_TRUE(told.WaitFor(PortalState::Closed));
    const std::size_t before = portal->Calls().size();
    desktop.MoveRelative(3, 3, 0);
    desktop.Key(65, true, 0);
    EXPECT_EQ(portal->Calls(before + 1, std::chrono::milliseconds(200)).size(), before);
}

TEST(PortalDesktopWithoutPortal, NoPortalOnTheBusIsAFailureNamingTheCause)
{
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr)
        GTEST_SKIP() << "needs a private session bus (run through dbus-run-session)";
    Told told;
    std::string detail;
    PortalSession::Options options = told.Options("");
    auto said = options.onState;
    options.onState = [&](PortalState state, const std::string& words) {
        if (state == PortalState::Failed)
            detail = words;
        said(state, words);
    };
    PortalDesktop desktop(std::move(options), screen);
    ASSERT_TRUE(told.WaitFor(PortalState::Failed));
    EXPECT_NE(detail.find("org.freedesktop.portal.Desktop"), std::string::npos) << detail;
    desktop.MoveRelative(1, 1, 0);
}

} // namespace
} // namespace platform::portal::test
