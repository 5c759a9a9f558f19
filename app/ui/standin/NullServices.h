#pragma once

#include "platform/Accessibility.h"
#include "platform/SystemCursors.h"

namespace tessaly::standin {

// Pointer shapes left to the system (the program has no X11 cursor back end yet): the scroll mode shows no
// shape of its own, and nothing needs restoring.
class NullSystemCursors final : public platform::SystemCursors
{
public:
    void SetScrollCursor(int) override {}
    void RestoreSystemCursors() override {}
};

// No accessibility tree, for window tests: every point query fails, so gravity never snaps (the program
// uses the AT-SPI back end).
class NullAccessibility final : public platform::Accessibility
{
public:
    std::optional<platform::AccessibleHit> ElementAt(platform::Point) override { return std::nullopt; }
    std::optional<int> ChildRole(const platform::AccessibleHit&) override { return std::nullopt; }
    std::optional<int> ElementRole(const platform::AccessibleHit&) override { return std::nullopt; }
    platform::AccessibleName ParentName(const platform::AccessibleHit&, std::string&) override
    {
        return platform::AccessibleName::Failed;
    }
    platform::AccessibleName DesktopIconListName(std::string&) override
    {
        return platform::AccessibleName::Failed;
    }
};

} // namespace tessaly::standin
