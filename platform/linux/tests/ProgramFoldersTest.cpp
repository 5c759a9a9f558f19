#include "ProgramFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace platform::linux_desktop;

TEST(ProgramFolders, AnInstalledProgramFindsItsDataBesideItsBinFolderAndABuildTreeBesideItself)
{
    const fs::path root = fs::temp_directory_path() / ("tessaly-folders-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // The install layout this build was configured with (share/tessaly and lib/tessaly beside bin).
    const fs::path data = (root / "prefix/bin" / TESSALY_RELATIVE_DATA_DIR).lexically_normal();
    const fs::path plugins = (root / "prefix/bin" / TESSALY_RELATIVE_PLUGIN_DIR).lexically_normal();
    EXPECT_EQ(data.parent_path().filename(), "share");
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(data);
    fs::create_directories(plugins);
    fs::create_directories(root / "build/app");
    EXPECT_EQ(ProgramDataFolder(root / "prefix/bin"), data);
    EXPECT_EQ(PluginFolder(root / "prefix/bin"), plugins);
    EXPECT_EQ(ProgramDataFolder(root / "build/app"), root / "build/app");
    EXPECT_EQ(PluginFolder(root / "build/app"), root / "build/app");
    fs::remove_all(root);
}

TEST(ProgramFolders, TheUsersFoldersFollowTheXdgVariablesWhenTheyAreAbsolute)
{
    struct Case
    {
        const char* data;
        const char* cache;
        const char* expectedData;
        const char* expectedCache;
    };
    const Case cases[] = {
        {"/x/data", "/x/cache", "/x/data/Quillon/Tessaly", "/x/cache/Quillon/Tessaly"},
        {nullptr, nullptr, "/home/u/.local/share/Quillon/Tessaly", "/home/u/.cache/Quillon/Tessaly"},
        {"", "", "/home/u/.local/share/Quillon/Tessaly", "/home/u/.cache/Quillon/Tessaly"},
        // A relative value is to be ignored: it would move with the working folder.
        {"data", "cache", "/home/u/.local/share/Quillon/Tessaly", "/home/u/.cache/Quillon/Tessaly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedData);
        const Environment environment = [&c](const char* name) -> const char* {
            const std::string variable = name;
            if (variable == "HOME")
                return "/home/u";
            if (variable == "XDG_DATA_HOME")
                return c.data;
            return variable == "XDG_CACHE_HOME" ? c.cache : nullptr;
        };
        EXPECT_EQ(UserDataFolder(environment), fs::path(c.expectedData));
        EXPECT_EQ(UserCacheFolder(environment), fs::path(c.expectedCache));
    }
}

} // namespace
