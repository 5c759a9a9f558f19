#include "CameraConnection.h"

#include "Quillon/CameraSystem.h"
#include "platform/Clock.h"

namespace tessaly {

namespace {
constexpr int VideoTypeObjects = 0;
constexpr int VideoTypeGrayscale = 4;
constexpr int DeviceSettleMs = 150;
constexpr int ArrivalSettleMs = 200;
} // namespace

bool IsIncompatibleModel(int modelType, int hardwareRevision)
{
    return modelType == 1 || (modelType == 2 && hardwareRevision < 4);
}

bool HasSwitchInputs(int modelType, int modelVersion)
{
    if (modelType == 1)
        return modelVersion == 0 || modelVersion == 32 || modelVersion == 48;
    if (modelType == 2)
        return modelVersion == 1 || modelVersion == 2;
    return false;
}

CameraConnection::CameraConnection(Quillon::CameraSystem& cameras, const TrackingSettings& tracking,
                                   const platform::Clock& clock, CameraConnectionHost& host)
    : cameras(cameras), tracking(tracking), clock(clock), host(host)
{}

bool CameraConnection::StartAtLaunch()
{
    cameras.ProbeForDevices();
    cameraStarted = cameras.Start(true, true);
    if (!cameraStarted) {
        host.ReportNoCamera();
        return true;
    }
    ReadCameraIdentity();
    hasSwitchInputs = HasSwitchInputs(modelType, modelVersion);
    if (IsIncompatibleModel(modelType, hardwareRevision)) {
        host.ReportIncompatibleModel();
        return false;
    }
    return true;
}

void CameraConnection::ReadCameraIdentity()
{
    if (cameras.IsDevicePresent()) {
        const Quillon::CameraConfigurationData& identity = cameras.GetConfigurationData();
        hardwareRevision = identity.GetHardwareRevision();
        modelType = identity.GetModelType();
        modelVersion = identity.GetModelVersion();
        serialNumber = static_cast<std::int32_t>(identity.GetSerialNumber());
    } else {
        modelType = -1;
        modelVersion = -1;
        serialNumber = -1;
    }
}

void CameraConnection::ApplyIlluminationAndVideoType()
{
    if (tracking.CameraLEDs)
        cameras.IlluminationLedOn();
    else
        cameras.IlluminationLedOff();
    cameras.GetCamera().SetVideoType(tracking.SelectiveGrayscale ? VideoTypeGrayscale : VideoTypeObjects,
                                     true);
}

void CameraConnection::ApplyThresholdAndEmptyFrames()
{
    if (tracking.ModifyCameraThreshold &&
        AcceptsThreshold(cameras.GetConfigurationData().GetHardwareRevision()))
        cameras.SetCameraOptions(tracking.CameraThreshold, false, false);
    cameras.SetWantEmptyFrames(true);
}

void CameraConnection::ApplyCameraSettings()
{
    ApplyIlluminationAndVideoType();
    if (host.IsPaused())
        cameras.StatusRedOn();
    else
        cameras.StatusRedOff();
    if (host.IsTracking())
        cameras.StatusGreenOn();
    else
        cameras.StatusGreenOff();
    SyncMotionModeLight();
    ApplyThresholdAndEmptyFrames();
}

void CameraConnection::SyncMotionModeLight()
{
    const bool relative = host.IsRelativeMode();
    if (relative)
        cameras.StatusCaseOff();
    else
        cameras.StatusCaseOn();
    host.ShowMotionMode(relative);
}

bool CameraConnection::OnDeviceChange(unsigned event)
{
    if (event != DeviceNodesChanged && event != DeviceArrival && event != DeviceRemoveComplete)
        return true;
    clock.Sleep(DeviceSettleMs);
    if (!cameras.IsDevicePresent()) {
        cameraPresent = false;
        if (cameraStarted) {
            cameras.Stop();
            cameraStarted = false;
        }
    }
    if (!cameraPresent) {
        if (!cameraStarted) {
            cameras.ProbeForDevices();
            cameraStarted = cameras.Start(true, true);
            if (cameraStarted)
                OnCameraArrived();
        }
        cameraPresent = cameras.IsDevicePresent();
    }
    return true;
}

void CameraConnection::OnCameraArrived()
{
    clock.Sleep(ArrivalSettleMs);
    const int revision = cameras.GetConfigurationData().GetHardwareRevision();
    if (revision != hardwareRevision) {
        hardwareRevision = revision;
        host.OnHardwareRevisionChanged();
    }
    ReadCameraIdentity();
    if (cameras.IsDevicePresent() && IsIncompatibleModel(modelType, hardwareRevision))
        host.ReportIncompatibleModel();
    hasSwitchInputs = HasSwitchInputs(modelType, modelVersion);
    host.OnCameraArrived();
    const bool wasTracking = host.SetTrackChanges(false);
    ApplyCameraSettings();
    host.SetTrackChanges(wasTracking);
}

bool CameraConnection::OnSourceReplaced()
{
    cameras.ProbeForDevices();
    cameraStarted = cameras.Start(true, true);
    if (cameraStarted) {
        OnCameraArrived();
    } else {
        // The status bar and title must not go on naming the camera that was replaced.
        ReadCameraIdentity();
        hasSwitchInputs = false;
        host.OnCameraArrived();
    }
    cameraPresent = cameras.IsDevicePresent();
    return cameraStarted;
}

bool CameraConnection::OnPowerBroadcast(unsigned event)
{
    if (event == PowerSuspend) {
        cameras.Stop();
    } else if (event == PowerResumeSuspend) {
        cameras.Stop();
        cameras.Start(true, true);
    }
    return true;
}

} // namespace tessaly
