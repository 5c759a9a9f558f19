#include "StringTable.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace tessaly
