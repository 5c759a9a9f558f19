#include "EvdevWatch.h"

#include "EvdevDevice.h"

#include <libudev.h>
#include <linux/input.h>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace platform::evdev {

namespace {

// A touchpad's travel is told in screen pixels as if the pad were a mouse at 96 dots per inch.
constexpr double PixelsPerMillimetre = 96.0 / 25.4;
// A pad that says nothing of its resolution is taken to be 100 mm across.
constexpr double AssumedPadWidthMm = 100.0;

bool IsEventNode(const char* name)
{
    return std::strncmp(name, "event", 5) == 0;
}

std::string NameOf(const std::string& node)
{
    const auto slash = node.rfind('/');
    return slash == std::string::npos ? node : node.substr(slash + 1);
}

} // namespace

struct EvdevWatch::Handles
{
    ~Handles()
    {
        if (monitor != nullptr)
            udev_monitor_unref(monitor);
        if (context != nullptr)
            udev_unref(context);
    }
    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
};

// One device being read, with what its current report has said of motion so far.
struct EvdevWatch::Watched
{
    struct Axis
    {
        int minimum = 0;
        int maximum = 0;
        double unitsPerPixel = 1.0;
        int value = 0;
        int last = 0;
        bool changed = false;
        // Slow strokes move less than a pixel a report: the fractions add up.
        double pixels = 0.0;

        int Pixels()
        {
            pixels += (value - last) / unitsPerPixel;
            const int whole = static_cast<int>(pixels);
            pixels -= whole;
            return whole;
        }
    };

    std::unique_ptr<EvdevDevice> device;
    bool keyboard = false;
    PointerKind pointer = PointerKind::None;
    int dx = 0;
    int dy = 0;
    Axis x;
    Axis y;
    // A touchpad moves the pointer from where the finger lands: the first report of a touch moves nothing.
    bool touching = false;
    bool touchStarted = false;

    void TakeAxis(unsigned code, Axis& axis)
    {
        int resolution = 0;
        device->AxisRange(code, axis.minimum, axis.maximum, resolution);
        axis.value = axis.last = device->Value(EV_ABS, code);
        const double span = std::max(1, axis.maximum - axis.minimum);
        const double unitsPerMm = resolution > 0 ? resolution : span / AssumedPadWidthMm;
        axis.unitsPerPixel = unitsPerMm / PixelsPerMillimetre;
    }
};

EvdevWatch::EvdevWatch(std::string devicesFolder)
    : folder(std::move(devicesFolder)), wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{}

EvdevWatch::~EvdevWatch()
{
    Stop();
    if (wake >= 0)
        close(wake);
}

bool EvdevWatch::Start()
{
    if (IsRunning())
        return true;
    if (wake < 0)
        return false;
    auto h = std::make_unique<Handles>();
    h->context = udev_new();
    if (h->context != nullptr) {
        // Where no udev daemon runs (a container, a minimal system) the kernel's own messages tell of
        // devices.
        const bool daemon = access("/run/udev/control", F_OK) == 0;
        h->monitor = udev_monitor_new_from_netlink(h->context, daemon ? "udev" : "kernel");
        if (h->monitor != nullptr &&
            (udev_monitor_filter_add_match_subsystem_devtype(h->monitor, "input", nullptr) < 0 ||
             udev_monitor_enable_receiving(h->monitor) < 0)) {
            udev_monitor_unref(h->monitor);
            h->monitor = nullptr;
        }
    }
    handles = std::move(h);
    OpenAll();
    thread = std::thread([this] { Run(); });
    return true;
}

void EvdevWatch::Stop()
{
    if (!IsRunning())
        return;
    stopping = true;
    Wake();
    thread.join();
    stopping = false;
    devices.clear();
    deniedKeyboards.clear();
    handles.reset();
    std::lock_guard lock(mutex);
    counted = {};
}

