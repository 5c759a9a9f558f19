#pragma once

#include "Toolbar.h"

namespace ostrevo {

// The logic of one open options dialog: every control acts on the toolbar at once, and Cancel puts back only
// the click time and the movement threshold remembered when the dialog opened. Window thread.
class OptionsSession
{
public:
    explicit OptionsSession(Toolbar& toolbar);

    void SetAppSize(int appSize) { toolbar.SetAppSize(appSize); }
    void SetFloatMode(int floatMode) { toolbar.SetFloatMode(floatMode); }
    // Both sliders are read whenever either moves.
    void SetTimes(int clickTimeTicks, int moveLimitPixels);
    void SetClickSound(bool on) { toolbar.SetDoSound(on); }
    void SetSynthesizedClicking(bool on) { toolbar.SetClickingType2KXP(on); }
    void SetLargeTargets(bool on) { toolbar.SetLargeTargets(on); }
    void SetDwellRing(bool on) { toolbar.SetDwellRing(on); }
    // The "Win2k/XP Clicking" box is offered only where the platform can synthesize input.
    bool SynthesizedClickingOffered() const { return toolbar.CanUseSendInput(); }
    void Cancel();

    int RememberedClickTime() const { return clickTime; }
    int RememberedMoveLimit() const { return moveLimit; }

private:
    Toolbar& toolbar;
    int clickTime;
    int moveLimit;
};

} // namespace ostrevo
