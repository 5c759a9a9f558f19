#pragma once

#include "Quillon/CameraConfigurationData.h"
#include "Quillon/CameraDriver.h"
#include "Quillon/DoubleBuffer.h"
#include "Quillon/TrackableScorer.h"

#include <memory>
#include <mutex>

namespace Quillon {

class CameraSystem;

// The attached camera as the program sees it: switches, video type, its LED and its identity.
class Camera
{
public:
    int GetSwitchState() const;
    bool SetVideoType(int videoType, bool wait);
    void TurnLedOn();
    void TurnLedOff();
    const CameraConfigurationData& GetConfigurationData() const;

private:
    friend class CameraSystem;
    explicit Camera(CameraSystem& system) : system(system) {}
    CameraSystem& system;
};

// The camera library's entry point: one per program, owning the camera source, the frame queue and the
// target scorer. The frame and watchdog threads call the queue, switch, presence and status-light
// operations while the window thread calls the rest; every call into the source is serialized here.
class CameraSystem
{
public:
    // maxSegmentsPerFrame: the most line segments one queued frame holds.
    CameraSystem(int maxSegmentsPerFrame, std::unique_ptr<CameraDriver> driver);
    ~CameraSystem();
    CameraSystem(const CameraSystem&) = delete;
    CameraSystem& operator=(const CameraSystem&) = delete;

    // Stops the current source and puts driver in its place, as if one camera were unplugged and another
    // plugged in; the next probe or start reads the new one's identity.
    void ReplaceDriver(std::unique_ptr<CameraDriver> replacement);

    bool ProbeForDevices();
    bool Start(bool streamFrames, bool waitForDevice);
    void Stop();
    bool IsDevicePresent() const;
    Camera& GetCamera() { return camera; }
    // Identity of the camera found by the last probe or start.
    const CameraConfigurationData& GetConfigurationData() const;
    DoubleBuffer& GetFrameBuffer() { return frames; }

    void SetWantEmptyFrames(bool want);
    void SetCameraOptions(int threshold, bool autoThreshold, bool persist);

    void IlluminationLedOn() { SetLight(Light::Illumination, true); }
    void IlluminationLedOff() { SetLight(Light::Illumination, false); }
    void StatusRedOn() { SetLight(Light::Red, true); }
    void StatusRedOff() { SetLight(Light::Red, false); }
    void StatusGreenOn() { SetLight(Light::Green, true); }
    void StatusGreenOff() { SetLight(Light::Green, false); }
    void StatusCaseOn() { SetLight(Light::Case, true); }
    void StatusCaseOff() { SetLight(Light::Case, false); }

    Trackables& GetTrackables() { return trackables; }

private:
    friend class Camera;
    void SetLight(Light light, bool on);
    void RefreshIdentity();

    std::unique_ptr<CameraDriver> driver;
    DoubleBuffer frames;
    Trackables trackables;
    Camera camera{*this};
    mutable std::mutex driverMutex;
    CameraConfigurationData identity;
};

} // namespace Quillon
