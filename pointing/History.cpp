#include "History.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace tessaly::pointing {

namespace {

constexpr int FieldCount = 17;
// About a hundred thousand rows: ten runs a day for years.
constexpr std::uintmax_t MaxHistoryBytes = 16u << 20;

std::string Quoted(const std::string& text)
{
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

bool Read(const std::string& field, double& value)
{
    const char* end = field.data() + field.size();
    const auto [at, error] = std::from_chars(field.data(), end, value);
    // "nan" and "inf" read as numbers but would spoil the plot's scale and every mean.
    return error == std::errc() && at == end && std::isfinite(value);
}

bool Read(const std::string& field, int& value)
{
    const char* end = field.data() + field.size();
    const auto [at, error] = std::from_chars(field.data(), end, value);
    return error == std::errc() && at == end;
}

double OrNone(const std::optional<double>& value)
{
    return value ? *value : -1.0;
}

} // namespace

std::vector<HistoryRow> RowsOf(const RunFigures& figures, const std::string& date, const std::string& profile,
                               MotionSettings settings, const LiveSnapshot& live)
{
    std::vector<HistoryRow> rows;
    HistoryRow base;
    base.date = date;
    base.profile = profile;
    base.settings = settings;
    base.restJitter = OrNone(live.restJitter);
    base.latencyP50 = OrNone(live.latencyP50);
    base.latencyP99 = OrNone(live.latencyP99);
    base.framesPerSecond = OrNone(live.framesPerSecond);
    for (const ConditionFigures& condition : figures.conditions) {
        HistoryRow row = base;
        row.condition = condition.condition;
        row.throughput = condition.throughput;
        row.errorRate = condition.errorRate;
        row.movementMs = condition.movementMs;
        row.reEntries = condition.reEntries;
        row.effectiveWidth = condition.effectiveWidth;
        rows.push_back(row);
    }
    HistoryRow whole = base;
    whole.throughput = figures.throughput;
    whole.errorRate = figures.errorRate;
    whole.movementMs = figures.movementMs;
    whole.reEntries = figures.reEntries;
    rows.push_back(whole);
    return rows;
}

std::string HistoryHeader()
{
    return "date,profile,speed,smoothing,width,distance,throughput,error_rate,movement_ms,re_entries,"
           "effective_width,rest_jitter,latency_p50,latency_p99,fps,condition,version";
}

std::string HistoryLine(const HistoryRow& row)
{
    std::string line = Quoted(row.date) + ',' + Quoted(row.profile) + ',' +
                       std::to_string(row.settings.speed) + ',' + std::to_string(row.settings.smoothing) +
                       ',' + std::to_string(row.condition.width) + ',' +
                       std::to_string(row.condition.distance);
    for (double value : {row.throughput, row.errorRate, row.movementMs, row.reEntries, row.effectiveWidth,
                         row.restJitter, row.latencyP50, row.latencyP99, row.framesPerSecond})
        line += ',' + Number(value);
    // The condition in words, for a reader of the file in a spreadsheet.
    line += row.WholeRun()
                ? ",all"
                : "," + std::to_string(row.condition.width) + "px@" + std::to_string(row.condition.distance);
    return line + ",1";
}

std::optional<HistoryRow> ParseHistoryLine(const std::string& line)
{
    const std::vector<std::string> f = Fields(line);
    if (f.size() != FieldCount || f[16] != "1")
        return std::nullopt;
    HistoryRow row;
    row.date = f[0];
    row.profile = f[1];
    double* numbers[] = {&row.throughput, &row.errorRate,      &row.movementMs,
                         &row.reEntries,  &row.effectiveWidth, &row.restJitter,
                         &row.latencyP50, &row.latencyP99,     &row.framesPerSecond};
    if (!Read(f[2], row.settings.speed) || !Read(f[3], row.settings.smoothing) ||
        !Read(f[4], row.condition.width) || !Read(f[5], row.condition.distance))
        return std::nullopt;
    for (int i = 0; i < 9; ++i)
        if (!Read(f[6 + i], *numbers[i]))
            return std::nullopt;
    return row;
}

int AppendHistory(const std::filesystem::path& file, const std::vector<HistoryRow>& rows)
{
    std::string text;
    std::error_code error;
    const bool fresh = !std::filesystem::exists(file, error) || std::filesystem::file_size(file, error) == 0;
    if (fresh)
        text = HistoryHeader() + '\n';
    for (const HistoryRow& row : rows)
        text += HistoryLine(row) + '\n';
    // One append of the whole run, so a run is never half in the file; the user's own file (0600).
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    std::size_t written = 0;
    int result = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            result = n < 0 ? errno : ENOSPC;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0 && result == 0)
        result = errno;
    return result;
}

std::vector<HistoryRow> ReadHistory(const std::filesystem::path& file)
{
    std::vector<HistoryRow> rows;
    // Only an ordinary file of a size years of runs reach: a pipe would hold the window, a huge file its
    // memory.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > MaxHistoryBytes)
        return rows;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (std::optional<HistoryRow> row = ParseHistoryLine(line))
            rows.push_back(std::move(*row));
    return rows;
}

std::vector<HistoryPoint> RunsOf(const std::vector<HistoryRow>& rows)
{
    std::vector<HistoryPoint> points;
    for (const HistoryRow& row : rows)
        if (row.WholeRun())
            points.push_back({row.date, row.profile, row.throughput, row.errorRate});
    return points;
}

} // namespace tessaly::pointing
