#include "AtomicFile.h"

#include "TestRecords.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tessaly {
namespace {

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AtomicFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = test::ScratchFolder("tessaly-atomic-file");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::size_t FileCount() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
    std::filesystem::path folder;
};

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndKeepsItsMode)
{
    const auto target = folder / "Work.xml";
    std::ofstream(target) << "old";
    std::filesystem::permissions(target,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    DiskWriter disk;
    ASSERT_TRUE(WriteFileAtomically(target, "new text", disk));
    EXPECT_EQ(ReadAll(target), "new text");
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    const auto target = folder / "Work.xml";
    std::ofstream(target) << "old";
    LimitedDiskWriter disk;
    for (const std::size_t room : {std::size_t{0}, std::size_t{4}}) {
        disk.SetFreeBytes(room);
        EXPECT_FALSE(WriteFileAtomically(target, "new text", disk));
        EXPECT_EQ(ReadAll(target), "old");
        EXPECT_EQ(FileCount(), 1u);
    }
    disk.SetFreeBytes(std::nullopt);
    EXPECT_TRUE(WriteFileAtomically(target, "new text", disk));
}

TEST_F(AtomicFileTest, AMissingFolderFailsWithoutMakingIt)
{
    DiskWriter disk;
    EXPECT_FALSE(WriteFileAtomically(folder / "Profiles" / "Default.xml", "x", disk));
    EXPECT_FALSE(std::filesystem::exists(folder / "Profiles"));
}

} // namespace
} // namespace tessaly
