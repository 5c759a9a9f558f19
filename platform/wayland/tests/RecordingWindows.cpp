#include "RecordingWindows.h"

#include "xdg-output-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <string_view>

namespace platform::wayland::testing {

struct Window
{
    int index = 0;
    wl_output* output = nullptr;
    zxdg_output_v1* xdgOutput = nullptr;
    Rect logical;
    wl_surface* surface = nullptr;
    xdg_surface* xdgSurface = nullptr;
    xdg_toplevel* toplevel = nullptr;
    wl_buffer* buffer = nullptr;
    int width = 0;
    int height = 0;
    bool configured = false;
    RecordingWindows::State* state = nullptr;
};

struct RecordingWindows::State
{
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    xdg_wm_base* wmBase = nullptr;
    zxdg_output_manager_v1* outputManager = nullptr;
    wl_seat* seat = nullptr;
    wl_pointer* pointer = nullptr;
    wl_keyboard* keyboard = nullptr;
    std::list<Window> windows;
    int pointerWindow = -1;
    int keyboardWindow = -1;
    xkb_context* xkb = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xkb_keymap* keymap = nullptr;
    xkb_state* keyState = nullptr;
    std::vector<Received> received;

    int WindowOf(wl_surface* surface) const
    {
        for (const Window& w : windows)
            if (w.surface == surface)
                return w.index;
        return -1;
    }

    ~State()
    {
        for (Window& w : windows) {
            if (w.buffer)
                wl_buffer_destroy(w.buffer);
            if (w.toplevel)
                xdg_toplevel_destroy(w.toplevel);
            if (w.xdgSurface)
                xdg_surface_destroy(w.xdgSurface);
            if (w.surface)
                wl_surface_destroy(w.surface);
            if (w.xdgOutput)
                zxdg_output_v1_destroy(w.xdgOutput);
            if (w.output)
                wl_output_destroy(w.output);
        }
        if (keyState)
            xkb_state_unref(keyState);
        if (keymap)
            xkb_keymap_unref(keymap);
        xkb_context_unref(xkb);
        if (keyboard)
            wl_keyboard_destroy(keyboard);
        if (pointer)
            wl_pointer_destroy(pointer);
        if (seat)
            wl_seat_destroy(seat);
        if (outputManager)
            zxdg_output_manager_v1_destroy(outputManager);
        if (wmBase)
            xdg_wm_base_destroy(wmBase);
        if (shm)
            wl_shm_destroy(shm);
        if (compositor)
            wl_compositor_destroy(compositor);
        if (registry)
            wl_registry_destroy(registry);
        if (display)
            wl_display_disconnect(display);
    }
};

namespace {

using State = RecordingWindows::State;

void Add(State* s, Received r)
{
    s->received.push_back(r);
}

// Pointer.
void PointerEnter(void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t x, wl_fixed_t y)
{
    auto* s = static_cast<State*>(data);
    s->pointerWindow = s->WindowOf(surface);
    Add(s, {Received::PointerEnter, s->pointerWindow, wl_fixed_to_double(x), wl_fixed_to_double(y)});
}
void PointerLeave(void* data, wl_pointer*, uint32_t, wl_surface*)
{
    static_cast<State*>(data)->pointerWindow = -1;
}
void PointerMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y)
{
    auto* s = static_cast<State*>(data);
    Add(s, {Received::Motion, s->pointerWindow, wl_fixed_to_double(x), wl_fixed_to_double(y)});
}
void PointerButton(void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button, uint32_t state)
{
    auto* s = static_cast<State*>(data);
    Add(s, {Received::Button, s->pointerWindow, 0, 0, button, state});
}
void PointerAxis(void* data, wl_pointer*, uint32_t, uint32_t axis, wl_fixed_t value)
{
    auto* s = static_cast<State*>(data);
    Add(s, {Received::Axis, s->pointerWindow, wl_fixed_to_double(value), 0, axis});
}
void PointerFrame(void*, wl_pointer*) {}
void PointerAxisSource(void*, wl_pointer*, uint32_t) {}
void PointerAxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
void PointerAxisDiscrete(void* data, wl_pointer*, uint32_t axis, int32_t discrete)
{
    auto* s = static_cast<State*>(data);
    Add(s, {Received::AxisSteps, s->pointerWindow, discrete * 120.0, 0, axis});
}
void PointerAxisValue120(void* data, wl_pointer*, uint32_t axis, int32_t value120)
{
    auto* s = static_cast<State*>(data);
    Add(s, {Received::AxisSteps, s->pointerWindow, static_cast<double>(value120), 0, axis});
}

const wl_pointer_listener PointerListener = {
    PointerEnter, PointerLeave,      PointerMotion,   PointerButton,       PointerAxis,
    PointerFrame, PointerAxisSource, PointerAxisStop, PointerAxisDiscrete, PointerAxisValue120};

// Keyboard: the window compiles the keymap it was given and follows the modifiers, as a toolkit does.
void KeyboardKeymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size)
{
    auto* s = static_cast<State*>(data);
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
        void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (map != MAP_FAILED) {
            if (s->keyState)
                xkb_state_unref(s->keyState);
            if (s->keymap)
                xkb_keymap_unref(s->keymap);
            s->keymap = xkb_keymap_new_from_string(s->xkb, static_cast<const char*>(map),
                                                   XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
            s->keyState = s->keymap ? xkb_state_new(s->keymap) : nullptr;
            munmap(map, size);
        }
    }
    close(fd);
}
void KeyboardEnter(void* data, wl_keyboard*, uint32_t, wl_surface* surface, wl_array*)
{
    auto* s = static_cast<State*>(data);
    s->keyboardWindow = s->WindowOf(surface);
    Add(s, {Received::KeyboardEnter, s->keyboardWindow});
}
void KeyboardLeave(void* data, wl_keyboard*, uint32_t, wl_surface*)
{
    static_cast<State*>(data)->keyboardWindow = -1;
}
void KeyboardKey(void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state)
{
    auto* s = static_cast<State*>(data);
    const std::uint32_t sym = s->keyState ? xkb_state_key_get_one_sym(s->keyState, key + 8) : 0;
    Add(s, {Received::Key, s->keyboardWindow, 0, 0, key, state, sym});
}
void KeyboardModifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched,
                       uint32_t locked, uint32_t group)
{
    auto* s = static_cast<State*>(data);
    if (s->keyState)
        xkb_state_update_mask(s->keyState, depressed, latched, locked, 0, 0, group);
    Add(s, {Received::Modifiers, s->keyboardWindow, 0, 0, depressed, locked});
}
void KeyboardRepeat(void*, wl_keyboard*, int32_t, int32_t) {}

