#include "CW9xkeyboard.h"
#include "ClickSettings.h"
#include "KeyboardTestSupport.h"
#include "SimKeyboardDriver.h"
#include "platform/WindowMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tessaly {
namespace {

using platform::KeyPressEvent;
using platform::KeyReleaseEvent;
using platform::UM_HOTKEY;
using test::Posted;
using test::RecordingHook;
using test::RecordingTarget;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Sent = SimKeyboardDriver::Sent;
using Buffer = std::vector<std::uint8_t>;

// Set-1 scan codes of the default keys, in driver-key order: LWin, RWin, F7, F9, (unused), F12, F11, F8.
const Buffer defaultBuffer{0x5B, 0x5C, 0x41, 0x43, 0x00, 0x58, 0x57, 0x42, 0x00, 0x00};

std::vector<Sent> WithoutReads(const std::vector<Sent>& sent)
{
    std::vector<Sent> kept;
    for (const Sent& s : sent) {
        bool isRead = false;
        for (const auto& requests : driver::keyRequests)
            isRead = isRead || s.controlCode == requests.readState;
        if (!isRead)
            kept.push_back(s);
    }
    return kept;
}

class CW9xkeyboardTest : public ::testing::Test
{
protected:
    CW9xkeyboardTest() { settings.SetDefaults(); }

