#include "WaylandDesktop.h"

#include "KernelKeyCodes.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <functional>
#include <list>
#include <mutex>

namespace platform::wayland {

namespace {

constexpr std::uint32_t ButtonCodes[] = {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE};
// What one notch of a real wheel scrolls in the compositor's units (libinput's 15 degrees a click).
constexpr double ScrollPerNotch = 15.0;
constexpr int WheelUnitsPerNotch = 120;
// xkb numbers keys as the kernel's codes plus 8.
constexpr std::uint32_t XkbKeyOffset = 8;
// Motion frames sent ahead of the compositor before the rest wait for it: a second at 120 frames, a few
// kilobytes, so that a compositor that stalls never fills the socket (which would end the connection).
constexpr int MaxFramesAhead = 120;
// How long a quit waits for a compositor to take the last releases, and a sync for its answer.
constexpr std::chrono::milliseconds QuitWait{5000};
constexpr std::chrono::milliseconds SyncWait{30000};

std::uint32_t Milliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

struct XkbContextFree
{
    void operator()(xkb_context* c) const { xkb_context_unref(c); }
};
struct XkbKeymapFree
{
    void operator()(xkb_keymap* k) const { xkb_keymap_unref(k); }
};
struct XkbStateFree
{
    void operator()(xkb_state* s) const { xkb_state_unref(s); }
};

// Waits until the compositor has answered a sync sent through WRAPPED (a proxy on QUEUE), at most TIMEOUT:
// a compositor that stopped reading must not hold a quit for ever. True when it answered.
bool AnsweredWithin(wl_display* display, wl_event_queue* queue, wl_display* wrapped,
                    std::chrono::milliseconds timeout)
{
    bool done = false;
    static const wl_callback_listener listener = {
        [](void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; }};
    wl_callback* callback = wl_display_sync(wrapped);
    wl_callback_add_listener(callback, &listener, &done);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool broken = false;
    while (!done && !broken) {
        if (wl_display_prepare_read_queue(display, queue) != 0) {
            broken = wl_display_dispatch_queue_pending(display, queue) < 0;
            continue;
        }
        bool unsent = false;
        if (wl_display_flush(display) < 0) {
            unsent = errno == EAGAIN;
            broken = !unsent;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (broken || left.count() <= 0) {
            wl_display_cancel_read(display);
            break;
        }
        pollfd fd{wl_display_get_fd(display), static_cast<short>(POLLIN | (unsent ? POLLOUT : 0)), 0};
        const int ready = poll(&fd, 1, static_cast<int>(left.count()));
        if (ready > 0 && (fd.revents & POLLIN)) {
            broken = wl_display_read_events(display) < 0;
        } else {
            wl_display_cancel_read(display);
            broken = (ready < 0 && errno != EINTR) || (fd.revents & (POLLERR | POLLHUP));
        }
        if (!broken)
            broken = wl_display_dispatch_queue_pending(display, queue) < 0;
    }
    wl_callback_destroy(callback);
    return done;
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) : fd(fd) {}
    ~FileDescriptor()
    {
        if (fd >= 0)
            close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }

private:
    int fd;
};

} // namespace

// One output: its logical place and size as xdg-output tells them, published once the compositor says
// they are complete.
struct Output
{
    std::uint32_t name = 0;
    wl_output* output = nullptr;
    zxdg_output_v1* xdgOutput = nullptr;
    Rect pending;
    Rect logical;
    bool known = false;
    struct WaylandDesktop::Connection* connection = nullptr;
};

struct WaylandDesktop::Connection
{
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    zwlr_virtual_pointer_manager_v1* pointerManager = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboardManager = nullptr;
    zxdg_output_manager_v1* outputManager = nullptr;
    zwlr_virtual_pointer_v1* pointer = nullptr;
    zwp_virtual_keyboard_v1* keyboard = nullptr;
    std::list<Output> outputs;
    // Sync's own queue, so that it never dispatches the event thread's objects.
    std::mutex syncMutex;
    wl_event_queue* syncQueue = nullptr;
    wl_display* syncDisplay = nullptr;
    // Keeps the modifiers the typed keys hold, which the compositor does not work out for virtual keyboards.
    std::unique_ptr<xkb_context, XkbContextFree> xkbContext;
    std::unique_ptr<xkb_keymap, XkbKeymapFree> keymap;
    std::unique_ptr<xkb_state, XkbStateFree> keyState;
    std::uint32_t modifiers[4] = {};
    std::vector<int> keysDown;
    FileDescriptor wake{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
    // The compositor's answer to the pacing question (event thread).
    wl_callback* pace = nullptr;
    std::function<void()> paced;
    // The event thread's news that the outputs changed.
    std::function<void(const std::vector<MonitorInfo>&)> outputsChanged;

    ~Connection()
    {
        for (Output& o : outputs) {
            if (o.xdgOutput)
                zxdg_output_v1_destroy(o.xdgOutput);
            if (o.output)
                wl_output_destroy(o.output);
        }
        if (pace)
            wl_callback_destroy(pace);
        if (keyboard)
            zwp_virtual_keyboard_v1_destroy(keyboard);
        if (pointer)
            zwlr_virtual_pointer_v1_destroy(pointer);
        if (keyboardManager)
            zwp_virtual_keyboard_manager_v1_destroy(keyboardManager);
        if (pointerManager)
            zwlr_virtual_pointer_manager_v1_destroy(pointerManager);
        if (outputManager)
            zxdg_output_manager_v1_destroy(outputManager);
        if (seat)
            wl_seat_destroy(seat);
        if (registry)
            wl_registry_destroy(registry);
        // The compositor drops what it has not read when the connection closes: give it a few seconds to
        // take the releases and the destroys, but never wait for ever on one that stopped.
        if (syncDisplay)
            AnsweredWithin(display, syncQueue, syncDisplay, QuitWait);
        if (syncDisplay)
            wl_proxy_wrapper_destroy(syncDisplay);
        if (syncQueue)
            wl_event_queue_destroy(syncQueue);
        if (display)
            wl_display_disconnect(display);
    }

    void WatchOutput(Output& o);
};

namespace {

std::vector<MonitorInfo> KnownOutputs(const std::list<Output>& outputs)
{
    std::vector<MonitorInfo> monitors;
    for (const Output& o : outputs)
        if (o.known)
            monitors.push_back({o.logical, o.logical});
    return monitors;
}

void XdgLogicalPosition(void* data, zxdg_output_v1*, int32_t x, int32_t y)
{
    auto* o = static_cast<Output*>(data);
    const int w = o->pending.right - o->pending.left;
    const int h = o->pending.bottom - o->pending.top;
    o->pending = {x, y, x + w, y + h};
}

void XdgLogicalSize(void* data, zxdg_output_v1*, int32_t width, int32_t height)
{
    auto* o = static_cast<Output*>(data);
    o->pending.right = o->pending.left + width;
    o->pending.bottom = o->pending.top + height;
}

void XdgDone(void*, zxdg_output_v1*) {}
void XdgName(void*, zxdg_output_v1*, const char*) {}
void XdgDescription(void*, zxdg_output_v1*, const char*) {}

const zxdg_output_v1_listener XdgOutputListener = {XdgLogicalPosition, XdgLogicalSize, XdgDone, XdgName,
                                                   XdgDescription};

void OutputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                    int32_t)
{}
void OutputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void OutputScale(void*, wl_output*, int32_t) {}
void OutputName(void*, wl_output*, const char*) {}
void OutputDescription(void*, wl_output*, const char*) {}

// xdg-output's own done is deprecated from version 3: the output's done ends every change of both.
void OutputDone(void* data, wl_output*);

const wl_output_listener OutputListener = {OutputGeometry, OutputMode, OutputDone,
                                           OutputScale,    OutputName, OutputDescription};

} // namespace

void WaylandDesktop::Connection::WatchOutput(Output& o)
{
    if (!outputManager || o.xdgOutput)
        return;
    o.xdgOutput = zxdg_output_manager_v1_get_xdg_output(outputManager, o.output);
    zxdg_output_v1_add_listener(o.xdgOutput, &XdgOutputListener, &o);
}

namespace {

void OutputDone(void* data, wl_output*)
{
    auto* o = static_cast<Output*>(data);
    if (o->pending.right <= o->pending.left || o->pending.bottom <= o->pending.top)
        return;
    o->logical = o->pending;
    o->known = true;
    if (o->connection->outputsChanged)
        o->connection->outputsChanged(KnownOutputs(o->connection->outputs));
}

void RegistryGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* c = static_cast<WaylandDesktop::Connection*>(data);
    const std::string_view which(interface);
    if (which == wl_seat_interface.name && !c->seat) {
        c->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (which == zwlr_virtual_pointer_manager_v1_interface.name) {
        c->pointerManager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    } else if (which == zwp_virtual_keyboard_manager_v1_interface.name) {
        c->keyboardManager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    } else if (which == zxdg_output_manager_v1_interface.name) {
        c->outputManager = static_cast<zxdg_output_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface, std::min(version, 3u)));
        for (Output& o : c->outputs)
            c->WatchOutput(o);
    } else if (which == wl_output_interface.name && version >= 2) {
        Output& o = c->outputs.emplace_back();
        o.name = name;
        o.connection = c;
        o.output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
        wl_output_add_listener(o.output, &OutputListener, &o);
        c->WatchOutput(o);
    }
}

