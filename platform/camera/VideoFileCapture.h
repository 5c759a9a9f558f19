#pragma once

#include "GreyFrameSource.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

namespace platform::camera {

// A video file, or an image sequence named by a printf pattern (frames/%04d.png), read through
// cv::VideoCapture (in the video module) as a webcam's grey pictures at the file's frame rate (30 a second
// when it gives none), once or over and over. Open, Close and the queries come from the camera library's
// calls; Read from the capture thread; Interrupt from any thread.
class VideoFileCapture final : public GreyFrameSource
{
public:
    static constexpr double DefaultFrameRate = 30.0;

    // Waits until the given time after the stream was opened; false when the wait was interrupted.
    using Pacer = std::function<bool(std::chrono::nanoseconds sinceOpen)>;

    // pacer: none waits on the steady clock.
    VideoFileCapture(std::filesystem::path videoModule, std::string path, bool loop, Pacer pacer = {});

    // The file (or the sequence's first picture) exists.
    bool IsPresent() const override;
    bool Open() override;
    void Close() override;
    // The next picture when its time has come; false at the end of a file played once, and when
    // interrupted.
    bool Read(cv::Mat& grey) override;
    void Interrupt() override;
    // The file's name stands for a serial number.
    std::optional<std::string> Serial() const override { return path; }

    // The rate the pictures are paced at, once opened.
    double FrameRate() const { return frameRate; }

private:
    bool OpenCapture();
    bool WaitOnTheClock(std::chrono::nanoseconds sinceOpen);

    std::string path;
    bool loop;
    Pacer pacer;
    LoadedVideoStream capture;
    cv::Mat raw;
    double frameRate = DefaultFrameRate;
    std::int64_t next = 0;
    std::chrono::steady_clock::time_point opened;

    std::mutex mutex;
    std::condition_variable woken;
    bool interrupted = false;
};

} // namespace platform::camera
