#pragma once

#include "platform/Accessibility.h"

#include <chrono>
#include <optional>

// The AT-SPI types stay out of this header, so its users need not see GLib.
struct _AtspiAccessible;

namespace platform::atspi {

// The role number gravity knows for an AT-SPI role (the numbers of AccessibleRole: toggle buttons count as
// split buttons, every kind of menu item as a menu item); other roles come out as 1000 plus their AT-SPI
// number, which no snap rule takes.
int RoleFor(int atspiRole);

// The desktop's accessibility tree through AT-SPI2 for cursor gravity. Every call talks to the applications
// over D-Bus with a short time-out and gives up once its time budget is spent, so a hung application costs
// one short wait and counts as no element. Too slow for the frame thread (milliseconds a query): created on
// any thread, then used on one thread only, the worker of the AsyncAccessibility that wraps it.
class AtspiAccessibility final : public Accessibility
{
public:
    // budget: the most one query may take, its D-Bus calls together.
    explicit AtspiAccessibility(std::chrono::milliseconds budget = std::chrono::milliseconds(40));
    ~AtspiAccessibility() override;
    AtspiAccessibility(const AtspiAccessibility&) = delete;
    AtspiAccessibility& operator=(const AtspiAccessibility&) = delete;

    // False when the accessibility bus could not be reached; every query then fails.
    bool IsConnected() const { return connected; }

    // The deepest element at the point. When it is a part of a scroll bar or a slider, the container is the
    // element object and the part is its child (index within the container plus one), as gravity's
    // container test expects; otherwise the element is its own object.
    std::optional<AccessibleHit> ElementAt(Point point) override;
    std::optional<int> ChildRole(const AccessibleHit& hit) override;
    std::optional<int> ElementRole(const AccessibleHit& hit) override;
    AccessibleName ParentName(const AccessibleHit& hit, std::string& name) override;
    // The icon view of the file manager's desktop window where there is one; Failed where there is none.
    AccessibleName DesktopIconListName(std::string& name) override;
    // Serves what the accessibility bus sent since the last call: replies to the library's own requests
    // and the signals that keep its cache right.
    void Housekeep() override;

private:
    using Clock = std::chrono::steady_clock;
    _AtspiAccessible* WindowAt(Point point, Clock::time_point deadline);
    _AtspiAccessible* FindDesktopIconList(Clock::time_point deadline);
    bool Current(const AccessibleHit& hit) const { return hit.element != 0 && hit.element == hitSerial; }
    void ForgetHit();

    std::chrono::milliseconds budget;
    bool connected = false;
    // The last hit: its element object and, for a part of a container, the part itself.
    _AtspiAccessible* element = nullptr;
    _AtspiAccessible* part = nullptr;
    std::uint64_t hitSerial = 0;
    _AtspiAccessible* iconList = nullptr;
    bool iconListSearched = false;
};

} // namespace platform::atspi
