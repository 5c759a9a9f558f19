#pragma once

#include "platform/ProcessLauncher.h"

#include <chrono>
#include <vector>

namespace platform::linux_desktop {

// Starts programs with posix_spawn, with this process's environment, folder and default signal handling.
// Children that have ended are reaped at the next start and at destruction; ones still running are left
// to run on. Window thread.
class SpawnLauncher final : public ProcessLauncher
{
public:
    SpawnLauncher() = default;
    ~SpawnLauncher() override;
    SpawnLauncher(const SpawnLauncher&) = delete;
    SpawnLauncher& operator=(const SpawnLauncher&) = delete;

    bool Start(const std::filesystem::path& program) override;

    // Waits until every child started has ended; false when some still run after the time-out.
    bool WaitForChildren(std::chrono::milliseconds timeout);
    // The children started and not yet reaped.
    int RunningChildren();

private:
    void Reap();

    std::vector<int> children;
};

} // namespace platform::linux_desktop
