#include "KeyHookDispatch.h"

#include "SimClock.h"
#include "SimScheduler.h"
#include "platform/WindowMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::evdev {
namespace {

struct Posted
{
    std::uint32_t message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    friend bool operator==(const Posted&, const Posted&) = default;
};

class Window final : public MessageTarget
{
public:
    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        posted.push_back({message, wParam, lParam});
    }
    std::vector<Posted> Take() { return std::exchange(posted, {}); }

private:
    std::vector<Posted> posted;
};

constexpr std::uint32_t Shift = 4u << 16;

class KeyHookDispatchTest : public ::testing::Test
{
protected:
    KeyHookDispatchTest()
    {
        dispatch.Install(&window, UM_HOTKEY);
        dispatch.Set(119, 1, 0); // F8
        dispatch.Set(118, 1, 1); // F7, a click key
        dispatch.Set(117, 0, 0); // F6, disabled
        dispatch.StartTyping(UM_TYPING_STARTED, UM_TYPING_STOPPED, 100);
    }
    static Posted Hot(int event, std::uint32_t code)
    {
        return {UM_HOTKEY, static_cast<std::uintptr_t>(event), code};
    }

    sim::SimScheduler scheduler;
    sim::SimClock clock{scheduler};
    KeyHookDispatch dispatch{clock};
    Window window;
};

const Posted Started{UM_TYPING_STARTED, 0, 0};
const Posted Stopped{UM_TYPING_STOPPED, 0, 0};

TEST_F(KeyHookDispatchTest, HotKeysComeOncePerPressAndReleaseAndAreNoTyping)
{
    dispatch.OnKey(119, true, false);
    dispatch.OnKey(119, true, true);
    dispatch.OnKey(119, true, true);
    dispatch.OnKey(119, false, false);
    // The click key with Shift held is reported as registered; a plain key with Shift is another key.
    dispatch.OnKey(Shift | 118, true, false);
    dispatch.OnKey(Shift | 118, false, false);
    EXPECT_EQ(window.Take(), (std::vector<Posted>{Hot(KeyPressEvent, 119), Hot(KeyReleaseEvent, 119),
                                                  Hot(KeyPressEvent, 118), Hot(KeyReleaseEvent, 118)}));
    EXPECT_EQ(dispatch.CheckTypingPause(), -1) << "no typing began";

    // A disabled hot key and Shift+F8 are typing.
    dispatch.OnKey(117, true, false);
    dispatch.OnKey(Shift | 119, true, false);
    EXPECT_EQ(window.Take(), std::vector<Posted>{Started});
}

TEST_F(KeyHookDispatchTest, TypingStopsOnceTheDelayPassesWithoutAPressOrRepeat)
{
    dispatch.OnKey(72, true, false);
    EXPECT_EQ(window.Take(), std::vector<Posted>{Started});
    scheduler.Advance(60);
    dispatch.OnKey(72, false, false);
    EXPECT_EQ(dispatch.CheckTypingPause(), 40) << "a release does not restart the delay";
    scheduler.Advance(30);
    dispatch.OnKey(72, true, true);
    EXPECT_EQ(dispatch.CheckTypingPause(), 100) << "an auto-repeat does";
    scheduler.Advance(99);
    EXPECT_EQ(dispatch.CheckTypingPause(), 1);
    EXPECT_EQ(window.Take(), std::vector<Posted>{});
    scheduler.Advance(1);
    EXPECT_EQ(dispatch.CheckTypingPause(), -1);
    EXPECT_EQ(window.Take(), std::vector<Posted>{Stopped});

    // The delay runs from the key even when the window sees the start only later.
    class LateWindow final : public MessageTarget
    {
    public:
        explicit LateWindow(sim::SimScheduler& scheduler) : scheduler(scheduler) {}
        void PostMessage(std::uint32_t, std::uintptr_t, std::intptr_t) override { scheduler.Advance(30); }
        sim::SimScheduler& scheduler;
    } late(scheduler);
    dispatch.Install(&late, UM_HOTKEY);
    dispatch.OnKey(72, true, false);
    EXPECT_EQ(dispatch.CheckTypingPause(), 70);
    dispatch.Install(&window, UM_HOTKEY);

    // Stopped, the watch says nothing more.
    dispatch.StopTyping();
    dispatch.OnKey(72, true, false);
    EXPECT_EQ(window.Take(), std::vector<Posted>{});
    EXPECT_FALSE(dispatch.StartTyping(1, 2, 0)) << "a delay of 0 is no watch";
}

TEST_F(KeyHookDispatchTest, FilterModeTakesEveryKeyUntilRemoved)
{
    Window dialog;
    ASSERT_TRUE(dispatch.Filter(&dialog, UM_HOTKEY));
    dispatch.OnKey(119, true, false);
    dispatch.OnKey(Shift | 81, true, false);
    dispatch.OnKey(Shift | 81, true, true);
    dispatch.OnKey(Shift | 81, false, false);
    EXPECT_EQ(dialog.Take(), (std::vector<Posted>{Hot(KeyPressEvent, 119), Hot(KeyPressEvent, Shift | 81),
                                                  Hot(KeyReleaseEvent, Shift | 81)}));
    EXPECT_EQ(window.Take(), std::vector<Posted>{}) << "keys in filter mode are neither hot keys nor typing";

    dispatch.Remove();
    dispatch.OnKey(119, true, false);
    dispatch.OnKey(72, true, false);
    EXPECT_EQ(dialog.Take(), std::vector<Posted>{});
    EXPECT_EQ(window.Take(), std::vector<Posted>{});
    EXPECT_FALSE(dispatch.Install(nullptr, UM_HOTKEY));
}

} // namespace
} // namespace platform::evdev
