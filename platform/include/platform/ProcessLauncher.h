#pragma once

#include <filesystem>

namespace platform {

// Starts another program of this product (Ostrevo beside Tessaly) as its own process, without a shell and
// without arguments, and does not wait for it. Window thread.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    // False when the program could not be started (missing, not executable); nothing is reported.
    virtual bool Start(const std::filesystem::path& program) = 0;
};

} // namespace platform
