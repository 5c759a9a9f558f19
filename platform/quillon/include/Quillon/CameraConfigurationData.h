#pragma once

#include <cstdint>

namespace Quillon {

// Identity of the attached camera.
class CameraConfigurationData
{
public:
    CameraConfigurationData() = default;
    CameraConfigurationData(int hardwareRevision, int modelType, int modelVersion, std::uint32_t serialNumber)
        : hardwareRevision(hardwareRevision), modelType(modelType), modelVersion(modelVersion),
          serialNumber(serialNumber)
    {}
    int GetHardwareRevision() const { return hardwareRevision; }
    int GetModelType() const { return modelType; }
    int GetModelVersion() const { return modelVersion; }
    std::uint32_t GetSerialNumber() const { return serialNumber; }

private:
    int hardwareRevision = 0;
    int modelType = 0;
    int modelVersion = 0;
    std::uint32_t serialNumber = 0;
};

} // namespace Quillon
