#pragma once

#include "platform/DesktopInput.h"

#include <memory>

namespace ostrevo {

// The desktop input contract on the X server through XTest: the pointer position, and button and wheel
// input as from a real mouse. Without a display (or without XTest) the input does nothing and the cursor
// reads as (0, 0). One connection of its own; call on the window thread only.
class XTestDesktop final : public platform::DesktopInput
{
public:
    XTestDesktop();
    ~XTestDesktop() override;
    XTestDesktop(const XTestDesktop&) = delete;
    XTestDesktop& operator=(const XTestDesktop&) = delete;

    // Whether synthesized input reaches the server.
    bool CanSynthesize() const;

    platform::Point GetCursorPos() const override;
    void SetCursorPos(int x, int y) override;
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override;
    void Button(platform::MouseButton button, bool down, std::uint32_t extraInfo) override;
    void Wheel(int delta, std::uint32_t extraInfo) override;
    // Ostrevo synthesizes no keys; key input is not offered by this back end.
    void Key(int virtualKey, bool down, std::uint32_t extraInfo) override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    platform::Rect DesktopRect() const override;

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
};

} // namespace ostrevo
