#pragma once

namespace platform {

// Our own camera model entries for webcams: the model type the camera library reports for every webcam,
// and the version that says what the webcam source finds in its pictures.
inline constexpr int WebcamModelType = 16;
inline constexpr int DotModelVersion = 1;
inline constexpr int FaceModelVersion = 2;

// The camera is a webcam following the user's face, without a marker.
inline constexpr bool FollowsFace(int modelType, int modelVersion)
{
    return modelType == WebcamModelType && modelVersion == FaceModelVersion;
}

} // namespace platform
