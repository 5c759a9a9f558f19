#include "X11Desktop.h"

#include "OwnKeyLedger.h"
#include "VirtualKeys.h"
#include "XTestDevices.h"
#include "platform/OwnInputTag.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <limits>

namespace platform::linux_desktop {

struct X11Desktop::Connection
{
    // Input and geometry, under the desktop's lock.
    Display* display = nullptr;
    bool xtest = false;
    bool randr = false;
    // The watcher thread's own connection, for XInput2's raw motion and RandR's screen changes.
    Display* watch = nullptr;
    int xinputOpcode = 0;
    int randrEvent = 0;
    std::vector<int> xtestDevices;
    // Written to stop the watcher.
    int stopFd = -1;
    ~Connection()
    {
        if (stopFd >= 0)
            close(stopFd);
        if (watch != nullptr)
            XCloseDisplay(watch);
        if (display != nullptr)
            XCloseDisplay(display);
    }
};

namespace {

// How often the watcher asks the server while no raw motion came (another program's warp makes none):
// often while the pointer has moved lately, seldom while it rests.
constexpr std::chrono::milliseconds WarpCheckInterval{250};
constexpr std::chrono::milliseconds RestingWarpCheckInterval{1000};
constexpr std::chrono::seconds RestingAfter{5};

std::uint64_t Packed(Point p)
{
    return (std::uint64_t{static_cast<std::uint32_t>(p.x)} << 32) | static_cast<std::uint32_t>(p.y);
}

Point Unpacked(std::uint64_t v)
{
    return Point{static_cast<int>(static_cast<std::uint32_t>(v >> 32)),
                 static_cast<int>(static_cast<std::uint32_t>(v))};
}

// Where the server puts the pointer asked to go to p: p itself on a monitor, else the nearest point of the
// nearest monitor (the server keeps the pointer off the parts of the screen no monitor shows).
Point Confined(Point p, const std::vector<Rect>& area)
{
    Point best = p;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const Rect& r : area) {
        const Point q{std::clamp(p.x, r.left, std::max(r.left, r.right - 1)),
                      std::clamp(p.y, r.top, std::max(r.top, r.bottom - 1))};
        const long long dx = q.x - p.x;
        const long long dy = q.y - p.y;
        if (dx * dx + dy * dy < bestDistance) {
            bestDistance = dx * dx + dy * dy;
            best = q;
        }
    }
    return best;
}

std::vector<Rect> MonitorRects(Display* display, bool randr)
{
    std::vector<Rect> rects;
    int count = 0;
    XRRMonitorInfo* monitors =
        randr ? XRRGetMonitors(display, DefaultRootWindow(display), True, &count) : nullptr;
    for (int i = 0; i < count; ++i)
        rects.push_back(Rect{monitors[i].x, monitors[i].y, monitors[i].x + monitors[i].width,
                             monitors[i].y + monitors[i].height});
    if (monitors != nullptr)
        XRRFreeMonitors(monitors);
    if (rects.empty())
        rects.push_back(Rect{0, 0, DisplayWidth(display, DefaultScreen(display)),
                             DisplayHeight(display, DefaultScreen(display))});
    return rects;
}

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
    pointerArea = MonitorRects(connection->display, connection->randr);
    kept.store(Packed(QueryPointer()));
    StartWatcher(displayName);
}

X11Desktop::~X11Desktop()
{
    if (watcher.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(connection->stopFd, &one, sizeof one);
        watcher.join();
    }
}

void X11Desktop::StartWatcher(const std::string& displayName)
{
    Connection& c = *connection;
    c.watch = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (c.watch == nullptr)
        return;
    int event = 0;
    int error = 0;
    // XInput 2.1 and later deliver raw events during another client's grab too (a menu, a drag).
    int major = 2;
    int minor = 2;
    if (!XQueryExtension(c.watch, "XInputExtension", &c.xinputOpcode, &event, &error) ||
        XIQueryVersion(c.watch, &major, &minor) != Success)
        return;
    unsigned char bits[XIMaskLen(XI_RawMotion)] = {};
    XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
    XISetMask(bits, XI_RawMotion);
    XISelectEvents(c.watch, DefaultRootWindow(c.watch), &mask, 1);
    if (c.randr && XRRQueryExtension(c.watch, &c.randrEvent, &error))
        XRRSelectInput(c.watch, DefaultRootWindow(c.watch), RRScreenChangeNotifyMask);
    c.xtestDevices = XTestDeviceIds(c.watch);
    XSync(c.watch, False);
    c.stopFd = eventfd(0, EFD_CLOEXEC);
    if (c.stopFd < 0)
        return;
    watching = true;
    watcher = std::thread([this] { WatchPointer(); });
}

