#include "SimKeyboardHook.h"
#include "CW2Kkeyboard.h"
#include "ClickSettings.h"
#include "KeyboardTestSupport.h"
#include "SimScheduler.h"
#include "platform/WindowMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace tessaly {
namespace {

using platform::KeyPressEvent;
using platform::KeyReleaseEvent;
using platform::UM_HOTKEY;
using platform::UM_TYPING_STARTED;
using platform::UM_TYPING_STOPPED;
using test::Posted;
using test::RecordingTarget;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::uint32_t Shift(std::uint32_t vk)
{
    return MakeHotKeyCode(vk, ModifierShift);
}
constexpr std::uint32_t Ctrl(std::uint32_t vk)
{
    return MakeHotKeyCode(vk, ModifierCtrl);
}

// The hook as the program sets it up: installed on the main window, the table registered through
// CW2Kkeyboard (defaults, right click on Shift+RWin, center disabled, precision on Ctrl+F8).
class SimKeyboardHookTest : public ::testing::Test
{
protected:
    SimKeyboardHookTest()
    {
        settings.SetDefaults();
        settings.slots[SlotRightClick].SetCode(Shift(92));
        settings.enabled[SlotCenter] = false;
        settings.slots[SlotPrecision].SetCode(Ctrl(119));
        keyboard.Install(&mainWindow, UM_HOTKEY);
        keyboard.SetHotKeys(settings);
    }

    platform::sim::SimScheduler scheduler;
    platform::sim::SimKeyboardHook hook{scheduler};
    CW2Kkeyboard keyboard{hook};
    ClickSettings settings;
    RecordingTarget mainWindow;
    RecordingTarget dialog;
};

TEST_F(SimKeyboardHookTest, ReportsRegisteredEnabledKeysWithTheirRegisteredCode)
{
    struct Case
    {
        const char* what;
        std::uint32_t pressed;
        std::optional<std::uint32_t> reported;
    };
    const Case cases[] = {
        {"left click", 91, 91},
        {"pause", 120, 120},
        {"click key with Shift", Shift(118), 118},
        {"click key with Ctrl and Alt", MakeHotKeyCode(91, ModifierCtrl | ModifierAlt), 91},
        {"key with modifiers as registered", Ctrl(119), Ctrl(119)},
        {"click key with modifiers as registered", Shift(92), Shift(92)},
        {"click key registered with Shift, pressed with Ctrl", Ctrl(92), Shift(92)},
        {"click key registered with Shift, pressed plain", 92, std::nullopt},
        {"disabled key", 123, std::nullopt},
        {"non-click key with modifiers", Ctrl(120), std::nullopt},
        {"registered with modifiers, pressed plain", 119, std::nullopt},
        {"registered with Ctrl, pressed with Shift", Shift(119), std::nullopt},
        {"unregistered key", 'A', std::nullopt},
    };
    for (const Case& c : cases) {
        hook.Press(c.pressed);
        hook.Release(c.pressed);
        if (c.reported)
            EXPECT_THAT(mainWindow.Take(), ElementsAre(Posted{UM_HOTKEY, KeyPressEvent, *c.reported},
                                                       Posted{UM_HOTKEY, KeyReleaseEvent, *c.reported}))
                << c.what;
        else
            EXPECT_THAT(mainWindow.Take(), IsEmpty()) << c.what;
    }
}

TEST_F(SimKeyboardHookTest, RepeatsPressesAndKeepsRegistrationsOverAReinstall)
{
    hook.Press(118);
    hook.Press(118);
    hook.Release(118);
    EXPECT_THAT(mainWindow.Take(),
                ElementsAre(Posted{UM_HOTKEY, KeyPressEvent, 118}, Posted{UM_HOTKEY, KeyPressEvent, 118},
                            Posted{UM_HOTKEY, KeyReleaseEvent, 118}));

    keyboard.Uninstall();
    hook.Press(118);
    EXPECT_THAT(mainWindow.Take(), IsEmpty());
    keyboard.Install(&mainWindow, UM_HOTKEY);
    hook.Press(118);
    EXPECT_THAT(mainWindow.Take(), ElementsAre(Posted{UM_HOTKEY, KeyPressEvent, 118}));
}

TEST_F(SimKeyboardHookTest, FilterModeSendsEveryKeyToTheDialogOnly)
{
    ASSERT_TRUE(keyboard.CaptureAllKeys(&dialog, UM_HOTKEY));
    hook.Press(Shift(118));
    hook.Release('A');
    hook.Press(120);
    EXPECT_THAT(dialog.Take(),
                ElementsAre(Posted{UM_HOTKEY, KeyPressEvent, Shift(118)},
                            Posted{UM_HOTKEY, KeyReleaseEvent, 'A'}, Posted{UM_HOTKEY, KeyPressEvent, 120}));
    EXPECT_THAT(mainWindow.Take(), IsEmpty());

    // The dialog gives the keyboard back.
    keyboard.Uninstall();
    keyboard.Install(&mainWindow, UM_HOTKEY);
    hook.Press(120);
    EXPECT_THAT(dialog.Take(), IsEmpty());
    EXPECT_THAT(mainWindow.Take(), ElementsAre(Posted{UM_HOTKEY, KeyPressEvent, 120}));
}

TEST_F(SimKeyboardHookTest, FailureSwitchesRefuseAndChangeNothing)
{
    hook.SetFailFilter(true);
    EXPECT_FALSE(keyboard.CaptureAllKeys(&dialog, UM_HOTKEY));
    hook.Press(120);
    EXPECT_THAT(dialog.Take(), IsEmpty());
    EXPECT_THAT(mainWindow.Take(), ElementsAre(Posted{UM_HOTKEY, KeyPressEvent, 120}));

    keyboard.Uninstall();
    hook.SetFailInstall(true);
    EXPECT_FALSE(keyboard.Install(&mainWindow, UM_HOTKEY));
    hook.Press(120);
    EXPECT_THAT(mainWindow.Take(), IsEmpty());
}

TEST_F(SimKeyboardHookTest, TypingStartsOnceAndStopsAfterTheDelayWithoutAKey)
{
    ASSERT_TRUE(keyboard.StartTypingWatch(UM_TYPING_STARTED, UM_TYPING_STOPPED, 500));
    const Posted started{UM_TYPING_STARTED, 0, 0};
    const Posted stopped{UM_TYPING_STOPPED, 0, 0};

    // Hot keys do not count as typing, neither alone nor in the middle of typing.
    hook.Press(120);
    hook.Release(120);
    mainWindow.Take();
    scheduler.Advance(1000);
    EXPECT_THAT(mainWindow.Take(), IsEmpty());

    hook.Press('A');
    EXPECT_THAT(mainWindow.Take(), ElementsAre(started));
    scheduler.Advance(300);
    hook.Press('B'); // restarts the delay: the stop is due at 1800, not 1500
    scheduler.Advance(300);
    hook.Press(120);
    EXPECT_THAT(mainWindow.Take(), ElementsAre(Posted{UM_HOTKEY, KeyPressEvent, 120}));
    scheduler.Advance(199);
    EXPECT_THAT(mainWindow.Take(), IsEmpty());
    scheduler.Advance(1);
    EXPECT_THAT(mainWindow.Take(), ElementsAre(stopped));

    hook.Press('C');
    EXPECT_THAT(mainWindow.Take(), ElementsAre(started));
    ASSERT_TRUE(keyboard.StopTypingWatch());
    scheduler.Advance(1000);
    hook.Press('D');
    EXPECT_THAT(mainWindow.Take(), IsEmpty());
}

} // namespace
} // namespace tessaly
