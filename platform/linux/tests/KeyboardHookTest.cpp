#include "OwnKeyLedger.h"
#include "SteadyClock.h"
#include "TestSupport.h"
#include "VirtualKeys.h"
#include "X11Desktop.h"
#include "XInputKeyboardHook.h"
#include "platform/OwnInputTag.h"
#include "platform/WindowMessages.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace platform::linux_desktop::test {
namespace {

constexpr std::uint32_t Ctrl = 2u << 16;
constexpr std::uint32_t Shift = 4u << 16;
constexpr std::uint32_t Alt = 1u << 16;

TEST(VirtualKeys, KeysymsMapToTheNumbersProfilesStore)
{
    const struct
    {
        KeySym keysym;
        int virtualKey;
    } cases[] = {
        {XK_a, 65},
        {XK_Z, 90},
        {XK_0, 48},
        {XK_9, 57},
        {XK_F1, 112},
        {XK_F12, 123},
        {XK_F24, 135},
        {XK_Super_L, 91},
        {XK_Super_R, 92},
        {XK_Menu, 93},
        {XK_KP_0, 96},
        {XK_KP_9, 105},
        {XK_KP_Multiply, 106},
        {XK_KP_Add, 107},
        {XK_KP_Subtract, 109},
        {XK_KP_Decimal, 110},
        {XK_KP_Divide, 111},
        {XK_KP_Enter, 13},
        {XK_KP_Insert, 45},
        {XK_KP_Begin, 12},
        {XK_Left, 37},
        {XK_Up, 38},
        {XK_Right, 39},
        {XK_Down, 40},
        {XK_Prior, 33},
        {XK_Next, 34},
        {XK_Home, 36},
        {XK_End, 35},
        {XK_Insert, 45},
        {XK_Delete, 46},
        {XK_Shift_R, 16},
        {XK_Control_L, 17},
        {XK_Alt_R, 18},
        {XK_Escape, 27},
        {XK_space, 32},
        {XK_Return, 13},
        {XK_Pause, 19},
        {XK_Print, 44},
        {XK_Num_Lock, 144},
        {XK_Scroll_Lock, 145},
        {XK_equal, 187},
        {XK_comma, 188},
        {XK_minus, 189},
        {XK_period, 190},
        {XK_slash, 191},
        {XK_grave, 192},
        {XK_bracketleft, 219},
        {XK_bracketright, 221},
        {XK_semicolon, 186},
        {XK_eacute, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeyFromKeysym(c.keysym), c.virtualKey) << XKeysymToString(c.keysym);
    // Every virtual key that has a keysym comes back as itself, so what is synthesized is what is watched.
    for (int virtualKey = 1; virtualKey < 256; ++virtualKey) {
        if (const KeySym keysym = KeysymFromVirtualKey(virtualKey); keysym != NoSymbol) {
            EXPECT_EQ(VirtualKeyFromKeysym(keysym), virtualKey) << virtualKey;
        }
    }
}

// Keys typed by another program through XTest, as a user's on-screen keyboard or a test client would.
class OtherTypist
{
public:
    OtherTypist() : display(XOpenDisplay(nullptr)) {}
    ~OtherTypist() { XCloseDisplay(display); }
    void Key(KeySym keysym, bool down)
    {
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym), down ? True : False, CurrentTime);
        XFlush(display);
    }
    void Tap(KeySym keysym)
    {
        Key(keysym, true);
        Key(keysym, false);
    }

private:
    Display* display;
};

class KeyboardHookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_DISPLAY();
        hook = std::make_unique<XInputKeyboardHook>(clock, &ledger);
        ASSERT_TRUE(hook->IsWatching());
        ASSERT_TRUE(hook->InstallKBhook(LowLevelKeyboardHookType, &window, UM_HOTKEY));
    }

    Posted HotKey(int event, std::uint32_t code) const
    {
        return {UM_HOTKEY, static_cast<std::uintptr_t>(event), code};
    }

    SteadyClock clock;
    OwnKeyLedger ledger{clock};
    PostedQueue window;
    std::unique_ptr<XInputKeyboardHook> hook;
    OtherTypist typist;
};

