#include "LanguageList.h"

#include "SimSettingsStore.h"
#include "TestRecords.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tessaly {
namespace {

class LanguageListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = test::ScratchFolder("tessaly-languages");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A language file here is a text file holding its language's name; "broken" ones hold none.
    static std::optional<std::string> ReadName(const std::filesystem::path& path)
    {
        std::ifstream in(path);
        std::string name;
        if (!std::getline(in, name) || name == "broken")
            return std::nullopt;
        return name;
    }

    std::filesystem::path folder;
};

TEST_F(LanguageListTest, ListsEnglishFirstThenEveryNamedFile)
{
    const auto languages = folder / "Language";
    EXPECT_EQ(BuildLanguageList(ReadName, "tessaly", languages),
              (std::vector<CLanguageInfo>{{"English", "tessaly"}}));
    EXPECT_TRUE(std::filesystem::is_directory(languages));

    std::ofstream(languages / "de.qm") << "Deutsch";
    std::ofstream(languages / "xx.qm") << "broken";
    std::ofstream(languages / "fr.txt") << "Français";
    std::filesystem::create_directory(languages / "folder.qm");
    EXPECT_EQ(BuildLanguageList(ReadName, "tessaly", languages),
              (std::vector<CLanguageInfo>{{"English", "tessaly"}, {"Deutsch", "de.qm"}}));
}

TEST_F(LanguageListTest, SelectsTheStoredFileExactlyAndTellsOnlyRealChanges)
{
    const std::vector<CLanguageInfo> languages{{"English", "tessaly"}, {"Deutsch", "de.qm"}};
    platform::sim::SimSettingsStore store(folder / "sim-settings.ini");
    test::RecordedMessages messages;

    LanguageBox box = FillLanguageBox(languages, store, "tessaly");
    ASSERT_EQ(box.items.size(), 2u);
    EXPECT_EQ(box.items[0].text, "Deutsch");
    EXPECT_EQ(box.items[0].entry, 1);
    EXPECT_EQ(box.selected, 1);

    OnLanguageChanged(languages, 1, store, "tessaly", messages);
    OnLanguageChanged(languages, 1, store, "tessaly", messages);
    EXPECT_EQ(messages.Ids(), std::vector<int>{MsgLanguageChanged});
    EXPECT_EQ(store.GetString("Settings", "LanguageDll", ""), "de.qm");
    OnLanguageChanged(languages, 0, store, "tessaly", messages);
    EXPECT_EQ(messages.Ids(), (std::vector<int>{MsgLanguageChanged, MsgLanguageChanged}));

    store.SetString("Settings", "LanguageDll", "DE.qm");
    EXPECT_EQ(FillLanguageBox(languages, store, "tessaly").selected, std::nullopt);
}

} // namespace
} // namespace tessaly
