#pragma once

namespace Quillon {
class TrackableScorer;
}

namespace tessaly {

// The camera-side options of a profile: illumination, grayscale mode, a user threshold, the preferred
// object size in pixels and the object type. Owned by the main window; edited on the window thread.
struct TrackingSettings
{
    static constexpr int PresetCrestlet = 2;

    bool CameraLEDs = true;
    bool SelectiveGrayscale = false;
    bool ModifyCameraThreshold = false;
    int ObjectSize = 100;
    int maximumObjectSize = 500;
    int CameraThreshold = 100;
    int Preset = 0;

    void SetDefaults() { *this = TrackingSettings{}; }
};

// The camera's own detection threshold by model; -1 where the camera has none.
int DefaultThreshold(int hardwareRevision, int modelType, int modelVersion);

// A camera takes a user threshold only from this hardware revision on.
inline bool AcceptsThreshold(int hardwareRevision)
{
    return hardwareRevision >= 3;
}

// Gives the scorer the size and shape scores the settings imply, writing a score only when it changed.
void ApplyScorerValues(const TrackingSettings& settings, Quillon::TrackableScorer& scorer);

} // namespace tessaly
