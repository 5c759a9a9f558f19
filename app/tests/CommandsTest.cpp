#include "CoreFixture.h"

#include <gmock/gmock.h>

namespace tessaly {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::KeyPressEvent;
using platform::KeyReleaseEvent;

class CommandsTest : public MainWindowCoreTest
{
protected:
    CommandsTest()
    {
        core->OnInitDialog();
        Events();
    }
};

TEST_F(CommandsTest, SpokenClicksPressAndReleaseTheSlotsCode)
{
    Command(1000);
    Command(1004);
    Command(1005);
    Command(1006);
    EXPECT_THAT(Events(), ElementsAre("button left down", "button left up", "button right down", "button right up",
                                      "button middle down", "button middle up"));
    Command(1999);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(CommandsTest, DoubleClickGivesTwoClicksMomentaryAndOneStickyToggle)
{
    Command(1009);
    EXPECT_THAT(Events(), ElementsAre("button left down", "button left up", "button left down", "button left up"));
    core->Clicks().sticky[SlotLeftClick] = true;
    Command(1009);
    EXPECT_THAT(Events(), ElementsAre("button left down", "button left up"));
}

TEST_F(CommandsTest, AStickyLeftClickLatchesASpokenClickUntilTheNextClickEvent)
{
    core->Clicks().sticky[SlotLeftClick] = true;
    Command(1000);
    EXPECT_THAT(Events(), ElementsAre("button left down"));
    Key(KeyPressEvent, SlotLeftClick);
    Key(KeyReleaseEvent, SlotLeftClick);
    EXPECT_THAT(Events(), ElementsAre("button left up"));
}

TEST_F(CommandsTest, SpokenPauseTogglesPressAndRelease)
{
    core->Clicks().sticky[SlotPause] = false;
    Command(2000);
    EXPECT_TRUE(core->Modes().paused);
    Command(2000);
    EXPECT_FALSE(core->Modes().paused);
    EXPECT_THAT(Events(), ElementsAre("light red on", "light red off"));

    core->Clicks().sticky[SlotPause] = true;
    Command(2000);
    Command(2000);
    EXPECT_TRUE(core->Modes().paused) << "a sticky slot acts on presses only";
    Command(2000);
    EXPECT_FALSE(core->Modes().paused);
}

TEST_F(CommandsTest, CenterAndActivateDependOnKeyActivation)
{
    core->Behavior().keyActivated = true;
    Command(2001);
    EXPECT_THAT(Events(), IsEmpty());
    Command(2004);
    EXPECT_EQ(core->Modes().activationState, 1);
    EXPECT_THAT(Events(), ElementsAre("light red off"));

    core->Behavior().keyActivated = false;
    Command(2004);
    EXPECT_THAT(Events(), IsEmpty());
    Command(2001);
    EXPECT_THAT(Events(), ElementsAre("cursor 512 384"));
}

TEST_F(CommandsTest, EnterTypesTheEnterKey)
{
    Command(2005);
    EXPECT_THAT(Events(), ElementsAre("key 13 down", "key 13 up"));
}

TEST_F(CommandsTest, ASwitchUsesItsOwnStickyFlagAndLeavesTheHotKeysAlone)
{
    SwitchSettings& switches = core->Clicks().switches;
    switches.actionTwo = SlotLeftClick;
    switches.stickyTwo = true;
    core->OnSwitchPoll(4);
    core->OnSwitchPoll(12);
    EXPECT_THAT(Events(), ElementsAre("button left down")) << "switch two latches its left click";
    EXPECT_FALSE(core->Clicks().sticky[SlotLeftClick]) << "the slot's own flag is back";
    core->OnSwitchPoll(4);
    EXPECT_THAT(Events(), ElementsAre("button left up"));
}

TEST_F(CommandsTest, BothSwitchesInOnePollRunSwitchOneFirst)
{
    core->OnSwitchPoll(0);
    core->OnSwitchPoll(12);
    EXPECT_THAT(Events(), ElementsAre("button right down", "button left down", "button right up", "button left up"));
    core->OnSwitchPoll(12 | 1);
    EXPECT_THAT(Events(), IsEmpty()) << "other bits run nothing";
    EXPECT_EQ(core->Clicks().switches.lastState, 13);
}

TEST_F(CommandsTest, ADisabledSwitchOrACameraWithoutSwitchesDoesNothing)
{
    core->Clicks().switches.actionOne = -1;
    core->OnSwitchPoll(8);
    EXPECT_THAT(Events(), IsEmpty());
    core->OnSwitchPoll(12);

    core->Connection().hasSwitchInputs = false;
    core->OnSwitchPoll(0);
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(CommandsTest, ShutdownReleasesAButtonTheProgramHolds)
{
    core->Clicks().sticky[SlotRightClick] = true;
    Command(1003);
    EXPECT_THAT(Events(), ElementsAre("button right down"));
    core->OnDestroy();
    EXPECT_THAT(Events(), ::testing::Contains("button right up"));
}

} // namespace
} // namespace tessaly
