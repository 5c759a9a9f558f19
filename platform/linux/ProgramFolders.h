#pragma once

#include <filesystem>
#include <functional>

namespace platform::linux_desktop {

// Looks up an environment variable; none when it is unset.
using Environment = std::function<const char*(const char*)>;

// The folder of the running program file (the link /proc/self/exe names). Any thread.
std::filesystem::path ProgramFolder();

// Where the program's files are found, relative to its own folder, so that a build tree, an install prefix
// and the package all work: an installed program finds its data in share/tessaly and its plugins in the
// private library folder beside its bin folder; a build tree or a portable copy keeps both beside the
// program. The relative paths are the install layout's (set when the program is built). Any thread.
std::filesystem::path ProgramDataFolder(const std::filesystem::path& programFolder = ProgramFolder());
std::filesystem::path PluginFolder(const std::filesystem::path& programFolder = ProgramFolder());

// The user's folders of the XDG base directories with "Quillon/Tessaly" below: data ($XDG_DATA_HOME,
// else ~/.local/share) and cache ($XDG_CACHE_HOME, else ~/.cache). A relative value counts as unset.
// Nothing is made here.
std::filesystem::path UserDataFolder(const Environment& environment = std::getenv);
std::filesystem::path UserCacheFolder(const Environment& environment = std::getenv);

} // namespace platform::linux_desktop
