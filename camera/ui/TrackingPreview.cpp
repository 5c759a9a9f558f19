#include "TrackingPreview.h"

#include "TargetTracker.h"

#include "Quillon/Frame.h"
#include "Quillon/Settings.h"

#include <cmath>
#include <cstring>

namespace tessaly {

namespace {

QImage::Format FormatOf(int bytesPerPixel)
{
    // The bitmaps keep B, G, R (and a zero byte) per pixel, RGB565 low byte first: Qt's native layouts.
    return bytesPerPixel == 2   ? QImage::Format_RGB16
           : bytesPerPixel == 3 ? QImage::Format_BGR888
                                : QImage::Format_RGB32;
}

} // namespace

void TrackingPreview::Attach(std::function<void()> onPicture)
{
    const std::lock_guard lock(mutex);
    repaint = std::move(onPicture);
    attached = true;
}

void TrackingPreview::Detach()
{
    const std::lock_guard lock(mutex);
    attached = false;
    repaint = nullptr;
}

void TrackingPreview::SetOn(bool value)
{
    const std::lock_guard lock(mutex);
    on = value;
}

void TrackingPreview::SetHardwareRevision(int revision)
{
    const std::lock_guard lock(mutex);
    hardwareRevision = revision;
}

void TrackingPreview::SetScreenDepth(int bitsPerPixel)
{
    const std::lock_guard lock(mutex);
    screenDepth = bitsPerPixel;
}

QImage TrackingPreview::Picture() const
{
    const std::lock_guard lock(mutex);
    return screen.copy();
}

void TrackingPreview::DrawPreview(const Quillon::Frame& frame, const TargetTracker& tracker)
{
    const std::lock_guard lock(mutex);
    if (!on || !attached)
        return;
    bool remade = false;
    if (hardwareRevision != drawnRevision || !initialized) {
        scale = Scale(hardwareRevision);
        const int width = static_cast<int>(Quillon::Settings::GetMaxScanLineWidth(hardwareRevision) * scale);
        const int height = static_cast<int>(Quillon::Settings::GetMaxNumScanLines(hardwareRevision) * scale);
        bitmaps[0].Initialize(width, height, 0, 16);
        bitmaps[1].Initialize(width, height, 0, 24);
        bitmaps[2].Initialize(width, height, 0, 32);
        drawnRevision = hardwareRevision;
        initialized = true;
        remade = true;
    }
    if (screenDepth != drawnDepth || remade) {
        used = &bitmaps[screenDepth == 16 ? 0 : screenDepth == 24 ? 1 : 2];
        screen = QImage(used->GetWidth(), used->GetHeight(), FormatOf(used->GetBytesPerPixel()));
        drawnDepth = screenDepth;
    }
    used->Fill(0);
    if (frame.Overlit())
        DrawOverlitBorder();
    DrawFaceMarks(frame.Marks());

    const TrackedObject* target = nullptr;
    for (int i = 0; i < tracker.Count(); ++i) {
        const TrackedObject& object = tracker.Object(i);
        // Before a target is chosen the new objects also carry id -1; none of them is the target.
        if (tracker.SelectedId() < 0 || object.id != tracker.SelectedId())
            continue;
        const int radius = static_cast<int>(std::sqrt(object.area * 0.31830987) * scale + 3.0);
        used->Circle(static_cast<int>(object.x * scale), static_cast<int>(object.y * scale), radius,
                     TargetColour);
        target = &object;
    }
    for (const Quillon::CameraObject& object : frame.Objects()) {
        const bool isTarget = target != nullptr && std::abs(object.GetCenterMassX() - target->x) < 1.0 &&
                              std::abs(object.GetCenterMassY() - target->y) < 1.0;
        const std::uint32_t colour = isTarget ? TargetColour : ObjectColour;
        for (const Quillon::LineSegment* s = object.GetSegmentHead(); s != nullptr; s = s->GetNext())
            used->WriteLineSegment(static_cast<int>(s->GetLineNumber() * scale),
                                   static_cast<int>(s->GetStartPixel() * scale),
                                   static_cast<int>(s->GetStopPixel() * scale), colour);
    }

    const int rowBytes = used->GetWidth() * used->GetBytesPerPixel();
    for (int row = 0; row < used->GetHeight(); ++row)
        std::memcpy(screen.scanLine(row), used->GetPixelBuffer() + std::size_t(row) * rowBytes, rowBytes);
    if (repaint)
        repaint();
}

void TrackingPreview::DrawOverlitBorder()
{
    // A red frame round the picture: the camera saw too much light to find dots in.
    const int right = used->GetWidth() - 1;
    const int bottom = used->GetHeight() - 1;
    for (int band = 0; band < 3; ++band) {
        used->WriteLineSegment(band, 0, right, OverlitColour);
        used->WriteLineSegment(bottom - band, 0, right, OverlitColour);
        for (int line = band + 1; line < bottom - band; ++line) {
            used->WriteLineSegment(line, band, band, OverlitColour);
            used->WriteLineSegment(line, right - band, right - band, OverlitColour);
        }
    }
}

void TrackingPreview::DrawFaceMarks(const Quillon::FaceMarks& marks)
{
    if (!marks.hasBox)
        return;
    const int left = static_cast<int>(marks.left * scale);
    const int top = static_cast<int>(marks.top * scale);
    const int right = static_cast<int>((marks.left + marks.width) * scale);
    const int bottom = static_cast<int>((marks.top + marks.height) * scale);
    used->WriteLineSegment(top, left, right, FaceBoxColour);
    used->WriteLineSegment(bottom, left, right, FaceBoxColour);
    for (int line = top + 1; line < bottom; ++line) {
        used->WriteLineSegment(line, left, left, FaceBoxColour);
        used->WriteLineSegment(line, right, right, FaceBoxColour);
    }
    for (const Quillon::FaceMarks::Point& p : marks.points)
        used->Circle(static_cast<int>(p.x * scale), static_cast<int>(p.y * scale), 1, FeatureColour);
}

} // namespace tessaly
