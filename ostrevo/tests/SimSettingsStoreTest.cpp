#include "SimSettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class SimSettingsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("sim-settings-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "sim-settings.ini";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(SimSettingsStoreTest, ValuesWrittenAreReadByTheNextRun)
{
    {
        platform::sim::SimSettingsStore store(file);
        EXPECT_TRUE(store.SetInt("Ostrevo V2", "SaveX", -12));
        EXPECT_TRUE(store.SetString("Settings", "Profile", "my head mouse"));
        EXPECT_TRUE(store.SetInt("Ostrevo V2", "SaveX", 40));
    }
    const platform::sim::SimSettingsStore again(file);
    EXPECT_EQ(again.GetInt("Ostrevo V2", "SaveX", 0), 40);
    EXPECT_EQ(again.GetString("Settings", "Profile", ""), "my head mouse");
    // Sections keep their values apart.
    EXPECT_EQ(again.GetInt("Settings", "SaveX", 7), 7);
}

TEST_F(SimSettingsStoreTest, MissingOrNonNumericValuesGiveTheDefault)
{
    std::ofstream(file) << "; written by hand\n[Ostrevo V2]\nAppSize = 2\nClickTime=ten\nMoveLimit=5x\n"
                           "stray line\n[Empty]\n";
    const platform::sim::SimSettingsStore store(file);
    EXPECT_EQ(store.GetInt("Ostrevo V2", "AppSize", 1), 2);
    EXPECT_EQ(store.GetInt("Ostrevo V2", "ClickTime", 10), 10);
    EXPECT_EQ(store.GetInt("Ostrevo V2", "MoveLimit", 5), 5);
    EXPECT_EQ(store.GetInt("Ostrevo V2", "Absent", 3), 3);
    EXPECT_EQ(store.GetString("Ostrevo V2", "ClickTime", ""), "ten");
}

TEST_F(SimSettingsStoreTest, RefusesWhatWouldNotReadBackTheSame)
{
    platform::sim::SimSettingsStore store(file);
    EXPECT_FALSE(store.SetString("Bad]Section", "Name", "v"));
    EXPECT_FALSE(store.SetString("Section", "Na=me", "v"));
    EXPECT_FALSE(store.SetString("Section", "Name", "two\nlines"));
    EXPECT_FALSE(store.SetString("Section", "", "v"));
    EXPECT_FALSE(store.SetString("Section", "Name", " padded"));
    EXPECT_EQ(store.GetString("Section", "Name", "none"), "none");
}

TEST_F(SimSettingsStoreTest, AnUnwritableFileIsReported)
{
    platform::sim::SimSettingsStore store(folder / "no-such-folder" / "sim-settings.ini");
    EXPECT_FALSE(store.SetInt("Ostrevo V2", "AppSize", 2));
}

} // namespace
