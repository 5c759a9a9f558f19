#pragma once

#include "Quillon/BitMap.h"

#include <QImage>

#include <array>
#include <functional>
#include <mutex>

namespace Quillon {
class Frame;
struct FaceMarks;
} // namespace Quillon

namespace tessaly {

class TargetTracker;

// The tracking page's live picture of every object the camera reports, the target green and the others
// grey, and of a followed face its box and features, at a fraction of the camera image (camera pixels
// times Scale). The frame thread draws it
// (DrawPreview); the window thread sets it up, reads the picture and detaches it before the page goes.
class TrackingPreview
{
public:
    static constexpr std::uint32_t TargetColour = 0x00FF00;
    static constexpr std::uint32_t ObjectColour = 0x808080;
    // The face source's marks: the face's box and the features followed on it.
    static constexpr std::uint32_t FaceBoxColour = 0x3399FF;
    static constexpr std::uint32_t FeatureColour = 0xFFFF00;
    // Round a picture whose objects the source left out for too much light.
    static constexpr std::uint32_t OverlitColour = 0xFF0000;

    static double Scale(int hardwareRevision) { return hardwareRevision == 8 ? 0.375 : 0.65; }

    // Frame thread: one frame with the tracker's objects of it; nothing unless on and attached.
    void DrawPreview(const Quillon::Frame& frame, const TargetTracker& tracker);

    // Window thread. The page's window exists: drawing may start; repaint is called (on the frame thread,
    // under the preview's lock) after each picture.
    void Attach(std::function<void()> repaint);
    // After this returns no drawing is running and repaint is never called again.
    void Detach();
    void SetOn(bool on);
    void SetHardwareRevision(int revision);
    void SetScreenDepth(int bitsPerPixel);
    // A copy of the last picture; null before the first.
    QImage Picture() const;

private:
    void DrawFaceMarks(const Quillon::FaceMarks& marks);
    void DrawOverlitBorder();

    mutable std::mutex mutex;
    std::function<void()> repaint;
    bool attached = false;
    bool on = true;
    bool initialized = false;
    int hardwareRevision = 0;
    int drawnRevision = -1;
    int screenDepth = 32;
    int drawnDepth = -1;
    double scale = 0.65;
    std::array<Quillon::BitMap, 3> bitmaps;
    Quillon::BitMap* used = nullptr;
    QImage screen;
};

} // namespace tessaly