    SimKeyboardDriver driver;
    RecordingHook hook;
    RecordingTarget mainWindow;
    ClickSettings settings;
    CW9xkeyboard keyboard{driver, hook, KeyboardPolling::Manual};
};

TEST_F(CW9xkeyboardTest, InstallStartsTheDriverAndLoadsTheKeysUninstallStopsIt)
{
    // Before Install the keys only fill the buffer, which Install then loads.
    keyboard.SetHotKeys(settings);
    EXPECT_THAT(driver.Requests(), IsEmpty());

    ASSERT_TRUE(keyboard.Install(&mainWindow, UM_HOTKEY));
    EXPECT_TRUE(driver.IsOpen());
    EXPECT_THAT(driver.Requests(),
                ElementsAre(Sent{driver::StartRequest, {}}, Sent{driver::LoadKeysRequest, defaultBuffer}));

    driver.ClearRequests();
    keyboard.Uninstall();
    keyboard.Uninstall();
    EXPECT_FALSE(driver.IsOpen());
    EXPECT_THAT(driver.Requests(), ElementsAre(Sent{driver::StopRequest, {}}));
}

TEST_F(CW9xkeyboardTest, ADriverThatCannotBeOpenedLeavesTheKeyboardClosed)
{
    driver.SetFailOpen(true);
    EXPECT_FALSE(keyboard.Install(&mainWindow, UM_HOTKEY));
    driver.SetState(0, 1);
    keyboard.PollOnce();
    keyboard.Uninstall();
    EXPECT_THAT(driver.Requests(), IsEmpty());
    EXPECT_THAT(mainWindow.Take(), IsEmpty());
}

TEST_F(CW9xkeyboardTest, SetHotKeyWritesTheSlotsDriverKeyAndEnablesOrDisablesIt)
{
    struct Case
    {
        int slot;
        std::uint32_t code;
        int enabled;
        int driverKey;
        std::uint32_t setKey;
        std::uint32_t switchRequest;
        std::uint8_t scanCode;
    };
    const Case cases[] = {
        {SlotLeftClick, 'A', 1, 0, 0xE1, 0xEC, 0x1E},
        {SlotRightClick, 'A', 1, 1, 0xE2, 0xED, 0x1E},
        {SlotMiddleClick, 'A', 0, 2, 0xE3, 0xF2, 0x1E},
        {SlotPause, 'A', 1, 3, 0xE9, 0xEF, 0x1E},
        {SlotCenter, 'A', 1, 5, 0xFD, 0xFE, 0x1E},
        {SlotScroll, 'A', 0, 6, 0x102, 0x104, 0x1E},
        {SlotPrecision, 'A', 1, 7, 0x107, 0x108, 0x1E},
        // Modifiers cannot be watched: only the plain key is converted.
        {SlotPause, MakeHotKeyCode(120, ModifierCtrl | ModifierShift), 1, 3, 0xE9, 0xEF, 0x43},
    };
    ASSERT_TRUE(keyboard.Install(&mainWindow, UM_HOTKEY));
    for (const Case& c : cases) {
        driver.ClearRequests();
        Buffer expected(driver::KeyBufferSize, 0);
        for (int slot = 0; slot < ClickSettings::CommandCount; ++slot)
            keyboard.SetHotKey(0, 0, 1, slot);
        driver.ClearRequests();
        keyboard.SetHotKey(c.code, c.enabled, 1, c.slot);
        expected[c.driverKey] = c.scanCode;
        EXPECT_THAT(driver.Requests(), ElementsAre(Sent{c.setKey, expected}, Sent{c.switchRequest, expected}))
            << "slot " << c.slot << " code " << c.code;
    }

    driver.ClearRequests();
    keyboard.SetHotKey('A', 1, 1, 7);
    EXPECT_THAT(driver.Requests(), IsEmpty());
}

TEST_F(CW9xkeyboardTest, AKeyHeldOverManyPollsGivesOnePressAndOneRelease)
{
    keyboard.SetHotKeys(settings);
    ASSERT_TRUE(keyboard.Install(&mainWindow, UM_HOTKEY));
    driver.ClearRequests();

    keyboard.PollOnce();
    std::vector<std::uint32_t> reads;
    for (const Sent& s : driver.Requests())
        reads.push_back(s.controlCode);
    EXPECT_THAT(reads, ElementsAre(0xDC, 0xDE, 0xE0, 0xEB, 0xFC, 0x101, 0x106));

    // Center (driver key 5) and left click (driver key 0) go down in the same pass: driver-key order.
    driver.SetState(5, 1);
    driver.SetState(0, 1);
    for (int pass = 0; pass < 100; ++pass) // a second of polling
        keyboard.PollOnce();
    driver.SetState(5, 0);
    // Any state other than 1 is not pressed.
    driver.SetState(0, 2);
    for (int pass = 0; pass < 100; ++pass)
        keyboard.PollOnce();
    EXPECT_THAT(mainWindow.Take(),
                ElementsAre(Posted{UM_HOTKEY, KeyPressEvent, 91}, Posted{UM_HOTKEY, KeyPressEvent, 123},
                            Posted{UM_HOTKEY, KeyReleaseEvent, 91}, Posted{UM_HOTKEY, KeyReleaseEvent, 123}));
}

TEST_F(CW9xkeyboardTest, HotKeyEntryUsesTheHookAndTypingIsNotWatched)
{
    RecordingTarget dialog;
    EXPECT_TRUE(keyboard.CaptureAllKeys(&dialog, UM_HOTKEY));
    EXPECT_FALSE(keyboard.StartTypingWatch(platform::UM_TYPING_STARTED, platform::UM_TYPING_STOPPED, 500));
    EXPECT_FALSE(keyboard.StopTypingWatch());
    EXPECT_THAT(hook.calls, ElementsAre("FilterAllKeys 2 other 0x82fd"));
    EXPECT_THAT(driver.Requests(), IsEmpty());
}

// A window that the polling thread posts to; the test waits for the message it expects.
class WaitingTarget final : public platform::MessageTarget
{
public:
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        {
            std::lock_guard lock(mutex);
            posted.push_back({message, wParam, lParam});
        }
        arrived.notify_all();
    }
    bool WaitForFirst()
    {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, std::chrono::seconds(10), [this] { return !posted.empty(); });
    }
    Posted First()
    {
        std::lock_guard lock(mutex);
        return posted.front();
    }

private:
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Posted> posted;
};

TEST(CW9xkeyboardThreadTest, ThePollingThreadPostsAndStopsOnUninstall)
{
    SimKeyboardDriver driver;
    RecordingHook hook;
    WaitingTarget window;
    ClickSettings settings;
    settings.SetDefaults();
    CW9xkeyboard keyboard(driver, hook);
    keyboard.SetHotKeys(settings);
    driver.SetState(3, 1);
    ASSERT_TRUE(keyboard.Install(&window, UM_HOTKEY));
    ASSERT_TRUE(window.WaitForFirst());
    EXPECT_EQ(window.First(), (Posted{UM_HOTKEY, KeyPressEvent, 120}));
    keyboard.Uninstall();
    EXPECT_FALSE(driver.IsOpen());
    EXPECT_THAT(WithoutReads(driver.Requests()),
                ElementsAre(Sent{driver::StartRequest, {}}, Sent{driver::LoadKeysRequest, defaultBuffer},
                            Sent{driver::StopRequest, {}}));
}

} // namespace
} // namespace tessaly
