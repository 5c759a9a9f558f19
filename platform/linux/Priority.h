#pragma once

namespace platform::linux_desktop {

// Raising Tessaly above ordinary programs where the user may: the process (the high priority class) and
// the calling thread (the frame thread's highest priority). Best effort: without the right to raise
// (CAP_SYS_NICE or an rlimit), nothing changes and false is returned. Any thread.
// Call before other threads start: they inherit the value (Linux keeps it per thread).
bool RaiseProcessPriority();
bool RaiseCurrentThreadPriority();

} // namespace platform::linux_desktop
