#pragma once

#include "RelaxedAtomic.h"
#include "VaroSmoother.h"

#include "Quillon/CameraSystem.h"
#include "Quillon/Settings.h"
#include "platform/DesktopInput.h"
#include "platform/OwnInputTag.h"

#include <cmath>
#include <concepts>

namespace tessaly {

// A point with sub-pixel precision, in camera pixels or virtual screen pixels as its producer says.
struct PointD
{
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PointD&, const PointD&) = default;
};

// What the cursor engine needs of its smoother.
template <class S>
concept CursorSmoother = std::convertible_to<decltype(S::KalmanSlot), int> &&
    requires(S s, const S c, double v, float f)
{
    s.Filter(v, v, v, v);
    s.Reset(v, v);
    s.SetActive(S::KalmanSlot);
    s.SetActiveParams(f, f, f);
    static_cast<double>(c.OutX());
    static_cast<double>(c.OutY());
};

// Screen pixels per camera pixel on one axis. A camera extent of 0 gives 0 rather than an unbounded gain,
// so an unknown camera holds the cursor at the anchor instead of throwing it off the screen.
inline double AxisGain(int screenPixels, unsigned cameraPixels, int speed)
{
    return cameraPixels == 0 ? 0.0
                             : static_cast<double>(screenPixels) / static_cast<double>(cameraPixels) * speed;
}

// The cursor engine: maps the target's camera position (camera pixels) through rotation, gain and anchor to
// a virtual screen position (screen pixels, never clipped), smooths it and moves the desktop cursor there.
// Process, Output and PredictCursorPos run on the frame thread; everything else on the window thread.
template <CursorSmoother Smoother> class CCursor
{
public:
    explicit CCursor(platform::DesktopInput& desktop) : desktop(desktop) { SetDefaults(); }
    virtual ~CCursor() = default;
    CCursor(const CCursor&) = delete;
    CCursor& operator=(const CCursor&) = delete;

    // Settings and run-time flags to their defaults; the geometry (gains, home, anchor) stays.
    void SetDefaults();
    void Initialize(Quillon::CameraSystem& camera);
    void UpdateGains();

    void SetXSpeed(int speed);
    void SetYSpeed(int speed);
    // value: the profile or slider value; the smoothing scale is value - 9 screen pixels.
    void SetSmoothing(int value);
    void SetLinkXY(bool on) { linkXY = on; }
    void SetInvertX(bool on) { invertX = on; }
    void SetInvertY(bool on) { invertY = on; }
    // 0 to 3 quarter turns; recomputes the gains.
    void SetRotationAngle(int angle);
    // 0 absolute, any other value relative.
    void SetMotionMode(int mode) { motionMode = mode; }

    // One tracked frame: camera point in, smoothed virtual position out.
    PointD Process(double x, double y);
    // Delivers a virtual position; true when the cursor was set or an input was sent.
    bool Output(double x, double y);
    void CenterCursor();
    void SetPrecision(bool on);
    void RecordCursorPos();
    // The cursor position after relative mode has sent what it still owes for this virtual position.
    platform::Point PredictCursorPos(double x, double y) const;

    PointD Rotate(double x, double y) const;
    PointD Map(double x, double y) const;

    // Any positive count restarts the smoother at the next processed frame, once.
    void SetResetFrames(int frames) { resetFrames = frames; }
    int GetResetFrames() const { return resetFrames; }
    bool IsRecenterPending() const { return recenterPending; }
    // Held frames still record the head position, so precision mode can start from it.
    void SetLastInput(double x, double y)
    {
        lastInputX = x;
        lastInputY = y;
    }
    bool IsPrecision() const { return precision; }

    bool GetLinkXY() const { return linkXY; }
    int GetXSpeed() const { return xSpeed; }
    int GetYSpeed() const { return ySpeed; }
    float GetSmoothingScale() const { return smoothingScale; }
    // The profile and slider form of the smoothing scale.
    int GetSmoothing() const { return static_cast<int>(smoothingScale + 9.0f); }
    float GetCurveA() const { return curveA; }
    float GetCurveB() const { return curveB; }
    bool GetInvertX() const { return invertX; }
    bool GetInvertY() const { return invertY; }
    int GetRotationAngle() const { return rotationAngle; }
    int GetMotionMode() const { return motionMode; }

    double GetGainX() const { return gainX; }
    double GetGainY() const { return gainY; }
    PointD GetHome() const { return {homeX, homeY}; }
    PointD GetAnchor() const { return {anchorX, anchorY}; }
    PointD GetCameraCenter() const { return {cameraCenterX, cameraCenterY}; }
    const Smoother& GetSmoother() const { return smoother; }

private:
    // Toward zero, as the cursor calls take it.
    static int Trunc(double v) { return static_cast<int>(v); }

    platform::DesktopInput& desktop;
    Smoother smoother;

    // Settings (window thread, except those the frame thread reads).
    bool linkXY = true;
    int xSpeed = 3;
    int ySpeed = 3;
    float smoothingScale = 30.0f;
    float curveA = 3.0f;
    float curveB = 0.5f;
    RelaxedAtomic<bool> invertX{false};
    RelaxedAtomic<bool> invertY{false};
    RelaxedAtomic<int> rotationAngle{0};
    RelaxedAtomic<int> motionMode{1};

    // Geometry.
    int screenWidth = 0;
    int screenHeight = 0;
    int hardwareRevision = 0;
    RelaxedAtomic<double> cameraCenterX{0.0};
    RelaxedAtomic<double> cameraCenterY{0.0};
    RelaxedAtomic<double> gainX{0.0};
    RelaxedAtomic<double> gainY{0.0};
    RelaxedAtomic<double> homeX{0.0};
    RelaxedAtomic<double> homeY{0.0};

    // Run-time state.
    RelaxedAtomic<double> offsetX{0.0};
    RelaxedAtomic<double> offsetY{0.0};
    RelaxedAtomic<bool> recenterPending{false};
    RelaxedAtomic<int> resetFrames{0};
    RelaxedAtomic<double> lastInputX{0.0};
    RelaxedAtomic<double> lastInputY{0.0};
    RelaxedAtomic<double> lastCursorX{0.0};
    RelaxedAtomic<double> lastCursorY{0.0};
    RelaxedAtomic<double> anchorX{0.0};
    RelaxedAtomic<double> anchorY{0.0};
    double savedOffsetX = 0.0;
    double savedOffsetY = 0.0;
    RelaxedAtomic<bool> precision{false};
    // Frame thread only.
    int lastSentX = 0;
    int lastSentY = 0;
};

