#include "platform/AsyncAccessibility.h"

#include <algorithm>

namespace platform {

namespace {

// Element names are short; room reserved up front keeps the frame thread's copies free of allocation.
constexpr std::size_t NameCapacity = 256;

bool Inside(const AccessibleBounds& b, Point p)
{
    return p.x >= b.left && p.x < b.left + b.width && p.y >= b.top && p.y < b.top + b.height;
}

} // namespace

AsyncAccessibility::AsyncAccessibility(Accessibility& slow, std::chrono::milliseconds requeryInterval,
                                       std::chrono::milliseconds iconListRefreshInterval,
                                       std::chrono::milliseconds housekeepingInterval)
    : slow(slow), requeryInterval(requeryInterval), iconListRefreshInterval(iconListRefreshInterval),
      housekeepingInterval(housekeepingInterval)
{
    for (Snapshot* s : {&latest, &answered, &fetching}) {
        s->parentName.reserve(NameCapacity);
        s->iconListName.reserve(NameCapacity);
    }
    iconListName.reserve(NameCapacity);
    worker = std::thread([this] { Run(); });
}

AsyncAccessibility::~AsyncAccessibility()
{
    {
        const std::lock_guard lock(mutex);
        stop = true;
    }
    wake.notify_one();
    idle.notify_all();
    worker.join();
}

std::optional<AccessibleHit> AsyncAccessibility::ElementAt(Point point)
{
    bool notify = false;
    {
        const std::lock_guard lock(mutex);
        if (asked != point) {
            asked = point;
            notify = !pending;
            pending = true;
        } else if (!askedAgain) {
            askedAgain = true;
            notify = !pending && !busy;
        }
        if (latest.serial != answered.serial)
            answered = latest;
    }
    if (notify)
        wake.notify_one();

    handedOut = 0;
    if (!answered.hit)
        return std::nullopt;
    // An older answer holds only where its element lies, so it cannot name an element the point has left.
    const bool here =
        answered.point == point || (answered.hit->bounds && Inside(*answered.hit->bounds, point));
    if (!here)
        return std::nullopt;
    handedOut = answered.serial;
    AccessibleHit hit = *answered.hit;
    hit.element = answered.serial;
    return hit;
}

std::optional<int> AsyncAccessibility::ChildRole(const AccessibleHit& hit)
{
    return Current(hit) ? answered.childRole : std::nullopt;
}

std::optional<int> AsyncAccessibility::ElementRole(const AccessibleHit& hit)
{
    return Current(hit) ? answered.elementRole : std::nullopt;
}

AccessibleName AsyncAccessibility::ParentName(const AccessibleHit& hit, std::string& name)
{
    if (!Current(hit))
        return AccessibleName::Failed;
    if (answered.parent == AccessibleName::Named)
        name.assign(answered.parentName);
    return answered.parent;
}

AccessibleName AsyncAccessibility::DesktopIconListName(std::string& name)
{
    if (answered.iconList == AccessibleName::Named)
        name.assign(answered.iconListName);
    return answered.iconList;
}

void AsyncAccessibility::WaitUntilIdle()
{
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return stop || (!busy && !pending && !RequeryDue(Clock::now())); });
}

bool AsyncAccessibility::RequeryDue(Clock::time_point now) const
{
    return askedAgain && now - lastQueryStart >= requeryInterval;
}

void AsyncAccessibility::Run()
{
    std::unique_lock lock(mutex);
    lastHousekeeping = Clock::now();
    for (;;) {
        // Sleeps until a new point comes, a point asked for again is due or the back end's housekeeping is.
        for (;;) {
            if (stop)
                return;
            const Clock::time_point now = Clock::now();
            if (pending || RequeryDue(now))
                break;
            const Clock::time_point housekeeping = lastHousekeeping + housekeepingInterval;
            if (now >= housekeeping) {
                lock.unlock();
                slow.Housekeep();
                lock.lock();
                lastHousekeeping = Clock::now();
                continue;
            }
            if (askedAgain)
                wake.wait_until(lock, std::min(lastQueryStart + requeryInterval, housekeeping));
            else
                wake.wait_until(lock, housekeeping);
        }
        const Point point = *asked;
        pending = false;
        askedAgain = false;
        busy = true;
        lastQueryStart = Clock::now();
        lock.unlock();
        Fetch(point, fetching);
        lock.lock();
        // Housekeeping is for idle times: the next is due a whole interval after this query.
        lastHousekeeping = Clock::now();
        fetching.serial = ++serial;
        latest = fetching;
        busy = false;
        idle.notify_all();
    }
}

void AsyncAccessibility::Fetch(Point point, Snapshot& into)
{
    into.point = point;
    into.hit = slow.ElementAt(point);
    into.childRole.reset();
    into.elementRole.reset();
    into.parent = AccessibleName::Failed;
    into.parentName.clear();
    if (into.hit) {
        // The back end's handle is good until its next point query, so every follow-up is asked now.
        into.childRole = slow.ChildRole(*into.hit);
        into.elementRole = slow.ElementRole(*into.hit);
        into.parent = slow.ParentName(*into.hit, into.parentName);
        // A whole-desktop search at worst; the icon list changes only when the file manager restarts.
        const Clock::time_point now = Clock::now();
        if (!iconListRead || now - iconListReadAt >= iconListRefreshInterval) {
            iconListName.clear();
            iconList = slow.DesktopIconListName(iconListName);
            iconListRead = true;
            iconListReadAt = now;
        }
    }
    into.iconList = iconList;
    into.iconListName = iconListName;
}

} // namespace platform
