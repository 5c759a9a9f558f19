#pragma once

#include "platform/DesktopInput.h"
#include "platform/Monitors.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct _XDisplay;

namespace platform::linux_desktop {

class OwnKeyLedger;

// The desktop on an X server: the pointer moved, clicked, scrolled and typed through XTest, so that other
// programs see it as synthesized input (from the XTest devices); relative moves bypass the server's pointer
// acceleration. Geometry from RandR: the primary monitor is the screen. Keys synthesized with OwnInputTag
// are told to the ledger, so Tessaly's own keyboard hook skips them.
// The pointer's position is kept, so that reading it costs no round trip to the server on the frame path:
// the program's own moves update it at once (confined to the monitors as the server does), and a watcher
// thread asks the server again, on a connection of its own, whenever XInput2 reports motion that was not
// the program's own (the user's devices, another program's XTest input) and every quarter second, or every
// second while the pointer rests (another program's warp). One connection for input, shared under a lock: any
// thread.
class X11Desktop final : public DesktopInput, public Monitors
{
public:
    // displayName empty: $DISPLAY.
    explicit X11Desktop(const std::string& displayName = {}, OwnKeyLedger* ledger = nullptr);
    ~X11Desktop() override;
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    // False when the server could not be reached or has no XTest; then input does nothing.
    bool IsOpen() const;

    Point GetCursorPos() const override;
    void SetCursorPos(int x, int y) override;
    void MoveRelative(int dx, int dy, std::uint32_t extraInfo) override;
    void Button(MouseButton button, bool down, std::uint32_t extraInfo) override;
    // Whole notches are X button clicks (4 away from the user, 5 toward); parts are kept for the next.
    void Wheel(int delta, std::uint32_t extraInfo) override;
    void Key(int virtualKey, bool down, std::uint32_t extraInfo) override;
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    Rect DesktopRect() const override;

    // RandR's monitors; the work area leaves out the panels the window manager announces.
    std::vector<MonitorInfo> Enumerate() const override;

    // Whether the kept position follows the server (XInput2 is there); otherwise every read asks it.
    bool KeepsPosition() const { return watching; }
    // Position queries the watcher has made so far (each costs a round trip on its thread).
    std::uint64_t PositionQueries() const { return positionQueries.load(); }

private:
    struct Connection;
    Rect PrimaryBounds() const;
    Point QueryPointer() const;
    static Point QueryPointerOn(_XDisplay* display);
    // Under the lock: the position after one of the program's own moves.
    void KeepOwnMove(Point wanted);
    void StartWatcher(const std::string& displayName);
    void WatchPointer();

    std::unique_ptr<Connection> connection;
    OwnKeyLedger* ledger;
    mutable std::mutex mutex;
    int wheelRemainder = 0;
    // The kept position (x in the high half, y in the low), written under the lock, read without it.
    std::atomic<std::uint64_t> kept{0};
    // The program's own pointer moves so far, under the lock.
    std::uint64_t ownMoves = 0;
    // Where the pointer may be: the monitors' rectangles (the whole screen without RandR), under the lock.
    std::vector<Rect> pointerArea;
    std::atomic<std::uint64_t> positionQueries{0};
    // Set before the watcher starts, never changed after construction.
    bool watching = false;
    std::thread watcher;
};

} // namespace platform::linux_desktop
