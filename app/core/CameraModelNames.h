#pragma once

#include <string_view>

namespace tessaly {

// The camera models' names for the status bar, by model type and version; "Unknown" when not listed.
std::string_view CameraModelName(int modelType, int modelVersion);

} // namespace tessaly
