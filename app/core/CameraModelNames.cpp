#include "CameraModelNames.h"

#include "platform/WebcamModels.h"

#include <array>

namespace tessaly {

namespace {

struct ModelName
{
    int modelType;
    // -1: every version of the type.
    int modelVersion;
    std::string_view name;
};

// The first matching row names the model.
constexpr std::array models{
    ModelName{1, -1, "Tessaly TQ1"},
    ModelName{2, -1, "Tessaly TQ2"},
    ModelName{3, 1, "Tessaly TQ3"},
    ModelName{3, 2, "Tessaly TQ3 AT"},
    ModelName{3, -1, "Tessaly TQ3"},
    ModelName{4, -1, "Tessaly TQ4 AT"},
    ModelName{100, -1, "Demo camera (no camera attached)"},
    ModelName{platform::WebcamModelType, platform::FaceModelVersion, "Webcam (following the face)"},
    ModelName{platform::WebcamModelType, -1, "Webcam"},
};

} // namespace

std::string_view CameraModelName(int modelType, int modelVersion)
{
    for (const ModelName& model : models) {
        if (model.modelType == modelType && (model.modelVersion == -1 || model.modelVersion == modelVersion))
            return model.name;
    }
    return "Unknown";
}

} // namespace tessaly
