// Tessaly telling Ostrevo where the pointer is, where Ostrevo cannot ask the display server: the teller
// on Tessaly's desktop and the listener in front of Ostrevo's window, joined by a link that delivers
// posts in order.
#include "SharedPointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::choice {
namespace {

// A desktop that keeps the position it was put at.
class KeptDesktop final : public DesktopInput
{
public:
    Point GetCursorPos() const override { return at; }
    void SetCursorPos(int x, int y) override
    {
        at = {x, y};
        calls.push_back("place " + std::to_string(x) + "," + std::to_string(y));
    }
    void MoveRelative(int dx, int dy, std::uint32_t) override
    {
        at = {at.x + dx, at.y + dy};
        calls.push_back("move " + std::to_string(dx) + "," + std::to_string(dy));
    }
    void Button(MouseButton, bool down, std::uint32_t) override { calls.push_back(down ? "down" : "up"); }
    void Wheel(int, std::uint32_t) override {}
    void Key(int, bool, std::uint32_t) override {}
    int ScreenWidth() const override { return 1920; }
    int ScreenHeight() const override { return 1080; }
    Rect DesktopRect() const override { return {0, 0, 1920, 1080}; }

    Point at{100, 100};
    std::vector<std::string> calls;
};

class RecordingWindow final : public MessageTarget
{
public:
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t) override
    {
        messages.push_back({message, wParam});
    }
    std::vector<std::pair<std::uint32_t, std::uintptr_t>> messages;
};

// The link: Ostrevo's published window is found while it runs.
class OneWindowLink final : public MessageLink
{
public:
    std::unique_ptr<LinkWindow> Publish(const std::string&, const std::string&, std::uint32_t,
                                        MessageTarget&) override
    {
        return nullptr;
    }
    MessageTarget* FindByUserData(std::uint32_t) override { return nullptr; }
    MessageTarget* FindByTitle(const std::string& className, const std::string& title) override
    {
        ++lookups;
        return className == "#32770" && title == "Ostrevo" ? toolbar : nullptr;
    }
    MessageTarget* toolbar = nullptr;
    int lookups = 0;
};

TEST(SharedPointer, OstrevoSeesWhereTessalyPutThePointerAndItsOtherMessagesStillArrive)
{
    KeptDesktop tessalyDesktop;
    KeptDesktop ostrevoDesktop;
    RecordingWindow toolbarWindow;
    ToldPointer told(ostrevoDesktop);
    told.SetWindow(toolbarWindow);
    OneWindowLink link;
    PointerTeller teller(tessalyDesktop, link);

    // No toolbar yet: moves go on, nothing is told, and Ostrevo has its own desktop's position.
    teller.FindToolbar();
    teller.SetCursorPos(500, 400);
    EXPECT_EQ(told.GetCursorPos(), (Point{100, 100}));

    link.toolbar = &told;
    teller.FindToolbar();
    EXPECT_EQ(told.GetCursorPos(), (Point{100, 100})) << "told only at the next move";
    teller.MoveRelative(-3, 7, 0);
    EXPECT_EQ(told.GetCursorPos(), (Point{497, 407}));
    // On a desktop left of and above the first output.
    teller.SetCursorPos(-1280, -20);
    EXPECT_EQ(told.GetCursorPos(), (Point{-1280, -20}));
    EXPECT_EQ(tessalyDesktop.calls,
              (std::vector<std::string>{"place 500,400", "move -3,7", "place -1280,-20"}));

    // Other messages reach the toolbar's window as they were.
    told.PostMessage(0x8005, 1, 0);
    ASSERT_EQ(toolbarWindow.messages.size(), 1u);
    EXPECT_EQ(toolbarWindow.messages[0], (std::pair<std::uint32_t, std::uintptr_t>{0x8005, 1}));

    // Ostrevo's own click goes where the pointer was told to be; a placement of its own counts again.
    told.Button(MouseButton::Left, true, 0);
    told.SetCursorPos(10, 20);
    EXPECT_EQ(told.GetCursorPos(), (Point{10, 20}));
    EXPECT_EQ(ostrevoDesktop.calls, (std::vector<std::string>{"down", "place 10,20"}));
}

TEST(SharedPointer, AnUnchangedPositionIsNotToldAgain)
{
    KeptDesktop desktop;
    RecordingWindow toolbar;
    OneWindowLink link;
    link.toolbar = &toolbar;
    PointerTeller teller(desktop, link);
    teller.FindToolbar();
    teller.SetCursorPos(50, 60);
    teller.SetCursorPos(50, 60);
    teller.MoveRelative(0, 0, 0);
    teller.MoveRelative(1, 0, 0);
    ASSERT_EQ(toolbar.messages.size(), 2u);
    EXPECT_EQ(toolbar.messages[1], (std::pair<std::uint32_t, std::uintptr_t>{UM_POINTER_AT, 51}));
    // A toolbar started anew hears the position at the next move, though it did not change.
    link.toolbar = nullptr;
    teller.FindToolbar();
    link.toolbar = &toolbar;
    teller.FindToolbar();
    teller.MoveRelative(0, 0, 0);
    EXPECT_EQ(toolbar.messages.size(), 3u);
}

} // namespace
} // namespace platform::choice
