#include "VideoFileCapture.h"

#include <opencv2/videoio.hpp>

#include <cstdio>
#include <filesystem>

namespace platform::camera {

namespace {

// OpenCV looks for a sequence's first picture among the first few numbers.
constexpr int FirstNumbersTried = 5;

bool IsPattern(const std::string& path)
{
    return path.find('%') != std::string::npos;
}

} // namespace

VideoFileCapture::VideoFileCapture(std::filesystem::path videoModule, std::string path, bool loop,
                                   Pacer pacer)
    : path(std::move(path)), loop(loop), pacer(std::move(pacer)), capture(std::move(videoModule))
{}

bool VideoFileCapture::IsPresent() const
{
    std::error_code error;
    if (!IsPattern(path))
        return std::filesystem::is_regular_file(path, error);
    for (int number = 0; number < FirstNumbersTried; ++number) {
        char name[4096];
        if (std::snprintf(name, sizeof name, path.c_str(), number) > 0 &&
            std::filesystem::is_regular_file(name, error))
            return true;
    }
    return false;
}

bool VideoFileCapture::OpenCapture()
{
    // FFmpeg reads files and sequences alike; asking for it spares the messages of the other back ends.
    return IsPresent() && (capture.Open(path, cv::CAP_FFMPEG) || capture.Open(path, cv::CAP_IMAGES));
}

bool VideoFileCapture::Open()
{
    {
        std::lock_guard lock(mutex);
        interrupted = false;
    }
    if (!OpenCapture())
        return false;
    const double rate = capture.Get(cv::CAP_PROP_FPS);
    frameRate = rate > 0.0 && rate <= 1000.0 ? rate : DefaultFrameRate;
    next = 0;
    opened = std::chrono::steady_clock::now();
    return true;
}

void VideoFileCapture::Close()
{
    capture.Release();
}

void VideoFileCapture::Interrupt()
{
    {
        std::lock_guard lock(mutex);
        interrupted = true;
    }
    woken.notify_all();
}

bool VideoFileCapture::WaitOnTheClock(std::chrono::nanoseconds sinceOpen)
{
    std::unique_lock lock(mutex);
    return !woken.wait_until(lock, opened + sinceOpen, [this] { return interrupted; });
}

bool VideoFileCapture::Read(cv::Mat& grey)
{
    if (!capture.IsOpened())
        return false;
    const auto due =
        std::chrono::nanoseconds(static_cast<std::int64_t>(1e9 * static_cast<double>(next) / frameRate));
    if (!(pacer ? pacer(due) : WaitOnTheClock(due)))
        return false;
    if (!capture.Read(raw) || raw.empty()) {
        // At the end a looping file starts again; its pictures keep their pace.
        if (!loop || next == 0)
            return false;
        capture.Release();
        if (!OpenCapture() || !capture.Read(raw) || raw.empty())
            return false;
    }
    ++next;
    return ToGrey(raw, grey);
}

} // namespace platform::camera
