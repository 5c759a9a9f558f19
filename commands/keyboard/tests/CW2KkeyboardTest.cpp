#include "CW2Kkeyboard.h"
#include "ClickSettings.h"
#include "KeyboardTestSupport.h"
#include "MakeKeyboard.h"
#include "SimKeyboardDriver.h"
#include "platform/WindowMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessaly {
namespace {

using test::RecordingHook;
using test::RecordingTarget;
using ::testing::ElementsAre;

TEST(CW2KkeyboardTest, RegistersTheDefaultTableAsThirteenEntries)
{
    RecordingHook hook;
    ClickSettings settings;
    settings.SetDefaults();
    CW2Kkeyboard keyboard(hook);
    keyboard.SetHotKeys(settings);
    EXPECT_THAT(hook.calls,
                ElementsAre("ClearKBhotKeys", "SetKBhotKeys 91 1 1 1", "SetKBhotKeys 92 1 1 1",
                            "SetKBhotKeys 118 1 1 1", "SetKBhotKeys 123 1 1 0", "SetKBhotKeys 122 1 1 0",
                            "SetKBhotKeys 120 1 1 0", "SetKBhotKeys 119 1 1 0", "SetKBhotKeys 0 0 0 0",
                            "SetKBhotKeys 0 0 0 0", "SetKBhotKeys 0 0 0 0", "SetKBhotKeys 0 0 0 0",
                            "SetKBhotKeys 0 0 0 0", "SetKBhotKeys 0 0 0 0"));
}

TEST(CW2KkeyboardTest, PassesEnabledFlagsAndModifiersButNeverTheReservedSlots)
{
    RecordingHook hook;
    ClickSettings settings;
    settings.SetDefaults();
    settings.enabled[SlotLeftClick] = false;
    settings.slots[SlotPause].SetCode(MakeHotKeyCode(120, ModifierCtrl));
    // Only an edited profile can put a key in a reserved slot; the hook must still not watch it.
    settings.slots[8].SetCode('A');
    settings.enabled[8] = true;
    CW2Kkeyboard keyboard(hook);
    keyboard.SetHotKeys(settings);
    ASSERT_EQ(hook.calls.size(), 14u);
    EXPECT_EQ(hook.calls[1], "SetKBhotKeys 91 0 1 1");
    EXPECT_EQ(hook.calls[6], "SetKBhotKeys " + std::to_string(MakeHotKeyCode(120, ModifierCtrl)) + " 1 1 0");
    EXPECT_EQ(hook.calls[9], "SetKBhotKeys 0 0 0 0");
}

TEST(CW2KkeyboardTest, ForwardsEveryOtherOperationToTheHook)
{
    RecordingHook hook;
    RecordingTarget mainWindow;
    RecordingTarget dialog;
    hook.mainWindow = &mainWindow;
    {
        CW2Kkeyboard keyboard(hook);
        EXPECT_TRUE(keyboard.Install(&mainWindow, platform::UM_HOTKEY));
        keyboard.SetHotKey(118, 1, 1, SlotLeftClick);
        EXPECT_TRUE(keyboard.CaptureAllKeys(&dialog, platform::UM_HOTKEY));
        keyboard.Uninstall();
        EXPECT_TRUE(keyboard.StartTypingWatch(platform::UM_TYPING_STARTED, platform::UM_TYPING_STOPPED, 750));
        EXPECT_TRUE(keyboard.StopTypingWatch());
    }
    EXPECT_THAT(hook.calls,
                ElementsAre("InstallKBhook 13 main 0x82fd", "SetKBhotKeys 118 1 1 0",
                            "FilterAllKeys 13 other 0x82fd", "RemoveKBhook",
                            "StartTypingHook 0x812d 0x812e 750", "StopTypingHook", "RemoveKBhook"));
}

TEST(MakeKeyboardTest, ChoosesTheKeyboardObjectByPlatformKind)
{
    RecordingHook hook;
    SimKeyboardDriver driver;
    struct Case
    {
        int kind;
        bool withDriver;
        const char* made;
        bool clickProcessor;
    };
    const Case cases[] = {
        {0, false, "W2K", true}, {1, true, "none", false}, {2, true, "none", false}, {3, true, "W9x", true},
        {4, true, "W9x", true},  {3, false, "none", true}, {5, true, "none", false},
    };
    for (const Case& c : cases) {
        const auto keyboard = MakeKeyboard(c.kind, hook, c.withDriver ? &driver : nullptr);
        const char* made = dynamic_cast<CW2Kkeyboard*>(keyboard.get())   ? "W2K"
                           : dynamic_cast<CW9xkeyboard*>(keyboard.get()) ? "W9x"
                                                                         : "none";
        EXPECT_STREQ(made, c.made) << "kind " << c.kind;
        EXPECT_EQ(HasClickProcessor(c.kind), c.clickProcessor) << "kind " << c.kind;
    }
}

} // namespace
} // namespace tessaly
