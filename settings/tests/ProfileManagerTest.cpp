#include "ProfileManager.h"

#include "AtomicFile.h"
#include "ProfileFormat.h"
#include "RunAtStartup.h"
#include "SetupPageCore.h"
#include "SimSettingsStore.h"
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

class RecordedAutostart final : public platform::AutostartEntry
{
public:
    bool Write(bool on) override
    {
        writes.push_back(on);
        return true;
    }
    std::optional<bool> Current() const override
    {
        return writes.empty() ? std::nullopt : std::optional<bool>(writes.back());
    }
    std::vector<bool> writes;
};

// A program folder of its own, the main window's records and profile manager, and a Setup page on them.
class ProfileManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Of this process: the same test may run at the same time in another build tree.
        folder = test::ScratchFolder("tessaly-manage");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    // A profile file with the defaults but this object size, naming itself.
    void MakeProfile(const std::string& name, int objectSize)
    {
        test::OwnedRecords other;
        other.tracking.ObjectSize = objectSize;
        other.setup.profile = name;
        DiskWriter plain;
        ASSERT_TRUE(SaveProfile(name, other.records, plain));
    }
    std::unique_ptr<SetupPageCore> OpenSetupPage()
    {
        auto page = std::make_unique<SetupPageCore>(SetupPageCore::Services{
            manager, store, autostart, {}, "tessaly", [this] { ++siblingRefreshes; }, {}});
        page->OnInitDialog();
        return page;
    }

    std::filesystem::path folder;
    std::filesystem::path previous;
    test::OwnedRecords owned;
    test::RecordedMessages messages;
    LimitedDiskWriter disk;
    int applied = 0;
    int siblingRefreshes = 0;
    ProfileManager manager{{owned.records, messages, disk, [this] { ++applied; }}};
    platform::sim::SimSettingsStore store{"sim-settings.ini"};
    RecordedAutostart autostart;
};

TEST_F(ProfileManagerTest, AnEmptyProfileFolderGetsTheDefaultProfile)
{
    std::filesystem::create_directory("Profiles");
    owned.setup.profile = "";
    manager.FillProfileCombo();
    EXPECT_EQ(manager.Combo().Names(), std::vector<std::string>{"Default"});
    EXPECT_EQ(manager.Combo().Selected(), 0);
    EXPECT_EQ(manager.CurrentName(), "Default");
    test::OwnedRecords fresh;
    EXPECT_EQ(ReadAll("Profiles/Default.xml"), ProfileText(fresh.records));
}

TEST_F(ProfileManagerTest, AFailedSaveOfAGoodNameSaysWhyAndBlamesNoName)
{
    struct Case
    {
        const char* what;
        bool profileFolder;
        std::size_t freeBytes;
        int reason;
    };
    const Case cases[] = {{"no profile folder", false, 1'000'000, MsgReasonMissing},
                          {"full disk", true, 100, MsgReasonDiskFull}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all("Profiles");
        if (c.profileFolder)
            std::filesystem::create_directory("Profiles");
        disk.SetFreeBytes(c.freeBytes);
        messages.shown.clear();
        ProfileManager fresh{{owned.records, messages, disk}};
        owned.setup.profile = "";

        // The first start's default profile, the quit question's save and the Setup page's New.
        fresh.FillProfileCombo();
        fresh.SetModified(true);
        fresh.SaveIfDirty(true);
        auto page = std::make_unique<SetupPageCore>(
            SetupPageCore::Services{fresh, store, autostart, {}, "tessaly", {}, {}});
        page->OnInitDialog();
        EXPECT_FALSE(page->SaveProfileAs("Mine"));

        // A missing folder is told where the program makes it, not again for the first start's profile.
        std::vector<int> expected{MsgSaveChanges, MsgSaveProfileFailed, MsgSaveProfileFailed};
        if (c.profileFolder)
            expected.insert(expected.begin(), MsgSaveProfileFailed);
        ASSERT_EQ(messages.Ids(), expected);
        std::vector<std::string> files;
        for (const test::RecordedMessages::Shown& shown : messages.shown) {
            if (shown.id == MsgSaveProfileFailed) {
                files.push_back(shown.arguments.at(0));
                EXPECT_EQ(shown.reason, c.reason);
            }
        }
        EXPECT_EQ(files.back(), "Profiles/Mine.xml");
        files.pop_back();
        for (const std::string& file : files)
            EXPECT_EQ(file, "Profiles/Default.xml");
        EXPECT_EQ(fresh.CurrentName(), "Default");
        EXPECT_FALSE(std::filesystem::exists("Profiles/Mine.xml"));
    }
}

