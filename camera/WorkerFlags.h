#pragma once

#include <atomic>

namespace tessaly {

// The main window's flags that the worker threads share: `running` while the workers should run, and
// `tracking` while the target was found in the last processed frame (written by the frame thread only).
struct WorkerFlags
{
    std::atomic<bool> running{false};
    std::atomic<bool> tracking{false};
};

} // namespace tessaly
