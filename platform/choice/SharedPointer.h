#pragma once

#include "platform/DesktopInput.h"
#include "platform/MessageLink.h"
#include "platform/MessageTarget.h"

#include <atomic>
#include <cstdint>

namespace platform::choice {

// Tessaly tells Ostrevo where it put the pointer (x in wParam, y in lParam), where Ostrevo cannot ask the
// display server (Wayland tells no client).
inline constexpr std::uint32_t UM_POINTER_AT = 0x8006;

// A desktop that passes every call on to another; the two below change a few.
class ForwardingDesktop : public DesktopInput
{
public:
    explicit ForwardingDesktop(DesktopInput& desktop) : desktop(desktop) {}

    Point GetCursorPos() const override { return desktop.GetCursorPos(); }
    void SetCursorPos(int x, int y) override { desktop.SetCursorPos(x, y); }
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override
    {
        desktop.MoveRelative(dx, dy, extraInfo);
    }
    void Button(MouseButton button, bool down, std::uint32_t extraInfo) override
    {
        desktop.Button(button, down, extraInfo);
    }
    void Wheel(int delta, std::uint32_t extraInfo) override { desktop.Wheel(delta, extraInfo); }
    void Key(int virtualKey, bool down, std::uint32_t extraInfo) override
    {
        desktop.Key(virtualKey, down, extraInfo);
    }
    int ScreenWidth() const override { return desktop.ScreenWidth(); }
    int ScreenHeight() const override { return desktop.ScreenHeight(); }
    Rect DesktopRect() const override { return desktop.DesktopRect(); }

protected:
    DesktopInput& desktop;
};

// Tessaly's desktop that tells the toolbar's window the kept position after each of its moves, when it
// changed. The toolbar's window is looked up by FindToolbar on the window thread; the frame thread only
// posts, which never waits. Calls as the desktop's: any thread.
class PointerTeller final : public ForwardingDesktop
{
public:
    PointerTeller(DesktopInput& desktop, MessageLink& link) : ForwardingDesktop(desktop), link(link) {}

    // Window thread, now and then (Ostrevo may start or end at any time).
    void FindToolbar();

    void SetCursorPos(int x, int y) override;
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override;

private:
    void Tell();

    MessageLink& link;
    std::atomic<MessageTarget*> toolbar{nullptr};
    // The frame thread's own: what the toolbar was told last.
    std::atomic<std::uint64_t> told{0};
};

// Ostrevo's desktop that knows where Tessaly put the pointer: in front of the toolbar's window on the
// link, it takes UM_POINTER_AT and passes every other message on. Until Tessaly has told a position, and
// after Ostrevo placed the pointer itself, the desktop's own position counts. Any thread.
class ToldPointer final : public ForwardingDesktop, public MessageTarget
{
public:
    explicit ToldPointer(DesktopInput& desktop) : ForwardingDesktop(desktop) {}

    // The window the other messages go to; before the filter is published.
    void SetWindow(MessageTarget& target) { window = &target; }

    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;

    Point GetCursorPos() const override;
    void SetCursorPos(int x, int y) override;
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override;

private:
    std::atomic<MessageTarget*> window{nullptr};
    // The told position (x in the high half, y in the low half) and whether one counts.
    std::atomic<std::uint64_t> position{0};
    std::atomic<bool> known{false};
};

} // namespace platform::choice
