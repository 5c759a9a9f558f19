#pragma once

#include <opencv2/core.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace platform::camera {

// What the capture sources need of cv::VideoCapture. Its implementation lives in a module of its own,
// loaded on first use: OpenCV's videoio brings FFmpeg, GStreamer and GDAL, whose loading and memory every
// start would pay for otherwise, with the demo camera or a recorded session too.
class VideoStream
{
public:
    virtual ~VideoStream() = default;
    // api: a cv::VideoCaptureAPIs value.
    virtual bool Open(const std::string& path, int api) = 0;
    virtual void Release() = 0;
    virtual bool IsOpened() const = 0;
    virtual bool Read(cv::Mat& picture) = 0;
    // property: a cv::VideoCaptureProperties value.
    virtual double Get(int property) const = 0;
    virtual bool Set(int property, double value) = 0;
};

// The module's one entry point: a new stream, owned by the caller.
using MakeVideoStream = VideoStream* (*)();
constexpr const char* MakeVideoStreamSymbol = "tessaly_make_video_stream";
constexpr const char* VideoModuleFileName = "tessaly-videoio.so";

// A stream from the module at modulePath, loaded when first opened; it stays loaded, since OpenCV's
// back ends keep threads and handlers that cannot be unloaded safely. Until then, and when the module
// cannot be loaded, nothing is open.
class LoadedVideoStream final : public VideoStream
{
public:
    explicit LoadedVideoStream(std::filesystem::path modulePath) : modulePath(std::move(modulePath)) {}

    bool Open(const std::string& path, int api) override;
    void Release() override;
    bool IsOpened() const override;
    bool Read(cv::Mat& picture) override;
    double Get(int property) const override;
    bool Set(int property, double value) override;

private:
    bool Load();

    std::filesystem::path modulePath;
    std::unique_ptr<VideoStream> stream;
};

} // namespace platform::camera
