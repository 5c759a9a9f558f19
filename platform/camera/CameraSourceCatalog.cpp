#include "CameraSourceCatalog.h"

#include "DemoCamera.h"
#include "SessionSources.h"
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

void AddStandardSources(CameraSourceCatalog& catalog, const Clock& clock, VideoDeviceFolders folders)
{
    catalog.Add({"camera", [folders] { return WebcamOffers(folders); },
                 [folders](const std::string& value) { return WebcamLabel(value, folders); },
                 [](const std::string& value) -> std::unique_ptr<Quillon::CameraDriver> {
                     return std::make_unique<WebcamSource>(std::make_unique<V4l2Capture>(ArgumentOf(value)));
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
}

} // namespace platform::camera
