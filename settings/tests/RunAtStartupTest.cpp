#include "RunAtStartup.h"

#include "SetupSettings.h"
#include "TestRecords.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tessaly {
namespace {

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RunAtStartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        config = test::ScratchFolder("tessaly-xdg-config");
        std::filesystem::remove_all(config);
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            previous = old;
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }
    void TearDown() override
    {
        if (previous)
            ::setenv("XDG_CONFIG_HOME", previous->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(config);
    }
    std::filesystem::path config;
    std::optional<std::string> previous;
};

TEST_F(RunAtStartupTest, OnWritesAnEntryThatRunsTheProgramAndOffKeepsItDisabled)
{
    XdgAutostartEntry entry("/opt/tessaly/bin/tessaly");
    EXPECT_EQ(entry.EntryPath(), config / "autostart" / "tessaly.desktop");
    SetupSettings setup;
    test::RecordedMessages messages;

    SetRunAtStartup(true, setup, entry, messages);
    EXPECT_TRUE(setup.runAtStartup);
    EXPECT_EQ(ReadAll(entry.EntryPath()),
              "[Desktop Entry]\nType=Application\nName=Tessaly\nComment=Hands-free "
              "head mouse\nExec=\"/opt/tessaly/bin/tessaly\"\nHidden=false\n"
              "X-GNOME-Autostart-enabled=true\n");
    SetRunAtStartup(false, setup, entry, messages);
    EXPECT_FALSE(setup.runAtStartup);
    const std::string text = ReadAll(entry.EntryPath());
    EXPECT_NE(text.find("Exec=\"/opt/tessaly/bin/tessaly\"\nHidden=true\nX-GNOME-Autostart-enabled=false\n"),
              std::string::npos);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(RunAtStartupTest, QuotesThePathAsDesktopEntriesNeed)
{
    EXPECT_NE(XdgAutostartEntry::EntryText(R"(/a b/"q"$`\100%)", true)
                  .find(R"(Exec="/a b/\\"q\\"\\$\\`\\\\100%%")"),
              std::string::npos);
    EXPECT_EQ(XdgAutostartEntry::EntryText("/a\nb", true), "");
}

TEST_F(RunAtStartupTest, AnEntryThatCannotBeWrittenTellsTheErrorAndKeepsTheOption)
{
    // A file where the autostart folder should be.
    std::filesystem::create_directories(config);
    std::ofstream(config / "autostart") << "not a folder";
    XdgAutostartEntry entry("/opt/tessaly/bin/tessaly");
    SetupSettings setup;
    test::RecordedMessages messages;
    SetRunAtStartup(true, setup, entry, messages);
    EXPECT_TRUE(setup.runAtStartup);
    EXPECT_EQ(messages.Ids(), std::vector<int>{MsgRegistryKeyError});
}

} // namespace
} // namespace tessaly