void EvdevWatch::SetKeyListener(KeyListener* listener)
{
    std::lock_guard lock(mutex);
    keyListener = listener;
}

void EvdevWatch::SetForeignPointer(kernel::ForeignPointer* pointer)
{
    std::lock_guard lock(mutex);
    foreignPointer = pointer;
}

void EvdevWatch::Wake()
{
    const std::uint64_t check = 1;
    [[maybe_unused]] const auto written = write(wake, &check, sizeof check);
}

void EvdevWatch::SetDevicesChanged(std::function<void(const WatchedDevices&)> changed)
{
    std::lock_guard lock(mutex);
    devicesChanged = std::move(changed);
}

WatchedDevices EvdevWatch::Devices() const
{
    std::lock_guard lock(mutex);
    return counted;
}

void EvdevWatch::OpenAll()
{
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (IsEventNode(entry->d_name))
                Added(folder + "/" + entry->d_name);
        closedir(dir);
    }
    CountDevices();
}

void EvdevWatch::Added(const std::string& node)
{
    if (devices.contains(node))
        return;
    int error = 0;
    auto device = EvdevDevice::Open(node, error);
    if (!device) {
        if ((error == EACCES || error == EPERM) && SysfsSaysKeyboard(NameOf(node)))
            deniedKeyboards.insert(node);
        return;
    }
    deniedKeyboards.erase(node);
    auto watched = std::make_unique<Watched>();
    watched->keyboard = device->IsKeyboard();
    watched->pointer = device->Pointer();
    // Tessaly's own devices, and devices that neither type nor point, are not kept open.
    if (device->IsOwn() || (!watched->keyboard && watched->pointer == PointerKind::None))
        return;
    watched->device = std::move(device);
    if (watched->pointer == PointerKind::Touchpad || watched->pointer == PointerKind::Direct) {
        watched->TakeAxis(ABS_X, watched->x);
        watched->TakeAxis(ABS_Y, watched->y);
    }
    devices.emplace(node, std::move(watched));
}

void EvdevWatch::Removed(const std::string& node)
{
    devices.erase(node);
    deniedKeyboards.erase(node);
}

void EvdevWatch::CountDevices()
{
    WatchedDevices now;
    for (const auto& [node, watched] : devices) {
        now.keyboards += watched->keyboard ? 1 : 0;
        now.pointers += watched->pointer != PointerKind::None ? 1 : 0;
    }
    now.deniedKeyboards = static_cast<int>(deniedKeyboards.size());
    std::lock_guard lock(mutex);
    if (now == counted)
        return;
    counted = now;
    if (devicesChanged)
        devicesChanged(counted);
}

KeyboardState EvdevWatch::State() const
{
    KeyboardState state;
    bool light = false;
    for (const auto& [node, watched] : devices) {
        if (!watched->keyboard)
            continue;
        const EvdevDevice& d = *watched->device;
        state.shift |= d.Value(EV_KEY, KEY_LEFTSHIFT) != 0 || d.Value(EV_KEY, KEY_RIGHTSHIFT) != 0;
        state.ctrl |= d.Value(EV_KEY, KEY_LEFTCTRL) != 0 || d.Value(EV_KEY, KEY_RIGHTCTRL) != 0;
        state.alt |= d.Value(EV_KEY, KEY_LEFTALT) != 0 || d.Value(EV_KEY, KEY_RIGHTALT) != 0;
        if (!light && d.HasNumLockLight()) {
            light = true;
            state.numLock = d.NumLockLight();
        }
    }
    return state;
}

