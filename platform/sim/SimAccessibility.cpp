#include "SimAccessibility.h"

#include <utility>

namespace platform::sim {

namespace {

AccessibleName Give(const std::optional<std::string>& source, std::string& name)
{
    if (!source)
        return AccessibleName::NoName;
    name.assign(*source);
    return AccessibleName::Named;
}

} // namespace

std::size_t SimAccessibility::Declare(SimElement element)
{
    elements.push_back(std::move(element));
    return elements.size() - 1;
}

void SimAccessibility::SetDesktopIconList(std::optional<std::string> name, bool fails)
{
    iconListName = std::move(name);
    iconListFails = fails;
}

const SimElement* SimAccessibility::Find(const AccessibleHit& hit) const
{
    return hit.element < elements.size() ? &elements[hit.element] : nullptr;
}

std::optional<AccessibleHit> SimAccessibility::ElementAt(Point point)
{
    ++queries.point;
    for (std::size_t i = elements.size(); i-- > 0;) {
        const SimElement& e = elements[i];
        if (point.x < e.rect.left || point.x >= e.rect.right || point.y < e.rect.top ||
            point.y >= e.rect.bottom)
            continue;
        if (e.pointFails)
            return std::nullopt;
        AccessibleHit hit{i, e.childId, std::nullopt};
        if (!e.locationFails)
            hit.bounds = AccessibleBounds{e.rect.left, e.rect.top, e.rect.right - e.rect.left,
                                          e.rect.bottom - e.rect.top};
        return hit;
    }
    return std::nullopt;
}

std::optional<int> SimAccessibility::ChildRole(const AccessibleHit& hit)
{
    ++queries.role;
    const SimElement* e = Find(hit);
    if (e == nullptr || e->roleFails)
        return std::nullopt;
    return e->role;
}

std::optional<int> SimAccessibility::ElementRole(const AccessibleHit& hit)
{
    ++queries.role;
    const SimElement* e = Find(hit);
    if (e == nullptr || e->elementRoleFails)
        return std::nullopt;
    return e->elementRole;
}

AccessibleName SimAccessibility::ParentName(const AccessibleHit& hit, std::string& name)
{
    ++queries.name;
    const SimElement* e = Find(hit);
    if (e == nullptr || e->parentFails)
        return AccessibleName::Failed;
    return Give(e->parentName, name);
}

AccessibleName SimAccessibility::DesktopIconListName(std::string& name)
{
    ++queries.name;
    if (iconListFails)
        return AccessibleName::Failed;
    return Give(iconListName, name);
}

} // namespace platform::sim
