#pragma once

#include <memory>
#include <string>

namespace platform {

// One named lock, held from its creation for as long as the object lives.
class NamedLock
{
public:
    virtual ~NamedLock() = default;
    // True when another process held the name when this object was made; then this object holds nothing.
    virtual bool AlreadyExisted() const = 0;
};

// Locks shared by name between the user's processes (the single-instance guard, the check for Veltrane).
// A lock never outlives its process, also when the process crashes. Any thread.
class NamedLocks
{
public:
    virtual ~NamedLocks() = default;
    virtual std::unique_ptr<NamedLock> Create(const std::string& name) = 0;
};

} // namespace platform
