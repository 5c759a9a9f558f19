#pragma once

#include "ForeignPointer.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace platform::evdev {

class EvdevDevice;

// What the user's keyboards hold at a key event: the modifiers down on any of them (left and right as one,
// the event's own key included) and Num Lock as their lights show it (on where none has a light).
struct KeyboardState
{
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool numLock = true;
};

// Receives the keys of the user's keyboards from the watch thread, and keeps the watch's timer for itself.
class KeyListener
{
public:
    virtual ~KeyListener() = default;
    // value 1 press, 2 auto-repeat, 0 release.
    virtual void KernelKey(int keyCode, int value, const KeyboardState& state) = 0;
    // Runs what is due on the listener's timers; the wait until the next in ms, -1 for none.
    virtual int CheckTimers() = 0;
};

// What the watch reads: keyboards, the keyboards the user may not read, and pointing devices.
struct WatchedDevices
{
    int keyboards = 0;
    int deniedKeyboards = 0;
    int pointers = 0;
    friend bool operator==(const WatchedDevices&, const WatchedDevices&) = default;
};

// Watches the kernel's event devices that the user may read, on a thread of its own: keys go to the key
// listener, the motion of the user's pointing devices to the foreign pointer; Tessaly's own virtual devices
// are left out by their identity. Devices plugged in later are picked up through udev (or the kernel's own
// device messages where no udev daemon runs). Listeners and queries: any thread.
class EvdevWatch
{
public:
    // devicesFolder: where the event nodes are ("/dev/input").
    explicit EvdevWatch(std::string devicesFolder = "/dev/input");
    ~EvdevWatch();
    EvdevWatch(const EvdevWatch&) = delete;
    EvdevWatch& operator=(const EvdevWatch&) = delete;

    // Opens the devices there are and starts watching; returns once they are open. False when no thread
    // could be started.
    bool Start();
    void Stop();
    bool IsRunning() const { return thread.joinable(); }

    // Once one of these has returned, nothing reaches the listener it replaced.
    void SetKeyListener(KeyListener* listener);
    void SetForeignPointer(kernel::ForeignPointer* pointer);
    // Called on the watch thread whenever the devices it reads change (plugged in, removed, allowed).
    void SetDevicesChanged(std::function<void(const WatchedDevices&)> changed);
    // Makes the watch thread run the key listener's timers now (their deadlines moved).
    void Wake();

    WatchedDevices Devices() const;

private:
    struct Watched;
    struct Handles;
    void Run();
    void OpenAll();
    void Added(const std::string& node);
    void Removed(const std::string& node);
    void ReadDevice(Watched& watched);
    void CountDevices();
    KeyboardState State() const;

    std::string folder;
    // Wakes the watch thread: to stop, or to run the key listener's timers.
    int wake;
    std::unique_ptr<Handles> handles;
    // The watch thread's own: the devices it reads, and the nodes it may not read that are keyboards.
    std::map<std::string, std::unique_ptr<Watched>> devices;
    std::set<std::string> deniedKeyboards;

    mutable std::mutex mutex;
    KeyListener* keyListener = nullptr;
    kernel::ForeignPointer* foreignPointer = nullptr;
    std::function<void(const WatchedDevices&)> devicesChanged;
    WatchedDevices counted;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

} // namespace platform::evdev