TEST_F(ProfileManagerTest, OnlyANameNoFileCanHaveIsBlamed)
{
    std::filesystem::create_directory("Profiles");
    owned.setup.profile = "Mine/Yours";
    manager.SetModified(true);
    manager.SaveIfDirty(true);
    EXPECT_FALSE(OpenSetupPage()->SaveProfileAs("a<b"));
    EXPECT_EQ(messages.Ids(),
              (std::vector<int>{MsgSaveChanges, MsgCreateProfileFailed, MsgStoreProfileFailed}));
    EXPECT_EQ(messages.shown[2].arguments[0], "Profiles/a<b.xml");
}

TEST_F(ProfileManagerTest, TheInitFilesNameIsFoundByPrefixOrFallsBackToDefault)
{
    std::filesystem::create_directory("Profiles");
    MakeProfile("Home", 40);
    MakeProfile("Office", 50);
    const std::pair<const char*, std::optional<int>> cases[] = {{"Work", std::nullopt}, {"Off", 1}};
    for (const auto& [initName, selected] : cases) {
        SCOPED_TRACE(initName);
        ProfileManager fresh{{owned.records, messages, disk}};
        messages.shown.clear();
        owned.setup.profile = initName;
        fresh.FillProfileCombo();
        EXPECT_EQ(fresh.Combo().Names(), (std::vector<std::string>{"Home", "Office"}));
        EXPECT_EQ(fresh.Combo().Selected(), selected);
        EXPECT_EQ(fresh.CurrentName(), selected ? initName : "Default");
        fresh.LoadStartupProfile(initName);
        ASSERT_EQ(messages.Ids(), std::vector<int>{MsgOpenProfileFailed});
        EXPECT_EQ(messages.shown[0].arguments[0], "Profiles/" + std::string(initName) + ".xml");
        EXPECT_FALSE(std::filesystem::exists("Profiles/Default.xml"));
    }
    // The page matches exactly and selects nothing for "Off".
    EXPECT_EQ(OpenSetupPage()->List().Selected(), std::nullopt);
}

TEST_F(ProfileManagerTest, SaveIfDirtyAsksWritesAndNeverBreaksTheOldFile)
{
    std::filesystem::create_directory("Profiles");
    MakeProfile("Work", 40);
    const std::string old = ReadAll("Profiles/Work.xml");
    owned.setup.profile = "Work";
    owned.tracking.ObjectSize = 77;

    manager.SaveIfDirty(true);
    EXPECT_TRUE(messages.shown.empty());

    manager.SetModified(true);
    messages.answers = {false};
    manager.SaveIfDirty(true);
    EXPECT_EQ(ReadAll("Profiles/Work.xml"), old);

    disk.SetFreeBytes(100);
    manager.SaveIfDirty(true);
    manager.SaveIfDirty(false);
    EXPECT_EQ(messages.Ids(), (std::vector<int>{MsgSaveChanges, MsgSaveChanges, MsgSaveProfileFailed}));
    EXPECT_EQ(messages.shown.back().reason, MsgReasonDiskFull);
    EXPECT_EQ(ReadAll("Profiles/Work.xml"), old);

    disk.SetFreeBytes(std::nullopt);
    manager.SaveIfDirty(false);
    EXPECT_EQ(ReadAll("Profiles/Work.xml"), ProfileText(owned.records));
    EXPECT_TRUE(manager.IsModified());
}

