#pragma once

#include "platform/DesktopInput.h"

#include <memory>
#include <mutex>

namespace tessaly::standin {

// Desktop input on the X server through XTest until the Linux desktop's back end lands: pointer position,
// relative moves, buttons, wheel and keys. Without a display every input does nothing and the cursor reads
// (0, 0). Any thread: one connection of its own, guarded by a mutex.
class XTestDesktop final : public platform::DesktopInput
{
public:
    XTestDesktop();
    ~XTestDesktop() override;
    XTestDesktop(const XTestDesktop&) = delete;
    XTestDesktop& operator=(const XTestDesktop&) = delete;

    bool IsConnected() const;

    platform::Point GetCursorPos() const override;
    void SetCursorPos(int x, int y) override;
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override;
    void Button(platform::MouseButton button, bool down, std::uint32_t extraInfo) override;
    void Wheel(int delta, std::uint32_t extraInfo) override;
    void Key(int virtualKey, bool down, std::uint32_t extraInfo) override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    platform::Rect DesktopRect() const override;

private:
    struct Connection;
    std::unique_ptr<Connection> connection;
    mutable std::mutex mutex;
};

} // namespace tessaly::standin
