#include "GravityEngine.h"

#include <utility>

namespace tessaly {

namespace {

namespace Role = platform::AccessibleRole;

// Element names are short; room reserved up front keeps the name comparison free of allocation.
constexpr std::size_t NameCapacity = 256;

// One pixel more on each side than the element reports, so the cursor is not lost on its edge.
platform::Rect Widened(const platform::AccessibleBounds& b)
{
    return {b.left - 1, b.top - 1, b.left + b.width + 2, b.top + b.height + 2};
}

bool Contains(const platform::Rect& r, platform::Point p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

platform::Point Centre(const platform::Rect& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

} // namespace

GravityEngine::GravityEngine(CursorGravity& gravity, std::atomic<bool>& useGravity, CursorEngine& cursor,
                             platform::DesktopInput& desktop, platform::Accessibility& accessibility,
                             std::function<void(unsigned durationMs)> freeze)
    : gravity(gravity), useGravity(useGravity), cursor(cursor), desktop(desktop),
      accessibility(accessibility), freeze(std::move(freeze))
{
    parentName.reserve(NameCapacity);
    iconListName.reserve(NameCapacity);
}

void GravityEngine::SetGravityEnabled(bool on)
{
    useGravity.store(on);
    if (!on)
        stuck.store(false);
}

GravityEngine::Placement GravityEngine::ApplyGravity(double x, double y)
{
    if (!useGravity.load())
        return {};
    const platform::Point p = cursor.GetMotionMode() == 0
                                  ? platform::Point{static_cast<int>(x), static_cast<int>(y)}
                                  : cursor.PredictCursorPos(x, y);
    const Target found = FindGravityTarget(p);
    if (!stuck.load()) {
        if (found.target == p) {
            if (!Contains(stickRect, p))
                stickRect = {};
            return {};
        }
        desktop.SetCursorPos(found.target.x, found.target.y);
        stuck.store(true);
        // Gravity switched off since the check above must not leave the cursor stuck: either this sees
        // the flag cleared, or the window thread's clearing of stuck comes after the store above.
        if (!useGravity.load())
            stuck.store(false);
        stickRect = found.rect;
        if (freeze)
            freeze(static_cast<unsigned>(gravity.stickTimer.GetDelay()));
        return {true, found.target};
    }
    if (!Contains(stickRect, p)) {
        stickRect = {};
        stuck.store(false);
        return {};
    }
    const platform::Point c = Centre(stickRect);
    desktop.SetCursorPos(c.x, c.y);
    return {true, c};
}

GravityEngine::Target GravityEngine::FindGravityTarget(platform::Point p)
{
    const Target none{p, {}};
    const auto hit = accessibility.ElementAt(p);
    if (!hit || !useGravity.load())
        return none;
    if (!hit->bounds) {
        // An element that cannot say where it is gives no target; the stay on the last one has ended, so
        // coming back to it waits the snap time again.
        candidateRect = {};
        gravity.snapTimer.Stop();
        return none;
    }
    const platform::Rect r = Widened(*hit->bounds);
    if (r != candidateRect) {
        candidateRect = r;
        gravity.snapTimer.Start();
        return none;
    }
    if (!gravity.snapTimer.IsActive() || gravity.snapTimer.Remaining() != 0.0)
        return none;
    // Examined once per stay: nothing more happens until another element comes under the point.
    gravity.snapTimer.Stop();
    // A failing role query gives no target.
    const auto role = accessibility.ChildRole(*hit);
    if (!role || !IsSnapRole(*hit, *role))
        return none;
    return {Centre(r), r};
}

bool GravityEngine::IsSnapRole(const platform::AccessibleHit& hit, int role)
{
    switch (role) {
    case Role::MenuItem:
        return gravity.menus.load();
    case Role::ListItem:
        return gravity.icons.load() && IsDesktopIcon(hit);
    case Role::OutlineItem:
        return gravity.icons.load();
    case Role::Indicator:
        return true;
    case Role::PageTab:
    case Role::PushButton:
    case Role::CheckButton:
    case Role::RadioButton:
    case Role::SplitButton:
        return gravity.buttons.load() && PassesContainerTest(hit);
    default:
        return false;
    }
}

bool GravityEngine::PassesContainerTest(const platform::AccessibleHit& hit)
{
    const auto container = accessibility.ElementRole(hit);
    if (!container)
        return false;
    // Of a scroll bar only the two arrow buttons attract; a slider's thumb and page areas never do.
    if (*container == Role::ScrollBar)
        return hit.childId == 1 || hit.childId == 5;
    return *container != Role::Slider;
}

bool GravityEngine::IsDesktopIcon(const platform::AccessibleHit& hit)
{
    // A list item is an icon of the desktop when its list reports the desktop icon list's name.
    const platform::AccessibleName parent = accessibility.ParentName(hit, parentName);
    if (parent == platform::AccessibleName::Failed)
        return false;
    const platform::AccessibleName list = accessibility.DesktopIconListName(iconListName);
    if (list == platform::AccessibleName::Failed)
        return false;
    if (parent != list)
        return false;
    return parent == platform::AccessibleName::NoName || parentName == iconListName;
}

} // namespace tessaly
