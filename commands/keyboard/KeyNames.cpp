#include "KeyNames.h"
namespace tessaly {
std::string KeyName(unsigned virtualKey) { return std::to_string(virtualKey); }
std::string KeyText(std::uint32_t code) { return std::to_string(code); }
} // namespace tessaly
