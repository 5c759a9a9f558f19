#include "GreyFrameSource.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <algorithm>
#include <charconv>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/videodev2.h>
#include <map>
#include <sys/ioctl.h>
#include <unistd.h>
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

// The number of a node name "videoN"; none for other nodes (radio, vbi, sub-devices).
std::optional<int> VideoNodeNumber(const std::string& name)
{
    constexpr std::string_view prefix = "video";
    if (!name.starts_with(prefix) || name.size() == prefix.size())
        return std::nullopt;
    int number = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

// Whether the node captures pictures by its capabilities; none when it cannot be asked (not openable).
std::optional<bool> CapturesByCapabilities(const fs::path& node)
{
    const int fd = ::open(node.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    v4l2_capability capability{};
    const bool asked = ::ioctl(fd, VIDIOC_QUERYCAP, &capability) == 0;
    ::close(fd);
    if (!asked)
        return std::nullopt;
    const std::uint32_t caps = (capability.capabilities & V4L2_CAP_DEVICE_CAPS) != 0
                                   ? capability.device_caps
                                   : capability.capabilities;
    return (caps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) != 0;
}

// The by-id links by the node each one names.
std::map<std::string, fs::path> StableLinks(const fs::path& byId)
{
    std::map<std::string, fs::path> links;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(byId, error)) {
        const std::string node = fs::canonical(entry.path(), error).filename().string();
        // Of several links to one node, the first name in order stays, so the choice is the same each time.
        if (!error && (!links.contains(node) || entry.path() < links[node]))
            links[node] = entry.path();
    }
    return links;
}

} // namespace

std::vector<CaptureDevice> ListCaptureDevices(const VideoDeviceFolders& folders)
{
    std::error_code error;
    std::map<int, std::string> nodes;
    for (const auto& entry : fs::directory_iterator(folders.sysfs, error)) {
        const std::string name = entry.path().filename().string();
        if (const auto number = VideoNodeNumber(name))
            nodes.emplace(*number, name);
    }
    const std::map<std::string, fs::path> links = StableLinks(folders.byId);
    std::vector<CaptureDevice> devices;
    for (const auto& [number, name] : nodes) {
        const fs::path node = folders.dev / name;
        if (!fs::exists(node, error))
            continue;
        // A webcam shows one node per stream; index 0 is the picture stream, the others carry metadata.
        const bool captures = CapturesByCapabilities(node).value_or(
            FirstLine(folders.sysfs / name / "index").value_or("0") == "0");
        if (!captures)
            continue;
        const auto link = links.find(name);
        devices.push_back({(link != links.end() ? link->second : node).string(),
                           FirstLine(folders.sysfs / name / "name").value_or(name)});
    }
    return devices;
}

std::optional<std::string> FindCaptureDevice()
{
    const std::vector<CaptureDevice> devices = ListCaptureDevices();
    if (devices.empty())
        return std::nullopt;
    return devices.front().path;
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
    if (openPath.empty() || !capture.Open(openPath, cv::CAP_V4L2)) {
        openPath.clear();
        return false;
    }
    capture.Set(cv::CAP_PROP_FRAME_WIDTH, 640);
    capture.Set(cv::CAP_PROP_FRAME_HEIGHT, 480);
    // The driver settles on the nearest rate it has, so asking for far too much gives the highest.
    capture.Set(cv::CAP_PROP_FPS, 1000);
    // Raw YUYV carries the grey picture in its first channel; asking for it saves a colour conversion.
    capture.Set(cv::CAP_PROP_CONVERT_RGB, 0);
    return true;
}

void V4l2Capture::Close()
{
    capture.Release();
    openPath.clear();
}

bool ToGrey(const cv::Mat& picture, cv::Mat& grey)
{
    switch (picture.type()) {
    case CV_8UC1:
        picture.copyTo(grey);
        return true;
    case CV_8UC2:
        // YUYV carries the grey picture in its first channel.
        cv::extractChannel(picture, grey, 0);
        return true;
    case CV_8UC3:
        cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
        return true;
    case CV_8UC4:
        cv::cvtColor(picture, grey, cv::COLOR_BGRA2GRAY);
        return true;
    default:
        return false;
    }
}

bool V4l2Capture::Read(cv::Mat& grey)
{
    if (!capture.IsOpened() || !capture.Read(raw) || raw.empty())
        return false;
    if (raw.type() == CV_8UC1 && raw.rows == 1) {
        // A compressed picture: have OpenCV decode the following ones.
        capture.Set(cv::CAP_PROP_CONVERT_RGB, 1);
        if (!capture.Read(raw) || raw.type() != CV_8UC3)
            return false;
    }
    return ToGrey(raw, grey);
}

std::optional<std::string> V4l2Capture::Serial() const
{
    const std::string path = DevicePath();
    if (path.empty())
        return std::nullopt;
    // The node's device is a USB interface; the serial number belongs to the USB device above it.
    std::error_code error;
    // A by-id path is a link: the node it names has the sysfs entry.
    const fs::path node = fs::canonical(path, error);
    if (error)
        return std::nullopt;
    fs::path device = fs::canonical(fs::path("/sys/class/video4linux") / node.filename() / "device", error);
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
