// Tessaly's uinput devices and evdev watch against the real kernel, driving the main window's core. Runs as
// root in a small virtual machine on Debian's own kernel (platform/kernel/vm/run-in-vm.sh), where
// /dev/uinput and /dev/input exist; this machine's kernel has neither.
#include "CoreFixture.h"
#include "EvdevDevice.h"
#include "EvdevKeyboardHook.h"
#include "EvdevWatch.h"
#include "TestSupport.h"
#include "UinputDesktop.h"

#include "platform/NullServices.h"
#include "platform/Timers.h"

#include <linux/input.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

namespace tessaly {
namespace {

using platform::uinput::DeviceDescription;
using platform::uinput::UinputDesktop;
using platform::uinput::UinputDevice;

constexpr const char* Uinput = "/dev/uinput";
constexpr std::uint32_t CtrlF12 = (ModifierCtrl << 16) | 123;
const std::vector<platform::MonitorInfo> twoOutputs = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
                                                       {{1920, 0, 3840, 1080}, {1920, 0, 3840, 1080}}};

struct Event
{
    std::uint16_t type;
    std::uint16_t code;
    std::int32_t value;
    friend bool operator==(const Event&, const Event&) = default;
};

std::ostream& operator<<(std::ostream& out, const Event& e)
{
    return out << '{' << e.type << ", " << e.code << ", " << e.value << '}';
}

// One event node read the way the watch reads it; what the kernel delivers, without the SYN reports.
class Node
{
public:
    explicit Node(const std::string& path)
    {
        int error = 0;
        device = platform::evdev::EvdevDevice::Open(path, error);
        EXPECT_NE(device, nullptr) << path << ": " << std::strerror(error);
    }
    std::vector<Event> Take()
    {
        std::vector<Event> taken;
        if (device)
            device->ReadPending([&](const input_event& e) {
                if (e.type != EV_SYN)
                    taken.push_back({e.type, e.code, e.value});
            });
        return taken;
    }
    platform::evdev::EvdevDevice& Device() { return *device; }

private:
    std::unique_ptr<platform::evdev::EvdevDevice> device;
};

// The clock of the core and the hook, moved only by the test; read from the watch thread too.
class ManualClock final : public platform::Clock
{
public:
    std::int64_t Counter() const override { return nowUs.load(); }
    std::int64_t Frequency() const override { return 1'000'000; }
    void Sleep(int) const override {}
    void Advance(int ms) { nowUs += static_cast<std::int64_t>(ms) * 1000; }

private:
    std::atomic<std::int64_t> nowUs{1'000'000};
};

class NoTimers final : public platform::Timers
{
public:
    void SetTimer(int, int) override {}
    void KillTimer(int) override {}
};

using platform::linux_desktop::test::Posted;

Posted Hot(int event, std::uint32_t code)
{
    return {platform::UM_HOTKEY, static_cast<std::uintptr_t>(event), static_cast<std::intptr_t>(code)};
}

TEST(KernelDevices, OurDevicesSendEveryKindOfEventAndTheWatchReadsItBack)
{
    ASSERT_EQ(access(Uinput, W_OK), 0) << "no writable " << Uinput << " (run through run-in-vm.sh)";
    std::string error;
    auto desktop = UinputDesktop::Open(Uinput, twoOutputs, error);
    ASSERT_NE(desktop, nullptr) << error;
    Node pointer(desktop->PointerDevice().EventNode());
    Node absolute(desktop->AbsoluteDevice().EventNode());
    Node keyboard(desktop->KeyboardDevice().EventNode());
    for (Node* node : {&pointer, &absolute, &keyboard})
        EXPECT_TRUE(node->Device().IsOwn()) << node->Device().Identity().name;
    EXPECT_EQ(pointer.Device().Pointer(), platform::evdev::PointerKind::Relative);
    EXPECT_EQ(absolute.Device().Pointer(), platform::evdev::PointerKind::Direct);
    EXPECT_TRUE(keyboard.Device().IsKeyboard());
    EXPECT_EQ(keyboard.Device().Pointer(), platform::evdev::PointerKind::None);

    // Unknown position: relative; then placed, and known, absolute.
    desktop->MoveRelative(5, -3, 0);
    desktop->SetCursorPos(2500, 700);
    desktop->MoveRelative(-20, 10, 0);
    desktop->Button(platform::MouseButton::Left, true, 0);
    desktop->Button(platform::MouseButton::Left, false, 0);
    desktop->Button(platform::MouseButton::Right, true, 0);
    desktop->Button(platform::MouseButton::Right, false, 0);
    desktop->Button(platform::MouseButton::Middle, true, 0);
    desktop->Button(platform::MouseButton::Middle, false, 0);
    desktop->Wheel(60, 0);
    desktop->Wheel(60, 0);
    desktop->Wheel(-240, 0);
    for (const int virtualKey : {13, 65, 16, 119, 91})
        for (const bool down : {true, false})
            desktop->Key(virtualKey, down, 0);

    EXPECT_EQ(pointer.Take(), (std::vector<Event>{{EV_REL, REL_X, 5}, {EV_REL, REL_Y, -3}}));
    const int x1 = UinputDesktop::AbsoluteValue(2500, 0, 3840);
    const int y1 = UinputDesktop::AbsoluteValue(700, 0, 1080);
    const int x2 = UinputDesktop::AbsoluteValue(2480, 0, 3840);
    const int y2 = UinputDesktop::AbsoluteValue(710, 0, 1080);
    EXPECT_EQ(absolute.Take(), (std::vector<Event>{{EV_ABS, ABS_X, x1},
                                                   {EV_ABS, ABS_Y, y1},
                                                   {EV_ABS, ABS_X, x2},
                                                   {EV_ABS, ABS_Y, y2},
                                                   {EV_KEY, BTN_LEFT, 1},
                                                   {EV_KEY, BTN_LEFT, 0},
                                                   {EV_KEY, BTN_RIGHT, 1},
                                                   {EV_KEY, BTN_RIGHT, 0},
                                                   {EV_KEY, BTN_MIDDLE, 1},
                                                   {EV_KEY, BTN_MIDDLE, 0},
                                                   {EV_REL, REL_WHEEL_HI_RES, 60},
                                                   {EV_REL, REL_WHEEL, 1},
                                                   {EV_REL, REL_WHEEL_HI_RES, 60},
                                                   {EV_REL, REL_WHEEL, -2},
                                                   {EV_REL, REL_WHEEL_HI_RES, -240}}));
    // The kernel's axis range, as a compositor scales it onto the desktop, lands on the pixel.
    int minimum = 0, maximum = 0, resolution = 0;
    ASSERT_TRUE(absolute.Device().AxisRange(ABS_X, minimum, maximum, resolution));
    EXPECT_EQ(
        static_cast<int>(std::floor(static_cast<double>(x1 - minimum) * 3840 / (maximum - minimum + 1))),
        2500);
    std::vector<Event> keys;
    for (const int code : {KEY_ENTER, KEY_A, KEY_LEFTSHIFT, KEY_F8, KEY_LEFTMETA})
        for (const int value : {1, 0})
            keys.push_back({EV_KEY, static_cast<std::uint16_t>(code), value});
    EXPECT_EQ(keyboard.Take(), keys);
}

TEST(KernelDevices, KeyboardsTheUserMayNotReadAreCountedAsDenied)
{
    ASSERT_EQ(access(Uinput, W_OK), 0) << "no writable " << Uinput << " (run through run-in-vm.sh)";
    std::string error;
    auto keyboard = UinputDevice::Create(
        Uinput, {{0x03, 0x1209, 0x0004, "Test keyboard"}, {KEY_A, KEY_F8, KEY_LEFTSHIFT}, {}, {}, {}}, error);
    ASSERT_NE(keyboard, nullptr) << error;
    platform::evdev::WatchedDevices asRoot;
    {
        platform::evdev::EvdevWatch watch;
        ASSERT_TRUE(watch.Start());
        asRoot = watch.Devices();
    }
    ASSERT_GE(asRoot.keyboards, 1);
    // The event nodes belong to root alone (mode 0600), as without the input group: a user sees none of
    // them, but is told how many keyboards there are.
    int seenPipe[2];
    ASSERT_EQ(pipe(seenPipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        platform::evdev::WatchedDevices seen{-1, -1, -1};
        if (setgid(65534) == 0 && setuid(65534) == 0) {
            platform::evdev::EvdevWatch watch;
            if (watch.Start())
                seen = watch.Devices();
        }
        _exit(write(seenPipe[1], &seen, sizeof seen) == sizeof seen ? 0 : 1);
    }
    close(seenPipe[1]);
    platform::evdev::WatchedDevices seen{-2, -2, -2};
    EXPECT_EQ(read(seenPipe[0], &seen, sizeof seen), static_cast<ssize_t>(sizeof seen));
    close(seenPipe[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(seen, (platform::evdev::WatchedDevices{0, asRoot.keyboards, 0}))
        << "keyboards " << seen.keyboards << ", denied " << seen.deniedKeyboards << ", pointers "
        << seen.pointers << "; as root " << asRoot.keyboards << " keyboards";
}

// The user's own devices beside ours: a keyboard, a mouse and a touch screen, plugged in after the watch
// started, and the main window's core on our desktop and the watch's keyboard hook.
class RealDevicesTest : public ::testing::Test, public platform::kernel::ForeignPointer
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(access(Uinput, W_OK), 0) << "no writable " << Uinput << " (run through run-in-vm.sh)";
        watch.SetDevicesChanged([this](const platform::evdev::WatchedDevices& now) {
            std::lock_guard lock(mutex);
            devices = now;
            changed.notify_all();
        });
        ASSERT_TRUE(watch.Start());
        // The machine's own devices (its emulated keyboard) are there from the start.
        const platform::evdev::WatchedDevices machine = watch.Devices();
        std::string error;
        desktop = UinputDesktop::Open(Uinput, twoOutputs, error);
        ASSERT_NE(desktop, nullptr) << error;
        watch.SetForeignPointer(this);
        // A whole keyboard, both modifiers of each pair among its keys.
        std::vector<int> keys;
        for (int code = KEY_ESC; code < BTN_MISC; ++code)
            keys.push_back(code);
        keyboard =
            UinputDevice::Create(Uinput, {{0x03, 0x1209, 0x0001, "Test keyboard"}, keys, {}, {}, {}}, error);
        mouse = UinputDevice::Create(
            Uinput, {{0x03, 0x1209, 0x0002, "Test mouse"}, {BTN_LEFT}, {REL_X, REL_Y}, {}, {}}, error);
        touch = UinputDevice::Create(Uinput,
                                     {{0x18, 0x1209, 0x0003, "Test touch screen"},
                                      {BTN_TOUCH},
                                      {},
                                      {{ABS_X, 0, 999, 10}, {ABS_Y, 0, 499, 10}},
                                      {INPUT_PROP_DIRECT}},
                                     error);
        touchpad = UinputDevice::Create(Uinput,
                                        {{0x18, 0x1209, 0x0005, "Test touchpad"},
                                         {BTN_LEFT, BTN_TOUCH, BTN_TOOL_FINGER},
                                         {},
                                         {{ABS_X, 0, 1000, 10}, {ABS_Y, 0, 600, 10}},
                                         {INPUT_PROP_POINTER}},
                                        error);
        ASSERT_TRUE(keyboard && mouse && touch && touchpad) << error;
        // Ours were made before these: once these are counted, ours were seen and left out.
        std::unique_lock lock(mutex);
        expected = {machine.keyboards + 1, 0, machine.pointers + 3};
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [this] { return devices == expected; }))
            << "keyboards " << devices.keyboards << ", pointers " << devices.pointers;
        lock.unlock();

        hook = std::make_unique<platform::evdev::EvdevKeyboardHook>(clock, watch);
        auto camera = std::make_unique<platform::sim::SimCamera>(sim.log);
        camera->Attach(Quillon::CameraConfigurationData{4, 2, 1, 1234});
        core =
            std::make_unique<MainWindowCore>(MainWindowServices{clock, *desktop, window, shell, workers,
                                                                timers, cursors, accessibility, hook.get()},
                                             std::move(camera));
        // The default hot keys (left click on the left Windows key, middle click on F7), and Ctrl+F12 to
        // centre.
        core->OnInitDialog();
        core->Clicks().slots[SlotCenter].SetCode(CtrlF12);
        core->RegisterHotKeys();
    }
    void TearDown() override
    {
        if (core)
            core->OnDestroy();
        core.reset();
        hook.reset();
        watch.SetForeignPointer(nullptr);
        watch.Stop();
    }

