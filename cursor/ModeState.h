#pragma once

#include "platform/DesktopInput.h"

#include <atomic>

namespace tessaly {

// The main window's behaviour-mode state, shared by the command handlers (window thread, or the frame
// thread for switch events, serialized by the dispatcher), the frame gates and the scroll thread.
struct ModeState
{
    std::atomic<bool> paused{false};
    std::atomic<bool> pauseKeyDown{false};
    std::atomic<bool> pauseLatched{false};
    std::atomic<bool> scrolling{false};
    std::atomic<int> scrollAnchorX{0};
    std::atomic<int> scrollAnchorY{0};
    std::atomic<int> precisionKeyDown{0};
    // Key-activated state: 0 idle, 1 held, 2 released, 3 pressed again, 4 dragging.
    std::atomic<int> activationState{0};
    std::atomic<int> typing{0};
    // Processed frames until the start-up centring; -1 none.
    std::atomic<int> centerCountdown{-1};

    platform::Point ScrollAnchor() const { return {scrollAnchorX.load(), scrollAnchorY.load()}; }
};

} // namespace tessaly
