#pragma once

#include <string>

namespace tessaly::standin {

// A per-user named lock (the place of a named mutex) until the Linux desktop's lock files land: an
// exclusive flock on a file of that name in the user's runtime folder. Held until destroyed or released;
// the system drops it when the process ends. One thread.
class NamedLock
{
public:
    explicit NamedLock(const std::string& name);
    ~NamedLock();
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;

    // True when another process holds a lock of this name (this one then holds nothing).
    bool AlreadyExisted() const { return existed; }
    void Release();

    // The user's runtime folder (XDG_RUNTIME_DIR, else a private folder under /tmp).
    static std::string RuntimeFolder();

private:
    int fd = -1;
    bool existed = false;
};

} // namespace tessaly::standin
