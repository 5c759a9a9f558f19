#include "CameraModelNames.h"

#include "platform/WebcamModels.h"

#include <gtest/gtest.h>

namespace {

TEST(CameraModelNamesTest, NamesTheCamerasAndTheWebcamSourcesByTheIdentityTheyReport)
{
    const struct
    {
        int type;
        int version;
        const char* name;
    } cases[] = {
        {2, 1, "Tessaly TQ2"},
        {3, 2, "Tessaly TQ3 AT"},
        {3, 7, "Tessaly TQ3"},
        {platform::WebcamModelType, platform::DotModelVersion, "Webcam"},
        {platform::WebcamModelType, platform::FaceModelVersion, "Webcam (following the face)"},
        {99, 0, "Unknown"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tessaly::CameraModelName(c.type, c.version), c.name) << c.type << '/' << c.version;
}

} // namespace
