#pragma once

#include "platform/PrivateFolder.h"

#include <filesystem>
#include <optional>

namespace platform::linux_desktop {

// The user's private folder for locks and the message link: "quillon" in $XDG_RUNTIME_DIR, or
// "quillon-UID" in the temporary folder when that is unset. Made with mode 0700 when missing; refused
// (none, with the reason in refusal when given) when it is a symbolic link, belongs to another user or
// others may enter it. Any thread.
std::optional<std::filesystem::path> UserRuntimeFolder(PrivateFolderRefusal* refusal = nullptr);
// The same check and creation for the folder name under base.
std::optional<std::filesystem::path> PrivateFolderIn(const std::filesystem::path& base,
                                                     const std::string& name,
                                                     PrivateFolderRefusal* refusal = nullptr);
// Why the folders the single-instance guard and the message link live in cannot be used; none when they
// can. Made when missing, as using them would.
std::optional<PrivateFolderRefusal> LinkFolderRefusal();

} // namespace platform::linux_desktop
