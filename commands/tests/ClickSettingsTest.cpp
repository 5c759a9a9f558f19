#include "ClickSettings.h"
#include "CW2KHotKeyProcessor.h"

#include "platform/DesktopInput.h"
#include "platform/OwnInputTag.h"
#include "platform/WindowMessages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ClickSettingsTest, DefaultsComeInTwoMoments)
{
    ClickSettings settings;
    for (int slot = 0; slot < ClickSettings::SlotCount; ++slot) {
        EXPECT_EQ(settings.slots[slot].GetCode(), 0u);
        EXPECT_EQ(settings.slots[slot].GetText(), "0");
        EXPECT_FALSE(settings.enabled[slot]);
        EXPECT_TRUE(settings.sticky[slot]);
    }
    settings.slots[9].SetCode(65);
    settings.SetDefaults();
    const std::vector<std::uint32_t> codes{91, 92, 118, 123, 122, 120, 119};
    for (int slot = 0; slot < ClickSettings::CommandCount; ++slot) {
        EXPECT_EQ(settings.slots[slot].GetCode(), codes[slot]);
        EXPECT_TRUE(settings.enabled[slot]);
        EXPECT_EQ(settings.sticky[slot], slot == SlotPause);
    }
    EXPECT_EQ(settings.slots[9].GetCode(), 65u) << "the reserved slots are left alone";
    EXPECT_TRUE(settings.sticky[9]);
    EXPECT_TRUE(settings.doublClickAssist);
    EXPECT_EQ(settings.switches.actionOne, 1);
    EXPECT_EQ(settings.switches.actionTwo, 0);
}

TEST(ClickSettingsTest, FindSlotMatchesWholeCodesOrKeysOnlyAndTheLowestSlotWins)
{
    ClickSettings settings;
    settings.SetDefaults();
    const std::uint32_t ctrlF7 = MakeHotKeyCode(118, ModifierCtrl);
    EXPECT_EQ(FindSlot(settings, 118, false), SlotMiddleClick);
    EXPECT_EQ(FindSlot(settings, ctrlF7, false), -1);
    EXPECT_EQ(FindSlot(settings, ctrlF7, true), SlotMiddleClick) << "modifiers are ignored on both sides";
    settings.slots[SlotPrecision].SetCode(MakeHotKeyCode(91, ModifierShift));
    EXPECT_EQ(FindSlot(settings, 91, true), SlotLeftClick);
    settings.slots[SlotScroll].SetCode(118);
    EXPECT_EQ(FindSlot(settings, 118, false), SlotMiddleClick) << "a duplicate code goes to the lower slot";
    EXPECT_EQ(FindSlot(settings, 0, false), 7) << "code 0 finds the first reserved slot";
    EXPECT_EQ(CommandName(SlotMiddleClick), "center click");
    EXPECT_EQ(CommandName(12), "Unknown hot key");
}

class RecordingDesktop final : public platform::DesktopInput
{
public:
    platform::Point GetCursorPos() const override { return {}; }
    void SetCursorPos(int, int) override {}
    void MoveRelative(int, int, std::uint32_t) override {}
    void Button(platform::MouseButton button, bool down, std::uint32_t extraInfo) override
    {
        const char* name = button == platform::MouseButton::Left    ? "left"
                           : button == platform::MouseButton::Right ? "right"
                                                                    : "middle";
        inputs.push_back(std::string(name) + (down ? " down" : " up"));
        tags.push_back(extraInfo);
    }
    void Wheel(int, std::uint32_t) override {}
    void Key(int, bool, std::uint32_t) override {}
    int ScreenWidth() const override { return 0; }
    int ScreenHeight() const override { return 0; }
    platform::Rect DesktopRect() const override { return {}; }

    std::vector<std::string> inputs;
    std::vector<std::uint32_t> tags;
};

class HotKeyProcessorTest : public ::testing::Test
{
protected:
    HotKeyProcessorTest() { settings.SetDefaults(); }
    void Press(int slot)
    {
        processor.ProcessKey(settings, platform::KeyPressEvent, settings.slots[slot].GetCode());
    }
    void Release(int slot)
    {
        processor.ProcessKey(settings, platform::KeyReleaseEvent, settings.slots[slot].GetCode());
    }

    ClickSettings settings;
    RecordingDesktop desktop;
    CW2KHotKeyProcessor processor{desktop};
};

TEST_F(HotKeyProcessorTest, MomentaryKeyIgnoresAutoRepeatAndAlwaysReleases)
{
    Press(SlotLeftClick);
    Press(SlotLeftClick);
    Press(SlotLeftClick);
    Release(SlotLeftClick);
    Release(SlotRightClick);
    EXPECT_THAT(desktop.inputs, ElementsAre("left down", "left up", "right up"))
        << "a release whose press was never seen still sends button up";
    EXPECT_THAT(desktop.tags, ::testing::Each(platform::OwnInputTag));
}

TEST_F(HotKeyProcessorTest, StickyKeyAlternatesOnPressesOnly)
{
    settings.sticky[SlotMiddleClick] = true;
    Press(SlotMiddleClick);
    Release(SlotMiddleClick);
    EXPECT_TRUE(processor.IsLatched(SlotMiddleClick));
    Press(SlotMiddleClick);
    Release(SlotMiddleClick);
    EXPECT_THAT(desktop.inputs, ElementsAre("middle down", "middle up"));
}

TEST_F(HotKeyProcessorTest, NonClickSlotsSendNothing)
{
    Press(SlotCenter);
    Press(SlotPause);
    settings.slots[8].SetCode(65);
    processor.ProcessKey(settings, platform::KeyPressEvent, 65);
    EXPECT_THAT(desktop.inputs, IsEmpty());
}

TEST_F(HotKeyProcessorTest, ReleaseAllLetsGoOfEveryHeldButtonOnce)
{
    settings.sticky[SlotRightClick] = true;
    Press(SlotRightClick);
    Release(SlotRightClick);
    Press(SlotLeftClick);
    desktop.inputs.clear();
    processor.ReleaseAll();
    processor.ReleaseAll();
    EXPECT_THAT(desktop.inputs, ElementsAre("left up", "right up"));
    EXPECT_FALSE(processor.IsLatched(SlotRightClick));
}

} // namespace
} // namespace tessaly