TEST_F(KeyboardHookTest, RegisteredKeysArriveAsPressAndReleaseWithTheirCode)
{
    hook->SetKBhotKeys(119, 1, 1, 0);
    hook->SetKBhotKeys(Ctrl | 120, 1, 1, 0);
    hook->SetKBhotKeys(118, 1, 1, 1);
    hook->SetKBhotKeys(117, 0, 1, 0);

    // A disabled key and a key that is not registered come to nothing; the F8 after them is the next.
    typist.Tap(XK_F6);
    typist.Tap(XK_F5);
    typist.Tap(XK_F8);
    EXPECT_EQ(window.Next(), HotKey(KeyPressEvent, 119));
    EXPECT_EQ(window.Next(), HotKey(KeyReleaseEvent, 119));

    // Ctrl+F9 is the Ctrl-modified code; plain F9 is another key.
    typist.Key(XK_Control_L, true);
    typist.Tap(XK_F9);
    typist.Key(XK_Control_L, false);
    EXPECT_EQ(window.Next(), HotKey(KeyPressEvent, Ctrl | 120));
    EXPECT_EQ(window.Next(), HotKey(KeyReleaseEvent, Ctrl | 120));

    // A click key counts with Shift held too, reported as registered; F8 with Shift does not.
    typist.Key(XK_Shift_R, true);
    typist.Tap(XK_F8);
    typist.Tap(XK_F7);
    typist.Key(XK_Shift_R, false);
    typist.Tap(XK_F8);
    EXPECT_EQ(window.Next(), HotKey(KeyPressEvent, 118));
    EXPECT_EQ(window.Next(), HotKey(KeyReleaseEvent, 118));
    EXPECT_EQ(window.Next(), HotKey(KeyPressEvent, 119));
}

TEST_F(KeyboardHookTest, OwnSynthesizedKeysAreLeftOutButOtherProgramsKeysCount)
{
    hook->SetKBhotKeys(13, 1, 1, 0);
    X11Desktop desktop(std::string{}, &ledger);
    desktop.Key(13, true, OwnInputTag);
    desktop.Key(13, false, OwnInputTag);
    typist.Tap(XK_Return);
    EXPECT_EQ(window.Next(), HotKey(KeyPressEvent, 13));
    EXPECT_EQ(window.Next(), HotKey(KeyReleaseEvent, 13));
    EXPECT_EQ(window.Next(std::chrono::milliseconds(200)), std::nullopt);
}

TEST_F(KeyboardHookTest, FilterModeSendsEveryKeyWithTheModifiersHeldUntilRemoved)
{
    PostedQueue dialog;
    hook->SetKBhotKeys(119, 1, 1, 0);
    ASSERT_TRUE(hook->FilterAllKeys(LowLevelKeyboardHookType, &dialog, UM_HOTKEY));
    typist.Key(XK_Alt_L, true);
    typist.Key(XK_Shift_L, true);
    typist.Tap(XK_q);
    typist.Key(XK_Shift_L, false);
    typist.Key(XK_Alt_L, false);
    typist.Tap(XK_F8);
    const std::vector<Posted> expected = {
        HotKey(KeyPressEvent, 18),
        HotKey(KeyPressEvent, Alt | 16),
        HotKey(KeyPressEvent, Alt | Shift | 81),
        HotKey(KeyReleaseEvent, Alt | Shift | 81),
        HotKey(KeyReleaseEvent, Alt | 16),
        HotKey(KeyReleaseEvent, 18),
        HotKey(KeyPressEvent, 119),
        HotKey(KeyReleaseEvent, 119),
    };
    for (const Posted& p : expected)
        EXPECT_EQ(dialog.Next(), p);

    // Removed, nothing more reaches the dialog or the window.
    hook->RemoveKBhook();
    typist.Tap(XK_F8);
    EXPECT_EQ(dialog.Next(std::chrono::milliseconds(200)), std::nullopt);
    EXPECT_EQ(window.Next(std::chrono::milliseconds(1)), std::nullopt);
}

TEST_F(KeyboardHookTest, TypingStartsWithAKeyAndStopsOnceTheDelayPassesWithoutOne)
{
    constexpr std::uint32_t delayMs = 150;
    hook->SetKBhotKeys(119, 1, 1, 0);
    ASSERT_TRUE(hook->StartTypingHook(UM_TYPING_STARTED, UM_TYPING_STOPPED, delayMs));
    typist.Tap(XK_F8);
    EXPECT_EQ(window.Next(), HotKey(KeyPressEvent, 119)) << "a hot key is not typing";
    EXPECT_EQ(window.Next(), HotKey(KeyReleaseEvent, 119));

    typist.Tap(XK_h);
    EXPECT_EQ(window.Next(), (Posted{UM_TYPING_STARTED, 0, 0}));
    typist.Tap(XK_i);
    const std::int64_t lastKey = clock.Counter();
    EXPECT_EQ(window.Next(), (Posted{UM_TYPING_STOPPED, 0, 0}));
    const double elapsedMs = static_cast<double>(clock.Counter() - lastKey) * 1000.0 / clock.Frequency();
    EXPECT_GE(elapsedMs, delayMs - 1.0);

    ASSERT_TRUE(hook->StopTypingHook());
    typist.Tap(XK_h);
    EXPECT_EQ(window.Next(std::chrono::milliseconds(2 * delayMs)), std::nullopt);
}

} // namespace
} // namespace platform::linux_desktop::test
