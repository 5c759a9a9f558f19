#pragma once

#include "platform/NamedLocks.h"

#include <filesystem>

namespace platform::linux_desktop {

// Named locks as files NAME.lock in a private folder, held with flock: the system drops the lock when the
// holding process ends, so a crash leaves no stale lock. Without a folder no lock is ever taken and every
// name reads as free, so Tessaly still starts. Any thread.
class FileLocks final : public NamedLocks
{
public:
    // The user's runtime folder.
    FileLocks();
    explicit FileLocks(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::unique_ptr<NamedLock> Create(const std::string& name) override;

private:
    std::filesystem::path folder;
};

} // namespace platform::linux_desktop
