#include "StagedProfile.h"

namespace tessaly {

namespace {

template <class Atomic> void Copy(const Atomic& from, Atomic& to)
{
    to.store(from.load());
}

} // namespace

StagedProfile::StagedProfile(const ProfileRecords& live) : tracking(live.tracking), setup(live.setup)
{
    const auto lock = live.LockClicks();
    clicks = live.clicks;
}

void StagedProfile::ApplyTo(const ProfileRecords& live) const
{
    CursorEngine& to = live.cursor;
    // Unlinked while the two speeds are set, so each keeps its own.
    to.SetLinkXY(false);
    to.SetXSpeed(cursor.GetXSpeed());
    to.SetYSpeed(cursor.GetYSpeed());
    to.SetLinkXY(cursor.GetLinkXY());
    to.SetSmoothing(cursor.GetSmoothing());
    to.SetInvertX(cursor.GetInvertX());
    to.SetInvertY(cursor.GetInvertY());
    to.SetRotationAngle(cursor.GetRotationAngle());
    to.SetMotionMode(cursor.GetMotionMode());
    {
        const auto lock = live.LockClicks();
        const int lastState = live.clicks.switches.lastState;
        live.clicks = clicks;
        live.clicks.switches.lastState = lastState;
    }
    CursorBehavior& behaviorTo = live.behavior;
    Copy(behavior.useGravity, behaviorTo.useGravity);
    Copy(behavior.keyActivated, behaviorTo.keyActivated);
    Copy(behavior.startAtCenter, behaviorTo.startAtCenter);
    Copy(behavior.clickOnRelease, behaviorTo.clickOnRelease);
    Copy(behavior.keyboardOverrideDelay, behaviorTo.keyboardOverrideDelay);
    behaviorTo.mouseOverrideTimer.SetDelay(behavior.mouseOverrideTimer.GetDelay());
    const CursorGravity& gravity = behavior.gravity;
    CursorGravity& gravityTo = behaviorTo.gravity;
    Copy(gravity.controlBoxes, gravityTo.controlBoxes);
    Copy(gravity.buttons, gravityTo.buttons);
    Copy(gravity.menus, gravityTo.menus);
    Copy(gravity.icons, gravityTo.icons);
    Copy(gravity.listCtrlItems, gravityTo.listCtrlItems);
    gravityTo.snapTimer.SetDelay(gravity.snapTimer.GetDelay());
    gravityTo.stickTimer.SetDelay(gravity.stickTimer.GetDelay());
    live.tracking = tracking;
    live.setup = setup;
    live.RegisterHotKeys();
}

} // namespace tessaly
