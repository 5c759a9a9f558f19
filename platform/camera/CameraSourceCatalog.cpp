#include "CameraSourceCatalog.h"

#include "DemoCamera.h"
#include "FaceAnalysis.h"
#include "SessionSources.h"
#include "VideoFileCapture.h"
#include "WebcamSource.h"

#include <algorithm>
#include <filesystem>

namespace platform::camera {

namespace {

// The part of value after "kind:", or empty.
std::string ArgumentOf(const std::string& value)
{
    const auto colon = value.find(':');
    return colon == std::string::npos ? std::string() : value.substr(colon + 1);
}

std::vector<CameraSourceOffer> WebcamOffers(const VideoDeviceFolders& folders)
{
    std::vector<CameraSourceOffer> offers{{"camera", AnyWebcamLabel}};
    const std::vector<CaptureDevice> devices = ListCaptureDevices(folders);
    for (const CaptureDevice& device : devices) {
        // Two cameras of one model share their name: their paths tell them apart.
        const bool shared = std::count_if(devices.begin(), devices.end(), [&device](const CaptureDevice& d) {
                                return d.name == device.name;
                            }) > 1;
        offers.push_back(
            {"camera:" + device.path, shared ? device.name + " (" + device.path + ")" : device.name});
    }
    return offers;
}

std::string WebcamLabel(const std::string& value, const VideoDeviceFolders& folders)
{
    const std::string path = ArgumentOf(value);
    if (path.empty())
        return AnyWebcamLabel;
    for (const CaptureDevice& device : ListCaptureDevices(folders))
        if (device.path == path)
            return device.name;
    // Not attached now: the path still says which one.
    return std::filesystem::path(path).filename().string();
}

std::string FileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

// The pictures a value without its kind names: a webcam ("", "camera", "camera:PATH" or a device path) or
// a video file ("video:FILE", "video-loop:FILE").
std::unique_ptr<GreyFrameSource> PicturesOf(const std::string& pictures,
                                            const std::filesystem::path& videoModule)
{
    if (pictures.starts_with("video:"))
        return std::make_unique<VideoFileCapture>(videoModule, ArgumentOf(pictures), false);
    if (pictures.starts_with("video-loop:"))
        return std::make_unique<VideoFileCapture>(videoModule, ArgumentOf(pictures), true);
    if (pictures.empty() || pictures == "camera" || pictures.starts_with("camera:"))
        return std::make_unique<V4l2Capture>(videoModule, ArgumentOf(pictures));
    return std::make_unique<V4l2Capture>(videoModule, pictures);
}

std::string FaceLabel(const std::string& value, const VideoDeviceFolders& folders)
{
    const std::string pictures = ArgumentOf(value);
    if (pictures.empty() || pictures == "camera")
        return FaceLabelText;
    if (pictures.starts_with("video:") || pictures.starts_with("video-loop:")) {
        const std::string file = FileNameOf(ArgumentOf(pictures));
        return file.empty() ? std::string(FaceVideoFileLabel) : "Face in video file: " + file;
    }
    return std::string(FaceLabelText) + " on " +
           WebcamLabel(pictures.starts_with("camera:") ? pictures : "camera:" + pictures, folders);
}

// A video file kind: "video:FILE" played once, "video-loop:FILE" over and over; the dots in its pictures.
CameraSourceKind VideoKind(const std::string& name, bool loop, std::vector<CameraSourceOffer> offers,
                           const std::filesystem::path& videoModule)
{
    return {name, [offers] { return offers; },
            [loop](const std::string& value) {
                const std::string file = FileNameOf(ArgumentOf(value));
                return file.empty() ? std::string(VideoFileLabel)
                                    : (loop ? "Video file (looping): " : "Video file: ") + file;
            },
            [loop, videoModule](const std::string& value) -> std::unique_ptr<Quillon::CameraDriver> {
                const std::string file = ArgumentOf(value);
                if (file.empty())
                    return nullptr;
                return std::make_unique<WebcamSource>(
                    std::make_unique<VideoFileCapture>(videoModule, file, loop));
            }};
}

} // namespace

const CameraSourceKind* CameraSourceCatalog::KindOf(const std::string& value) const
{
    for (const CameraSourceKind& kind : kinds)
        if (value == kind.name || value.starts_with(kind.name + ':'))
            return &kind;
    return nullptr;
}

std::vector<CameraSourceOffer> CameraSourceCatalog::Offers() const
{
    std::vector<CameraSourceOffer> all;
    for (const CameraSourceKind& kind : kinds)
        if (kind.offers)
            for (CameraSourceOffer& offer : kind.offers())
                all.push_back(std::move(offer));
    return all;
}

std::unique_ptr<Quillon::CameraDriver> CameraSourceCatalog::Make(const std::string& value) const
{
    const CameraSourceKind* kind = KindOf(value);
    return kind != nullptr && kind->make ? kind->make(value) : nullptr;
}

std::string CameraSourceCatalog::Label(const std::string& value) const
{
    const CameraSourceKind* kind = KindOf(value);
    return kind != nullptr && kind->label ? kind->label(value) : value;
}

void AddStandardSources(CameraSourceCatalog& catalog, const Clock& clock,
                        const std::filesystem::path& videoModule, VideoDeviceFolders folders)
{
    catalog.Add({"camera", [folders] { return WebcamOffers(folders); },
                 [folders](const std::string& value) { return WebcamLabel(value, folders); },
                 [&clock, videoModule](const std::string& value) -> std::unique_ptr<Quillon::CameraDriver> {
                     return std::make_unique<WebcamSource>(
                         std::make_unique<V4l2Capture>(videoModule, ArgumentOf(value)), nullptr, &clock);
                 }});
    catalog.Add({"face",
                 [] {
                     return std::vector<CameraSourceOffer>{{"face", FaceLabelText}};
                 },
                 [folders](const std::string& value) { return FaceLabel(value, folders); },
                 [&clock, videoModule](const std::string& value) -> std::unique_ptr<Quillon::CameraDriver> {
                     const std::string pictures = ArgumentOf(value);
                     if (pictures.ends_with(':'))
                         return nullptr; // a video file still to be picked
                     return std::make_unique<WebcamSource>(PicturesOf(pictures, videoModule),
                                                           std::make_unique<FaceAnalysis>(), &clock);
                 }});
    catalog.Add({"demo",
                 [] {
                     return std::vector<CameraSourceOffer>{{"demo", DemoCameraLabel}};
                 },
                 [](const std::string&) { return std::string(DemoCameraLabel); },
                 [&clock](const std::string&) -> std::unique_ptr<Quillon::CameraDriver> {
                     return std::make_unique<demo::DemoCamera>(clock);
                 }});
    catalog.Add({"replay",
                 [] {
                     return std::vector<CameraSourceOffer>{{"replay:", RecordedSessionLabel, true}};
                 },
                 [](const std::string& value) {
                     const std::string file = std::filesystem::path(ArgumentOf(value)).filename().string();
                     return file.empty() ? std::string(RecordedSessionLabel) : "Recorded session: " + file;
                 },
                 [](const std::string& value) -> std::unique_ptr<Quillon::CameraDriver> {
                     const std::string file = ArgumentOf(value);
                     if (file.empty())
                         return nullptr;
                     return std::make_unique<ReplaySource>(file, ReplayPace::Recorded);
                 }});
    // The face in a video file is the face kind's, offered here to stand beside the video file.
    catalog.Add(VideoKind("video", false,
                          {{"video:", VideoFileLabel, true}, {"face:video:", FaceVideoFileLabel, true}},
                          videoModule));
    catalog.Add(VideoKind("video-loop", true, {}, videoModule));
}

} // namespace platform::camera
