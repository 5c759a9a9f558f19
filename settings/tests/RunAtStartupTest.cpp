#include "RunAtStartup.h"

#include "SetupSettings.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaly {
namespace {

class FakeEntry final : public platform::AutostartEntry
{
public:
    bool Write(bool on) override
    {
        writes.push_back(on);
        return writable;
    }
    std::optional<bool> Current() const override
    {
        return writes.empty() ? std::nullopt : std::optional<bool>(writes.back());
    }
    std::vector<bool> writes;
    bool writable = true;
};

TEST(RunAtStartupTest, StoresTheOptionAndWritesTheEntry)
{
    FakeEntry entry;
    SetupSettings setup;
    test::RecordedMessages messages;
    SetRunAtStartup(true, setup, entry, messages);
    EXPECT_TRUE(setup.runAtStartup);
    SetRunAtStartup(false, setup, entry, messages);
    EXPECT_FALSE(setup.runAtStartup);
    EXPECT_EQ(entry.writes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(RunAtStartupTest, AnEntryThatCannotBeWrittenTellsTheErrorAndKeepsTheOption)
{
    FakeEntry entry;
    entry.writable = false;
    SetupSettings setup;
    test::RecordedMessages messages;
    SetRunAtStartup(true, setup, entry, messages);
    EXPECT_TRUE(setup.runAtStartup);
    EXPECT_EQ(messages.Ids(), std::vector<int>{MsgRegistryKeyError});
}

} // namespace
} // namespace tessaly