const wl_keyboard_listener KeyboardListener = {KeyboardKeymap, KeyboardEnter,     KeyboardLeave,
                                               KeyboardKey,    KeyboardModifiers, KeyboardRepeat};

void SeatCapabilities(void* data, wl_seat* seat, uint32_t caps)
{
    auto* s = static_cast<State*>(data);
    if ((caps & WL_SEAT_CAPABILITY_POINTER) && !s->pointer) {
        s->pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(s->pointer, &PointerListener, s);
    }
    if ((caps & WL_SEAT_CAPABILITY_KEYBOARD) && !s->keyboard) {
        s->keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(s->keyboard, &KeyboardListener, s);
    }
}
void SeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener SeatListener = {SeatCapabilities, SeatName};

// Outputs.
void XdgPosition(void* data, zxdg_output_v1*, int32_t x, int32_t y)
{
    auto* w = static_cast<Window*>(data);
    const int width = w->logical.right - w->logical.left;
    const int height = w->logical.bottom - w->logical.top;
    w->logical = {x, y, x + width, y + height};
}
void XdgSize(void* data, zxdg_output_v1*, int32_t width, int32_t height)
{
    auto* w = static_cast<Window*>(data);
    w->logical.right = w->logical.left + width;
    w->logical.bottom = w->logical.top + height;
}
void XdgDone(void*, zxdg_output_v1*) {}
void XdgName(void*, zxdg_output_v1*, const char*) {}
void XdgDescription(void*, zxdg_output_v1*, const char*) {}
const zxdg_output_v1_listener XdgOutputListener = {XdgPosition, XdgSize, XdgDone, XdgName, XdgDescription};

void WmPing(void*, xdg_wm_base* base, uint32_t serial)
{
    xdg_wm_base_pong(base, serial);
}
const xdg_wm_base_listener WmBaseListener = {WmPing};

void ToplevelConfigure(void* data, xdg_toplevel*, int32_t width, int32_t height, wl_array*)
{
    auto* w = static_cast<Window*>(data);
    if (width > 0 && height > 0) {
        w->width = width;
        w->height = height;
    }
}
void ToplevelClose(void*, xdg_toplevel*) {}
void ToplevelBounds(void*, xdg_toplevel*, int32_t, int32_t) {}
void ToplevelCapabilities(void*, xdg_toplevel*, wl_array*) {}
const xdg_toplevel_listener ToplevelListener = {ToplevelConfigure, ToplevelClose, ToplevelBounds,
                                                ToplevelCapabilities};

// A white buffer of the configured size, so that the window maps and takes input everywhere on it.
wl_buffer* WhiteBuffer(State& s, int width, int height)
{
    const int stride = width * 4;
    const int size = stride * height;
    const int fd = memfd_create("recording-window", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, size) != 0)
        return nullptr;
    void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels != MAP_FAILED) {
        std::memset(pixels, 0xff, size);
        munmap(pixels, size);
    }
    wl_shm_pool* pool = wl_shm_create_pool(s.shm, fd, size);
    wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

