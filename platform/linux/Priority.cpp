#include "Priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace platform::linux_desktop {

namespace {
// Nice values: the high priority class is a few steps above normal; the frame thread a few more.
constexpr int ProcessNice = -5;
constexpr int FrameThreadNice = -10;

bool RaiseTo(id_t who, int nice)
{
    return setpriority(PRIO_PROCESS, who, nice) == 0;
}
} // namespace

bool RaiseProcessPriority()
{
    return RaiseTo(0, ProcessNice);
}

bool RaiseCurrentThreadPriority()
{
    // On Linux a nice value belongs to each thread, named by its thread id; threads inherit it when made.
    return RaiseTo(static_cast<id_t>(gettid()), FrameThreadNice);
}

} // namespace platform::linux_desktop
