#pragma once

#include <filesystem>
#include <optional>

namespace platform::linux_desktop {

// The user's private folder for locks and the message link: "quillon" in $XDG_RUNTIME_DIR, or
// "quillon-UID" in the temporary folder when that is unset. Made with mode 0700 when missing; refused
// (none) when it is a symbolic link, belongs to another user or others may enter it. Any thread.
std::optional<std::filesystem::path> UserRuntimeFolder();
// The same check and creation for the folder name under base.
std::optional<std::filesystem::path> PrivateFolderIn(const std::filesystem::path& base,
                                                     const std::string& name);

} // namespace platform::linux_desktop
