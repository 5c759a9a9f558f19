#pragma once

#include "GreyFrameSource.h"

#include <opencv2/imgproc.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace platform::camera::test {

// Grey pictures handed to the webcam source one at a time by the test: Read waits for the next pushed
// picture, so no picture is dropped and nothing depends on timing. Shared between the test and the
// source's capture thread.
class ScriptedPictures final : public GreyFrameSource
{
public:
    void Push(const cv::Mat& picture)
    {
        {
            std::lock_guard lock(mutex);
            pending.push_back(picture.clone());
        }
        changed.notify_all();
    }
    // The device goes away: the waiting Read fails.
    void Unplug()
    {
        {
            std::lock_guard lock(mutex);
            present = false;
        }
        changed.notify_all();
    }

    bool IsPresent() const override
    {
        std::lock_guard lock(mutex);
        return present;
    }
    bool Open() override
    {
        std::lock_guard lock(mutex);
        interrupted = false;
        return present;
    }
    void Close() override {}
    bool Read(cv::Mat& grey) override
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !pending.empty() || interrupted || !present; });
        if (pending.empty())
            return false;
        grey = pending.front();
        pending.pop_front();
        return true;
    }
    void Interrupt() override
    {
        {
            std::lock_guard lock(mutex);
            interrupted = true;
        }
        changed.notify_all();
    }
    std::optional<std::string> Serial() const override { return "CAM-0042"; }

private:
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<cv::Mat> pending;
    bool present = true;
    bool interrupted = false;
};

// A dark picture with bright round dots (radius in pixels, brightness 250).
inline cv::Mat DotPicture(cv::Size size, std::initializer_list<cv::Point> dots, int radius = 3,
                          int level = 250)
{
    cv::Mat picture(size, CV_8UC1, cv::Scalar(10));
    for (const cv::Point dot : dots)
        cv::circle(picture, dot, radius, level, cv::FILLED);
    return picture;
}

} // namespace platform::camera::test