template <CursorSmoother Smoother> void CCursor<Smoother>::SetDefaults()
{
    linkXY = true;
    xSpeed = 3;
    ySpeed = 3;
    smoothingScale = 30.0f;
    curveA = 3.0f;
    curveB = 0.5f;
    invertX = false;
    invertY = false;
    rotationAngle = 0;
    motionMode = 1;
    offsetX = 0.0;
    offsetY = 0.0;
    recenterPending = false;
    resetFrames = 0;
    precision = false;
    smoother.SetActive(Smoother::KalmanSlot);
    smoother.SetActiveParams(smoothingScale, curveA, curveB);
}

template <CursorSmoother Smoother> void CCursor<Smoother>::Initialize(Quillon::CameraSystem& camera)
{
    screenWidth = desktop.ScreenWidth();
    screenHeight = desktop.ScreenHeight();
    hardwareRevision = camera.GetConfigurationData().GetHardwareRevision();
    cameraCenterX = 0.5 * static_cast<double>(Quillon::Settings::GetMaxScanLineWidth(hardwareRevision));
    cameraCenterY = 0.5 * static_cast<double>(Quillon::Settings::GetMaxNumScanLines(hardwareRevision));
    UpdateGains();
    const platform::Rect desk = desktop.DesktopRect();
    homeX = (desk.left + desk.right) / 2;
    homeY = (desk.top + desk.bottom) / 2;
    anchorX = homeX;
    anchorY = homeY;
    // The smoother and the delivered position have no value yet: the first frame starts them at the head's
    // position, so the cursor does not fly off toward the camera's origin when tracking begins.
    resetFrames = 1;
}

template <CursorSmoother Smoother> void CCursor<Smoother>::UpdateGains()
{
    const unsigned lineWidth = Quillon::Settings::GetMaxScanLineWidth(hardwareRevision);
    const unsigned lines = Quillon::Settings::GetMaxNumScanLines(hardwareRevision);
    // Half and three-quarter turns take the extents crosswise (not the quarter turns that swap the axes);
    // stored speeds are tuned to these gains.
    const bool crosswise = rotationAngle == 2 || rotationAngle == 3;
    gainX = AxisGain(screenWidth, crosswise ? lines : lineWidth, xSpeed);
    gainY = AxisGain(screenHeight, crosswise ? lineWidth : lines, ySpeed);
}

template <CursorSmoother Smoother> void CCursor<Smoother>::SetXSpeed(int speed)
{
    xSpeed = speed;
    if (linkXY)
        ySpeed = speed;
    UpdateGains();
}

template <CursorSmoother Smoother> void CCursor<Smoother>::SetYSpeed(int speed)
{
    ySpeed = speed;
    if (linkXY)
        xSpeed = speed;
    UpdateGains();
}

template <CursorSmoother Smoother> void CCursor<Smoother>::SetSmoothing(int value)
{
    smoothingScale = static_cast<float>(value - 9);
    smoother.SetActiveParams(smoothingScale, curveA, curveB);
}

template <CursorSmoother Smoother> void CCursor<Smoother>::SetRotationAngle(int angle)
{
    rotationAngle = angle;
    UpdateGains();
}