void SurfaceConfigure(void* data, xdg_surface* surface, uint32_t serial)
{
    auto* w = static_cast<Window*>(data);
    xdg_surface_ack_configure(surface, serial);
    if (w->width <= 0 || w->height <= 0) {
        w->width = w->logical.right - w->logical.left;
        w->height = w->logical.bottom - w->logical.top;
    }
    if (w->buffer)
        wl_buffer_destroy(w->buffer);
    w->buffer = WhiteBuffer(*w->state, w->width, w->height);
    wl_surface_attach(w->surface, w->buffer, 0, 0);
    wl_surface_damage(w->surface, 0, 0, w->width, w->height);
    wl_surface_commit(w->surface);
    w->configured = true;
}
const xdg_surface_listener SurfaceListener = {SurfaceConfigure};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* s = static_cast<State*>(data);
    const std::string_view which(interface);
    if (which == wl_compositor_interface.name)
        s->compositor =
            static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
    else if (which == wl_shm_interface.name)
        s->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    else if (which == xdg_wm_base_interface.name) {
        s->wmBase = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
        xdg_wm_base_add_listener(s->wmBase, &WmBaseListener, s);
    } else if (which == zxdg_output_manager_v1_interface.name)
        s->outputManager = static_cast<zxdg_output_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface, std::min(version, 3u)));
    else if (which == wl_seat_interface.name && !s->seat) {
        s->seat = static_cast<wl_seat*>(
            wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 8u)));
        wl_seat_add_listener(s->seat, &SeatListener, s);
    } else if (which == wl_output_interface.name) {
        Window& w = s->windows.emplace_back();
        w.index = static_cast<int>(s->windows.size()) - 1;
        w.state = s;
        w.output = static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    }
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener RegistryListener = {Global, GlobalRemove};

} // namespace

std::unique_ptr<RecordingWindows> RecordingWindows::Open(std::string& error)
{
    auto s = std::make_unique<State>();
    s->display = wl_display_connect(nullptr);
    if (!s->display) {
        error = "no Wayland display";
        return nullptr;
    }
    s->registry = wl_display_get_registry(s->display);
    wl_registry_add_listener(s->registry, &RegistryListener, s.get());
    wl_display_roundtrip(s->display);
    if (!s->compositor || !s->shm || !s->wmBase || !s->outputManager || !s->seat || s->windows.empty()) {
        error = "the compositor lacks a global the test windows need";
        return nullptr;
    }
    for (Window& w : s->windows) {
        w.xdgOutput = zxdg_output_manager_v1_get_xdg_output(s->outputManager, w.output);
        zxdg_output_v1_add_listener(w.xdgOutput, &XdgOutputListener, &w);
    }
    wl_display_roundtrip(s->display);
    for (Window& w : s->windows) {
        w.surface = wl_compositor_create_surface(s->compositor);
        w.xdgSurface = xdg_wm_base_get_xdg_surface(s->wmBase, w.surface);
        xdg_surface_add_listener(w.xdgSurface, &SurfaceListener, &w);
        w.toplevel = xdg_surface_get_toplevel(w.xdgSurface);
        xdg_toplevel_add_listener(w.toplevel, &ToplevelListener, &w);
        const std::string title = "recording window " + std::to_string(w.index);
        xdg_toplevel_set_title(w.toplevel, title.c_str());
        xdg_toplevel_set_app_id(w.toplevel, "tessaly-recording-window");
        xdg_toplevel_set_fullscreen(w.toplevel, w.output);
        wl_surface_commit(w.surface);
    }
    // Placement is asynchronous: wait for every window's configure and the compositor's answer to its
    // buffer.
    for (int round = 0; round < 100; ++round) {
        if (wl_display_roundtrip(s->display) < 0) {
            error = "the connection failed while the windows were placed";
            return nullptr;
        }
        if (std::ranges::all_of(s->windows, &Window::configured))
            break;
    }
    wl_display_roundtrip(s->display);
    return std::unique_ptr<RecordingWindows>(new RecordingWindows(std::move(s)));
}

RecordingWindows::RecordingWindows(std::unique_ptr<State> state) : state(std::move(state)) {}

RecordingWindows::~RecordingWindows() = default;

bool RecordingWindows::Pump()
{
    return wl_display_roundtrip(state->display) >= 0;
}

std::vector<Received> RecordingWindows::Take()
{
    std::vector<Received> taken;
    taken.swap(state->received);
    return taken;
}

std::vector<Rect> RecordingWindows::Outputs() const
{
    std::vector<Rect> outputs;
    for (const Window& w : state->windows)
        outputs.push_back(w.logical);
    return outputs;
}

Point RecordingWindows::OnDesktop(int window, double x, double y) const
{
    for (const Window& w : state->windows)
        if (w.index == window)
            return {w.logical.left + static_cast<int>(std::floor(x)),
                    w.logical.top + static_cast<int>(std::floor(y))};
    return {-1, -1};
}

int RecordingWindows::Windows() const
{
    return static_cast<int>(state->windows.size());
}

bool RecordingWindows::Placed() const
{
    return std::ranges::all_of(state->windows, [](const Window& w) {
        return w.configured && w.width == w.logical.right - w.logical.left &&
               w.height == w.logical.bottom - w.logical.top;
    });
}

} // namespace platform::wayland::testing
