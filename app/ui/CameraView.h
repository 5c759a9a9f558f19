#pragma once

#include <QImage>
#include <QMutex>
#include <QWidget>

#include <atomic>

namespace tessaly {

// The small camera picture of the main window and the mini panel: a dark square with a cross and a yellow
// dot where the target is, x flipped so the dot moves the way the head does. Render draws into an image of
// its own on the window thread; Layout and the revision are set there too. Pixels.
class CameraView
{
public:
    static constexpr QRgb BackgroundColour = 0x000040;
    static constexpr QRgb CrossColour = 0x0000FF;
    static constexpr QRgb DotColour = 0xFFFF00;

    // Height of the picture; the width follows the camera image's aspect.
    void Layout(int height);
    void SetDotRadius(int radius) { dotRadius.store(radius); }
    // The camera's hardware revision, which gives the camera image size.
    void SetHardwareRevision(int revision) { hardwareRevision.store(revision); }

    int Width() const { return width.load(); }
    int Height() const { return height.load(); }
    int DotRadius() const { return dotRadius.load(); }

    // The picture with the dot at camera point (x, y), or without a dot when x or y is negative.
    QImage Render(double x, double y) const;

private:
    std::atomic<int> width{85};
    std::atomic<int> height{85};
    std::atomic<int> dotRadius{2};
    std::atomic<int> hardwareRevision{0};
};

// Shows a camera view's pictures: the frame thread presents each new dot position, the window thread draws
// and paints it, so that drawing never holds up the cursor; a repaint for any other reason shows the
// picture without a dot, as the window's paint does.
class CameraViewWidget final : public QWidget
{
public:
    CameraViewWidget(CameraView& view, QWidget* parent);

    // Any thread: the picture with the dot at camera point (x, y) is to be shown.
    void PresentDot(double x, double y);
    // How many pictures were presented (the throttle lets through at most one per interval).
    int PresentedPictures() const { return presented.load(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    CameraView& view;
    QMutex mutex;
    bool pending = false;
    double pendingX = -1.0;
    double pendingY = -1.0;
    std::atomic<int> presented{0};
};

} // namespace tessaly
