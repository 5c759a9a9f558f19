#pragma once

#include "platform/DesktopInput.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Roles that accessible elements report, by the numbers gravity tests. A back end reports any role it
// finds; these are only the ones with a meaning here.
namespace AccessibleRole {
inline constexpr int ScrollBar = 3;
inline constexpr int MenuItem = 12;
inline constexpr int ListItem = 34;
inline constexpr int OutlineItem = 36;
inline constexpr int PageTab = 37;
inline constexpr int Indicator = 39;
inline constexpr int PushButton = 43;
inline constexpr int CheckButton = 44;
inline constexpr int RadioButton = 45;
inline constexpr int Slider = 51;
inline constexpr int SplitButton = 62;
} // namespace AccessibleRole

// The child id that names the element object itself rather than one of its simple children.
inline constexpr int AccessibleChildSelf = 0;

// Where an element lies on the screen, in screen pixels.
struct AccessibleBounds
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const AccessibleBounds&, const AccessibleBounds&) = default;
};

// What a point query found: an element object and one child of it (childId, AccessibleChildSelf for the
// object itself). element is the back end's handle for the queries below; it is valid until the next
// ElementAt call on the same back end.
struct AccessibleHit
{
    std::uint64_t element = 0;
    int childId = AccessibleChildSelf;
    // The child's location; empty when the location query failed.
    std::optional<AccessibleBounds> bounds;
};

// The outcome of a name query: the object could not be had, or it has no name, or name holds its name.
enum class AccessibleName
{
    Failed,
    NoName,
    Named
};

// The accessibility tree of the desktop as cursor gravity reads it: the element under a point, its roles,
// its parent's name and the name of the desktop's icon list. Each object is called on one thread only:
// gravity calls AsyncAccessibility on the frame thread, which calls a slow back end on its worker. Names are
// written into a string the caller owns, so a caller with reserved buffers makes no allocation.
class Accessibility
{
public:
    virtual ~Accessibility() = default;

    // The element at a point in screen pixels, with its bounds; empty when the query failed.
    virtual std::optional<AccessibleHit> ElementAt(Point point) = 0;
    // The role of the hit's child; empty when the role query failed.
    virtual std::optional<int> ChildRole(const AccessibleHit& hit) = 0;
    // The role of the hit's element object itself (its container when the child is a simple child).
    virtual std::optional<int> ElementRole(const AccessibleHit& hit) = 0;
    // The name of the element object's parent. Failed when the parent cannot be had.
    virtual AccessibleName ParentName(const AccessibleHit& hit, std::string& name) = 0;
    // The name of the window object of the desktop's icon list. Failed when that object cannot be had.
    virtual AccessibleName DesktopIconListName(std::string& name) = 0;
    // Work a back end does between queries, on the thread that queries it: reading what its services sent
    // in the meantime. Called now and then while no point is asked for.
    virtual void Housekeep() {}
};

} // namespace platform
