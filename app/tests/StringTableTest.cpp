#include "StringTable.h"

#include "SmallFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace tessaly {
namespace {

TEST(StringTableTest, LooksUpTextsAndFillsArgumentsInOrder)
{
    EXPECT_EQ(StringTable::Text(AFX_IDS_APP_TITLE), "Tessaly");
    EXPECT_EQ(StringTable::Text(IDS_NO_DATA), "No data");
    EXPECT_EQ(StringTable::Text(12345), "");
    EXPECT_EQ(StringTable::Format(IDS_KEY_ASSIGNED, {"F12", "center"}),
              "The key F12 is already assigned to center.");
    EXPECT_EQ(StringTable::Format(IDS_READ_PROFILE_FAILED, {"Profiles\\a.xml"}),
              "Could not read profile Profiles\\a.xml. ")
        << "a missing argument leaves its place empty";
    EXPECT_EQ(StringTable::Format(IDS_OPEN_PROFILE_FAILED, {"100%s"}), "Could not open profile file 100%s.")
        << "an argument is not read as a pattern";
}

TEST(StringTableTest, AdviceNamesWhatIsTrueOnThisPlatform)
{
    // The user is told what helps here: any webcam and where to choose it; the engine that comes with
    // Tessaly and the microphone. Never a product of another platform or a support line to call.
    struct Case
    {
        int id;
        std::vector<std::string> says;
    };
    const Case cases[] = {{IDS_NO_CAMERA, {"Any webcam", "Camera", "Tracking page"}},
                          {IDS_SPEECH_FAILED, {"pocketsphinx", "microphone", "Clicking page"}}};
    for (const Case& c : cases) {
        const std::string text(StringTable::Text(c.id));
        SCOPED_TRACE(text);
        for (const std::string& part : c.says)
            EXPECT_NE(text.find(part), std::string::npos) << part;
        for (const char* wrong : {"ViaVoice", "technical support", "Tessaly camera", "Windows"})
            EXPECT_EQ(text.find(wrong), std::string::npos) << wrong;
    }
}

TEST(StringTableTest, AFileProblemNamesTheFileAndTheReason)
{
    EXPECT_EQ(StringTable::FileProblem(IDS_SAVE_PROFILE_FAILED, "/home/u/Profiles/Mine.xml", EROFS),
              "Could not save the profile settings in the file /home/u/Profiles/Mine.xml.\n\n"
              "The disk or folder is read-only.");
    // An error without a text of its own is given in the system's words.
    EXPECT_EQ(StringTable::FileProblem(IDS_OPEN_PROFILE_FAILED, "a.xml", EIO),
              "Could not open profile file a.xml.\n\nThe system reported: Input/output error.");
    // A refused file: the reason takes the place of the parser's detail.
    EXPECT_EQ(StringTable::FileProblem(IDS_READ_PROFILE_FAILED, "b.xml", FileTooLarge),
              "Could not read profile b.xml.\n\nIt is larger than any profile can be (over 1 MB).");
    EXPECT_NE(StringTable::FileProblem(IDS_READ_INIT_FILE_FAILED, "TessalyInit.xml", NotARegularFile)
                  .find("\n\nIt is not an ordinary file"),
              std::string::npos);
}

} // namespace
} // namespace tessaly
