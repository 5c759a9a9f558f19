#include "FileLocks.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace platform::linux_desktop::test {
namespace {

namespace fs = std::filesystem;

class FileLocksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "locks-test-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

constexpr const char* Guard = "AD7B7D4B-D9FE-417F-BE04-B2AF057275E3";
constexpr const char* Veltrane = "{4BC482E9-655D-4070-8EFE-1ECE585874AB}";

TEST_F(FileLocksTest, ANameIsHeldWhileItsLockLivesAndOtherNamesStayFree)
{
    FileLocks locks(folder);
    auto first = locks.Create(Guard);
    EXPECT_FALSE(first->AlreadyExisted());
    EXPECT_TRUE(locks.Create(Guard)->AlreadyExisted());
    EXPECT_FALSE(locks.Create(Veltrane)->AlreadyExisted()) << "checked and let go at once";
    EXPECT_FALSE(locks.Create(Veltrane)->AlreadyExisted());
    first.reset();
    EXPECT_FALSE(locks.Create(Guard)->AlreadyExisted());
    EXPECT_FALSE(locks.Create("../escape")->AlreadyExisted());
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.lock"));
}

TEST_F(FileLocksTest, AKilledHolderLeavesNoStaleLock)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FileLocks locks(folder);
        auto held = locks.Create(Guard);
        const char yes = held->AlreadyExisted() ? 'n' : 'y';
        [[maybe_unused]] const ssize_t written = write(ready[1], &yes, 1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    close(ready[0]);
    ASSERT_EQ(answer, 'y');

    FileLocks locks(folder);
    EXPECT_TRUE(locks.Create(Guard)->AlreadyExisted()) << "another process holds it";
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(fs::exists(folder / (std::string(Guard) + ".lock")));
    EXPECT_FALSE(locks.Create(Guard)->AlreadyExisted()) << "the file is left, the lock is not";
}

TEST_F(FileLocksTest, WithoutAFolderEveryNameReadsAsFree)
{
    FileLocks locks(folder / "missing");
    auto first = locks.Create(Guard);
    EXPECT_FALSE(first->AlreadyExisted());
    EXPECT_FALSE(locks.Create(Guard)->AlreadyExisted());
}

} // namespace
} // namespace platform::linux_desktop::test