void EvdevWatch::ReadDevice(Watched& w)
{
    const bool alive = w.device->ReadPending([this, &w](const input_event& e) {
        if (e.type == EV_KEY) {
            if (e.code == BTN_TOUCH) {
                w.touchStarted |= e.value != 0 && !w.touching;
                w.touching = e.value != 0;
            }
            if (w.keyboard) {
                std::lock_guard lock(mutex);
                if (keyListener != nullptr)
                    keyListener->KernelKey(e.code, e.value, State());
            }
        } else if (e.type == EV_REL) {
            if (e.code == REL_X)
                w.dx += e.value;
            else if (e.code == REL_Y)
                w.dy += e.value;
        } else if (e.type == EV_ABS && (e.code == ABS_X || e.code == ABS_Y)) {
            Watched::Axis& axis = e.code == ABS_X ? w.x : w.y;
            axis.value = e.value;
            axis.changed = true;
        } else if (e.type == EV_SYN && e.code == SYN_REPORT) {
            std::lock_guard lock(mutex);
            if (foreignPointer != nullptr && w.pointer == PointerKind::Relative && (w.dx != 0 || w.dy != 0))
                foreignPointer->ForeignMotion(w.dx, w.dy);
            if (foreignPointer != nullptr && w.pointer == PointerKind::Direct && (w.x.changed || w.y.changed))
                foreignPointer->ForeignPosition(
                    static_cast<double>(w.x.value - w.x.minimum) / std::max(1, w.x.maximum - w.x.minimum),
                    static_cast<double>(w.y.value - w.y.minimum) / std::max(1, w.y.maximum - w.y.minimum));
            if (w.pointer == PointerKind::Touchpad && w.touching && !w.touchStarted) {
                const int px = w.x.Pixels();
                const int py = w.y.Pixels();
                if (foreignPointer != nullptr && (px != 0 || py != 0))
                    foreignPointer->ForeignMotion(px, py);
            }
            w.touchStarted = false;
            w.x.last = w.x.value;
            w.y.last = w.y.value;
            w.x.changed = w.y.changed = false;
            w.dx = w.dy = 0;
        }
    });
    if (!alive) {
        const std::string node = w.device->Node();
        Removed(node);
        CountDevices();
    }
}

void EvdevWatch::Run()
{
    std::vector<pollfd> fds;
    std::vector<Watched*> polled;
    for (;;) {
        int waitMs = -1;
        {
            std::lock_guard lock(mutex);
            if (keyListener != nullptr)
                waitMs = keyListener->CheckTimers();
        }
        fds.assign({{wake, POLLIN, 0}});
        if (handles->monitor != nullptr)
            fds.push_back({udev_monitor_get_fd(handles->monitor), POLLIN, 0});
        const std::size_t firstDevice = fds.size();
        polled.clear();
        for (const auto& [node, watched] : devices) {
            fds.push_back({watched->device->Fd(), POLLIN, 0});
            polled.push_back(watched.get());
        }
        if (poll(fds.data(), fds.size(), waitMs) < 0)
            continue;
        if ((fds[0].revents & POLLIN) != 0) {
            std::uint64_t value = 0;
            [[maybe_unused]] const auto taken = read(wake, &value, sizeof value);
            if (stopping)
                return;
        }
        // Reading a device that has gone removes only that one; the others stay where they are.
        for (std::size_t i = firstDevice; i < fds.size(); ++i)
            if (fds[i].revents != 0)
                ReadDevice(*polled[i - firstDevice]);
        if (firstDevice > 1 && (fds[1].revents & POLLIN) != 0) {
            if (udev_device* device = udev_monitor_receive_device(handles->monitor)) {
                const char* action = udev_device_get_action(device);
                const char* sysname = udev_device_get_sysname(device);
                if (action != nullptr && sysname != nullptr && IsEventNode(sysname)) {
                    const std::string node = folder + "/" + sysname;
                    // A node added again is another device, though the old one's end went unseen.
                    if (std::strcmp(action, "remove") == 0 || std::strcmp(action, "add") == 0)
                        Removed(node);
                    if (std::strcmp(action, "remove") != 0)
                        Added(node);
                    CountDevices();
                }
                udev_device_unref(device);
            }
        }
    }
}

} // namespace platform::evdev