template <CursorSmoother Smoother> PointD CCursor<Smoother>::Process(double x, double y)
{
    // Taken, not read and cleared later, so that a recentre asked for meanwhile is not lost.
    const bool recenter = recenterPending.Exchange(false);
    if (recenter) {
        // The current head position now maps to home.
        offsetX = cameraCenterX - x;
        offsetY = cameraCenterY - y;
        anchorX = homeX;
        anchorY = homeY;
        lastCursorX = -1.0; // so that the next absolute Output always sets the cursor
        lastCursorY = -1.0;
    }
    lastInputX = x;
    lastInputY = y;
    PointD p = Map(x + offsetX, y + offsetY);
    if (precision) {
        p.x = std::floor(p.x + 0.5);
        p.y = std::floor(p.y + 0.5);
    }
    if (resetFrames.Exchange(0) == 0 && !recenter) {
        smoother.Filter(p.x, p.y, -1.0, -1.0);
        return {smoother.OutX(), smoother.OutY()};
    }
    // Restart the smoother here and count this position as delivered, so relative mode sends no jump.
    smoother.Reset(p.x, p.y);
    lastSentX = Trunc(p.x);
    lastSentY = Trunc(p.y);
    return p;
}

template <CursorSmoother Smoother> bool CCursor<Smoother>::Output(double x, double y)
{
    bool delivered = false;
    if (motionMode == 0) {
        if (x != lastCursorX || y != lastCursorY) {
            desktop.SetCursorPos(Trunc(x), Trunc(y));
            delivered = true;
        }
    } else {
        // Differences of truncated positions: fractions stay in the virtual position until they make a pixel.
        const int sentX = Trunc(x);
        const int sentY = Trunc(y);
        if (sentX != lastSentX || sentY != lastSentY) {
            desktop.MoveRelative(sentX - lastSentX, sentY - lastSentY, platform::OwnInputTag);
            delivered = true;
        }
        lastSentX = sentX;
        lastSentY = sentY;
    }
    lastCursorX = x;
    lastCursorY = y;
    return delivered;
}

template <CursorSmoother Smoother> void CCursor<Smoother>::CenterCursor()
{
    lastCursorX = homeX;
    lastCursorY = homeY;
    desktop.SetCursorPos(Trunc(homeX), Trunc(homeY));
    recenterPending = true;
}

template <CursorSmoother Smoother> void CCursor<Smoother>::SetPrecision(bool on)
{
    if (on) {
        // The head position at the key press maps to the cursor position recorded just before it.
        savedOffsetX = offsetX;
        savedOffsetY = offsetY;
        offsetX = cameraCenterX - lastInputX;
        offsetY = cameraCenterY - lastInputY;
        anchorX = lastCursorX;
        anchorY = lastCursorY;
        precision = true;
    } else {
        offsetX = savedOffsetX;
        offsetY = savedOffsetY;
        anchorX = homeX;
        anchorY = homeY;
        precision = false;
        resetFrames = 2;
    }
}

template <CursorSmoother Smoother> void CCursor<Smoother>::RecordCursorPos()
{
    const platform::Point cursor = desktop.GetCursorPos();
    lastCursorX = cursor.x;
    lastCursorY = cursor.y;
}

template <CursorSmoother Smoother>
platform::Point CCursor<Smoother>::PredictCursorPos(double x, double y) const
{
    const platform::Point cursor = desktop.GetCursorPos();
    return {Trunc(x) - lastSentX + cursor.x, Trunc(y) - lastSentY + cursor.y};
}

template <CursorSmoother Smoother> PointD CCursor<Smoother>::Rotate(double x, double y) const
{
    // Per quarter turn: whether the axes swap, and the signs of the two results without inversion.
    struct Turn
    {
        bool swapAxes;
        double signA;
        double signB;
    };
    static constexpr Turn turns[4] = {
        {false, -1.0, 1.0}, {true, -1.0, -1.0}, {false, 1.0, -1.0}, {true, 1.0, 1.0}};
    const double cx = cameraCenterX;
    const double cy = cameraCenterY;
    const int angle = rotationAngle;
    if (angle < 0 || angle > 3)
        return {cx, cy};
    const Turn& turn = turns[angle];
    const double dx = x - cx;
    const double dy = y - cy;
    const double a = (turn.swapAxes ? dy : dx) * (invertX ? -turn.signA : turn.signA);
    const double b = (turn.swapAxes ? dx : dy) * (invertY ? -turn.signB : turn.signB);
    return {cx + a, cy + b};
}

template <CursorSmoother Smoother> PointD CCursor<Smoother>::Map(double x, double y) const
{
    const PointD r = Rotate(x, y);
    // Precision mode moves at a quarter of the normal gain.
    const double factor = precision ? 0.25 : 1.0;
    const double gX = gainX * factor;
    const double gY = gainY * factor;
    return {anchorX + gX * (r.x - cameraCenterX), anchorY + gY * (r.y - cameraCenterY)};
}

extern template class CCursor<Quillon::VaroSmoother>;

// The engine the program runs.
using CursorEngine = CCursor<Quillon::VaroSmoother>;

} // namespace tessaly
