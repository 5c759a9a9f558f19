#include "X11Desktop.h"
#include "OwnKeyLedger.h"
#include "SteadyClock.h"
#include "TestSupport.h"
#include "XTestDevices.h"
#include "platform/OwnInputTag.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>

#include <chrono>
#include <thread>
#include <vector>

namespace platform::linux_desktop::test {
namespace {

struct RawInput
{
    int type;
    int detail;
    bool synthesized;
    friend bool operator==(const RawInput&, const RawInput&) = default;
};

// Another X client that sees every button and key through XInput2 raw events, and tells synthesized
// input apart by its XTest source device, as Ostrevo or a second Tessaly would.
class RawWatcher
{
public:
    RawWatcher() : display(XOpenDisplay(nullptr))
    {
        int event = 0;
        int error = 0;
        XQueryExtension(display, "XInputExtension", &opcode, &event, &error);
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
        for (const int type : {XI_RawButtonPress, XI_RawButtonRelease, XI_RawKeyPress, XI_RawKeyRelease})
            XISetMask(bits, type);
        XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
        XSync(display, False);
        xtest = XTestDeviceIds(display);
    }
    ~RawWatcher() { XCloseDisplay(display); }

    Display* Connection() const { return display; }

    // The next count raw events; fewer when they do not come within three seconds.
    std::vector<RawInput> Take(std::size_t count)
    {
        std::vector<RawInput> seen;
        while (seen.size() < count) {
            if (XPending(display) == 0) {
                pollfd wait{ConnectionNumber(display), POLLIN, 0};
                if (poll(&wait, 1, 3000) <= 0)
                    break;
                continue;
            }
            XEvent e;
            XNextEvent(display, &e);
            if (e.xcookie.type != GenericEvent || e.xcookie.extension != opcode ||
                !XGetEventData(display, &e.xcookie))
                continue;
            const auto* raw = static_cast<const XIRawEvent*>(e.xcookie.data);
            const bool synthesized = std::find(xtest.begin(), xtest.end(), raw->sourceid) != xtest.end();
            seen.push_back({e.xcookie.evtype, raw->detail, synthesized});
            XFreeEventData(display, &e.xcookie);
        }
        return seen;
    }

private:
    Display* display;
    int opcode = 0;
    std::vector<int> xtest;
};

class X11DesktopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_DISPLAY();
        desktop = std::make_unique<X11Desktop>(std::string{}, &ledger);
        ASSERT_TRUE(desktop->IsOpen());
    }

    SteadyClock clock;
    OwnKeyLedger ledger{clock};
    std::unique_ptr<X11Desktop> desktop;
};

TEST_F(X11DesktopTest, GeometryIsTheVirtualScreen)
{
    EXPECT_EQ(desktop->ScreenWidth(), 1280);
    EXPECT_EQ(desktop->ScreenHeight(), 1024);
    EXPECT_EQ(desktop->DesktopRect(), (Rect{0, 0, 1280, 1024}));
    const std::vector<MonitorInfo> monitors = desktop->Enumerate();
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_EQ(monitors[0].bounds, (Rect{0, 0, 1280, 1024}));
    EXPECT_EQ(monitors[0].workArea, monitors[0].bounds);
}

TEST_F(X11DesktopTest, AbsolutePositionsReadBackExactlyAndClampAtTheEdges)
{
    const struct
    {
        Point set;
        Point read;
    } cases[] = {
        {{0, 0}, {0, 0}},       {{640, 512}, {640, 512}}, {{1279, 1023}, {1279, 1023}},
        {{1, 1022}, {1, 1022}}, {{5000, -20}, {1279, 0}},
    };
    for (const auto& c : cases) {
        desktop->SetCursorPos(c.set.x, c.set.y);
        EXPECT_EQ(desktop->GetCursorPos(), c.read) << c.set.x << ',' << c.set.y;
    }
}

TEST_F(X11DesktopTest, RelativeStepsAddUpExactlyWhateverTheAccelerationSetting)
{
    // A steep acceleration for the user's devices must not scale the program's own steps.
    Display* other = XOpenDisplay(nullptr);
    XChangePointerControl(other, True, True, 10, 1, 1);
    XSync(other, False);

    desktop->SetCursorPos(600, 500);
    const int steps[][2] = {{1, 0}, {0, 1}, {7, -3}, {-12, 25}, {40, 40}, {-1, -1}, {3, 0}};
    Point expected{600, 500};
    for (const auto& step : steps) {
        desktop->MoveRelative(step[0], step[1], OwnInputTag);
        expected.x += step[0];
        expected.y += step[1];
        EXPECT_EQ(desktop->GetCursorPos(), expected);
    }
    desktop->MoveRelative(-5000, 0, OwnInputTag);
    EXPECT_EQ(desktop->GetCursorPos(), (Point{0, expected.y}));

    XChangePointerControl(other, True, True, 2, 1, 4);
    XCloseDisplay(other);
}

// Another program's pointer input, as the user's mouse or xdotool makes it.
class OtherPointer
{
public:
    OtherPointer() : display(XOpenDisplay(nullptr)) {}
    ~OtherPointer() { XCloseDisplay(display); }
    void MoveTo(int x, int y)
    {
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XSync(display, False);
    }
    void WarpTo(int x, int y)
    {
        XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
        XSync(display, False);
    }
    void MoveBy(int dx, int dy)
    {
        XTestFakeRelativeMotionEvent(display, dx, dy, CurrentTime);
        XFlush(display);
    }
    Point Where() const
    {
        Window root = 0, child = 0;
        int x = 0, y = 0, wx = 0, wy = 0;
        unsigned int mask = 0;
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &x, &y, &wx, &wy, &mask);
        return {x, y};
    }

