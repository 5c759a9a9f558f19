#pragma once

#include "TrackingSettings.h"

#include <cstdint>

namespace Quillon {
class CameraSystem;
}
namespace platform {
class Clock;
}

namespace tessaly {

// What the camera connection asks of the main window. All on the window thread.
class CameraConnectionHost
{
public:
    virtual ~CameraConnectionHost() = default;
    virtual bool IsPaused() const = 0;
    virtual bool IsTracking() const = 0;
    virtual bool IsRelativeMode() const = 0;
    // The "Relative"/"Absolute" radio buttons follow the motion mode.
    virtual void ShowMotionMode(bool relative) = 0;
    // Message 2004: no camera could be started.
    virtual void ReportNoCamera() = 0;
    // Message 2008, then the settings sheet (if open) and the main window end.
    virtual void ReportIncompatibleModel() = 0;
    // The attached camera has another hardware revision: the camera view is laid out again.
    virtual void OnHardwareRevisionChanged() = 0;
    // A camera arrived: status bar camera text and title refreshed.
    virtual void OnCameraArrived() = 0;
    // Suspends (false) or restores the marking of the profile as modified; returns the previous value.
    virtual bool SetTrackChanges(bool track) = 0;
};

// Device notification events that matter here, and power events.
enum DeviceEvent : unsigned
{
    DeviceNodesChanged = 7,
    DeviceArrival = 0x8000,
    DeviceRemoveComplete = 0x8004,
};
enum PowerEvent : unsigned
{
    PowerSuspend = 4,
    PowerResumeSuspend = 7,
};

bool IsIncompatibleModel(int modelType, int hardwareRevision);
bool HasSwitchInputs(int modelType, int modelVersion);

// Keeps the main window's camera connected through the program's life: start-up, the attached camera's
// identity, re-start on plug-in and resume, the camera-side settings and the status lights. Window thread.
class CameraConnection
{
public:
    CameraConnection(Quillon::CameraSystem& cameras, const TrackingSettings& tracking,
                     const platform::Clock& clock, CameraConnectionHost& host);

    // Probe and start at start-up with messages 2004 and 2008; false when the main window must end.
    bool StartAtLaunch();
    void ReadCameraIdentity();
    void ApplyCameraSettings();
    void SyncMotionModeLight();
    // The settings given to a started camera during start-up: user threshold and empty frames.
    void ApplyThresholdAndEmptyFrames();
    void ApplyIlluminationAndVideoType();
    bool OnDeviceChange(unsigned event);
    void OnCameraArrived();
    // The camera library was given another source (the user chose a camera): it is started as a camera
    // just plugged in; false when it does not start.
    bool OnSourceReplaced();
    bool OnPowerBroadcast(unsigned event);

    bool cameraStarted = false;
    bool cameraPresent = false;
    int hardwareRevision = 0;
    int modelType = -1;
    int modelVersion = -1;
    std::int32_t serialNumber = -1;
    bool hasSwitchInputs = false;

private:
    Quillon::CameraSystem& cameras;
    const TrackingSettings& tracking;
    const platform::Clock& clock;
    CameraConnectionHost& host;
};

} // namespace tessaly
