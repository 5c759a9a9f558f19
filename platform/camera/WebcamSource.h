#pragma once

#include "GreyFrameSource.h"
#include "Segmenter.h"

#include "Quillon/CameraDriver.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform::camera {

// Our own camera model entry for a webcam: the model type and version the camera library reports.
inline constexpr int WebcamModelType = 16;
inline constexpr int WebcamModelVersion = 1;

// The picture sizes a webcam is brought to, as the camera library's hardware revisions: 640 × 480 for
// revision 4, 1280 × 960 for revision 8 (cameras of at least that size).
int WebcamHardwareRevision(int captureWidth, int captureHeight);
// The detection threshold a webcam uses until the program sets one: the same as the revision's own cameras.
int WebcamDefaultThreshold(int hardwareRevision);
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

// A webcam as the camera library's source: grey pictures from a GreyFrameSource, cut into bright objects by
// our segmentation on a capture thread of its own and queued as frames. The library's calls come serialized
// from any thread; Lights and LatestPicture may be called from any thread.
class WebcamSource final : public Quillon::CameraDriver
{
public:
    explicit WebcamSource(std::unique_ptr<GreyFrameSource> pictures);
    ~WebcamSource() override;

    bool Probe() override;
    bool Open(Quillon::DoubleBuffer& frames) override;
    void Close() override;
    bool IsOpen() const override { return open; }
    bool IsPresent() const override { return pictures->IsPresent(); }
    Quillon::CameraConfigurationData Identity() const override;
    // A webcam has no switch inputs: both read as released.
    int SwitchState() const override { return 12; }

    void SetLight(Quillon::Light light, bool on) override;
    // 0 objects; 4 grayscale: centres of mass weighed by brightness, and the thresholded picture kept.
    void SetVideoType(int videoType) override { grayscale = videoType == 4; }
    void SetThreshold(int threshold) override { userThreshold = threshold; }
    void SetWantEmptyFrames(bool want) override { wantEmptyFrames = want; }
    void OnScorerValues(int, double, double, double) override {}

    WebcamLights Lights() const;
    // Grayscale mode: the last picture with every pixel at or below the threshold set to black; false
    // when there is none.
    bool LatestPicture(cv::Mat& picture) const;

private:
    void Capture(std::stop_token stop);
    void Deliver(const cv::Mat& grey);

    std::unique_ptr<GreyFrameSource> pictures;
    Quillon::DoubleBuffer* frames = nullptr;
    bool open = false;
    std::atomic<int> hardwareRevision{4};
    std::uint32_t serialNumber = 0;
    std::atomic<int> userThreshold{-1};
    std::atomic<bool> grayscale{false};
    std::atomic<bool> wantEmptyFrames{false};
    std::atomic<bool> red{false}, green{false}, caseLight{false}, illumination{false};

    // Capture thread only.
    Segmenter segmenter;
    cv::Mat sized;
    mutable std::mutex pictureMutex;
    cv::Mat thresholded;
    std::jthread capture;
};

} // namespace platform::camera
