#pragma once

#include "ProfileRecords.h"

#include "platform/Clock.h"
#include "platform/NullServices.h"

namespace tessaly {

// A copy of the settings a profile holds, which a reader fills before any of it reaches the running
// program: a file refused halfway then changes nothing. Starts from the live values (a profile may leave
// some hot keys, switches or its name out). Window thread.
class StagedProfile
{
public:
    explicit StagedProfile(const ProfileRecords& live);
    StagedProfile(const StagedProfile&) = delete;
    StagedProfile& operator=(const StagedProfile&) = delete;

    ProfileRecords& Records() { return records; }
    // Every value read goes to the live records: the hot-key table under the dispatcher's lock (the
    // switches' last seen state stays), and then to the keyboard capture.
    void ApplyTo(const ProfileRecords& live) const;

private:
    // The staged cursor engine and timers are never run: they need a desktop and a clock only to exist.
    class StoppedClock final : public platform::Clock
    {
    public:
        std::int64_t Counter() const override { return 0; }
        std::int64_t Frequency() const override { return 1000; }
        void Sleep(int) const override {}
    };

    platform::NoDesktop desktop;
    StoppedClock clock;
    CursorEngine cursor{desktop};
    ClickSettings clicks;
    CursorBehavior behavior{clock};
    TrackingSettings tracking;
    SetupSettings setup;
    ProfileRecords records{cursor, clicks, behavior, tracking, setup};
};

} // namespace tessaly
