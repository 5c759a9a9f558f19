#pragma once

#include <cstdint>

namespace platform {

// A window that accepts posted messages (message number, wParam, lParam) from any thread. Posting never
// waits for the receiver; the receiver handles the message later on its own thread.
class MessageTarget
{
public:
    virtual ~MessageTarget() = default;
    virtual void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
};

} // namespace platform
