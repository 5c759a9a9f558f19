#pragma once

#include "GreyFrameSource.h"
#include "PictureAnalysis.h"

#include "Quillon/CameraDriver.h"
#include "platform/Clock.h"
#include "platform/WebcamModels.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace platform::camera {

using platform::WebcamModelType;

// The picture sizes a webcam is brought to, as the camera library's hardware revisions: 640 × 480 for
// revision 4, 1280 × 960 for revision 8 (cameras of at least that size).
int WebcamHardwareRevision(int captureWidth, int captureHeight);
// A 32-bit serial number from a device's serial text (FNV-1a), 0 for none.
std::uint32_t WebcamSerialNumber(const std::optional<std::string>& serialText);

// The lights and infrared lamp a webcam does not have, kept as state for the user interface.
struct WebcamLights
{
    bool red = false;
    bool green = false;
    bool caseLight = false;
    bool illumination = false;
};

// A webcam as the camera library's source: grey pictures from a GreyFrameSource, turned into objects by a
// PictureAnalysis (bright dots, or the user's face) on a capture thread of its own and queued as frames.
// The library's calls come serialized from any thread; Lights may be called from any thread.
class WebcamSource final : public Quillon::CameraDriver
{
public:
    // analysis: none finds bright dots (DotSegmentation); clock: stamps each frame with the time its
    // picture came (none leaves frames unstamped).
    explicit WebcamSource(std::unique_ptr<GreyFrameSource> pictures,
                          std::unique_ptr<PictureAnalysis> analysis = {},
                          const platform::Clock* clock = nullptr);
    ~WebcamSource() override;

    bool Probe() override;
    bool Open(Quillon::DoubleBuffer& frames) override;
    void Close() override;
    bool IsOpen() const override { return open; }
    bool IsPresent() const override { return analysis->Usable() && pictures->IsPresent(); }
    Quillon::CameraConfigurationData Identity() const override;
    // A webcam has no switch inputs: both read as released.
    int SwitchState() const override { return 12; }

    void SetLight(Quillon::Light light, bool on) override;
    void SetVideoType(int videoType) override { analysis->SetVideoType(videoType); }
    void SetThreshold(int threshold) override { analysis->SetThreshold(threshold); }
    void SetWantEmptyFrames(bool want) override { wantEmptyFrames = want; }
    void OnScorerValues(int scoreName, double minValue, double maxValue, double bestValue) override
    {
        analysis->OnScorerValues(scoreName, minValue, maxValue, bestValue);
    }

    WebcamLights Lights() const;

private:
    void Capture(std::stop_token stop);
    std::int64_t Now() const;
    void Deliver(const cv::Mat& grey, std::int64_t captured);

    std::unique_ptr<GreyFrameSource> pictures;
    std::unique_ptr<PictureAnalysis> analysis;
    const platform::Clock* clock;
    Quillon::DoubleBuffer* frames = nullptr;
    bool open = false;
    std::atomic<int> hardwareRevision{4};
    std::uint32_t serialNumber = 0;
    std::atomic<bool> wantEmptyFrames{false};
    std::atomic<bool> red{false}, green{false}, caseLight{false}, illumination{false};

    // Capture thread only.
    cv::Mat sized;
    std::jthread capture;
};

} // namespace platform::camera