    void ForeignMotion(int dx, int dy) override
    {
        desktop->ForeignMotion(dx, dy);
        Count();
    }
    void ForeignPosition(double fx, double fy) override
    {
        desktop->ForeignPosition(fx, fy);
        Count();
    }
    void Count()
    {
        std::lock_guard lock(mutex);
        ++foreign;
        changed.notify_all();
    }
    // Waits until the watch has told of count foreign motions in all.
    bool ForeignMotions(int count)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(5), [&] { return foreign >= count; });
    }
    void Type(UinputDevice& device, int code, int value)
    {
        device.Report({{EV_KEY, static_cast<std::uint16_t>(code), value}});
    }
    // A hot key or typing message for the core, as the window thread takes it.
    Posted Deliver()
    {
        const std::optional<Posted> next = window.Next();
        EXPECT_TRUE(next.has_value()) << "nothing came from the hook";
        if (!next)
            return {};
        core->OnMessage(next->message, next->wParam, next->lParam);
        return *next;
    }
    // One tracked frame with the head at an offset from the camera's middle.
    void Frame(double dx = 0.0, double dy = 0.0)
    {
        const PointD centre = core->Cursor().GetCameraCenter();
        core->OnTrackedFrame(centre.x + dx, centre.y + dy);
    }

    platform::sim::SimServices sim;
    ManualClock clock;
    platform::evdev::EvdevWatch watch;
    std::unique_ptr<UinputDesktop> desktop;
    std::unique_ptr<UinputDevice> keyboard;
    std::unique_ptr<UinputDevice> mouse;
    std::unique_ptr<UinputDevice> touch;
    std::unique_ptr<UinputDevice> touchpad;
    std::unique_ptr<platform::evdev::EvdevKeyboardHook> hook;
    // The main window's queue: the hook posts from the watch thread, the test hands messages to the core.
    platform::linux_desktop::test::PostedQueue window;
    FakeShell shell;
    NoWorkers workers;
    NoTimers timers;
    platform::PlainCursors cursors;
    platform::NoAccessibility accessibility;
    std::unique_ptr<MainWindowCore> core;

    std::mutex mutex;
    std::condition_variable changed;
    platform::evdev::WatchedDevices devices;
    platform::evdev::WatchedDevices expected;
    int foreign = 0;
};