void RegistryGlobalRemove(void* data, wl_registry*, uint32_t name)
{
    auto* c = static_cast<WaylandDesktop::Connection*>(data);
    const auto o = std::ranges::find(c->outputs, name, &Output::name);
    if (o == c->outputs.end())
        return;
    if (o->xdgOutput)
        zxdg_output_v1_destroy(o->xdgOutput);
    wl_output_destroy(o->output);
    c->outputs.erase(o);
    if (c->outputsChanged)
        c->outputsChanged(KnownOutputs(c->outputs));
}

const wl_registry_listener RegistryListener = {RegistryGlobal, RegistryGlobalRemove};

// The keymap of the user's layout as xkbcommon sees it (XKB_DEFAULT_LAYOUT and the others, else US),
// written to a sealed-off memory file the compositor maps.
bool SendKeymap(WaylandDesktop::Connection& c, std::string& error)
{
    c.xkbContext.reset(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (c.xkbContext)
        c.keymap.reset(xkb_keymap_new_from_names(c.xkbContext.get(), nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!c.keymap) {
        error = "no xkb keymap could be compiled";
        return false;
    }
    c.keyState.reset(xkb_state_new(c.keymap.get()));
    std::unique_ptr<char, decltype(&std::free)> text(
        xkb_keymap_get_as_string(c.keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1), &std::free);
    if (!text || !c.keyState) {
        error = "no xkb keymap could be compiled";
        return false;
    }
    const std::size_t size = std::strlen(text.get()) + 1;
    const FileDescriptor file(memfd_create("tessaly-keymap", MFD_CLOEXEC));
    if (file.Get() < 0 || ftruncate(file.Get(), static_cast<off_t>(size)) != 0) {
        error = std::string("no memory file for the keymap: ") + std::strerror(errno);
        return false;
    }
    void* map = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file.Get(), 0);
    if (map == MAP_FAILED) {
        error = std::string("no memory file for the keymap: ") + std::strerror(errno);
        return false;
    }
    std::memcpy(map, text.get(), size);
    munmap(map, size);
    // The request takes its own copy of the descriptor.
    zwp_virtual_keyboard_v1_keymap(c.keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, file.Get(),
                                   static_cast<std::uint32_t>(size));
    return true;
}

} // namespace

