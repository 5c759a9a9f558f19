#pragma once

#include "Quillon/CameraDriver.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::demo {

// The camera-source setting: $TESSALY_CAMERA_SOURCE, else the value "CameraSource" of the stored
// section "Settings", else "camera" (the real camera). "demo" chooses the demo camera. Window thread.
inline constexpr const char* CameraSourceVariable = "TESSALY_CAMERA_SOURCE";
std::string CameraSourceName(const SettingsStore* store);

// The source the name chooses. realCamera makes the real camera's source; without one (or when it makes
// none) the source finds no camera, and the program says so (message 2004).
std::unique_ptr<Quillon::CameraDriver>
MakeCameraSource(const std::string& name, const Clock& clock,
                 const std::function<std::unique_ptr<Quillon::CameraDriver>()>& realCamera = {});

bool IsDemoSource(const std::string& name);

} // namespace platform::demo
