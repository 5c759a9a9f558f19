#pragma once

#include <optional>

namespace platform {

// The entry that starts Tessaly when the user logs on (the "Run" value's place). Switching it off keeps
// the entry, disabled. Window thread.
class AutostartEntry
{
public:
    virtual ~AutostartEntry() = default;
    // Writes the entry on or off; false when it could not be written ("Registry Key Error").
    virtual bool Write(bool on) = 0;
    // The entry as it is now: on or off, none when there is no entry.
    virtual std::optional<bool> Current() const = 0;
};

} // namespace platform
