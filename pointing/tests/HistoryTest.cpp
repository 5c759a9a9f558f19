#include "History.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly::pointing {
namespace {

namespace fs = std::filesystem;

class HistoryTest : public ::testing::Test
{
protected:
    HistoryTest()
        : folder(fs::temp_directory_path() /
                 ("tessaly-history-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(::getpid())))
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~HistoryTest() override { fs::remove_all(folder); }
    fs::path folder;
};

RunFigures SomeRun(double throughput)
{
    RunFigures run;
    ConditionFigures a;
    a.condition = {27, 300};
    a.throughput = throughput + 0.25;
    a.errorRate = 0.0769;
    a.movementMs = 1234.5;
    a.reEntries = 0.1538;
    a.effectiveWidth = 31.25;
    ConditionFigures b = a;
    b.condition = {108, 900};
    b.throughput = throughput - 0.25;
    run.conditions = {a, b};
    run.throughput = throughput;
    run.errorRate = 0.0385;
    run.movementMs = 1200;
    run.reEntries = 0.5;
    return run;
}

TEST_F(HistoryTest, RunsGoInAndComeBackOutWithTheirPlotPoints)
{
    const fs::path file = folder / HistoryFileName;
    const LiveSnapshot live{0.75, 12.5, 31.0, std::nullopt};
    // A profile name with the file's own separators in it still comes back whole.
    const std::vector<HistoryRow> first =
        RowsOf(SomeRun(1.5), "2026-12-18T20:00:00Z", "Home, \"evening\"", {6, 39}, live);
    const std::vector<HistoryRow> second =
        RowsOf(SomeRun(1.75), "2026-12-19T03:10:00Z", "Default", {5, 60}, {});
    ASSERT_EQ(first.size(), 3u);
    EXPECT_TRUE(first.back().WholeRun());
    EXPECT_EQ(first.back().framesPerSecond, -1.0) << "a figure there was none of";
    ASSERT_EQ(AppendHistory(file, first), 0);
    ASSERT_EQ(AppendHistory(file, second), 0);

    std::vector<HistoryRow> expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(ReadHistory(file), expected);
    std::ifstream in(file);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, HistoryHeader()) << "one header, at the top";
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    const std::vector<HistoryPoint> runs = RunsOf(ReadHistory(file));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].date, "2026-12-18T20:00:00Z");
    EXPECT_EQ(runs[0].profile, "Home, \"evening\"");
    EXPECT_DOUBLE_EQ(runs[1].throughput, 1.75);
    EXPECT_DOUBLE_EQ(runs[1].errorRate, 0.0385);
}

TEST_F(HistoryTest, LinesThatAreNotOursAreSkippedAndAFileThatCannotBeWrittenSaysWhy)
{
    const fs::path file = folder / HistoryFileName;
    const std::string good =
        HistoryLine(RowsOf(SomeRun(2.0), "2026-12-19T03:10:00Z", "A", {3, 39}, {}).back());
    std::ofstream(file) << HistoryHeader() << "\nnot,a,row\n"
                        << good.substr(0, good.size() / 2) << "\n"
                        << good << "\n"
                        << "2026,A,x,39,0,0,1,0,0,0,0,-1,-1,-1,-1,all,1\n"
                        << "2026,A,3,39,0,0,nan,0,0,0,0,-1,-1,-1,-1,all,1\n"
                        << "2026,A,3,39,0,0,1,inf,0,0,0,-1,-1,-1,-1,all,1\n"
                        << good << ",extra\n";
    const std::vector<HistoryRow> rows = ReadHistory(file);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].throughput, 2.0);
    EXPECT_TRUE(ReadHistory(folder / "missing.csv").empty());
    const fs::path pipe = folder / "pipe.csv";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_TRUE(ReadHistory(pipe).empty());

    EXPECT_EQ(AppendHistory(folder / "no such folder" / HistoryFileName, {}), ENOENT);
}

} // namespace
} // namespace tessaly::pointing