std::unique_ptr<WaylandDesktop> WaylandDesktop::Open(const std::string& displayName, std::string& error)
{
    auto c = std::make_unique<Connection>();
    const std::string shown =
        !displayName.empty() ? displayName : (getenv("WAYLAND_DISPLAY") ? getenv("WAYLAND_DISPLAY") : "");
    c->display = wl_display_connect(displayName.empty() ? nullptr : displayName.c_str());
    if (!c->display) {
        error = "Wayland display \"" + shown + "\": " + std::strerror(errno ? errno : ENOENT);
        return nullptr;
    }
    if (c->wake.Get() < 0) {
        error = std::string("no event descriptor: ") + std::strerror(errno);
        return nullptr;
    }
    c->registry = wl_display_get_registry(c->display);
    wl_registry_add_listener(c->registry, &RegistryListener, c.get());
    // The globals, then the outputs' geometry that binding them asked for.
    if (wl_display_roundtrip(c->display) < 0 || wl_display_roundtrip(c->display) < 0) {
        error = "Wayland display \"" + shown + "\": the connection failed";
        return nullptr;
    }
    if (!c->pointerManager) {
        error = "Wayland display \"" + shown + "\": the compositor offers no virtual pointer";
        return nullptr;
    }
    c->pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(c->pointerManager, c->seat);
    if (c->keyboardManager && c->seat) {
        c->keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(c->keyboardManager, c->seat);
        std::string keymapError;
        if (!SendKeymap(*c, keymapError)) {
            // Pointing still works; typed keys have no keyboard.
            zwp_virtual_keyboard_v1_destroy(c->keyboard);
            c->keyboard = nullptr;
        }
    }
    if (wl_display_roundtrip(c->display) < 0) {
        error = "Wayland display \"" + shown + "\": the compositor refused the virtual devices";
        return nullptr;
    }
    c->syncQueue = wl_display_create_queue(c->display);
    c->syncDisplay = static_cast<wl_display*>(wl_proxy_create_wrapper(c->display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(c->syncDisplay), c->syncQueue);
    return std::unique_ptr<WaylandDesktop>(new WaylandDesktop(std::move(c)));
}

WaylandDesktop::WaylandDesktop(std::unique_ptr<Connection> connection)
    : TrackedDesktop(KnownOutputs(connection->outputs)), connection(std::move(connection))
{
    this->connection->outputsChanged = [this](const std::vector<MonitorInfo>& monitors) {
        SetMonitors(monitors);
    };
    this->connection->paced = [this] { Paced(); };
    thread = std::thread([this] { Run(); });
}

WaylandDesktop::~WaylandDesktop()
{
    {
        std::lock_guard lock(mutex);
        for (std::size_t i = 0; i < std::size(ButtonCodes); ++i)
            if (buttonsDown & (1u << i))
                zwlr_virtual_pointer_v1_button(connection->pointer, Milliseconds(), ButtonCodes[i],
                                               WL_POINTER_BUTTON_STATE_RELEASED);
        zwlr_virtual_pointer_v1_frame(connection->pointer);
        if (connection->keyboard)
            for (int code : connection->keysDown)
                zwp_virtual_keyboard_v1_key(connection->keyboard, Milliseconds(),
                                            static_cast<std::uint32_t>(code), WL_KEYBOARD_KEY_STATE_RELEASED);
        Flush();
    }
    stopping = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = write(connection->wake.Get(), &one, sizeof one);
    thread.join();
}

void WaylandDesktop::Run()
{
    wl_display* display = connection->display;
    bool wantWrite = false;
    while (!stopping) {
        AskForPace();
        while (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0) {
                failed = true;
                return;
            }
        }
        if (wl_display_flush(display) < 0)
            wantWrite = errno == EAGAIN;
        pollfd fds[2] = {
            {wl_display_get_fd(display), static_cast<short>(POLLIN | (wantWrite ? POLLOUT : 0)), 0},
            {connection->wake.Get(), POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR) {
            wl_display_cancel_read(display);
            break;
        }
        if (fds[0].revents & POLLIN) {
            if (wl_display_read_events(display) < 0) {
                failed = true;
                break;
            }
        } else {
            wl_display_cancel_read(display);
        }
        if (fds[0].revents & (POLLERR | POLLHUP)) {
            failed = true;
            break;
        }
        wantWrite = false;
        if (fds[1].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto got = read(connection->wake.Get(), &count, sizeof count);
        }
        if (wl_display_dispatch_pending(display) < 0) {
            failed = true;
            break;
        }
    }
}

void WaylandDesktop::AskForPace()
{
    std::lock_guard lock(mutex);
    if (!paceWanted || connection->pace)
        return;
    static const wl_callback_listener listener = {
        [](void* data, wl_callback*, uint32_t) { static_cast<Connection*>(data)->paced(); }};
    // Made and listened to on this thread, which alone dispatches it: its answer cannot come unheard.
    connection->pace = wl_display_sync(connection->display);
    wl_callback_add_listener(connection->pace, &listener, connection.get());
    framesAsked = framesAhead;
    paceWanted = false;
}

void WaylandDesktop::Paced()
{
    {
        std::lock_guard lock(mutex);
        wl_callback_destroy(connection->pace);
        connection->pace = nullptr;
        framesAhead -= framesAsked;
        framesAsked = 0;
        paceWanted = framesAhead > 0;
        if (holding)
            SendHeldMotion();
    }
    AskForPace();
}

void WaylandDesktop::Motion(bool absolute, Point place, int dx, int dy)
{
    if (framesAhead >= MaxFramesAhead) {
        // A placement makes what was held before it moot; relative steps add up.
        if (absolute || !holding) {
            heldAbsolute = absolute;
            heldDx = heldDy = 0;
        }
        if (!absolute) {
            heldDx += dx;
            heldDy += dy;
        }
        holding = true;
        return;
    }
    const Rect b = cursor.Bounds();
    if (absolute)
        // Over the layout's extents: the compositor maps x / width onto the box around every output.
        zwlr_virtual_pointer_v1_motion_absolute(
            connection->pointer, Milliseconds(), static_cast<std::uint32_t>(place.x - b.left),
            static_cast<std::uint32_t>(place.y - b.top), static_cast<std::uint32_t>(b.right - b.left),
            static_cast<std::uint32_t>(b.bottom - b.top));
    else
        zwlr_virtual_pointer_v1_motion(connection->pointer, Milliseconds(), wl_fixed_from_int(dx),
                                       wl_fixed_from_int(dy));
    zwlr_virtual_pointer_v1_frame(connection->pointer);
    ++framesAhead;
    if (!paceWanted && !connection->pace) {
        paceWanted = true;
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(connection->wake.Get(), &one, sizeof one);
    }
    Flush();
}

void WaylandDesktop::SendHeldMotion()
{
    if (!holding)
        return;
    holding = false;
    // Sent now whatever the pace: it is one frame, and what follows (a click) must land where it says.
    const int ahead = framesAhead;
    framesAhead = 0;
    if (heldAbsolute)
        Motion(true, cursor.Position(), 0, 0);
    else
        Motion(false, {}, heldDx, heldDy);
    framesAhead += ahead;
}

void WaylandDesktop::Flush()
{
    // A full socket (the compositor is behind) leaves the rest for the event thread to send.
    if (wl_display_flush(connection->display) < 0) {
        if (errno == EAGAIN) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = write(connection->wake.Get(), &one, sizeof one);
        } else {
            failed = true;
        }
    }
}

