#pragma once

#include <string_view>

namespace tessaly {

// A profile name comes from the user and becomes a file name and the text of an XML element, also in
// files other programs may read: refuse empty names, path separators, "." and "..", control characters, XML
// markup characters ("<", ">", "&", the double quote) and text that is not UTF-8.
bool IsValidProfileName(std::string_view name);

} // namespace tessaly
