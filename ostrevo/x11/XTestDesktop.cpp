#include "XTestDesktop.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>

namespace ostrevo {

struct XTestDesktop::Connection
{
    Display* display = nullptr;
    bool xtest = false;
    ~Connection()
    {
        if (display != nullptr)
            XCloseDisplay(display);
    }
};

XTestDesktop::XTestDesktop() : connection(std::make_unique<Connection>())
{
    connection->display = XOpenDisplay(nullptr);
    if (connection->display != nullptr) {
        int eventBase = 0;
        int errorBase = 0;
        int major = 0;
        int minor = 0;
        connection->xtest = XTestQueryExtension(connection->display, &eventBase, &errorBase, &major, &minor);
    }
}

XTestDesktop::~XTestDesktop() = default;

bool XTestDesktop::CanSynthesize() const
{
    return connection->display != nullptr && connection->xtest;
}

platform::Point XTestDesktop::GetCursorPos() const
{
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
    return platform::Point{rootX, rootY};
}

void XTestDesktop::SetCursorPos(int x, int y)
{
    if (!CanSynthesize())
        return;
    XTestFakeMotionEvent(connection->display, -1, x, y, CurrentTime);
    XFlush(connection->display);
}

void XTestDesktop::MoveRelative(int dx, int dy, std::uint32_t)
{
    if (!CanSynthesize())
        return;
    XTestFakeRelativeMotionEvent(connection->display, dx, dy, CurrentTime);
    XFlush(connection->display);
}

void XTestDesktop::Button(platform::MouseButton button, bool down, std::uint32_t)
{
    if (!CanSynthesize())
        return;
    const unsigned int number = button == platform::MouseButton::Left     ? 1
                                : button == platform::MouseButton::Middle ? 2
                                                                          : 3;
    XTestFakeButtonEvent(connection->display, number, down ? True : False, CurrentTime);
    XFlush(connection->display);
}

void XTestDesktop::Wheel(int delta, std::uint32_t)
{
    if (!CanSynthesize())
        return;
    // X has no wheel axis in core input: each notch is a click of button 4 (away) or 5 (towards the user).
    const unsigned int number = delta > 0 ? 4 : 5;
    for (int notches = std::abs(delta) / 120; notches > 0; --notches) {
        XTestFakeButtonEvent(connection->display, number, True, CurrentTime);
        XTestFakeButtonEvent(connection->display, number, False, CurrentTime);
    }
    XFlush(connection->display);
}

void XTestDesktop::Key(int, bool, std::uint32_t) {}

int XTestDesktop::ScreenWidth() const
{
    Display* display = connection->display;
    return display != nullptr ? DisplayWidth(display, DefaultScreen(display)) : 0;
}

int XTestDesktop::ScreenHeight() const
{
    Display* display = connection->display;
    return display != nullptr ? DisplayHeight(display, DefaultScreen(display)) : 0;
}

platform::Rect XTestDesktop::DesktopRect() const
{
    return platform::Rect{0, 0, ScreenWidth(), ScreenHeight()};
}

} // namespace ostrevo