TEST_F(ProfileManagerTest, SelectingFromTheComboLoadsAndTheFilesNameBecomesCurrent)
{
    std::filesystem::create_directory("Profiles");
    MakeProfile("Home", 40);
    // WorkCopy.xml, a copy of Work.xml, still names Work inside.
    test::OwnedRecords other;
    other.setup.profile = "Work";
    other.tracking.ObjectSize = 55;
    std::ofstream("Profiles/WorkCopy.xml", std::ios::binary) << ProfileText(other.records);
    manager.FillProfileCombo();

    manager.Combo().Select(manager.Combo().FindExact("Home"));
    manager.SelectProfileFromCombo();
    EXPECT_EQ(owned.tracking.ObjectSize, 40);
    EXPECT_EQ(manager.CurrentName(), "Home");
    manager.Combo().Select(manager.Combo().FindExact("WorkCopy"));
    manager.SelectProfileFromCombo();
    EXPECT_EQ(owned.tracking.ObjectSize, 55);
    EXPECT_EQ(manager.CurrentName(), "WorkCopy");
    EXPECT_EQ(applied, 2);
    EXPECT_TRUE(messages.shown.empty()) << "nothing was changed, so nothing is asked";

    // Its edits go into its own file, which names itself from then on; Work.xml never appears.
    owned.tracking.ObjectSize = 66;
    manager.SetModified(true);
    manager.SaveIfDirty(false);
    const std::string saved = ReadAll("Profiles/WorkCopy.xml");
    EXPECT_NE(saved.find("<ObjectSize>66<"), std::string::npos);
    EXPECT_NE(saved.find("<profile>WorkCopy</profile>"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("Profiles/Work.xml"));
}

TEST_F(ProfileManagerTest, ARefusedProfileChangesNothingAndSaysSo)
{
    std::filesystem::create_directory("Profiles");
    MakeProfile("Home", 40);
    MakeProfile("Work", 50);
    // Broken in its last section, after a changed hot key and tracking value.
    test::OwnedRecords broken;
    broken.clicks.slots[0].SetCode(65);
    broken.tracking.ObjectSize = 77;
    std::string text = ProfileText(broken.records);
    text.replace(text.find("<Setup>"), 7, "<Setup><Setup/>");
    std::ofstream("Profiles/Broken.xml", std::ios::binary) << text;
    owned.setup.profile = "Home";
    manager.FillProfileCombo();
    manager.SelectProfileFromCombo();
    const std::string before = ProfileText(owned.records);
    const int registered = owned.registrations;

    // From the main window's box: the name, the box, the records and the unsaved flag stay.
    manager.SetModified(true);
    messages.answers = {false};
    manager.Combo().Select(manager.Combo().FindExact("Broken"));
    manager.SelectProfileFromCombo();
    EXPECT_EQ(messages.Ids(), (std::vector<int>{MsgSaveChanges, MsgReadProfileFailed}));
    EXPECT_EQ(messages.shown[1].arguments[0], "Profiles/Broken.xml");
    EXPECT_EQ(manager.CurrentName(), "Home");
    EXPECT_EQ(manager.Combo().SelectedText(), "Home");
    EXPECT_EQ(ProfileText(owned.records), before);
    EXPECT_EQ(owned.registrations, registered);
    EXPECT_TRUE(manager.IsModified());

    // From the Setup page: the label and the current profile stay too.
    auto page = OpenSetupPage();
    messages.shown.clear();
    page->OnSelectionChanged(page->List().FindExact("Broken"));
    EXPECT_FALSE(page->LoadSelectedProfile());
    EXPECT_EQ(messages.Ids(), std::vector<int>{MsgReadProfileFailed});
    EXPECT_EQ(page->CurrentProfileLabel(), "Home");
    EXPECT_EQ(manager.CurrentName(), "Home");
    EXPECT_EQ(ProfileText(owned.records), before);
}

TEST_F(ProfileManagerTest, AFailedSaveOrNewKeepsTheChangesMarkedAndSaysWhatFailed)
{
    // A disk that refuses every write with this error (root may write anywhere, so the refusal is played).
    class RefusingDisk final : public DiskWriter
    {
    public:
        explicit RefusingDisk(int error) : error(error) {}
        bool Write(int, std::string_view) override
        {
            errno = error;
            return false;
        }

    private:
        int error;
    };
    std::filesystem::create_directory("Profiles");
    MakeProfile("Work", 40);
    const std::string old = ReadAll("Profiles/Work.xml");
    const std::pair<int, int> cases[] = {
        {ENOSPC, MsgReasonDiskFull}, {EACCES, MsgReasonPermission}, {EROFS, MsgReasonReadOnly}};
    for (const auto& [error, reason] : cases) {
        SCOPED_TRACE(error);
        RefusingDisk refusing(error);
        ProfileManager fresh{{owned.records, messages, refusing}};
        owned.setup.profile = "Work";
        fresh.FillProfileCombo();
        auto page = std::make_unique<SetupPageCore>(
            SetupPageCore::Services{fresh, store, autostart, {}, "tessaly", {}, {}});
        page->OnInitDialog();
        messages.shown.clear();
        fresh.SetModified(true);
        page->OnSelectionChanged(page->List().FindExact("Work"));
        page->OnSave();
        EXPECT_TRUE(fresh.IsModified());
        page->OnNew("Home");
        EXPECT_TRUE(fresh.IsModified());
        ASSERT_EQ(messages.Ids(), (std::vector<int>{MsgSaveProfileFailed, MsgSaveProfileFailed}));
        EXPECT_EQ(messages.shown[0].arguments[0], "Profiles/Work.xml");
        EXPECT_EQ(messages.shown[1].arguments[0], "Profiles/Home.xml");
        for (const auto& shown : messages.shown)
            EXPECT_EQ(shown.reason, reason);
        EXPECT_EQ(fresh.CurrentName(), "Work");
        EXPECT_EQ(ReadAll("Profiles/Work.xml"), old);
        EXPECT_FALSE(std::filesystem::exists("Profiles/Home.xml"));
    }
}

TEST_F(ProfileManagerTest, SaveAsRefusesBadNamesBeforeTouchingAnyFile)
{
    std::filesystem::create_directory("Profiles");
    auto page = OpenSetupPage();
    owned.setup.profile = "Work";
    for (const std::string name : {"", "..", "../Escape", "a/b", "R&D", "<x>", "q\"q"}) {
        SCOPED_TRACE(name);
        messages.shown.clear();
        EXPECT_FALSE(page->SaveProfileAs(name));
        EXPECT_EQ(messages.Ids(), std::vector<int>{MsgStoreProfileFailed});
        EXPECT_EQ(manager.CurrentName(), "Work");
    }
    EXPECT_TRUE(std::filesystem::is_empty("Profiles"));
    EXPECT_FALSE(std::filesystem::exists("Escape.xml"));
}

TEST_F(ProfileManagerTest, NewSaveAndLoadOnTheSetupPage)
{
    std::filesystem::create_directory("Profiles");
    manager.FillProfileCombo();
    auto page = OpenSetupPage();
    EXPECT_FALSE(page->IsDeleteEnabled());

    owned.tracking.ObjectSize = 60;
    manager.SetModified(true);
    page->OnNew("Home");
    page->OnNew("Home");
    EXPECT_EQ(page->List().Names(), (std::vector<std::string>{"Default", "Home"}));
    EXPECT_EQ(manager.Combo().Names(), (std::vector<std::string>{"Default", "Home"}));
    EXPECT_EQ(manager.CurrentName(), "Home");
    EXPECT_FALSE(manager.IsModified());
    EXPECT_TRUE(page->IsDeleteEnabled());

    page->OnSelectionChanged(page->List().FindExact("Default"));
    page->OnLoad();
    EXPECT_EQ(owned.tracking.ObjectSize, 100);
    EXPECT_EQ(manager.CurrentName(), "Default");
    EXPECT_EQ(page->CurrentProfileLabel(), "Default");
    EXPECT_EQ(manager.Combo().SelectedText(), "Default");
    EXPECT_EQ(siblingRefreshes, 2);
    EXPECT_EQ(applied, 1);

    // The saved profile is the one selected in the list.
    page->OnSelectionChanged(page->List().FindExact("Home"));
    page->OnSave();
    EXPECT_EQ(manager.CurrentName(), "Home");
    EXPECT_NE(ReadAll("Profiles/Home.xml").find("<ObjectSize>100<"), std::string::npos);
}

TEST_F(ProfileManagerTest, DeletingLoadsTheEntryAboveAndARefusedDeleteChangesNothing)
{
    std::filesystem::create_directory("Profiles");
    MakeProfile("Alpha", 10);
    MakeProfile("Beta", 20);
    MakeProfile("Gamma", 30);
    owned.setup.profile = "Gamma";
    manager.FillProfileCombo();
    auto page = OpenSetupPage();

    page->OnSelectionChanged(page->List().FindExact("Beta"));
    messages.answers = {false};
    page->OnDelete();
    EXPECT_TRUE(std::filesystem::exists("Profiles/Beta.xml"));

    page->OnDelete();
    EXPECT_FALSE(std::filesystem::exists("Profiles/Beta.xml"));
    EXPECT_EQ(page->List().Names(), (std::vector<std::string>{"Alpha", "Gamma"}));
    EXPECT_EQ(manager.Combo().Names(), (std::vector<std::string>{"Alpha", "Gamma"}));
    EXPECT_EQ(manager.CurrentName(), "Alpha");
    EXPECT_EQ(owned.tracking.ObjectSize, 10);

    // The file went away behind the program's back: 2021, and the list stays.
    std::filesystem::remove("Profiles/Gamma.xml");
    page->OnSelectionChanged(page->List().FindExact("Gamma"));
    page->OnDelete();
    EXPECT_EQ(messages.Ids().back(), MsgRemoveProfileFailed);
    EXPECT_EQ(page->List().Count(), 2);
    EXPECT_EQ(manager.CurrentName(), "Alpha");
}

TEST_F(ProfileManagerTest, DefaultsResetTheRecordsButNotTheFileTheNameOrTheFlag)
{
    std::filesystem::create_directory("Profiles");
    MakeProfile("Work", 40);
    owned.setup.profile = "Work";
    manager.FillProfileCombo();
    manager.SelectProfileFromCombo();
    owned.clicks.slots[10].SetCode(65);
    owned.setup.runAtStartup = true;
    auto page = OpenSetupPage();

    messages.answers = {false};
    page->OnDefaults();
    EXPECT_EQ(owned.tracking.ObjectSize, 40);
    page->OnDefaults();
    EXPECT_EQ(messages.Ids(), (std::vector<int>{MsgRestoreDefaults, MsgRestoreDefaults}));
    EXPECT_EQ(messages.shown[0].arguments[0], "Work");
    test::OwnedRecords fresh;
    fresh.setup.profile = "Work";
    EXPECT_EQ(ProfileText(owned.records), ProfileText(fresh.records));
    EXPECT_EQ(siblingRefreshes, 2);
    EXPECT_FALSE(manager.IsModified());
    EXPECT_NE(ReadAll("Profiles/Work.xml").find("<ObjectSize>40<"), std::string::npos);

    // The page's own refresh brings the autostart entry in line with the record without counting as a
    // change, and writes none for a profile that never asked to start with the session.
    page->OnSiblingRefresh();
    EXPECT_TRUE(autostart.writes.empty());
    EXPECT_FALSE(manager.IsModified());
    page->OnRunAtStartup(true);
    EXPECT_TRUE(manager.IsModified());
    manager.SetModified(false);
    page->OnSiblingRefresh();
    owned.setup.runAtStartup = false;
    page->OnSiblingRefresh();
    EXPECT_EQ(autostart.writes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(manager.IsModified());
}

TEST_F(ProfileManagerTest, TurningNewsOffAskedNoKeepsTheBoxTicked)
{
    int timerChanges = 0;
    SetupPageCore page(
        SetupPageCore::Services{manager, store, autostart, {}, "tessaly", {}, [&](bool) { ++timerChanges; }});
    page.OnInitDialog();
    messages.answers = {false};
    page.OnPeriodicNews(false);
    EXPECT_TRUE(page.Boxes().periodicNews);
    EXPECT_TRUE(owned.setup.periodicNews);
    EXPECT_FALSE(manager.IsModified());
    page.OnPeriodicNews(false);
    EXPECT_FALSE(owned.setup.periodicNews);
    EXPECT_TRUE(manager.IsModified());
    EXPECT_EQ(timerChanges, 1);
}

} // namespace
} // namespace tessaly
