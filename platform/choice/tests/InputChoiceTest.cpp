// The choice of the input back end: the order by session and setting, and the real back ends chosen
// under a headless sway (run-under-sway.sh), falling through to the next where one cannot be used.
#include "InputChoice.h"
#include "SimClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace platform::choice {
namespace {

using enum InputBackend;

TEST(InputChoiceOrder, TheSessionDecidesUnlessTheSettingChooses)
{
    struct Session
    {
        const char* type;
        const char* wayland;
        const char* display;
        SessionKind expected;
    };
    for (const Session& s :
         {Session{"wayland", nullptr, ":0", SessionKind::Wayland},
          Session{"x11", "wayland-0", ":0", SessionKind::X11},
          Session{nullptr, "wayland-0", ":0", SessionKind::Wayland},
          Session{"tty", nullptr, ":1", SessionKind::X11}, Session{"", "", nullptr, SessionKind::Console}})
        EXPECT_EQ(DetectSession(s.type, s.wayland, s.display), s.expected)
            << (s.type ? s.type : "-") << " " << (s.wayland ? s.wayland : "-");

    struct Order
    {
        SessionKind session;
        const char* setting;
        std::vector<InputBackend> expected;
    };
    for (const Order& o :
         {Order{SessionKind::Wayland, "", {Wlroots, Uinput, Portal}},
          Order{SessionKind::Wayland, "auto", {Wlroots, Uinput, Portal}},
          Order{SessionKind::Wayland, "UInput", {Uinput, Wlroots, Portal}},
          Order{SessionKind::Wayland, "portal", {Portal, Wlroots, Uinput}},
          Order{SessionKind::X11, "", {X11}}, Order{SessionKind::X11, "wlroots", {Wlroots, X11}},
          Order{SessionKind::Console, "", {Uinput}}, Order{SessionKind::Console, "x11", {X11, Uinput}}})
        EXPECT_EQ(TryOrder(o.session, ParseInputBackend(o.setting)), o.expected) << o.setting;
    for (InputBackend b : {X11, Wlroots, Uinput, Portal})
        EXPECT_EQ(ParseInputBackend(SettingValue(b)), b);
}

class FixedMonitors final : public Monitors
{
public:
    std::vector<MonitorInfo> Enumerate() const override { return monitors; }
    std::vector<MonitorInfo> monitors{{{0, 0, 800, 600}, {0, 0, 800, 560}}};
};

class InputChoiceOnWayland : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(noDevices);
        needs.devicesFolder = noDevices.string();
        needs.uinputPath = (noDevices / "uinput").string();
        needs.onPortalState = [this](portal::PortalState state, const std::string&) {
            std::lock_guard lock(mutex);
            portalStates.push_back(state);
            changed.notify_all();
        };
    }
    void TearDown() override { std::filesystem::remove_all(noDevices); }

    sim::SimScheduler scheduler;
    sim::SimClock clock{scheduler};
    FixedMonitors monitors;
    // A folder without event devices or uinput: nothing to read, no virtual devices.
    std::filesystem::path noDevices =
        std::filesystem::temp_directory_path() / ("tessaly-choice-" + std::to_string(getpid()));
    InputNeeds needs{clock, monitors, {}, {}, {}};
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<portal::PortalState> portalStates;
};

TEST_F(InputChoiceOnWayland, TakesTheWlrootsProtocolsWithTheCompositorsOutputs)
{
    const auto choice = InputChoice::Choose(SessionKind::Wayland, TryOrder(SessionKind::Wayland, {}), needs);
    ASSERT_EQ(choice->Backend(), Wlroots);
    EXPECT_TRUE(choice->Refusals().empty());
    EXPECT_EQ(choice->DesktopMonitors().Enumerate().size(), 2u);
    EXPECT_FALSE(choice->GravityWorks());
    // The keyboard watch runs, though there is nothing to read yet: keyboards may come or be allowed later.
    EXPECT_NE(choice->Hook(), nullptr);
    EXPECT_EQ(choice->ReadableKeyboards(), 0);
    choice->Desktop().SetCursorPos(2000, 300);
    EXPECT_EQ(choice->Desktop().GetCursorPos(), (Point{2000, 300}));
}

TEST_F(InputChoiceOnWayland, TheSettingComesFirstAndWhatCannotOpenIsPassedOverWithItsReason)
{
    // uinput chosen, but there is none: the session's order goes on with the wlroots protocols.
    auto choice = InputChoice::Choose(SessionKind::Wayland, TryOrder(SessionKind::Wayland, Uinput), needs);
    EXPECT_EQ(choice->Backend(), Wlroots);
    ASSERT_EQ(choice->Refusals().size(), 1u);
    EXPECT_EQ(choice->Refusals()[0].rfind("uinput: ", 0), 0u) << choice->Refusals()[0];
    EXPECT_NE(choice->Refusals()[0].find(needs.uinputPath), std::string::npos) << choice->Refusals()[0];

    // No wlroots compositor either: the portal is the last, with the desktop's own monitors. On no bus it
    // says it failed, and the program goes on.
    const std::string display = std::getenv("WAYLAND_DISPLAY");
    setenv("WAYLAND_DISPLAY", "tessaly-no-such-display", 1);
    const std::string bus =
        std::getenv("DBUS_SESSION_BUS_ADDRESS") ? std::getenv("DBUS_SESSION_BUS_ADDRESS") : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (noDevices / "bus").string()).c_str(), 1);
    choice = InputChoice::Choose(SessionKind::Wayland, TryOrder(SessionKind::Wayland, {}), needs);
    setenv("WAYLAND_DISPLAY", display.c_str(), 1);
    EXPECT_EQ(choice->Backend(), Portal);
    ASSERT_EQ(choice->Refusals().size(), 2u);
    EXPECT_EQ(choice->Refusals()[0].rfind("wlroots: ", 0), 0u) << choice->Refusals()[0];
    EXPECT_NE(choice->Refusals()[0].find("tessaly-no-such-display"), std::string::npos);
    EXPECT_EQ(choice->Refusals()[1].rfind("uinput: ", 0), 0u);
    EXPECT_EQ(choice->DesktopMonitors().Enumerate(), monitors.Enumerate());
    EXPECT_EQ(choice->Desktop().ScreenWidth(), 800);
    // A screen plugged in ahead of it: the portal's desktop keeps the pointer on the new layout.
    monitors.monitors.insert(monitors.monitors.begin(),
                             MonitorInfo{{-1280, 0, 0, 1024}, {-1280, 0, 0, 1024}});
    choice->MonitorsChanged();
    EXPECT_EQ(choice->Desktop().ScreenWidth(), 1280);
    {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, std::chrono::seconds(20), [this] {
            return std::ranges::find(portalStates, portal::PortalState::Failed) != portalStates.end();
        });
        EXPECT_NE(std::ranges::find(portalStates, portal::PortalState::Failed), portalStates.end());
    }
    choice->Desktop().MoveRelative(5, 5, 0);
    choice.reset();
    if (bus.empty())
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
}

TEST_F(InputChoiceOnWayland, WithoutADisplayServerAndWithoutUinputAnInertDesktopStillRuns)
{
    const auto choice = InputChoice::Choose(SessionKind::Console, TryOrder(SessionKind::Console, {}), needs);
    EXPECT_EQ(choice->Backend(), X11);
    ASSERT_EQ(choice->Refusals().size(), 1u);
    EXPECT_EQ(choice->Refusals()[0].rfind("uinput: ", 0), 0u);
    choice->Desktop().SetCursorPos(10, 10);
}

} // namespace
} // namespace platform::choice
