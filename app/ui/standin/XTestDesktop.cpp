#include "XTestDesktop.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tessaly::standin {

struct XTestDesktop::Connection
{
    Display* display = nullptr;
    std::array<bool, 3> held{};
    ~Connection()
    {
        if (display == nullptr)
            return;
        // Leave no button of ours pressed behind.
        for (unsigned button = 0; button < held.size(); ++button) {
            if (held[button])
                XTestFakeButtonEvent(display, button + 1, False, CurrentTime);
        }
        XFlush(display);
        XCloseDisplay(display);
    }
};

namespace {

unsigned ButtonNumber(platform::MouseButton button)
{
    switch (button) {
    case platform::MouseButton::Left:
        return 1;
    case platform::MouseButton::Middle:
        return 2;
    case platform::MouseButton::Right:
        return 3;
    }
    return 1;
}

// The few keys the program itself types (Enter for the speech command, modifiers for the system menu).
KeySym KeySymOf(int virtualKey)
{
    switch (virtualKey) {
    case 0x0D:
        return XK_Return;
    case 0x20:
        return XK_space;
    case 0x12:
        return XK_Alt_L;
    case 0x11:
        return XK_Control_L;
    case 0x10:
        return XK_Shift_L;
    default:
        break;
    }
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return static_cast<KeySym>(virtualKey >= 'A' ? virtualKey - 'A' + XK_a : virtualKey);
    return NoSymbol;
}

} // namespace

XTestDesktop::XTestDesktop() : connection(std::make_unique<Connection>())
{
    connection->display = XOpenDisplay(nullptr);
    if (connection->display != nullptr) {
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(connection->display, &eventBase, &errorBase, &major, &minor)) {
            XCloseDisplay(connection->display);
            connection->display = nullptr;
        }
    }
}

XTestDesktop::~XTestDesktop() = default;

bool XTestDesktop::IsConnected() const
{
    return connection->display != nullptr;
}

platform::Point XTestDesktop::GetCursorPos() const
{
    std::lock_guard lock(mutex);
    Display* display = connection->display;
    if (display == nullptr)
        return {};
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX, &windowY,
                  &mask);
    return {rootX, rootY};
}

void XTestDesktop::SetCursorPos(int x, int y)
{
    std::lock_guard lock(mutex);
    if (connection->display == nullptr)
        return;
    XTestFakeMotionEvent(connection->display, -1, x, y, CurrentTime);
    XFlush(connection->display);
}

void XTestDesktop::MoveRelative(int dx, int dy, std::uint32_t)
{
    std::lock_guard lock(mutex);
    if (connection->display == nullptr)
        return;
    XTestFakeRelativeMotionEvent(connection->display, dx, dy, CurrentTime);
    XFlush(connection->display);
}

void XTestDesktop::Button(platform::MouseButton button, bool down, std::uint32_t)
{
    std::lock_guard lock(mutex);
    if (connection->display == nullptr)
        return;
    const unsigned number = ButtonNumber(button);
    XTestFakeButtonEvent(connection->display, number, down ? True : False, CurrentTime);
    connection->held[number - 1] = down;
    XFlush(connection->display);
}

void XTestDesktop::Wheel(int delta, std::uint32_t)
{
    std::lock_guard lock(mutex);
    if (connection->display == nullptr || delta == 0)
        return;
    // Buttons 4 and 5 are one notch away from and toward the user.
    const unsigned button = delta > 0 ? 4 : 5;
    for (int notch = 0; notch < std::max(1, std::abs(delta) / 120); ++notch) {
        XTestFakeButtonEvent(connection->display, button, True, CurrentTime);
        XTestFakeButtonEvent(connection->display, button, False, CurrentTime);
    }
    XFlush(connection->display);
}

void XTestDesktop::Key(int virtualKey, bool down, std::uint32_t)
{
    std::lock_guard lock(mutex);
    if (connection->display == nullptr)
        return;
    const KeySym symbol = KeySymOf(virtualKey);
    if (symbol == NoSymbol)
        return;
    const KeyCode code = XKeysymToKeycode(connection->display, symbol);
    if (code == 0)
        return;
    XTestFakeKeyEvent(connection->display, code, down ? True : False, CurrentTime);
    XFlush(connection->display);
}

int XTestDesktop::ScreenWidth() const
{
    std::lock_guard lock(mutex);
    return connection->display != nullptr
               ? DisplayWidth(connection->display, DefaultScreen(connection->display))
               : 1280;
}

int XTestDesktop::ScreenHeight() const
{
    std::lock_guard lock(mutex);
    return connection->display != nullptr
               ? DisplayHeight(connection->display, DefaultScreen(connection->display))
               : 1024;
}

platform::Rect XTestDesktop::DesktopRect() const
{
    return {0, 0, ScreenWidth(), ScreenHeight()};
}

} // namespace tessaly::standin
