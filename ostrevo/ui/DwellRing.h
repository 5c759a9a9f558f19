#pragma once

#include "ClickThroughOverlay.h"

namespace ostrevo {

// The ring beside the pointer that fills while a dwell counts down, as desktop dwell-click tools show it: a
// click-through window, so that it never takes the click it announces. Window thread.
class DwellRing final : public platform::qt::ClickThroughOverlay
{
public:
    static constexpr int SizePx = 28;
    // Above and right of the pointer's hot spot, clear of what the dwell will click and of the scroll
    // mode's arrow, which Tessaly shows below and right of it.
    static constexpr QPoint OffsetPx{16, -16 - SizePx};

    DwellRing();

    // done of total ticks counted at the pointer; done 0 hides the ring.
    void Show(QPoint pointer, int done, int total);
    int Done() const { return done; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int done = 0;
    int total = 1;
};

} // namespace ostrevo
