#pragma once

#include "platform/Accessibility.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform::sim {

// One element the scenario declares: where it lies, what it reports, and which of its queries fail.
struct SimElement
{
    // Where the point query finds it (right and bottom exclusive); its bounds are reported from it.
    Rect rect;
    int role = 0;
    int childId = AccessibleChildSelf;
    // The role of the element object itself, its container for a simple child.
    int elementRole = 0;
    // The name of the element object's parent; empty for a parent without a name.
    std::optional<std::string> parentName;
    bool pointFails = false;
    bool locationFails = false;
    bool roleFails = false;
    bool elementRoleFails = false;
    bool parentFails = false;
};

// Accessibility over a list of declared elements, later declarations lying on top: a point finds the
// topmost element containing it, and no element at all where none does (declare a screen-sized element
// first to stand for the desktop). Counts every query, so tests can show that none was made.
// Single-threaded, like the rest of the simulation.
class SimAccessibility final : public Accessibility
{
public:
    struct Queries
    {
        int point = 0;
        int role = 0;
        int name = 0;
        int Total() const { return point + role + name; }
    };

    // Returns the element's index among the declared ones.
    std::size_t Declare(SimElement element);
    void Clear() { elements.clear(); }
    // The desktop icon list's window object: its name, or no name; failing makes its query fail.
    void SetDesktopIconList(std::optional<std::string> name, bool fails = false);

    const Queries& QueryCounts() const { return queries; }

    std::optional<AccessibleHit> ElementAt(Point point) override;
    std::optional<int> ChildRole(const AccessibleHit& hit) override;
    std::optional<int> ElementRole(const AccessibleHit& hit) override;
    AccessibleName ParentName(const AccessibleHit& hit, std::string& name) override;
    AccessibleName DesktopIconListName(std::string& name) override;

private:
    const SimElement* Find(const AccessibleHit& hit) const;

    std::vector<SimElement> elements;
    std::optional<std::string> iconListName;
    bool iconListFails = false;
    Queries queries;
};

} // namespace platform::sim
