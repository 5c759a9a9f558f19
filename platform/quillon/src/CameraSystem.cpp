#include "Quillon/CameraSystem.h"

#include "Quillon/Settings.h"

#include <algorithm>
#include <utility>

namespace Quillon {

namespace {
constexpr std::size_t QueuedFrames = 3;
}

int Camera::GetSwitchState() const
{
    std::lock_guard lock(system.driverMutex);
    return system.driver->SwitchState();
}

bool Camera::SetVideoType(int videoType, bool)
{
    std::lock_guard lock(system.driverMutex);
    system.driver->SetVideoType(videoType);
    return system.driver->IsOpen();
}

void Camera::TurnLedOn()
{
    system.SetLight(Light::Illumination, true);
}

void Camera::TurnLedOff()
{
    system.SetLight(Light::Illumination, false);
}

const CameraConfigurationData& Camera::GetConfigurationData() const
{
    return system.GetConfigurationData();
}

CameraSystem::CameraSystem(int maxSegmentsPerFrame, std::unique_ptr<CameraDriver> cameraDriver)
    : driver(std::move(cameraDriver)),
      frames(QueuedFrames, static_cast<std::size_t>(Settings::GetMaxNumberOfObjects()),
             static_cast<std::size_t>(std::max(maxSegmentsPerFrame, 1)))
{
    trackables.GetScorer().SetListener([this](int name, double minValue, double maxValue, double bestValue) {
        std::lock_guard lock(driverMutex);
        driver->OnScorerValues(name, minValue, maxValue, bestValue);
    });
}

CameraSystem::~CameraSystem()
{
    Stop();
}

void CameraSystem::RefreshIdentity()
{
    if (driver->IsPresent())
        identity = driver->Identity();
}

void CameraSystem::ReplaceDriver(std::unique_ptr<CameraDriver> replacement)
{
    std::unique_ptr<CameraDriver> previous;
    {
        std::lock_guard lock(driverMutex);
        if (driver->IsOpen())
            driver->Close();
        previous = std::exchange(driver, std::move(replacement));
        identity = {};
    }
    // The old source may take a while to end its threads; the frame thread need not wait for that.
    previous.reset();
}

bool CameraSystem::ProbeForDevices()
{
    std::lock_guard lock(driverMutex);
    const bool found = driver->Probe();
    RefreshIdentity();
    return found;
}

bool CameraSystem::Start(bool, bool)
{
    std::lock_guard lock(driverMutex);
    if (driver->IsOpen())
        return true;
    const bool started = driver->Open(frames);
    RefreshIdentity();
    return started;
}

void CameraSystem::Stop()
{
    std::lock_guard lock(driverMutex);
    if (driver->IsOpen())
        driver->Close();
}

bool CameraSystem::IsDevicePresent() const
{
    std::lock_guard lock(driverMutex);
    return driver->IsPresent();
}

const CameraConfigurationData& CameraSystem::GetConfigurationData() const
{
    return identity;
}

void CameraSystem::SetWantEmptyFrames(bool want)
{
    std::lock_guard lock(driverMutex);
    driver->SetWantEmptyFrames(want);
}

void CameraSystem::SetCameraOptions(int threshold, bool, bool)
{
    std::lock_guard lock(driverMutex);
    driver->SetThreshold(threshold);
}

void CameraSystem::SetLight(Light light, bool on)
{
    std::lock_guard lock(driverMutex);
    driver->SetLight(light, on);
}

} // namespace Quillon
