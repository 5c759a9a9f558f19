#pragma once

#include <cstdint>

namespace platform {

// Tessaly's private window messages; the numbers are fixed because Ostrevo speaks them too.
enum WindowMessage : std::uint32_t
{
    UM_DWELL_HELLO = 0x8001,
    UM_DWELL_QUIT = 0x8002,
    UM_DWELL_QUERY = 0x8003,
    UM_DWELL_REPLY = 0x8004,
    UM_DWELL_COMMAND = 0x8005,
    UM_STATUS_CHANGED = 0x812C,
    UM_TYPING_STARTED = 0x812D,
    UM_TYPING_STOPPED = 0x812E,
    UM_NEWS_AVAILABLE = 0x812F,
    UM_CLOSE_NEWS = 0x8190,
    UM_SHOW_PANEL = 0x8258,
    UM_HOTKEY = 0x82FD,
    UM_COMMAND = 0x82FE,
};

// Hot-key and command events travel as (event, code) pairs.
inline constexpr int KeyPressEvent = 0x100;
inline constexpr int KeyReleaseEvent = 0x101;

} // namespace platform
