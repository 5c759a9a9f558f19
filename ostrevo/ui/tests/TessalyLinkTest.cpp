// Tessaly's side of the link driving the real Ostrevo program on a private X server: started by the
// option, it says hello; quitting it clears the option; closing Tessaly closes it without a question.
#include "DwellToolbarLink.h"
#include "SocketMessageLink.h"
#include "SpawnLauncher.h"
#include "TestSupport.h"
#include "X11Desktop.h"

#include "platform/OwnInputTag.h"
#include "platform/WindowMessages.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace std::chrono_literals;
using platform::linux_desktop::test::Posted;
using platform::linux_desktop::test::PostedQueue;
namespace fs = std::filesystem;

constexpr auto Patience = 15s;
constexpr int VirtualKeyReturn = 13;

// Watches the X server for top-level windows being mapped, to find one by its title.
class MappedWindows
{
public:
    MappedWindows() : display(XOpenDisplay(nullptr), XCloseDisplay)
    {
        if (display)
            XSelectInput(display.get(), DefaultRootWindow(display.get()), SubstructureNotifyMask);
    }

    // The next window mapped with this title, or none within the patience.
    Window WaitFor(const std::string& title)
    {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (display) {
            while (XPending(display.get()) > 0) {
                XEvent event;
                XNextEvent(display.get(), &event);
                if (event.type == MapNotify && TitleOf(event.xmap.window) == title)
                    return event.xmap.window;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd readable{ConnectionNumber(display.get()), POLLIN, 0};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
                break;
        }
        return None;
    }

    // Keyboard input goes to the window from now on, as a window manager would arrange.
    void Focus(Window window)
    {
        XSetInputFocus(display.get(), window, RevertToPointerRoot, CurrentTime);
        XSync(display.get(), False);
    }

private:
    std::string TitleOf(Window window)
    {
        const Atom name = XInternAtom(display.get(), "_NET_WM_NAME", False);
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::string title;
        if (XGetWindowProperty(display.get(), window, name, 0, 256, False, AnyPropertyType, &type, &format,
                               &count, &after, &data) == Success &&
            data != nullptr) {
            title.assign(reinterpret_cast<const char*>(data), count);
        }
        if (data != nullptr)
            XFree(data);
        return title;
    }

    std::unique_ptr<Display, int (*)(Display*)> display;
};

class TessalyLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_DISPLAY();
        // Ostrevo's settings go to a folder of this test, where the test can read them back.
        ASSERT_NE(std::getenv("XDG_RUNTIME_DIR"), nullptr);
        configHome = fs::path(std::getenv("XDG_RUNTIME_DIR")) / "config";
        fs::remove_all(configHome);
        fs::create_directories(configHome);
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        published = link.Publish("#32770", "Tessaly", platform::OwnInputTag, tessalyWindow);
        ASSERT_NE(published, nullptr);
    }

    void TearDown() override
    {
        // A failed test must not leave a toolbar running for the next one.
        dwell.SetDwellToolbar(false);
        launcher.WaitForChildren(Patience);
    }

    // The option is ticked: the real toolbar starts and says hello, and Tessaly adopts it.
    void StartToolbarByTheOption()
    {
        clicks.showDwellClickingToolbar = true;
        dwell.SetDwellToolbar(true);
        ASSERT_EQ(tessalyWindow.Next(Patience), (Posted{platform::UM_DWELL_HELLO, 1, 0}));
        dwell.OnMessage(platform::UM_DWELL_HELLO, 1, 0);
        ASSERT_TRUE(dwell.IsToolbarKnown());
    }

    std::string StoredSettings() const
    {
        std::ifstream in(configHome / "Quillon" / "Ostrevo.ini");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path configHome;
    platform::linux_desktop::SocketMessageLink link;
    PostedQueue tessalyWindow;
    std::unique_ptr<platform::LinkWindow> published;
    platform::linux_desktop::SpawnLauncher launcher;
    tessaly::ClickSettings clicks;
    int optionCleared = 0;
    tessaly::DwellToolbarLink dwell{link, launcher, OSTREVO_PROGRAM, clicks, [this] { ++optionCleared; }};
};

TEST_F(TessalyLinkTest, TheOptionStartsOstrevoWhichAnswersAndQuittingItClearsTheOption)
{
    MappedWindows windows;
    StartToolbarByTheOption();
    platform::MessageTarget* toolbar = link.FindByTitle("#32770", "Ostrevo");
    ASSERT_NE(toolbar, nullptr);
    toolbar->PostMessage(platform::UM_DWELL_QUERY, 0, 0);
    EXPECT_EQ(tessalyWindow.Next(Patience), (Posted{platform::UM_DWELL_REPLY, 1, 0}));

    // Dwell clicking off, so that no dwell click lands on the question; then the user is asked to quit.
    toolbar->PostMessage(platform::UM_DWELL_COMMAND, 3, 0);
    toolbar->PostMessage(platform::UM_DWELL_COMMAND, 0, 0);
    const Window question = windows.WaitFor("Confirm");
    ASSERT_NE(question, None) << "the quit question did not open";
    windows.Focus(question);
    platform::linux_desktop::X11Desktop keyboard;
    keyboard.Key(VirtualKeyReturn, true, 0);
    keyboard.Key(VirtualKeyReturn, false, 0);

    const auto quit = tessalyWindow.Next(Patience);
    ASSERT_EQ(quit, (Posted{platform::UM_DWELL_QUIT, 0, 0}));
    dwell.OnMessage(quit->message, quit->wParam, quit->lParam);
    EXPECT_FALSE(clicks.showDwellClickingToolbar);
    EXPECT_EQ(optionCleared, 1);
    EXPECT_FALSE(dwell.IsToolbarKnown());
    EXPECT_TRUE(launcher.WaitForChildren(Patience));
    EXPECT_NE(StoredSettings().find("SaveX=355"), std::string::npos) << StoredSettings();
}

TEST_F(TessalyLinkTest, ClosingTessalyClosesOstrevoWithoutAQuestionAndItsSettingsAreSaved)
{
    StartToolbarByTheOption();
    ASSERT_EQ(StoredSettings(), "") << "the toolbar saves its settings only when it closes";

    // What the main window does as it is destroyed.
    dwell.SetDwellToolbar(false);
    EXPECT_TRUE(launcher.WaitForChildren(Patience)) << "the toolbar did not end (a question open?)";
    EXPECT_EQ(tessalyWindow.Next(0ms), std::nullopt) << "closing is not a quit by the user";
    EXPECT_TRUE(clicks.showDwellClickingToolbar);
    const std::string stored = StoredSettings();
    EXPECT_NE(stored.find("[Ostrevo%20V2]"), std::string::npos) << stored;
    EXPECT_NE(stored.find("DefaultAction=1"), std::string::npos) << stored;
}

} // namespace
