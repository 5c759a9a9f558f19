#pragma once

#include <cstdint>

namespace platform {

// Marks input that Tessaly synthesized and Tessaly's visible window, so that Tessaly, a second Tessaly and
// Ostrevo can tell it apart from the user's own. One fixed value across the whole system.
inline constexpr std::uint32_t OwnInputTag = 0x5A7E55A1u;

} // namespace platform
