#include "FileProblem.h"

#include <cerrno>

namespace tessaly {

int FileReasonId(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return MsgReasonPermission;
    case ENOSPC:
    case EDQUOT:
        return MsgReasonDiskFull;
    case EROFS:
        return MsgReasonReadOnly;
    case ENOENT:
    case ENOTDIR:
        return MsgReasonMissing;
    default:
        return MsgReasonOther;
    }
}

} // namespace tessaly
