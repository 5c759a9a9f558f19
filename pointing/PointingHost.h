#pragma once

#include "LiveFigures.h"
#include "Suggestions.h"

#include <filesystem>
#include <string>

namespace tessaly::pointing {

// What the pointing test's window needs of the running program. The main window implements it. Window
// thread only.
class PointingHost
{
public:
    virtual ~PointingHost() = default;
    // The current profile's name and its speed and smoothing.
    virtual std::string ProfileName() const = 0;
    virtual MotionSettings Motion() const = 0;
    // Sets the speed (both axes) and smoothing in the current profile, which is then modified.
    virtual void ApplyMotion(MotionSettings settings) = 0;
    // The live figures the frame thread keeps; none in a run without a camera path.
    virtual const LiveFigures* Live() const = 0;
    // The history file in the user's data folder.
    virtual std::filesystem::path HistoryFile() const = 0;
    // The file could not be written (errno value): told through the program's message path.
    virtual void TellHistoryProblem(const std::filesystem::path& file, int error) = 0;
    // Milliseconds on the program's clock (the virtual clock in tests).
    virtual double NowMs() const = 0;
};

} // namespace tessaly::pointing
