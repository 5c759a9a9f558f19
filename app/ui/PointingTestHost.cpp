#include "PointingTestHost.h"

#include "History.h"
#include "MainWindowCore.h"
#include "StringTable.h"

namespace tessaly {

std::string PointingTestHost::ProfileName() const
{
    return core.Profiles().CurrentName();
}

pointing::MotionSettings PointingTestHost::Motion() const
{
    return {core.Cursor().GetXSpeed(), core.Cursor().GetSmoothing()};
}

void PointingTestHost::ApplyMotion(pointing::MotionSettings settings)
{
    // Both axes: the suggestion is made from the jitter of both.
    CursorEngine& cursor = core.Cursor();
    cursor.SetXSpeed(settings.speed);
    cursor.SetYSpeed(settings.speed);
    cursor.SetSmoothing(settings.smoothing);
    core.Profiles().SetModified(true);
    applied = true;
}

const pointing::LiveFigures* PointingTestHost::Live() const
{
    return &core.Live();
}

std::filesystem::path PointingTestHost::HistoryFile() const
{
    // The working folder is the user's folder (the profiles' own).
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return (error ? std::filesystem::path() : folder) / pointing::HistoryFileName;
}

void PointingTestHost::TellHistoryProblem(const std::filesystem::path& file, int error)
{
    core.TellFileProblem(IDS_SAVE_POINTING_HISTORY_FAILED, file, error);
}

double PointingTestHost::NowMs() const
{
    return static_cast<double>(clock.Counter()) * 1000.0 / static_cast<double>(clock.Frequency());
}

} // namespace tessaly
