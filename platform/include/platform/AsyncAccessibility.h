#pragma once

#include "platform/Accessibility.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// Accessibility that never makes its caller wait for a slow back end: point queries go to a worker thread,
// the only caller of the wrapped back end, and are answered from the last snapshot it fetched. Called on
// the frame thread; WaitUntilIdle from any thread. Times are in milliseconds.
class AsyncAccessibility final : public Accessibility
{
public:
    // slow must outlive this object and is called on the worker only from now on. requeryInterval: how
    // often a point asked for again and again is queried anew, so that an element appearing under a resting
    // cursor is found. iconListRefreshInterval: how long the desktop icon list's name is kept.
    // housekeepingInterval: how often the back end's Housekeep runs while no point is asked for.
    explicit AsyncAccessibility(Accessibility& slow,
                                std::chrono::milliseconds requeryInterval = std::chrono::milliseconds(250),
                                std::chrono::milliseconds iconListRefreshInterval = std::chrono::seconds(5),
                                std::chrono::milliseconds housekeepingInterval = std::chrono::seconds(1));
    // Returns once a query in flight has finished (within the back end's budget).
    ~AsyncAccessibility() override;
    AsyncAccessibility(const AsyncAccessibility&) = delete;
    AsyncAccessibility& operator=(const AsyncAccessibility&) = delete;

    // Hands the point to the worker (the latest point wins) and answers at once from the last snapshot when
    // the point lies inside its element or is the point it was taken for; otherwise no element, until the
    // worker has answered for the new place.
    std::optional<AccessibleHit> ElementAt(Point point) override;
    // Answered from the snapshot of the last hit; a hit of an earlier ElementAt call gets nothing.
    std::optional<int> ChildRole(const AccessibleHit& hit) override;
    std::optional<int> ElementRole(const AccessibleHit& hit) override;
    AccessibleName ParentName(const AccessibleHit& hit, std::string& name) override;
    // The name the worker last read; Failed until it has read one.
    AccessibleName DesktopIconListName(std::string& name) override;

    // Blocks until the worker has no query in flight and none due: for tests, which must not sleep.
    void WaitUntilIdle();

private:
    using Clock = std::chrono::steady_clock;

    // Everything gravity may ask about the element at one point, fetched together on the worker.
    struct Snapshot
    {
        // 0 before the first answer; otherwise the handle the snapshot's hit is given.
        std::uint64_t serial = 0;
        Point point;
        std::optional<AccessibleHit> hit;
        std::optional<int> childRole;
        std::optional<int> elementRole;
        AccessibleName parent = AccessibleName::Failed;
        std::string parentName;
        AccessibleName iconList = AccessibleName::Failed;
        std::string iconListName;
    };

    void Run();
    void Fetch(Point point, Snapshot& into);
    bool RequeryDue(Clock::time_point now) const;
    bool Current(const AccessibleHit& hit) const { return hit.element != 0 && hit.element == handedOut; }

    Accessibility& slow;
    const std::chrono::milliseconds requeryInterval;
    const std::chrono::milliseconds iconListRefreshInterval;
    const std::chrono::milliseconds housekeepingInterval;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    // Guarded by mutex. asked: the latest point; pending: it has not been taken by the worker yet;
    // askedAgain: it was asked for again since the worker took it.
    std::optional<Point> asked;
    bool pending = false;
    bool askedAgain = false;
    bool busy = false;
    bool stop = false;
    Clock::time_point lastQueryStart;
    Snapshot latest;

    // Frame thread only: the snapshot ElementAt last answered from, and the handle it gave out (0: none).
    Snapshot answered;
    std::uint64_t handedOut = 0;

    // Worker only.
    Snapshot fetching;
    Clock::time_point lastHousekeeping;
    std::uint64_t serial = 0;
    bool iconListRead = false;
    Clock::time_point iconListReadAt;
    AccessibleName iconList = AccessibleName::Failed;
    std::string iconListName;

    // Last, so that it starts once every other member is ready.
    std::thread worker;
};

} // namespace platform
