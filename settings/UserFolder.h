#pragma once

#include "FileProblem.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace tessaly {

// Where the user's profiles and init file live: the program's own folder for a portable copy, else the
// per-user data folder.
struct UserFolder
{
    std::filesystem::path folder;
    bool portable = false;
};

// A program folder that holds "Profiles" and that this user may write is a portable copy, whose files stay
// beside the program; any other program (one installed under /usr, a copy on a read-only disk) keeps the
// user's files in perUserFolder.
UserFolder ChooseUserFolder(const std::filesystem::path& programFolder,
                            const std::filesystem::path& perUserFolder);

// A file beside the program that could not be copied into the user's folder, and why.
struct FailedCopy
{
    std::filesystem::path file;
    int error = 0;
};

// What preparing the per-user folder did: the failure (and the folder that could not be made), how many
// profiles were offered from beside the program, and those that could not be copied.
struct PreparedUserFolder
{
    FileResult result;
    std::filesystem::path failed;
    int offeredProfiles = 0;
    std::vector<FailedCopy> notCopied;
};

// Makes folder and its "Profiles" on first use. On that first use the profiles found in the "Profiles"
// folders of offeredFrom (the program's folder, its data folder) are copied in, with the first init file
// found there, so a user starts with the profiles that came with the program; the originals are not
// touched. One that cannot be copied (unreadable, disk full) is listed and the others are still offered.
// Later starts change nothing.
PreparedUserFolder PrepareUserFolder(const std::filesystem::path& folder,
                                     const std::vector<std::filesystem::path>& offeredFrom);

// Copies the speech grammar that came with the program into the user's cache folder (made on first use,
// for this user only), where it is compiled; the copy is made fresh at every start. What could not be made
// or written, and why; none when the copy is there.
std::optional<FailedCopy> CopyGrammar(const std::filesystem::path& grammar,
                                      const std::filesystem::path& cache);

} // namespace tessaly
