#include "ProfileName.h"

#include "platform/Utf8.h"

namespace tessaly {

bool IsValidProfileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return false;
        switch (c) {
        case '/':
        case '\\':
        case '<':
        case '>':
        case '&':
        case '"':
            return false;
        default:
            break;
        }
    }
    return platform::IsUtf8(name);
}

} // namespace tessaly
