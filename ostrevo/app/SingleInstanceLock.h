#pragma once

#include <filesystem>

namespace ostrevo {

// One Ostrevo per user: an exclusive lock on a file in the user's runtime folder, held while this object
// lives and dropped by the system when the process ends, also when it crashes. Any thread.
class SingleInstanceLock
{
public:
    // "ostrevo.lock" in $XDG_RUNTIME_DIR, or in the temporary folder with the user id in its name.
    static std::filesystem::path DefaultPath();

    explicit SingleInstanceLock(const std::filesystem::path& file);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // False when another process (or another lock object) holds the lock.
    bool Acquired() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};

} // namespace ostrevo