TEST_F(RealDevicesTest, AHotKeyOnAnotherKeyboardReachesTheDispatcherAsPressAndRelease)
{
    // The hot-key dialog asks before it waits for a key.
    EXPECT_TRUE(hook->CanReadKeys());
    Node ourPointer(desktop->PointerDevice().EventNode());
    Type(*keyboard, KEY_LEFTMETA, 1);
    Type(*keyboard, KEY_LEFTMETA, 2);
    Type(*keyboard, KEY_LEFTMETA, 0);
    EXPECT_EQ(Deliver(), Hot(platform::KeyPressEvent, 91));
    EXPECT_EQ(Deliver(), Hot(platform::KeyReleaseEvent, 91)) << "an auto-repeat is no second press";
    // The left-click key pressed and let go: the dispatcher pressed and let go of the left button.
    EXPECT_EQ(ourPointer.Take(), (std::vector<Event>{{EV_KEY, BTN_LEFT, 1}, {EV_KEY, BTN_LEFT, 0}}));

    // Left and right modifiers are one; the Super keys are the Windows keys.
    const struct
    {
        std::vector<int> held;
        int key;
        std::uint32_t code;
    } cases[] = {
        {{}, KEY_RIGHTMETA, 92},
        {{KEY_LEFTCTRL}, KEY_F12, CtrlF12},
        {{KEY_RIGHTCTRL}, KEY_F12, CtrlF12},
    };
    for (const auto& c : cases) {
        for (const int held : c.held)
            Type(*keyboard, held, 1);
        Type(*keyboard, c.key, 1);
        Type(*keyboard, c.key, 0);
        for (const int held : c.held)
            Type(*keyboard, held, 0);
        EXPECT_EQ(window.Next(), Hot(platform::KeyPressEvent, c.code));
        EXPECT_EQ(window.Next(), Hot(platform::KeyReleaseEvent, c.code));
    }

    // Our own keyboard's keys never reach the hook: the F7 after them is the next message.
    desktop->Key(91, true, platform::OwnInputTag);
    desktop->Key(91, false, platform::OwnInputTag);
    Type(*keyboard, KEY_F7, 1);
    EXPECT_EQ(window.Next(), Hot(platform::KeyPressEvent, 118));
}