void X11Desktop::WatchPointer()
{
    Connection& c = *connection;
    // The raw motion of the XTest devices that was the program's own (each XTest move makes one).
    std::uint64_t ownSeen = 0;
    bool wanted = false;
    auto lastAsked = std::chrono::steady_clock::now();
    auto lastOwnSeen = lastAsked;
    auto lastMoved = lastAsked;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        const auto checkInterval =
            now - lastMoved < RestingAfter ? WarpCheckInterval : RestingWarpCheckInterval;
        // A pointer warped by another program makes no raw motion: now and then the server is asked anyway.
        if (now - lastAsked >= checkInterval)
            wanted = true;
        if (wanted) {
            std::uint64_t movesBefore = 0;
            {
                std::lock_guard lock(mutex);
                movesBefore = ownMoves;
                // An own move whose raw motion has not come back for a second made none: stop waiting for it.
                if (ownSeen < ownMoves && now - lastOwnSeen > std::chrono::seconds(1))
                    ownSeen = ownMoves;
            }
            // Asked on this thread's own connection, so that no other thread ever reads an answer (and
            // allocates for it). The answer counts only when the server had made every own move before the
            // question (its raw motion came back) and no other move was sent meanwhile.
            if (ownSeen == movesBefore) {
                lastAsked = now;
                positionQueries.fetch_add(1);
                const Point where = QueryPointerOn(c.watch);
                std::lock_guard lock(mutex);
                if (ownMoves == movesBefore) {
                    if (kept.exchange(Packed(where)) != Packed(where))
                        lastMoved = now;
                    wanted = false;
                }
            }
        }
        // While an answer is wanted but cannot be asked yet, the own moves' raw motion is awaited briefly.
        pollfd fds[2] = {{c.stopFd, POLLIN, 0}, {ConnectionNumber(c.watch), POLLIN, 0}};
        const auto untilCheck = std::chrono::ceil<std::chrono::milliseconds>(
            checkInterval - (std::chrono::steady_clock::now() - lastAsked));
        const int timeoutMs = wanted ? 1 : static_cast<int>(std::max<std::int64_t>(0, untilCheck.count()));
        if (XPending(c.watch) == 0 && poll(fds, 2, timeoutMs) < 0 && errno != EINTR)
            return;
        if ((fds[0].revents & POLLIN) != 0)
            return;
        while (XPending(c.watch) > 0) {
            XEvent e;
            XNextEvent(c.watch, &e);
            if (c.randrEvent != 0 && e.type == c.randrEvent + RRScreenChangeNotify) {
                XRRUpdateConfiguration(&e);
                std::vector<Rect> area = MonitorRects(c.watch, true);
                std::lock_guard lock(mutex);
                pointerArea = std::move(area);
                wanted = true;
                continue;
            }
            if (e.xcookie.type != GenericEvent || e.xcookie.extension != c.xinputOpcode ||
                e.xcookie.evtype != XI_RawMotion || !XGetEventData(c.watch, &e.xcookie))
                continue;
            const int source = static_cast<const XIRawEvent*>(e.xcookie.data)->sourceid;
            XFreeEventData(c.watch, &e.xcookie);
            const bool xtest =
                std::find(c.xtestDevices.begin(), c.xtestDevices.end(), source) != c.xtestDevices.end();
            std::lock_guard lock(mutex);
            lastMoved = std::chrono::steady_clock::now();
            if (xtest && ownSeen < ownMoves) {
                ++ownSeen;
                lastOwnSeen = lastMoved;
            } else {
                wanted = true;
            }
        }
    }
}

Point X11Desktop::QueryPointer() const
{
    return QueryPointerOn(connection->display);
}

Point X11Desktop::QueryPointerOn(Display* display)
{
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

void X11Desktop::KeepOwnMove(Point wanted)
{
    ++ownMoves;
    kept.store(Packed(Confined(wanted, pointerArea)));
}

bool X11Desktop::IsOpen() const
{
    return connection->display != nullptr && connection->xtest;
}

Point X11Desktop::GetCursorPos() const
{
    if (KeepsPosition())
        return Unpacked(kept.load());
    std::lock_guard lock(mutex);
    return QueryPointer();
}

void X11Desktop::SetCursorPos(int x, int y)
{
    std::lock_guard lock(mutex);
    if (!IsOpen())
        return;
    XTestFakeMotionEvent(connection->display, -1, x, y, CurrentTime);
    XFlush(connection->display);
    KeepOwnMove(Point{x, y});
}

void X11Desktop::MoveRelative(int dx, int dy, std::uint32_t)
{
    std::lock_guard lock(mutex);
    if (!IsOpen())
        return;
    // XTest's relative motion is applied as given: the server's acceleration is for the devices' own motion.
    XTestFakeRelativeMotionEvent(connection->display, dx, dy, CurrentTime);
    XFlush(connection->display);
    const Point from = Unpacked(kept.load());
    KeepOwnMove(Point{from.x + dx, from.y + dy});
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
