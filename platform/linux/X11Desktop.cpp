#include "X11Desktop.h"

#include "OwnKeyLedger.h"
#include "VirtualKeys.h"
#include "platform/OwnInputTag.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cstdlib>

namespace platform::linux_desktop {

struct X11Desktop::Connection
{
    Display* display = nullptr;
    bool xtest = false;
    bool randr = false;
    ~Connection()
    {
        if (display != nullptr)
            XCloseDisplay(display);
    }
};

namespace {

Rect Intersection(const Rect& a, const Rect& b)
{
    const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return r.left < r.right && r.top < r.bottom ? r : a;
}

// The window manager's work area of the current desktop, if it announces one.
bool WorkArea(Display* display, Rect& area)
{
    const Atom workArea = XInternAtom(display, "_NET_WORKAREA", True);
    if (workArea == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, DefaultRootWindow(display), workArea, 0, 4, False,
                                         XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
                      data != nullptr && format == 32 && count >= 4;
    if (read) {
        const auto* values = reinterpret_cast<const long*>(data);
        area = Rect{static_cast<int>(values[0]), static_cast<int>(values[1]),
                    static_cast<int>(values[0] + values[2]), static_cast<int>(values[1] + values[3])};
    }
    if (data != nullptr)
        XFree(data);
    return read;
}

} // namespace

X11Desktop::X11Desktop(const std::string& displayName, OwnKeyLedger* ledger)
    : connection(std::make_unique<Connection>()), ledger(ledger)
{
    connection->display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (connection->display == nullptr)
        return;
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    connection->xtest = XTestQueryExtension(connection->display, &event, &error, &major, &minor);
    connection->randr = XRRQueryExtension(connection->display, &event, &error);
    // The XTest client must not be held back by another client's grab of the server.
    if (connection->xtest)
        XTestGrabControl(connection->display, True);
}

X11Desktop::~X11Desktop() = default;

bool X11Desktop::IsOpen() const
{
    return connection->display != nullptr && connection->xtest;
}

Point X11Desktop::GetCursorPos() const
{
    std::lock_guard lock(mutex);
    Display* display = connection->display;
    if (display == nullptr)
        return {};
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX, &windowY,
                  &mask);
    return Point{rootX, rootY};
}

void X11Desktop::SetCursorPos(int x, int y)
{
    std::lock_guard lock(mutex);
    if (!IsOpen())
        return;
    XTestFakeMotionEvent(connection->display, -1, x, y, CurrentTime);
    XFlush(connection->display);
}

void X11Desktop::MoveRelative(int dx, int dy, std::uint32_t)
{
    std::lock_guard lock(mutex);
    if (!IsOpen())
        return;
    // XTest's relative motion is applied as given: the server's acceleration is for the devices' own motion.
    XTestFakeRelativeMotionEvent(connection->display, dx, dy, CurrentTime);
    XFlush(connection->display);
}

void X11Desktop::Button(MouseButton button, bool down, std::uint32_t)
{
    std::lock_guard lock(mutex);
    if (!IsOpen())
        return;
    const unsigned int number = button == MouseButton::Left ? 1 : button == MouseButton::Middle ? 2 : 3;
    XTestFakeButtonEvent(connection->display, number, down ? True : False, CurrentTime);
    XFlush(connection->display);
}

void X11Desktop::Wheel(int delta, std::uint32_t)
{
    std::lock_guard lock(mutex);
    if (!IsOpen())
        return;
    wheelRemainder += delta;
    const int notches = wheelRemainder / 120;
    wheelRemainder -= notches * 120;
    const unsigned int number = notches > 0 ? 4 : 5;
    for (int i = 0; i < std::abs(notches); ++i) {
        XTestFakeButtonEvent(connection->display, number, True, CurrentTime);
        XTestFakeButtonEvent(connection->display, number, False, CurrentTime);
    }
    XFlush(connection->display);
}

void X11Desktop::Key(int virtualKey, bool down, std::uint32_t extraInfo)
{
    std::lock_guard lock(mutex);
    if (!IsOpen())
        return;
    const KeySym keysym = KeysymFromVirtualKey(virtualKey);
    const KeyCode keycode = keysym == NoSymbol ? 0 : XKeysymToKeycode(connection->display, keysym);
    if (keycode == 0)
        return;
    if (ledger != nullptr && extraInfo == OwnInputTag)
        ledger->Synthesized(keycode, down);
    XTestFakeKeyEvent(connection->display, keycode, down ? True : False, CurrentTime);
    XFlush(connection->display);
}

Rect X11Desktop::PrimaryBounds() const
{
    Display* display = connection->display;
    if (display == nullptr)
        return {};
    const Rect whole{0, 0, DisplayWidth(display, DefaultScreen(display)),
                     DisplayHeight(display, DefaultScreen(display))};
    if (!connection->randr)
        return whole;
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    Rect bounds = whole;
    for (int i = 0; i < count; ++i)
        if (monitors[i].primary || i == 0)
            bounds = Rect{monitors[i].x, monitors[i].y, monitors[i].x + monitors[i].width,
                          monitors[i].y + monitors[i].height};
    if (monitors != nullptr)
        XRRFreeMonitors(monitors);
    return bounds;
}

int X11Desktop::ScreenWidth() const
{
    std::lock_guard lock(mutex);
    const Rect bounds = PrimaryBounds();
    return bounds.right - bounds.left;
}

int X11Desktop::ScreenHeight() const
{
    std::lock_guard lock(mutex);
    const Rect bounds = PrimaryBounds();
    return bounds.bottom - bounds.top;
}

Rect X11Desktop::DesktopRect() const
{
    std::lock_guard lock(mutex);
    return PrimaryBounds();
}

std::vector<MonitorInfo> X11Desktop::Enumerate() const
{
    std::lock_guard lock(mutex);
    std::vector<MonitorInfo> result;
    Display* display = connection->display;
    if (display == nullptr)
        return result;
    Rect workArea;
    const bool hasWorkArea = WorkArea(display, workArea);
    int count = 0;
    XRRMonitorInfo* monitors =
        connection->randr ? XRRGetMonitors(display, DefaultRootWindow(display), True, &count) : nullptr;
    for (int i = 0; i < count; ++i) {
        const Rect bounds{monitors[i].x, monitors[i].y, monitors[i].x + monitors[i].width,
                          monitors[i].y + monitors[i].height};
        result.push_back({bounds, hasWorkArea ? Intersection(bounds, workArea) : bounds});
    }
    if (monitors != nullptr)
        XRRFreeMonitors(monitors);
    if (result.empty()) {
        const Rect whole{0, 0, DisplayWidth(display, DefaultScreen(display)),
                         DisplayHeight(display, DefaultScreen(display))};
        result.push_back({whole, hasWorkArea ? Intersection(whole, workArea) : whole});
    }
    return result;
}

} // namespace platform::linux_desktop
