#pragma once

#include "Figures.h"
#include "LiveFigures.h"
#include "Suggestions.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::pointing {

// The file of past runs in the user's data folder.
inline constexpr const char* HistoryFileName = "PointingHistory.csv";

// One line of the history: a condition of a run, or the whole run (condition 0 x 0, "all" in the file).
struct HistoryRow
{
    // When the run ended, UTC, as 2026-12-19T03:10:00Z.
    std::string date;
    std::string profile;
    MotionSettings settings;
    Condition condition;
    double throughput = 0.0;
    double errorRate = 0.0;
    double movementMs = 0.0;
    double reEntries = 0.0;
    double effectiveWidth = 0.0;
    // The live figures when the run ended; negative where there was none.
    double restJitter = -1.0;
    double latencyP50 = -1.0;
    double latencyP99 = -1.0;
    double framesPerSecond = -1.0;
    bool operator==(const HistoryRow&) const = default;

    bool WholeRun() const { return condition.width == 0 && condition.distance == 0; }
};

// The rows of a run: one per condition, then the whole run.
std::vector<HistoryRow> RowsOf(const RunFigures& figures, const std::string& date, const std::string& profile,
                               MotionSettings settings, const LiveSnapshot& live);

// The file's header line and one row as a line (fields quoted where they need it).
std::string HistoryHeader();
std::string HistoryLine(const HistoryRow& row);
// A line back as a row; none for the header or a line that is not one of ours.
std::optional<HistoryRow> ParseHistoryLine(const std::string& line);

// Appends the rows to the file, writing the header first into a new file; errno's value on failure, else 0.
int AppendHistory(const std::filesystem::path& file, const std::vector<HistoryRow>& rows);
// Every row of the file that reads; none for a missing file.
std::vector<HistoryRow> ReadHistory(const std::filesystem::path& file);

// A point of the history plot: a whole run's throughput and error rate.
struct HistoryPoint
{
    std::string date;
    std::string profile;
    double throughput = 0.0;
    double errorRate = 0.0;
};
std::vector<HistoryPoint> RunsOf(const std::vector<HistoryRow>& rows);

} // namespace tessaly::pointing
