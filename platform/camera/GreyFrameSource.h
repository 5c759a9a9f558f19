#pragma once

#include "VideoStream.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::camera {

// Where the webcam source gets its grey pictures: a V4L2 device through OpenCV for users, scripted pictures
// in tests. Open, Close and the queries come from the camera library's calls; Read from the source's own
// capture thread, while Interrupt may come from any thread to end a waiting Read.
class GreyFrameSource
{
public:
    virtual ~GreyFrameSource() = default;

    // A device is there to open.
    virtual bool IsPresent() const = 0;
    virtual bool Open() = 0;
    virtual void Close() = 0;
    // The next picture as 8-bit grey (CV_8UC1); false when the device is gone or the source interrupted.
    virtual bool Read(cv::Mat& grey) = 0;
    virtual void Interrupt() = 0;
    // The device's serial number text, when it has one.
    virtual std::optional<std::string> Serial() const = 0;
};

// A decoded picture (8-bit grey, YUYV, BGR or BGRA) as 8-bit grey; false for other kinds.
bool ToGrey(const cv::Mat& picture, cv::Mat& grey);

// The first V4L2 capture device (/dev/videoN) whose node captures pictures, or none.
std::optional<std::string> FindCaptureDevice();

// A V4L2 node that captures pictures: the path to open it by (its /dev/v4l/by-id link where it has one,
// which stays the same across plugging and reboots) and the name its driver gives it.
struct CaptureDevice
{
    std::string path;
    std::string name;
};

// Where the kernel shows its video devices; tests give folders of their own.
struct VideoDeviceFolders
{
    std::filesystem::path sysfs = "/sys/class/video4linux";
    std::filesystem::path dev = "/dev";
    std::filesystem::path byId = "/dev/v4l/by-id";
};

// Every V4L2 node that captures pictures, in the order of their node numbers. Metadata nodes of the same
// camera are left out: by their capabilities where the node can be opened, else by their stream index.
std::vector<CaptureDevice> ListCaptureDevices(const VideoDeviceFolders& folders = {});

// A V4L2 capture device through cv::VideoCapture (in the video module) at the highest frame rate it
// offers, in grey.
class V4l2Capture final : public GreyFrameSource
{
public:
    // devicePath empty: the first capture device found when opening.
    explicit V4l2Capture(std::filesystem::path videoModule, std::string devicePath = {})
        : wantedPath(std::move(devicePath)), capture(std::move(videoModule))
    {}

    bool IsPresent() const override;
    bool Open() override;
    void Close() override;
    bool Read(cv::Mat& grey) override;
    void Interrupt() override {}
    std::optional<std::string> Serial() const override;

private:
    std::string DevicePath() const;

    std::string wantedPath;
    std::string openPath;
    LoadedVideoStream capture;
    cv::Mat raw;
};

} // namespace platform::camera
