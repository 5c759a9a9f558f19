#include "ProfileFormat.h"

#include "AtomicFile.h"
#include "SmallFile.h"
#include "TestRecords.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <climits>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <sys/stat.h>

namespace tessaly {
namespace {

using test::OwnedRecords;
using test::RecordedMessages;

// The defaults' profile, line by line, as every line of the file must read (CR LF added below).
const char* const DefaultProfileLines[] = {
    "<TessalySettings>",
    "  <CursorSettings>",
    "    <linkXY>1</linkXY>",
    "    <xSpeed>3</xSpeed>",
    "    <ySpeed>3</ySpeed>",
    "    <xSmoothing>39</xSmoothing>",
    "    <ySmoothing>39</ySmoothing>",
    "    <invertX>0</invertX>",
    "    <invertY>0</invertY>",
    "    <rotationAngle>zero</rotationAngle>",
    "    <motionMode>relative</motionMode>",
    "  </CursorSettings>",
    "  <ClickSettings>",
    "    <HotKeys>",
    "      <Key name= \"LWin\" virtualKeyCode=\"91\" enabled=\"1\" sticky=\"0\" >0</Key>",
    "      <Key name= \"RWin\" virtualKeyCode=\"92\" enabled=\"1\" sticky=\"0\" >1</Key>",
    "      <Key name= \"F7\" virtualKeyCode=\"118\" enabled=\"1\" sticky=\"0\" >2</Key>",
    "      <Key name= \"F12\" virtualKeyCode=\"123\" enabled=\"1\" sticky=\"0\" >3</Key>",
    "      <Key name= \"F11\" virtualKeyCode=\"122\" enabled=\"1\" sticky=\"0\" >4</Key>",
    "      <Key name= \"F9\" virtualKeyCode=\"120\" enabled=\"1\" sticky=\"1\" >5</Key>",
    "      <Key name= \"F8\" virtualKeyCode=\"119\" enabled=\"1\" sticky=\"0\" >6</Key>",
    "      <Key name= \"0\" virtualKeyCode=\"0\" enabled=\"0\" sticky=\"1\" >7</Key>",
    "      <Key name= \"0\" virtualKeyCode=\"0\" enabled=\"0\" sticky=\"1\" >8</Key>",
    "      <Key name= \"0\" virtualKeyCode=\"0\" enabled=\"0\" sticky=\"1\" >9</Key>",
    "      <Key name= \"0\" virtualKeyCode=\"0\" enabled=\"0\" sticky=\"1\" >10</Key>",
    "      <Key name= \"0\" virtualKeyCode=\"0\" enabled=\"0\" sticky=\"1\" >11</Key>",
    "      <Key name= \"0\" virtualKeyCode=\"0\" enabled=\"0\" sticky=\"1\" >12</Key>",
    "    </HotKeys>",
    "    <Switchs>",
    "      <Switch number=\"one\" hotKey=\"1\" sticky=\"0\" />",
    "      <Switch number=\"two\" hotKey=\"0\" sticky=\"0\" />",
    "    </Switchs>",
    "    <showDwellClickingToolbar>0</showDwellClickingToolbar>",
    "    <doublClickAssist>1</doublClickAssist>",
    "    <speechReco>0</speechReco>",
    "  </ClickSettings>",
    "  <CursorBehavior>",
    "    <useGravity>0</useGravity>",
    "    <keyActivated>0</keyActivated>",
    "    <startAtCenter>0</startAtCenter>",
    "    <clickOnRelease>0</clickOnRelease>",
    "    <mouseOverrideDelay>1000</mouseOverrideDelay>",
    "    <CursorGravity>",
    "      <controlBoxes>1</controlBoxes>",
    "      <buttons>1</buttons>",
    "      <menus>1</menus>",
    "      <icons>1</icons>",
    "      <listCtrlItems>1</listCtrlItems>",
    "      <SnapTime>200</SnapTime>",
    "      <StickTime>500</StickTime>",
    "    </CursorGravity>",
    "    <keyboardOverrideDelay>0</keyboardOverrideDelay>",
    "  </CursorBehavior>",
    "  <TrackingSettings>",
    "    <CameraLEDs>1</CameraLEDs>",
    "    <SelectiveGrayscale>0</SelectiveGrayscale>",
    "    <ObjectSize>100</ObjectSize>",
    "    <Preset>0</Preset>",
    "    <ModifyCameraThreshold>0</ModifyCameraThreshold>",
    "    <CameraThreshold>100</CameraThreshold>",
    "  </TrackingSettings>",
    "  <Setup>",
    "    <runAtStartup>0</runAtStartup>",
    "    <runMinimized>0</runMinimized>",
    "    <minimizeToTray>0</minimizeToTray>",
    "    <showMini>0</showMini>",
    "    <periodicNews>1</periodicNews>",
    "    <profile>Default</profile>",
    "  </Setup>",
    "</TessalySettings>",
};

std::string DefaultProfile()
{
    std::string text;
    for (const char* line : DefaultProfileLines)
        text += std::string(line) + "\r\n";
    return text;
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProfileFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Of this process: the same test may run at the same time in another build tree.
        folder = test::ScratchFolder("tessaly-profiles");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / ProfileFolder);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    void WriteFile(const std::filesystem::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    // The defaults' profile with one text replaced (the pattern must occur).
    std::string Edited(const std::string& from, const std::string& to)
    {
        std::string text = DefaultProfile();
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
        return text;
    }
    bool Read(const std::string& text)
    {
        WriteFile("p.xml", text);
        return ReadProfile("p.xml", owned.records, messages);
    }

    std::filesystem::path folder;
    std::filesystem::path previous;
    OwnedRecords owned;
    RecordedMessages messages;
};

TEST_F(ProfileFilesTest, DefaultsAreWrittenByteForByteAsTheExampleAndTheInitFileLikewise)
{
    EXPECT_EQ(ProfileText(owned.records), DefaultProfile());
    EXPECT_EQ(InitFileText("Default"), "<TessalyInit>\r\n  <Profile>Default</Profile>\r\n</TessalyInit>\r\n");

    DiskWriter disk;
    ASSERT_TRUE(SaveProfile("Default", owned.records, disk));
    EXPECT_EQ(ReadAll(ProfilePath("Default")), DefaultProfile());
    ASSERT_TRUE(WriteInitFile("Default", disk));
    EXPECT_EQ(ReadInitFile(), "Default");
}

TEST_F(ProfileFilesTest, ChangedSettingsReadBackAsWritten)
{
    OwnedRecords changed;
    changed.cursor.SetLinkXY(false);
    changed.cursor.SetXSpeed(5);
    changed.cursor.SetYSpeed(7);
    changed.cursor.SetSmoothing(20);
    changed.cursor.SetRotationAngle(3);
    changed.cursor.SetMotionMode(0);
    changed.clicks.slots[9].SetCode(MakeHotKeyCode(118, ModifierCtrl));
    changed.clicks.enabled[9] = true;
    changed.clicks.switches.actionTwo = -1;
    changed.clicks.switches.stickyTwo = true;
    changed.behavior.mouseOverrideTimer.SetDelay(2500.5);
    changed.behavior.gravity.snapTimer.SetDelay(350);
    changed.behavior.keyboardOverrideDelay = 800;
    changed.tracking.Preset = 2;
    changed.tracking.ObjectSize = 40;
    changed.setup.showMini = true;
    changed.setup.profile = "Work";
    const std::string text = ProfileText(changed.records);
    ASSERT_TRUE(Read(text));
    // The name inside is not taken: the reader's caller names the profile after its file.
    EXPECT_EQ(owned.setup.profile, "Default");
    owned.setup.profile = "Work";
    EXPECT_EQ(ProfileText(owned.records), text);
    EXPECT_EQ(owned.registrations, 1);
}

TEST_F(ProfileFilesTest, EveryKeyNameIsEscapedAndReadsBack)
{
    // Key names include "<" and ">" (virtual keys 60 and 62); each code, plain and with all modifiers.
    std::vector<std::uint32_t> codes;
    for (unsigned key = 0; key < 256; ++key) {
        codes.push_back(key);
        codes.push_back(MakeHotKeyCode(key, ModifierAlt | ModifierCtrl | ModifierShift));
    }
    for (std::size_t first = 0; first < codes.size(); first += ClickSettings::SlotCount) {
        OwnedRecords written;
        written.tracking.Preset = 1;
        for (std::size_t i = 0; i < ClickSettings::SlotCount && first + i < codes.size(); ++i)
            written.clicks.slots[i].SetCode(codes[first + i]);
        const std::string text = ProfileText(written.records);
        OwnedRecords read;
        WriteFile("keys.xml", text);
        RecordedMessages quiet;
        ASSERT_TRUE(ReadProfile("keys.xml", read.records, quiet)) << "from code " << codes[first];
        EXPECT_TRUE(quiet.shown.empty());
        EXPECT_EQ(ProfileText(read.records), text);
    }
    OwnedRecords lessThan;
    lessThan.clicks.slots[0].SetCode(60);
    EXPECT_NE(ProfileText(lessThan.records).find(R"(<Key name= "&lt;" virtualKeyCode="60")"),
              std::string::npos);
}

struct ReaderCase
{
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
    bool loads;
    std::function<void(const OwnedRecords&)> check;
};

const std::string Key0 = R"(<Key name= "LWin" virtualKeyCode="91" enabled="1" sticky="0" >0</Key>)";
const std::string Key3 = R"(<Key name= "F12" virtualKeyCode="123" enabled="1" sticky="0" >3</Key>)";
const std::string Key12 = R"(<Key name= "0" virtualKeyCode="0" enabled="0" sticky="1" >12</Key>)";
const std::string Switches = R"(<Switch number="one" hotKey="1" sticky="0" />)"
                             "\r\n"
                             R"(      <Switch number="two" hotKey="0" sticky="0" />)";

const ReaderCase ReaderCases[] = {
    {"linked speeds end equal to ySpeed",
     {{"<xSpeed>3<", "<xSpeed>5<"}, {"<ySpeed>3<", "<ySpeed>7<"}},
     true,
     [](const OwnedRecords& r) {
         EXPECT_EQ(r.cursor.GetXSpeed(), 7);
         EXPECT_EQ(r.cursor.GetYSpeed(), 7);
     }},
    {"unlinked speeds stay apart",
     {{"<linkXY>1<", "<linkXY>0<"}, {"<xSpeed>3<", "<xSpeed>5<"}, {"<ySpeed>3<", "<ySpeed>7<"}},
     true,
     [](const OwnedRecords& r) {
         EXPECT_EQ(r.cursor.GetXSpeed(), 5);
         EXPECT_EQ(r.cursor.GetYSpeed(), 7);
     }},
    {"ySmoothing is read but not used",
     {{"<xSmoothing>39<", "<xSmoothing>20<"}, {"<ySmoothing>39<", "<ySmoothing>50<"}},
     true,
     [](const OwnedRecords& r) { EXPECT_EQ(r.cursor.GetSmoothing(), 20); }},
    {"a missing ySmoothing fails", {{"    <ySmoothing>39</ySmoothing>\r\n", ""}}, false, nullptr},
    {"Preset 0 reads as 1", {}, true, [](const OwnedRecords& r) { EXPECT_EQ(r.tracking.Preset, 1); }},
    {"Preset 2 stays 2",
     {{"<Preset>0<", "<Preset>2<"}},
     true,
     [](const OwnedRecords& r) { EXPECT_EQ(r.tracking.Preset, 2); }},
    {"Preset 5 reads as 1",
     {{"<Preset>0<", "<Preset>5<"}},
     true,
     [](const OwnedRecords& r) { EXPECT_EQ(r.tracking.Preset, 1); }},
    {"rotation names match exactly",
     {{">zero<", ">threeHalvesPi<"}},
     true,
     [](const OwnedRecords& r) { EXPECT_EQ(r.cursor.GetRotationAngle(), 3); }},
    {"a wrong-case rotation is no rotation",
     {{">zero<", ">Pi<"}},
     true,
     [](const OwnedRecords& r) { EXPECT_EQ(r.cursor.GetRotationAngle(), 0); }},
    {"a wrong-case motion mode is absolute",
     {{">relative<", ">Relative<"}},
     true,
     [](const OwnedRecords& r) { EXPECT_EQ(r.cursor.GetMotionMode(), 0); }},
    {"a missing enabled fails and applies nothing, not even the keys before it",
     {{"<xSpeed>3<", "<xSpeed>9<"},
      {"<ySpeed>3<", "<ySpeed>9<"},
      {Key0, R"(<Key name= "LWin" virtualKeyCode="65" enabled="1" sticky="0" >0</Key>)"},
      {Key3, R"(<Key name= "F12" virtualKeyCode="66" sticky="0" >3</Key>)"},
      {"<ObjectSize>100<", "<ObjectSize>40<"}},
     false,
     [](const OwnedRecords& r) {
         EXPECT_EQ(r.cursor.GetXSpeed(), 3);
         EXPECT_EQ(r.clicks.slots[0].GetCode(), 91u);
         EXPECT_EQ(r.clicks.slots[3].GetCode(), 123u);
         EXPECT_EQ(r.clicks.slots[3].GetText(), "F12");
         EXPECT_EQ(r.tracking.ObjectSize, 100);
         EXPECT_EQ(r.registrations, 0);
     }},
    {"an empty sticky fails",
     {{Key3, R"(<Key name= "F12" virtualKeyCode="123" enabled="1" sticky="" >3</Key>)"}},
     false,
     nullptr},
    {"a key without a number fails",
     {{Key3, R"(<Key name= "F12" virtualKeyCode="123" enabled="1" sticky="0" />)"}},
     false,
     nullptr},
    {"the position, not the number, picks the slot; name is never read; codes are truncated",
     {{Key0, R"(<Key name= "anything" virtualKeyCode="65.9" enabled="yes" sticky="00" >7</Key>)"}},
     true,
     [](const OwnedRecords& r) {
         EXPECT_EQ(r.clicks.slots[0].GetCode(), 65u);
         EXPECT_EQ(r.clicks.slots[0].GetText(), "A");
         EXPECT_TRUE(r.clicks.enabled[0]);
         EXPECT_TRUE(r.clicks.sticky[0]);
         EXPECT_EQ(r.clicks.slots[7].GetCode(), 0u);
     }},
    {"a fourteenth key is ignored",
     {{Key12,
       Key12 + "\r\n      " + R"(<Key name= "A" virtualKeyCode="65" enabled="1" sticky="0" >13</Key>)"}},
     true,
     [](const OwnedRecords& r) {
         for (const auto& slot : r.clicks.slots)
             EXPECT_NE(slot.GetCode(), 65u);
     }},
    {"the switch example keeps the running command and a missing sticky means sticky",
     {{Switches, R"(<Switch number="one" hotKey="3" sticky="1" />)"
                 "\r\n"
                 R"(      <Switch number="two" hotKey="99" />)"}},
     true,
     [](const OwnedRecords& r) {
         EXPECT_EQ(r.clicks.switches.actionOne, 3);
         EXPECT_TRUE(r.clicks.switches.stickyOne);
         EXPECT_EQ(r.clicks.switches.actionTwo, 3);
         EXPECT_TRUE(r.clicks.switches.stickyTwo);
     }},
    {"a switch without hotKey is skipped; an out-of-range first one gives 0",
     {{Switches, R"(<Switch number="two" sticky="1" />)"
                 "\r\n"
                 R"(      <Switch number="one" hotKey="-2" sticky="0" />)"}},
     true,
     [](const OwnedRecords& r) {
         EXPECT_EQ(r.clicks.switches.actionOne, 0);
         EXPECT_EQ(r.clicks.switches.actionTwo, 0);
         EXPECT_FALSE(r.clicks.switches.stickyTwo);
     }},
    {"a second HotKeys fails",
     {{"    </Switchs>", "    </Switchs>\r\n    <HotKeys></HotKeys>"}},
     false,
     nullptr},
    {"a second Setup anywhere fails, and the sections before it stay unapplied",
     {{"<invertX>0<", "<invertX>1<"}, {"    <icons>1</icons>", "    <icons>1<Setup/></icons>"}},
     false,
     [](const OwnedRecords& r) {
         EXPECT_FALSE(r.cursor.GetInvertX());
         EXPECT_EQ(r.registrations, 0);
     }},
    {"a missing Preset fails, and the sections before it stay unapplied",
     {{"<useGravity>0<", "<useGravity>1<"}, {"    <Preset>0</Preset>\r\n", ""}},
     false,
     [](const OwnedRecords& r) {
         EXPECT_FALSE(r.behavior.useGravity.load());
         EXPECT_EQ(r.registrations, 0);
     }},
    {"a missing section fails",
     {{"<TrackingSettings>", "<Tracking>"}, {"</TrackingSettings>", "</Tracking>"}},
     false,
     nullptr},
    {"delays are read as C reads numbers",
     {{"<mouseOverrideDelay>1000<", "<mouseOverrideDelay>soon<"},
      {"<keyboardOverrideDelay>0<", "<keyboardOverrideDelay> 12.9ms<"}},
     true,
     [](const OwnedRecords& r) {
         EXPECT_EQ(r.behavior.mouseOverrideTimer.GetDelay(), 0.0);
         EXPECT_EQ(r.behavior.keyboardOverrideDelay.load(), 12);
     }},
    {"an empty delay fails before the hot keys are registered",
     {{"<mouseOverrideDelay>1000<", "<mouseOverrideDelay><"}},
     false,
     [](const OwnedRecords& r) { EXPECT_EQ(r.registrations, 0); }},
    {"gravity times are read as integers",
     {{"<SnapTime>200<", "<SnapTime>350.7<"}},
     true,
     [](const OwnedRecords& r) { EXPECT_EQ(r.behavior.gravity.snapTimer.GetDelay(), 350.0); }},
    {"a profile naming another leaves the current name",
     {{"<profile>Default<", "<profile>Home<"}},
     true,
     [](const OwnedRecords& r) { EXPECT_EQ(r.setup.profile, "Start"); }},
    {"no profile element leaves the name",
     {{"    <profile>Default</profile>\r\n", ""}},
     true,
     [](const OwnedRecords& r) { EXPECT_EQ(r.setup.profile, "Start"); }},
    {"a name that could become another path is not taken",
     {{"<profile>Default<", "<profile>../../x<"}},
     true,
     [](const OwnedRecords& r) { EXPECT_EQ(r.setup.profile, "Start"); }},
    {"a missing start-up option fails", {{"    <showMini>0</showMini>\r\n", ""}}, false, nullptr},
    {"values below the pages' ranges are held to them",
     {{"<linkXY>1<", "<linkXY>0<"},
      {"<xSpeed>3<", "<xSpeed>-4<"},
      {"<ySpeed>3<", "<ySpeed>0<"},
      {"<xSmoothing>39<", "<xSmoothing>-100<"},
      {"<mouseOverrideDelay>1000<", "<mouseOverrideDelay>-5<"},
      {"<SnapTime>200<", "<SnapTime>-50<"},
      {"<StickTime>500<", "<StickTime>-1<"},
      {"<keyboardOverrideDelay>0<", "<keyboardOverrideDelay>-7<"},
      {"<ObjectSize>100<", "<ObjectSize>-20<"},
      {"<CameraThreshold>100<", "<CameraThreshold>-1<"}},
     true,
     [](const OwnedRecords& r) {
         EXPECT_EQ(r.cursor.GetXSpeed(), 1);
         EXPECT_EQ(r.cursor.GetYSpeed(), 1);
         EXPECT_EQ(r.cursor.GetSmoothing(), 10);
         EXPECT_EQ(r.behavior.mouseOverrideTimer.GetDelay(), 0.0);
         EXPECT_EQ(r.behavior.gravity.snapTimer.GetDelay(), 0.0);
         EXPECT_EQ(r.behavior.gravity.stickTimer.GetDelay(), 0.0);
         EXPECT_EQ(r.behavior.keyboardOverrideDelay.load(), 0);
         EXPECT_EQ(r.tracking.ObjectSize, 5);
         EXPECT_EQ(r.tracking.CameraThreshold, 40);
     }},
    {"values above the pages' ranges are held to them",
     {{"<xSpeed>3<", "<xSpeed>900<"},
      {"<ySpeed>3<", "<ySpeed>21<"},
      {"<xSmoothing>39<", "<xSmoothing>5000<"},
      {"<mouseOverrideDelay>1000<", "<mouseOverrideDelay>1e9<"},
      {"<SnapTime>200<", "<SnapTime>70000<"},
      {"<StickTime>500<", "<StickTime>70000<"},
      {"<keyboardOverrideDelay>0<", "<keyboardOverrideDelay>4e9<"},
      {"<ObjectSize>100<", "<ObjectSize>100000<"},
      {"<CameraThreshold>100<", "<CameraThreshold>999<"}},
     true,
     [](const OwnedRecords& r) {
         EXPECT_EQ(r.cursor.GetXSpeed(), 20);
         EXPECT_EQ(r.cursor.GetYSpeed(), 20);
         EXPECT_EQ(r.cursor.GetSmoothing(), 120);
         EXPECT_EQ(r.behavior.mouseOverrideTimer.GetDelay(), 10000.0);
         EXPECT_EQ(r.behavior.gravity.snapTimer.GetDelay(), 1000.0);
         EXPECT_EQ(r.behavior.gravity.stickTimer.GetDelay(), 2000.0);
         EXPECT_EQ(r.behavior.keyboardOverrideDelay.load(), 10000);
         EXPECT_EQ(r.tracking.ObjectSize, 500);
         EXPECT_EQ(r.tracking.CameraThreshold, 253);
     }},
};

TEST_F(ProfileFilesTest, ReaderRules)
{
    for (const ReaderCase& c : ReaderCases) {
        SCOPED_TRACE(c.name);
        OwnedRecords fresh;
        fresh.setup.profile = "Start";
        fresh.cursor.SetRotationAngle(2);
        std::string text = DefaultProfile();
        for (const auto& [from, to] : c.edits) {
            const auto at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        WriteFile("case.xml", text);
        RecordedMessages quiet;
        EXPECT_EQ(ReadProfile("case.xml", fresh.records, quiet), c.loads);
        // A refused profile says that it could not be read, and which section failed.
        if (c.loads) {
            EXPECT_TRUE(quiet.shown.empty());
        } else {
            ASSERT_EQ(quiet.Ids(), std::vector<int>{MsgReadProfileFailed});
            EXPECT_EQ(quiet.shown[0].arguments[0], "case.xml");
            EXPECT_NE(quiet.shown[0].arguments[1].find(">:"), std::string::npos);
        }
        if (c.check)
            c.check(fresh);
    }
}

TEST_F(ProfileFilesTest, UnreadableFilesTell2022AndMissingOnesTell2018WithoutChangingAnything)
{
    const std::string before = ProfileText(owned.records);
    const std::pair<const char*, std::string> unreadable[] = {
        {"not well-formed", "<TessalySettings><CursorSettings>"},
        {"entity expansion", "<!DOCTYPE t [<!ENTITY a \"aaaa\">]><TessalySettings>&a;</TessalySettings>"},
        {"outside file", "<!DOCTYPE t [<!ENTITY a SYSTEM \"file:///etc/passwd\">]><t>&a;</t>"},
    };
    for (const auto& [name, text] : unreadable) {
        SCOPED_TRACE(name);
        messages.shown.clear();
        EXPECT_FALSE(Read(text));
        ASSERT_EQ(messages.Ids(), std::vector<int>{MsgReadProfileFailed});
        EXPECT_EQ(messages.shown[0].arguments[0], "p.xml");
        EXPECT_FALSE(messages.shown[0].arguments[1].empty());
    }
    messages.shown.clear();
    EXPECT_FALSE(LoadProfile("Nowhere", owned.records, messages));
    EXPECT_FALSE(LoadProfile("../p", owned.records, messages));
    ASSERT_EQ(messages.Ids(), (std::vector<int>{MsgOpenProfileFailed, MsgOpenProfileFailed}));
    EXPECT_EQ(messages.shown[0].arguments[0], "Profiles/Nowhere.xml");
    EXPECT_EQ(ProfileText(owned.records), before);
}

TEST_F(ProfileFilesTest, OnlyRegularFilesOfProfileSizeAreReadAndNothingBlocks)
{
    // A real profile is a few kilobytes; one padded to the limit still reads.
    std::string padded = DefaultProfile();
    padded.insert(padded.find("</TessalySettings>"), std::string(MaxSettingsFileBytes - padded.size(), ' '));
    WriteFile("Profiles/Padded.xml", padded);
    RecordedMessages quiet;
    EXPECT_TRUE(LoadProfile("Padded", owned.records, quiet));
    EXPECT_TRUE(quiet.shown.empty());

    WriteFile("Profiles/Huge.xml", padded + " ");
    ASSERT_EQ(::mkfifo("Profiles/Pipe.xml", 0600), 0);
    std::filesystem::create_symlink("/dev/zero", "Profiles/Zero.xml");
    std::filesystem::create_directory("Profiles/Folder.xml");
    const struct
    {
        const char* name;
        int message;
        int reason;
    } cases[] = {{"Huge", MsgReadProfileFailed, MsgReasonTooLarge},
                 {"Pipe", MsgReadProfileFailed, MsgReasonNotAFile},
                 {"Zero", MsgReadProfileFailed, MsgReasonNotAFile},
                 {"Folder", MsgReadProfileFailed, MsgReasonNotAFile},
                 {"Missing", MsgOpenProfileFailed, MsgReasonMissing}};
    const std::string before = ProfileText(owned.records);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        EXPECT_FALSE(LoadProfile(c.name, owned.records, messages));
        ASSERT_EQ(messages.Ids(), std::vector<int>{c.message});
        EXPECT_EQ(messages.shown[0].arguments[0], "Profiles/" + std::string(c.name) + ".xml");
        EXPECT_EQ(messages.shown[0].reason, c.reason);
    }
    EXPECT_EQ(ProfileText(owned.records), before);
    EXPECT_EQ(owned.setup.profile, "Padded");

    // A file longer than its stated size (as a file that grew meanwhile) is read on, up to the limit.
    const SmallFile status = ReadSmallFile("/proc/self/status");
    EXPECT_TRUE(status);
    EXPECT_NE(status.bytes.find("Name:"), std::string::npos);
    EXPECT_EQ(ReadSmallFile("/proc/self/status", 16).error, FileTooLarge);

    // The init file likewise: refused and told, but a missing one is a first start.
    const std::pair<std::filesystem::path, int> inits[] = {
        {"Profiles/Pipe.xml", NotARegularFile}, {"Profiles/Huge.xml", FileTooLarge}, {"", 0}};
    for (const auto& [target, error] : inits) {
        SCOPED_TRACE(target.string());
        std::filesystem::remove(InitFileName);
        if (!target.empty())
            std::filesystem::create_symlink(target, InitFileName);
        int told = -1;
        EXPECT_EQ(ReadInitFile(".", &told), "");
        EXPECT_EQ(told, error);
    }
}

TEST_F(ProfileFilesTest, InitFileRules)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<TessalyInit>\r\n  <Profile>Work</Profile>\r\n</TessalyInit>\r\n", "Work"},
        {"<TessalyInit><Profile>Work</Profile><Profile>Home</Profile></TessalyInit>", ""},
        {"<TessalyInit></TessalyInit>", ""},
        {"<TessalyInit><Profile>Work</Profile>", ""},
        {"<TessalyInit><Profile>../Work</Profile></TessalyInit>", ""},
    };
    for (const auto& [text, name] : cases) {
        WriteFile(InitFileName, text);
        EXPECT_EQ(ReadInitFile(), name) << text;
    }
    std::filesystem::remove(InitFileName);
    EXPECT_EQ(ReadInitFile(), "");
}

TEST(NumberText, ReadsAsCDoesWithoutTheLocaleOrUndefinedResults)
{
    EXPECT_EQ(TextToDouble("  12.5e1x"), 125.0);
    EXPECT_EQ(TextToDouble("-0x10"), -16.0);
    EXPECT_EQ(TextToDouble("+-1"), 0.0);
    EXPECT_EQ(TextToDouble("1e999"), 0.0);
    EXPECT_EQ(TextToInt(" -7x"), -7);
    EXPECT_EQ(TextToInt("99999999999999"), INT_MAX);
    EXPECT_EQ(TruncateToInt(-3.9), -3);
    EXPECT_EQ(TruncateToInt(1e30), INT_MAX);
    EXPECT_EQ(TruncateToCode(-5.0), 4294967291u);
    EXPECT_EQ(TruncateToCode(4294967291.0), 4294967291u);
}

} // namespace
} // namespace tessaly