TEST_F(RealDevicesTest, TypingStartsTheTypingWatchAndItsPauseOnTheClockStopsIt)
{
    core->SetTypingDelay(500);
    Type(*keyboard, KEY_H, 1);
    Type(*keyboard, KEY_H, 0);
    EXPECT_EQ(Deliver(), (Posted{platform::UM_TYPING_STARTED, 0, 0}));
    EXPECT_EQ(core->Modes().typing.load(), 1);

    // The hook's timer runs before each read: a stop due at 499 ms would come between this press and release.
    clock.Advance(499);
    Type(*keyboard, KEY_F7, 1);
    EXPECT_EQ(Deliver(), Hot(platform::KeyPressEvent, 118));
    Type(*keyboard, KEY_F7, 0);
    EXPECT_EQ(Deliver(), Hot(platform::KeyReleaseEvent, 118))
        << "the hot key is no typing, nor is the delay over";

    clock.Advance(1);
    watch.Wake();
    EXPECT_EQ(Deliver(), (Posted{platform::UM_TYPING_STOPPED, 0, 0}));
    EXPECT_EQ(core->Modes().typing.load(), 0);
}

TEST_F(RealDevicesTest, TheOtherMouseIsAForeignMoveAndOurOwnMotionNeverIs)
{
    CMouseOverrideTimer& override = core->Behavior().mouseOverrideTimer;
    // The head sways for more frames than the start-up centring takes: our devices move the pointer.
    for (int i = 0; i < 80; ++i)
        Frame(10.0 * std::sin(i / 5.0), 6.0 * std::cos(i / 7.0));
    EXPECT_FALSE(override.IsActive());
    const platform::Point before = desktop->GetCursorPos();

    // The other mouse moves across two frames: the user's mouse, and the cursor waits for it.
    mouse->Report({{EV_REL, REL_X, 25}, {EV_REL, REL_Y, -4}});
    ASSERT_TRUE(ForeignMotions(1));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(foreign, 1) << "our own motion was counted as the user's";
    }
    EXPECT_EQ(desktop->GetCursorPos(), (platform::Point{before.x + 25, before.y - 4}));
    Frame();
    mouse->Report({{EV_REL, REL_X, 25}});
    ASSERT_TRUE(ForeignMotions(2));
    Frame();
    EXPECT_TRUE(override.IsActive());

    // A touch on the touch screen puts the pointer where the finger is, on the whole desktop.
    touch->Report({{EV_KEY, BTN_TOUCH, 1}, {EV_ABS, ABS_X, 500}, {EV_ABS, ABS_Y, 250}});
    ASSERT_TRUE(ForeignMotions(3));
    EXPECT_EQ(desktop->GetCursorPos(), (platform::Point{static_cast<int>(500.0 / 999 * 3840), 541}));

    // A finger on the touchpad moves the pointer from where it lands: 10 mm at 10 units a millimetre are
    // some 38 pixels (96 to the inch), the part of a pixel kept for the next stroke.
    const platform::Point touched = desktop->GetCursorPos();
    touchpad->Report(
        {{EV_KEY, BTN_TOUCH, 1}, {EV_KEY, BTN_TOOL_FINGER, 1}, {EV_ABS, ABS_X, 100}, {EV_ABS, ABS_Y, 300}});
    touchpad->Report({{EV_ABS, ABS_X, 200}});
    ASSERT_TRUE(ForeignMotions(4));
    EXPECT_EQ(desktop->GetCursorPos(), (platform::Point{touched.x + 37, touched.y}));
    touchpad->Report({{EV_KEY, BTN_TOUCH, 0}, {EV_KEY, BTN_TOOL_FINGER, 0}});
    touchpad->Report(
        {{EV_KEY, BTN_TOUCH, 1}, {EV_KEY, BTN_TOOL_FINGER, 1}, {EV_ABS, ABS_X, 900}, {EV_ABS, ABS_Y, 100}});
    touchpad->Report({{EV_ABS, ABS_X, 910}});
    ASSERT_TRUE(ForeignMotions(5));
    EXPECT_EQ(desktop->GetCursorPos(), (platform::Point{touched.x + 37 + 4, touched.y}))
        << "a finger put down elsewhere is no jump";
}

TEST_F(RealDevicesTest, DevicesUnpluggedAreLetGoAndCountedOut)
{
    keyboard.reset();
    touch.reset();
    touchpad.reset();
    std::unique_lock lock(mutex);
    const platform::evdev::WatchedDevices left{expected.keyboards - 1, 0, expected.pointers - 2};
    EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(5), [&] { return devices == left; }));
}

} // namespace
} // namespace tessaly
