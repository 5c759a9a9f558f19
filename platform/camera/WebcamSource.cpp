#include "WebcamSource.h"

#include "DotSegmentation.h"

#include "Quillon/Settings.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace platform::camera {

int WebcamHardwareRevision(int captureWidth, int captureHeight)
{
    return captureWidth >= 1280 && captureHeight >= 960 ? 8 : 4;
}

std::uint32_t WebcamSerialNumber(const std::optional<std::string>& serialText)
{
    if (!serialText)
        return 0;
    std::uint32_t hash = 2166136261u;
    for (const char c : *serialText) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

WebcamSource::WebcamSource(std::unique_ptr<GreyFrameSource> pictures,
                           std::unique_ptr<PictureAnalysis> analysis, const platform::Clock* clock)
    : pictures(std::move(pictures)),
      analysis(analysis ? std::move(analysis) : std::make_unique<DotSegmentation>()), clock(clock)
{}

WebcamSource::~WebcamSource()
{
    Close();
}

bool WebcamSource::Probe()
{
    if (!analysis->Usable() || !pictures->IsPresent())
        return false;
    serialNumber = WebcamSerialNumber(pictures->Serial());
    return true;
}

bool WebcamSource::Open(Quillon::DoubleBuffer& queue)
{
    if (open)
        return true;
    if (!analysis->Usable() || !pictures->Open())
        return false;
    // The first picture tells the capture size, and so the revision, before anyone reads the identity.
    cv::Mat first;
    if (!pictures->Read(first) || first.empty()) {
        pictures->Close();
        return false;
    }
    const std::int64_t captured = Now();
    hardwareRevision = WebcamHardwareRevision(first.cols, first.rows);
    serialNumber = WebcamSerialNumber(pictures->Serial());
    frames = &queue;
    open = true;
    analysis->Restart();
    Deliver(first, captured);
    capture = std::jthread([this](std::stop_token stop) { Capture(stop); });
    return true;
}

void WebcamSource::Close()
{
    if (!open)
        return;
    capture.request_stop();
    pictures->Interrupt();
    if (capture.joinable())
        capture.join();
    pictures->Close();
    frames = nullptr;
    open = false;
}

Quillon::CameraConfigurationData WebcamSource::Identity() const
{
    return {hardwareRevision.load(), WebcamModelType, analysis->ModelVersion(), serialNumber};
}

void WebcamSource::SetLight(Quillon::Light light, bool on)
{
    switch (light) {
    case Quillon::Light::Red:
        red = on;
        break;
    case Quillon::Light::Green:
        green = on;
        break;
    case Quillon::Light::Case:
        caseLight = on;
        break;
    case Quillon::Light::Illumination:
        illumination = on;
        break;
    }
}

WebcamLights WebcamSource::Lights() const
{
    return {red.load(), green.load(), caseLight.load(), illumination.load()};
}

std::int64_t WebcamSource::Now() const
{
    // Taken as the picture arrives, so that the frame-to-cursor latency includes its analysis.
    return clock != nullptr ? clock->Counter() : 0;
}

void WebcamSource::Capture(std::stop_token stop)
{
    cv::Mat grey;
    while (!stop.stop_requested()) {
        if (!pictures->Read(grey) || grey.empty())
            return; // the device is gone; the connection learns it from the next device notification
        const std::int64_t captured = Now();
        if (stop.stop_requested())
            return;
        Deliver(grey, captured);
    }
}

void WebcamSource::Deliver(const cv::Mat& grey, std::int64_t captured)
{
    const int revision = hardwareRevision;
    const cv::Size size(static_cast<int>(Quillon::Settings::GetMaxScanLineWidth(revision)),
                        static_cast<int>(Quillon::Settings::GetMaxNumScanLines(revision)));
    // Object coordinates live in the revision's picture size, so other capture sizes are scaled to it.
    const cv::Mat* picture = &grey;
    if (grey.size() != size) {
        cv::resize(grey, sized, size, 0, 0, cv::INTER_AREA);
        picture = &sized;
    }
    analysis->Analyse(*picture, revision);
    if (!analysis->Found() && !wantEmptyFrames)
        return;
    Quillon::Frame* frame = frames->AcquireForFill();
    if (frame == nullptr)
        return;
    analysis->Fill(*frame);
    frame->SetCaptureCounter(captured);
    frames->Queue(frame);
}

} // namespace platform::camera