private:
    Display* display;
};

// The kept position reaches `expected` once the watcher has heard of the motion (it comes asynchronously).
bool Reaches(const X11Desktop& desktop, Point expected)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (desktop.GetCursorPos() != expected && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return desktop.GetCursorPos() == expected;
}

TEST_F(X11DesktopTest, ThePositionIsKeptWithoutAskingTheServerForOwnMovesAndFollowsOtherPrograms)
{
    ASSERT_TRUE(desktop->KeepsPosition());
    OtherPointer other;
    desktop->SetCursorPos(200, 200);
    for (int i = 0; i < 300; ++i)
        desktop->MoveRelative(i % 2 == 0 ? 3 : -2, i % 3 == 0 ? 1 : 0, OwnInputTag);
    const Point own{200 + 150 * 3 - 150 * 2, 200 + 100};
    EXPECT_EQ(desktop->GetCursorPos(), own);
    // What the server did is what was kept, once it has done it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (other.Where() != own && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(other.Where(), own);
    EXPECT_EQ(desktop->GetCursorPos(), own);

    // The user's mouse moves it: the next reads see where it went, after a query or two, not one per own
    // move (the quarter-second check for warps may add one).
    const std::uint64_t asked = desktop->PositionQueries();
    other.MoveTo(900, 700);
    EXPECT_TRUE(Reaches(*desktop, Point{900, 700}))
        << desktop->GetCursorPos().x << ',' << desktop->GetCursorPos().y << " server " << other.Where().x
        << ',' << other.Where().y;
    EXPECT_LE(desktop->PositionQueries() - asked, 3u);

    // Another program's warp makes no input event; it is seen within a moment all the same.
    other.WarpTo(321, 123);
    EXPECT_TRUE(Reaches(*desktop, Point{321, 123}));

    // Another program's step and own steps right after it, while the watcher's question is on its way:
    // an answer that misses own steps is not kept, so the kept position ends where the server's is.
    for (int round = 0; round < 20; ++round) {
        other.MoveBy(round % 2 == 0 ? 5 : -4, round % 2 == 0 ? -3 : 4);
        for (int i = 0; i < 30; ++i)
            desktop->MoveRelative(i % 2 == 0 ? 2 : -2, 1 - 2 * (i % 2), OwnInputTag);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (desktop->GetCursorPos() != other.Where() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(desktop->GetCursorPos(), other.Where()) << "round " << round;
    }
}

TEST_F(X11DesktopTest, ButtonsWheelAndKeysReachAnotherClientAsSynthesizedInput)
{
    RawWatcher watcher;
    desktop->Button(MouseButton::Left, true, OwnInputTag);
    desktop->Button(MouseButton::Left, false, OwnInputTag);
    desktop->Button(MouseButton::Right, true, OwnInputTag);
    desktop->Button(MouseButton::Right, false, OwnInputTag);
    desktop->Button(MouseButton::Middle, true, OwnInputTag);
    desktop->Button(MouseButton::Middle, false, OwnInputTag);
    const std::vector<RawInput> expectedButtons = {
        {XI_RawButtonPress, 1, true},   {XI_RawButtonRelease, 1, true}, {XI_RawButtonPress, 3, true},
        {XI_RawButtonRelease, 3, true}, {XI_RawButtonPress, 2, true},   {XI_RawButtonRelease, 2, true},
    };
    EXPECT_EQ(watcher.Take(expectedButtons.size()), expectedButtons);

    // One click of button 4 (away from the user) or 5 per 120 units; parts of a notch add up.
    desktop->Wheel(120, OwnInputTag);
    desktop->Wheel(-240, OwnInputTag);
    desktop->Wheel(60, OwnInputTag);
    desktop->Wheel(60, OwnInputTag);
    const std::vector<RawInput> expectedWheel = {
        {XI_RawButtonPress, 4, true},   {XI_RawButtonRelease, 4, true}, {XI_RawButtonPress, 5, true},
        {XI_RawButtonRelease, 5, true}, {XI_RawButtonPress, 5, true},   {XI_RawButtonRelease, 5, true},
        {XI_RawButtonPress, 4, true},   {XI_RawButtonRelease, 4, true},
    };
    EXPECT_EQ(watcher.Take(expectedWheel.size()), expectedWheel);

    const int enter = XKeysymToKeycode(watcher.Connection(), XK_Return);
    const int letterA = XKeysymToKeycode(watcher.Connection(), XK_a);
    desktop->Key(13, true, OwnInputTag);
    desktop->Key(13, false, OwnInputTag);
    desktop->Key(65, true, 0);
    desktop->Key(65, false, 0);
    const std::vector<RawInput> expectedKeys = {
        {XI_RawKeyPress, enter, true},
        {XI_RawKeyRelease, enter, true},
        {XI_RawKeyPress, letterA, true},
        {XI_RawKeyRelease, letterA, true},
    };
    EXPECT_EQ(watcher.Take(expectedKeys.size()), expectedKeys);
}

} // namespace
} // namespace platform::linux_desktop::test
