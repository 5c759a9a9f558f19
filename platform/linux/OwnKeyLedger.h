#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <deque>
#include <mutex>

namespace platform::linux_desktop {

// The keys this program synthesized with OwnInputTag, so that the keyboard hook can leave exactly those
// out: another program's XTest keys (an on-screen keyboard) come from the same XTest device and must
// still count as the user's. An entry not matched within a second is forgotten. Any thread.
class OwnKeyLedger
{
public:
    explicit OwnKeyLedger(const Clock& clock) : clock(clock) {}

    void Synthesized(unsigned keycode, bool down)
    {
        std::lock_guard lock(mutex);
        Expire();
        entries.push_back({keycode, down, clock.Counter()});
    }

    // True, and the entry is used up, when this XTest key event is one of ours.
    bool TakeOwn(unsigned keycode, bool down)
    {
        std::lock_guard lock(mutex);
        Expire();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry)
            if (entry->keycode == keycode && entry->down == down) {
                entries.erase(entry);
                return true;
            }
        return false;
    }

private:
    struct Entry
    {
        unsigned keycode;
        bool down;
        std::int64_t at;
    };

    void Expire()
    {
        const std::int64_t oldest = clock.Counter() - clock.Frequency();
        while (!entries.empty() && entries.front().at < oldest)
            entries.pop_front();
    }

    const Clock& clock;
    std::mutex mutex;
    std::deque<Entry> entries;
};

} // namespace platform::linux_desktop
