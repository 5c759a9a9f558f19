#pragma once

#include "PointingHost.h"

#include <utility>

namespace platform {
class Clock;
}

namespace tessaly {

class MainWindowCore;

// The pointing test's view of the running program: the current profile's speed and smoothing, the live
// figures of the frame thread, the history file in the user's folder, and the one message path.
class PointingTestHost final : public pointing::PointingHost
{
public:
    PointingTestHost(MainWindowCore& core, const platform::Clock& clock) : core(core), clock(clock) {}

    std::string ProfileName() const override;
    pointing::MotionSettings Motion() const override;
    void ApplyMotion(pointing::MotionSettings settings) override;
    const pointing::LiveFigures* Live() const override;
    std::filesystem::path HistoryFile() const override;
    void TellHistoryProblem(const std::filesystem::path& file, int error) override;
    double NowMs() const override;

    // Whether Apply changed the profile since the window opened (the open settings pages are refreshed).
    bool TakeApplied() { return std::exchange(applied, false); }

private:
    MainWindowCore& core;
    const platform::Clock& clock;
    bool applied = false;
};

} // namespace tessaly
