#pragma once

#include "platform/Accessibility.h"
#include "platform/SystemCursors.h"

namespace tessaly::standin {

// Pointer shapes left to the system until the Linux desktop's cursor back end lands: the scroll mode then
// shows no shape of its own, and nothing needs restoring.
class NullSystemCursors final : public platform::SystemCursors
{
public:
    void SetScrollCursor(int) override {}
    void RestoreSystemCursors() override {}
};

// No accessibility tree until the AT-SPI back end lands: every point query fails, so gravity never snaps.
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
