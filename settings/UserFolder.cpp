#include "UserFolder.h"

#include "ProfileFormat.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tessaly {

namespace fs = std::filesystem;

namespace {

// Copies a file offered from beside the program unless the user's folder has one of that name. A copy
// that fails is listed with its reason and leaves no truncated file to be read as the user's own later.
bool Offer(PreparedUserFolder& prepared, const fs::path& from, const fs::path& to)
{
    std::error_code error;
    if (fs::exists(to, error))
        return false;
    if (fs::copy_file(from, to, error))
        return true;
    prepared.notCopied.push_back({from, error.value()});
    fs::remove(to, error);
    return false;
}

} // namespace

UserFolder ChooseUserFolder(const fs::path& programFolder, const fs::path& perUserFolder)
{
    std::error_code error;
    if (fs::is_directory(programFolder / ProfileFolder, error) &&
        ::access(programFolder.c_str(), W_OK) == 0 &&
        ::access((programFolder / ProfileFolder).c_str(), W_OK) == 0)
        return {programFolder, true};
    return {perUserFolder, false};
}

PreparedUserFolder PrepareUserFolder(const fs::path& folder, const std::vector<fs::path>& offeredFrom)
{
    PreparedUserFolder prepared;
    const fs::path profiles = folder / ProfileFolder;
    std::error_code error;
    if (fs::is_directory(profiles, error))
        return prepared;
    // The per-user folders hold only this user's files: others need not read them.
    const mode_t previous = ::umask(0077);
    fs::create_directories(profiles, error);
    ::umask(previous);
    if (error) {
        prepared.result = {error.value()};
        std::error_code ignored;
        prepared.failed = fs::is_directory(folder, ignored) ? profiles : folder;
        return prepared;
    }
    bool initCopied = fs::exists(folder / InitFileName, error);
    for (const fs::path& from : offeredFrom) {
        if (fs::equivalent(from, folder, error))
            continue;
        for (const std::string& name : ListProfiles(from / ProfileFolder)) {
            const fs::path file = fs::path(name + ProfileExtension);
            if (Offer(prepared, from / ProfileFolder / file, profiles / file))
                ++prepared.offeredProfiles;
        }
        if (!initCopied && fs::exists(from / InitFileName, error))
            initCopied = Offer(prepared, from / InitFileName, folder / InitFileName);
    }
    return prepared;
}

std::optional<FailedCopy> CopyGrammar(const fs::path& grammar, const fs::path& cache)
{
    std::error_code error;
    const mode_t previous = ::umask(0077);
    fs::create_directories(cache, error);
    ::umask(previous);
    if (error)
        return FailedCopy{cache, error.value()};
    const fs::path copy = cache / grammar.filename();
    if (!fs::copy_file(grammar, copy, fs::copy_options::overwrite_existing, error))
        return FailedCopy{copy, error ? error.value() : EIO};
    return std::nullopt;
}

} // namespace tessaly
