#include "SharedPointer.h"

namespace platform::choice {

namespace {

constexpr const char* ToolbarClass = "#32770";
constexpr const char* ToolbarTitle = "Ostrevo";

std::uint64_t Pack(Point p)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32) |
           static_cast<std::uint32_t>(p.y);
}

Point Unpack(std::uint64_t packed)
{
    return {static_cast<int>(static_cast<std::uint32_t>(packed >> 32)),
            static_cast<int>(static_cast<std::uint32_t>(packed))};
}

} // namespace

void PointerTeller::FindToolbar()
{
    MessageTarget* found = link.FindByTitle(ToolbarClass, ToolbarTitle);
    // A toolbar found anew hears the position at the next move.
    if (toolbar.exchange(found) != found)
        told = ~std::uint64_t{0};
}

void PointerTeller::SetCursorPos(int x, int y)
{
    desktop.SetCursorPos(x, y);
    Tell();
}

void PointerTeller::MoveRelative(int dx, int dy, std::uint32_t extraInfo)
{
    desktop.MoveRelative(dx, dy, extraInfo);
    Tell();
}

void PointerTeller::Tell()
{
    MessageTarget* target = toolbar.load();
    if (target == nullptr)
        return;
    const Point p = desktop.GetCursorPos();
    if (told.exchange(Pack(p)) == Pack(p))
        return;
    target->PostMessage(UM_POINTER_AT, static_cast<std::uintptr_t>(static_cast<std::intptr_t>(p.x)), p.y);
}

void ToldPointer::PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam)
{
    if (message != UM_POINTER_AT) {
        if (MessageTarget* target = window.load())
            target->PostMessage(message, wParam, lParam);
        return;
    }
    position = Pack({static_cast<int>(static_cast<std::intptr_t>(wParam)), static_cast<int>(lParam)});
    known = true;
}

Point ToldPointer::GetCursorPos() const
{
    return known ? Unpack(position.load()) : desktop.GetCursorPos();
}

void ToldPointer::SetCursorPos(int x, int y)
{
    known = false;
    desktop.SetCursorPos(x, y);
}

void ToldPointer::MoveRelative(int dx, int dy, std::uint32_t extraInfo)
{
    // From the told place, as the pointer really is.
    if (known) {
        const Point p = GetCursorPos();
        known = false;
        desktop.SetCursorPos(p.x, p.y);
    }
    desktop.MoveRelative(dx, dy, extraInfo);
}

} // namespace platform::choice
