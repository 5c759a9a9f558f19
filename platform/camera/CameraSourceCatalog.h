#pragma once

#include "GreyFrameSource.h"

#include "platform/CameraSources.h"
#include "platform/Clock.h"
#include "platform/Translatable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::camera {

// One kind of camera source: the values it takes, what it offers to choose now, how it names a value and
// makes its source. A kind named "demo" takes the value "demo" and every value "demo:ARGUMENT".
struct CameraSourceKind
{
    std::string name;
    std::function<std::vector<CameraSourceOffer>()> offers;
    // The list's text for a value of this kind.
    std::function<std::string(const std::string& value)> label;
    // None when the value cannot make a source.
    std::function<std::unique_ptr<Quillon::CameraDriver>(const std::string& value)> make;
};

// The camera sources of the program as one list of kinds; a new kind of source joins with one Add.
// Window thread.
class CameraSourceCatalog final : public CameraSources
{
public:
    void Add(CameraSourceKind kind) { kinds.push_back(std::move(kind)); }

    std::vector<CameraSourceOffer> Offers() const override;
    std::unique_ptr<Quillon::CameraDriver> Make(const std::string& value) const override;
    std::string Label(const std::string& value) const override;

private:
    const CameraSourceKind* KindOf(const std::string& value) const;

    std::vector<CameraSourceKind> kinds;
};

// The sources of the real program, in the list's order: any webcam ("camera"), every V4L2 capture device
// ("camera:PATH"), the user's face without a marker on the first webcam ("face"), the demo camera ("demo"),
// a recorded session ("replay:FILE", chosen as a file), and a video file or picture sequence played as a
// webcam, for its dots ("video:FILE") or the face in it ("face:video:FILE"), both chosen as a file. Not in
// the list but taken: "face:PICTURES" with PICTURES a device path, "camera:PATH" or a video value, and
// "video-loop:FILE", a video played over and over. folders tell where the video devices are found;
// videoModule is the module that reads webcams and video files, loaded when one is first opened.
void AddStandardSources(CameraSourceCatalog& catalog, const Clock& clock,
                        const std::filesystem::path& videoModule, VideoDeviceFolders folders = {});

// The labels the standard sources show; the list translates them.
inline constexpr const char AnyWebcamLabel[] =
    TESSALY_TRANSLATABLE("CameraSources", "Any webcam (the first one found)");
inline constexpr const char DemoCameraLabel[] =
    TESSALY_TRANSLATABLE("CameraSources", "Demo camera (a simulated head)");
inline constexpr const char RecordedSessionLabel[] =
    TESSALY_TRANSLATABLE("CameraSources", "Recorded session...");
inline constexpr const char FaceLabelText[] = TESSALY_TRANSLATABLE("CameraSources", "Face (no marker)");
inline constexpr const char VideoFileLabel[] = TESSALY_TRANSLATABLE("CameraSources", "Video file...");
inline constexpr const char FaceVideoFileLabel[] =
    TESSALY_TRANSLATABLE("CameraSources", "Face in a video file...");

} // namespace platform::camera
