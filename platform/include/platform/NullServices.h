#pragma once

#include "platform/Accessibility.h"
#include "platform/DesktopInput.h"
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

// A desktop that takes every call and does nothing, for parts that need one only to exist.
class NoDesktop final : public DesktopInput
{
public:
    Point GetCursorPos() const override { return {}; }
    void SetCursorPos(int, int) override {}
    void MoveRelative(int, int, std::uint32_t) override {}
    void Button(MouseButton, bool, std::uint32_t) override {}
    void Wheel(int, std::uint32_t) override {}
    void Key(int, bool, std::uint32_t) override {}
    int ScreenWidth() const override { return 0; }
    int ScreenHeight() const override { return 0; }
    Rect DesktopRect() const override { return {}; }
};

} // namespace platform
