#include "FileProblem.h"

#include "SmallFile.h"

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
    case EISDIR:
    case NotARegularFile:
        return MsgReasonNotAFile;
    case FileTooLarge:
        return MsgReasonTooLarge;
    default:
        return MsgReasonOther;
    }
}

} // namespace tessaly
