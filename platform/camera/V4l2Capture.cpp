#include "GreyFrameSource.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace platform::camera {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> FirstLine(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line) || line.empty())
        return std::nullopt;
    return line;
}

} // namespace

std::optional<std::string> FindCaptureDevice()
{
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("/sys/class/video4linux", error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        // A webcam shows one node per stream; index 0 is the picture stream, the others carry metadata.
        const auto index = FirstLine(fs::path("/sys/class/video4linux") / name / "index");
        if (index && *index != "0")
            continue;
        const std::string device = "/dev/" + name;
        if (fs::exists(device, error))
            return device;
    }
    return std::nullopt;
}

std::string V4l2Capture::DevicePath() const
{
    if (!openPath.empty())
        return openPath;
    if (!wantedPath.empty())
        return wantedPath;
    return FindCaptureDevice().value_or(std::string());
}

bool V4l2Capture::IsPresent() const
{
    const std::string path = DevicePath();
    std::error_code error;
    return !path.empty() && fs::exists(path, error);
}

bool V4l2Capture::Open()
{
    openPath = DevicePath();
    if (openPath.empty() || !capture.open(openPath, cv::CAP_V4L2)) {
        openPath.clear();
        return false;
    }
    capture.set(cv::CAP_PROP_FRAME_WIDTH, 640);
    capture.set(cv::CAP_PROP_FRAME_HEIGHT, 480);
    // The driver settles on the nearest rate it has, so asking for far too much gives the highest.
    capture.set(cv::CAP_PROP_FPS, 1000);
    // Raw YUYV carries the grey picture in its first channel; asking for it saves a colour conversion.
    capture.set(cv::CAP_PROP_CONVERT_RGB, 0);
    return true;
}

void V4l2Capture::Close()
{
    capture.release();
    openPath.clear();
}

bool V4l2Capture::Read(cv::Mat& grey)
{
    if (!capture.isOpened() || !capture.read(raw) || raw.empty())
        return false;
    switch (raw.type()) {
    case CV_8UC1:
        if (raw.rows == 1) {
            // A compressed picture: have OpenCV decode the following ones.
            capture.set(cv::CAP_PROP_CONVERT_RGB, 1);
            if (!capture.read(raw) || raw.type() != CV_8UC3)
                return false;
            cv::cvtColor(raw, grey, cv::COLOR_BGR2GRAY);
            return true;
        }
        raw.copyTo(grey);
        return true;
    case CV_8UC2:
        cv::extractChannel(raw, grey, 0);
        return true;
    case CV_8UC3:
        cv::cvtColor(raw, grey, cv::COLOR_BGR2GRAY);
        return true;
    default:
        return false;
    }
}

std::optional<std::string> V4l2Capture::Serial() const
{
    const std::string path = DevicePath();
    if (path.empty())
        return std::nullopt;
    // The node's device is a USB interface; the serial number belongs to the USB device above it.
    std::error_code error;
    fs::path device =
        fs::canonical(fs::path("/sys/class/video4linux") / fs::path(path).filename() / "device", error);
    for (int up = 0; up < 3 && !error && !device.empty(); ++up, device = device.parent_path()) {
        if (auto serial = FirstLine(device / "serial"))
            return serial;
        if (auto vendor = FirstLine(device / "idVendor")) {
            // No serial number: the vendor, product and port stand for one.
            return *vendor + ':' + FirstLine(device / "idProduct").value_or("") + '@' +
                   device.filename().string();
        }
    }
    return std::nullopt;
}

} // namespace platform::camera
