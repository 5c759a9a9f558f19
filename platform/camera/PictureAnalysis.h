#pragma once

#include "Quillon/Frame.h"

#include <opencv2/core.hpp>

namespace platform::camera {

// What the webcam source makes of each grey picture: bright dots cut into objects, or the user's face
// followed as one object. Analyse and Fill run on the source's capture thread; the settings calls come
// from the camera library's calls, serialized but on any thread.
class PictureAnalysis
{
public:
    virtual ~PictureAnalysis() = default;

    // The camera's model version that this analysis makes of a webcam (the model type stays the webcam's).
    virtual int ModelVersion() const = 0;
    // It can work: a webcam whose analysis cannot is not offered as present.
    virtual bool Usable() const { return true; }
    // A new stream starts: forget what earlier pictures showed.
    virtual void Restart() {}
    // picture: 8-bit grey in the hardware revision's picture size (the space of object coordinates).
    virtual void Analyse(const cv::Mat& picture, int hardwareRevision) = 0;
    // The last picture showed something to deliver.
    virtual bool Found() const = 0;
    // Puts what the last picture showed into an emptied frame.
    virtual void Fill(Quillon::Frame& frame) const = 0;

    virtual void SetVideoType(int) {}
    virtual void SetThreshold(int) {}
    virtual void OnScorerValues(int, double, double, double) {}
};

} // namespace platform::camera
