#pragma once

#include "FileProblem.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tessaly {

// The one place where the bytes of a saved file reach the disk, so tests and the scenario harness can play
// a full disk. Any thread may call; an instance is not shared between threads.
class DiskWriter
{
public:
    virtual ~DiskWriter() = default;
    // Writes all of bytes to the open file descriptor; false on any failed or short write, errno telling why.
    virtual bool Write(int fd, std::string_view bytes);
};

// A disk with room for only so many more bytes (none = unlimited): a write that does not fit stores what
// fits and fails, as a full disk does.
class LimitedDiskWriter final : public DiskWriter
{
public:
    void SetFreeBytes(std::optional<std::size_t> bytes) { freeBytes = bytes; }
    bool Write(int fd, std::string_view bytes) override;

private:
    std::optional<std::size_t> freeBytes;
};

// Replaces target with bytes: they go to a new temporary file in target's folder, which is flushed to the
// disk and renamed over target only when every write succeeded. When any step fails (the folder missing or
// not writable among them) target is untouched, the temporary file removed, and the result holds the
// step's errno value.
FileResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, DiskWriter& disk);

// Removes the temporary files that saves killed halfway left in folder for targets ending in extension:
// only regular files of the running user named as WriteFileAtomically names them. Call before anything
// is saved there (one instance of the program runs at a time).
void RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view extension);

} // namespace tessaly
