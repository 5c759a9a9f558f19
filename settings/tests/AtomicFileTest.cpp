#include "AtomicFile.h"

#include "TestRecords.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

TEST_F(AtomicFileTest, TheTemporaryOfASaveKilledHalfwayIsRemovedAtTheNextStartAndNothingElse)
{
    // A save that stops inside its write, as when the program is killed there.
    class StoppingDisk final : public DiskWriter
    {
    public:
        explicit StoppingDisk(int reached) : reached(reached) {}
        bool Write(int, std::string_view) override
        {
            [[maybe_unused]] const ssize_t told = ::write(reached, "!", 1);
            for (;;)
                ::pause();
        }

    private:
        int reached;
    };
    const auto target = folder / "Work.xml";
    std::ofstream(target) << "old";
    int reached[2];
    ASSERT_EQ(::pipe(reached), 0);
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        StoppingDisk disk(reached[1]);
        WriteFileAtomically(target, "new", disk);
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(reached[0], &byte, 1), 1);
    ::kill(saver, SIGKILL);
    ::waitpid(saver, nullptr, 0);
    ::close(reached[0]);
    ::close(reached[1]);
    ASSERT_EQ(FileCount(), 2u) << "the killed save left its temporary";

    // Names of our temporaries go; what only looks alike, or is not a plain file, stays.
    for (const char* name : {".TessalyInit.xml.Zz9Yy8", ".My Work.xml.a1B2c3"})
        std::ofstream(folder / name) << "stale";
    const char* kept[] = {".Work.xml.abc12",   ".xml.a1B2c3",      "a.Work.xml.a1B2c3",
                          ".notes.txt.a1B2c3", ".Work.xml.a1-2c3", ".hidden"};
    for (const char* name : kept)
        std::ofstream(folder / name) << "keep";
    std::filesystem::create_symlink(target, folder / ".Link.xml.a1B2c3");
    std::filesystem::create_directory(folder / ".Dir.xml.a1B2c3");
    RemoveStaleTemporaries(folder, ".xml");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    std::ranges::sort(left);
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.insert(expected.end(), {"Work.xml", ".Link.xml.a1B2c3", ".Dir.xml.a1B2c3"});
    std::ranges::sort(expected);
    EXPECT_EQ(left, expected);
    EXPECT_EQ(ReadAll(target), "old");
}

} // namespace
} // namespace tessaly