std::vector<MonitorInfo> WaylandDesktop::Enumerate() const
{
    std::lock_guard lock(mutex);
    return cursor.Monitors();
}

bool WaylandDesktop::CanType() const
{
    return connection->keyboard != nullptr;
}

bool WaylandDesktop::Sync()
{
    std::lock_guard lock(connection->syncMutex);
    if (failed)
        return false;
    return AnsweredWithin(connection->display, connection->syncQueue, connection->syncDisplay, SyncWait);
}

void WaylandDesktop::SetCursorPos(int x, int y)
{
    std::lock_guard lock(mutex);
    const Point target = cursor.Place({x, y});
    Motion(true, target, 0, 0);
}

void WaylandDesktop::MoveRelative(int dx, int dy, std::uint32_t)
{
    std::lock_guard lock(mutex);
    cursor.Move(dx, dy);
    Motion(false, {}, dx, dy);
}

void WaylandDesktop::Button(MouseButton button, bool down, std::uint32_t)
{
    std::lock_guard lock(mutex);
    const auto index = static_cast<unsigned>(button);
    const unsigned bit = 1u << index;
    if (((buttonsDown & bit) != 0) == down)
        return;
    SendHeldMotion();
    zwlr_virtual_pointer_v1_button(connection->pointer, Milliseconds(), ButtonCodes[index],
                                   down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(connection->pointer);
    buttonsDown = down ? buttonsDown | bit : buttonsDown & ~bit;
    Flush();
}

void WaylandDesktop::Wheel(int delta, std::uint32_t)
{
    if (delta == 0)
        return;
    std::lock_guard lock(mutex);
    SendHeldMotion();
    const int notches = TakeWholeNotches(delta);
    // Wayland scrolls down for positive values; the wheel's positive is away from the user.
    const wl_fixed_t value = wl_fixed_from_double(-delta * ScrollPerNotch / WheelUnitsPerNotch);
    const std::uint32_t time = Milliseconds();
    zwlr_virtual_pointer_v1_axis_source(connection->pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
    if (notches != 0)
        zwlr_virtual_pointer_v1_axis_discrete(connection->pointer, time, WL_POINTER_AXIS_VERTICAL_SCROLL,
                                              value, -notches);
    else
        zwlr_virtual_pointer_v1_axis(connection->pointer, time, WL_POINTER_AXIS_VERTICAL_SCROLL, value);
    zwlr_virtual_pointer_v1_frame(connection->pointer);
    Flush();
}

void WaylandDesktop::Key(int virtualKey, bool down, std::uint32_t)
{
    const int code = kernel::KernelKeyFromVirtualKey(virtualKey);
    if (code == 0 || !connection->keyboard)
        return;
    std::lock_guard lock(mutex);
    Connection& c = *connection;
    const auto held = std::ranges::find(c.keysDown, code);
    if ((held != c.keysDown.end()) == down)
        return;
    if (down)
        c.keysDown.push_back(code);
    else
        c.keysDown.erase(held);
    zwp_virtual_keyboard_v1_key(c.keyboard, Milliseconds(), static_cast<std::uint32_t>(code),
                                down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    xkb_state_update_key(c.keyState.get(), static_cast<xkb_keycode_t>(code) + XkbKeyOffset,
                         down ? XKB_KEY_DOWN : XKB_KEY_UP);
    const std::uint32_t now[4] = {xkb_state_serialize_mods(c.keyState.get(), XKB_STATE_MODS_DEPRESSED),
                                  xkb_state_serialize_mods(c.keyState.get(), XKB_STATE_MODS_LATCHED),
                                  xkb_state_serialize_mods(c.keyState.get(), XKB_STATE_MODS_LOCKED),
                                  xkb_state_serialize_layout(c.keyState.get(), XKB_STATE_LAYOUT_EFFECTIVE)};
    if (!std::equal(std::begin(now), std::end(now), std::begin(c.modifiers))) {
        std::copy(std::begin(now), std::end(now), std::begin(c.modifiers));
        zwp_virtual_keyboard_v1_modifiers(c.keyboard, now[0], now[1], now[2], now[3]);
    }
    Flush();
}

} // namespace platform::wayland
