#include "XdgAutostartEntry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace platform::linux_desktop::test {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> ReadEntry(const fs::path& file)
{
    std::map<std::string, std::string> keys;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "[Desktop Entry]");
    while (std::getline(in, line))
        if (const auto equals = line.find('='); equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    return keys;
}

class AutostartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "autostart-test-XXXXXX").string();
        config = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(config); }
    fs::path config;
};

TEST_F(AutostartTest, OnRunsTheProgramAndOffKeepsTheEntryDisabled)
{
    XdgAutostartEntry entry(config, "/opt/my tessaly/bin/tessaly\"$x");
    EXPECT_EQ(entry.Current(), std::nullopt);
    ASSERT_TRUE(entry.Write(true));
    EXPECT_EQ(entry.Current(), true);
    EXPECT_EQ(entry.File(), config / "autostart" / "tessaly.desktop");
    auto on = ReadEntry(entry.File());
    EXPECT_EQ(on["Type"], "Application");
    EXPECT_EQ(on["Exec"], R"("/opt/my tessaly/bin/tessaly\\"\\$x")");
    EXPECT_EQ(on["Hidden"], "false");
    EXPECT_EQ(on["X-GNOME-Autostart-enabled"], "true");

    ASSERT_TRUE(entry.Write(false));
    EXPECT_EQ(entry.Current(), false);
    auto off = ReadEntry(entry.File());
    EXPECT_EQ(off["Exec"], on["Exec"]) << "off keeps the command, hidden";
    EXPECT_EQ(off["Hidden"], "true");
    EXPECT_EQ(off["X-GNOME-Autostart-enabled"], "false");
    EXPECT_EQ(std::distance(fs::directory_iterator(config / "autostart"), fs::directory_iterator{}), 1);

    ASSERT_TRUE(entry.Write(true));
    EXPECT_EQ(ReadEntry(entry.File())["Hidden"], "false");
}

TEST_F(AutostartTest, QuotesThePathAsDesktopEntriesNeed)
{
    EXPECT_NE(XdgAutostartEntry::EntryText(R"(/a b/"q"$`\100%)", true)
                  .find(R"(Exec="/a b/\\"q\\"\\$\\`\\\\100%%")"),
              std::string::npos);
    EXPECT_EQ(XdgAutostartEntry::EntryText("/a\nb", true), "");
    EXPECT_FALSE(XdgAutostartEntry(config, "relative/tessaly").Write(true));
    // An entry must be UTF-8: a program path in another encoding is refused, not written broken.
    EXPECT_EQ(XdgAutostartEntry::EntryText("/opt/t\xe9ssaly/tessaly", true), "");
    EXPECT_FALSE(XdgAutostartEntry(config, "/opt/t\xe9ssaly/tessaly").Write(true));
    EXPECT_FALSE(fs::exists(config / "autostart" / "tessaly.desktop"));
    EXPECT_NE(XdgAutostartEntry::EntryText("/opt/t\xc3\xa9ssaly/tessaly", true), "");
}

TEST_F(AutostartTest, AnEntryThatCannotBeWrittenIsReported)
{
    std::ofstream(config / "autostart") << "a file where the folder belongs";
    EXPECT_FALSE(XdgAutostartEntry(config, "/usr/bin/tessaly").Write(true));
    EXPECT_FALSE(XdgAutostartEntry(fs::path{}, "/usr/bin/tessaly").Write(false));
}

} // namespace
} // namespace platform::linux_desktop::test
