#include "ProfileName.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(ProfileName, RefusesNamesThatWouldEscapeTheFolderOrBreakTheFile)
{
    const std::pair<const char*, bool> cases[] = {
        {"Default", true},
        {"Work 2", true},
        {"Büro", true},
        {".hidden", true},
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"a\\b", false},
        {"<x", false},
        {"x>", false},
        {"R&D", false},
        {"say \"hi\"", false},
        {"line\nbreak", false},
        {"tab\t", false},
        {"\xC3", false},
        {"\xC0\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xEF\xBF\xBE", false},
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(IsValidProfileName(name), valid) << name;
}

} // namespace
} // namespace tessaly
