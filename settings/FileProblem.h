#pragma once

namespace tessaly {

// The string ids of the reasons why a file could not be read or written. The reason follows the message
// that names the file, so that the user learns what to change (the folder's rights, the disk).
enum FileReason : int
{
    MsgReasonPermission = 2040,
    MsgReasonDiskFull = 2041,
    MsgReasonReadOnly = 2042,
    MsgReasonMissing = 2043,
    // "%s": the system's own words for the error.
    MsgReasonOther = 2044,
    MsgReasonNotAFile = 2045,
    MsgReasonTooLarge = 2046,
};

// The reason's string id for an errno value.
int FileReasonId(int errorNumber);

// The outcome of a file operation: the errno value of the step that failed, 0 when it succeeded.
struct FileResult
{
    int error = 0;
    explicit operator bool() const { return error == 0; }
};

} // namespace tessaly
