#pragma once

#include "platform/Accessibility.h"
#include "platform/SystemCursors.h"

#include <optional>
#include <string>

namespace platform {

// Accessibility where the desktop offers none: no element anywhere, so gravity leaves the cursor alone.
class NoAccessibility final : public Accessibility
{
public:
    std::optional<AccessibleHit> ElementAt(Point) override { return std::nullopt; }
    std::optional<int> ChildRole(const AccessibleHit&) override { return std::nullopt; }
    std::optional<int> ElementRole(const AccessibleHit&) override { return std::nullopt; }
    AccessibleName ParentName(const AccessibleHit&, std::string&) override { return AccessibleName::Failed; }
    AccessibleName DesktopIconListName(std::string&) override { return AccessibleName::Failed; }
};

// Pointer shapes where the program cannot change them: the scroll mode keeps the system's own.
class PlainCursors final : public SystemCursors
{
public:
    void SetScrollCursor(int) override {}
    void RestoreSystemCursors() override {}
};

} // namespace platform
