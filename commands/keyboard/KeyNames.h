#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

// The user's name of a Windows virtual key ("F12", "LWin", "A"); keys without a name are their number.
std::string KeyName(unsigned virtualKey);
// The display text of a hot-key code: its modifiers and its key's name ("Ctrl+Shift+F7"); code 0 is "0".
std::string KeyText(std::uint32_t code);

} // namespace tessaly
