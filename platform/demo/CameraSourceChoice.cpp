#include "CameraSourceChoice.h"

#include "DemoCamera.h"

#include <cstdlib>

namespace platform::demo {

namespace {

// The source when no camera can be had: never present, never opened.
class NoCamera final : public Quillon::CameraDriver
{
public:
    bool Probe() override { return false; }
    bool Open(Quillon::DoubleBuffer&) override { return false; }
    void Close() override {}
    bool IsOpen() const override { return false; }
    bool IsPresent() const override { return false; }
    Quillon::CameraConfigurationData Identity() const override { return {}; }
    int SwitchState() const override { return 12; }
    void SetLight(Quillon::Light, bool) override {}
    void SetVideoType(int) override {}
    void SetThreshold(int) override {}
    void SetWantEmptyFrames(bool) override {}
    void OnScorerValues(int, double, double, double) override {}
};

} // namespace

std::string CameraSourceName(const SettingsStore* store)
{
    if (const char* chosen = std::getenv(CameraSourceVariable); chosen != nullptr && *chosen != '\0')
        return chosen;
    return store != nullptr ? store->GetString("Settings", "CameraSource", "camera") : "camera";
}

bool IsDemoSource(const std::string& name)
{
    return name == "demo";
}

std::unique_ptr<Quillon::CameraDriver>
MakeCameraSource(const std::string& name, const Clock& clock,
                 const std::function<std::unique_ptr<Quillon::CameraDriver>()>& realCamera)
{
    if (IsDemoSource(name))
        return std::make_unique<DemoCamera>(clock);
    if (realCamera)
        if (auto camera = realCamera())
            return camera;
    return std::make_unique<NoCamera>();
}

} // namespace platform::demo
