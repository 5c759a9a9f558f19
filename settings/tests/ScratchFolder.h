#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tessaly::test {

// A folder of the running test's own (ctest runs tests in parallel processes).
inline std::filesystem::path ScratchFolder(const std::string& kind)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string test = info != nullptr ? info->name() : "none";
    return std::filesystem::temp_directory_path() / (kind + "-" + test + "-" + std::to_string(::getpid()));
}

} // namespace tessaly::test
