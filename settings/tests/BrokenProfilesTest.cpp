#include "ReadProfileFuzzBody.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace tessaly {
namespace {

// The fuzz target's body over the broken files it starts from: no crash, and what was read writes back
// as a profile that reads again.
TEST(BrokenProfiles, ReadWithoutHarmAndWriteBackReadably)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TESSALY_BROKEN_PROFILES)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        fuzz::ReadProfileBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++count;
    }
    EXPECT_GT(count, 5);
}

} // namespace
} // namespace tessaly
