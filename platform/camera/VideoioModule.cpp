// The module that holds OpenCV's videoio for the webcam and video file sources, loaded on first use.
#include "VideoStream.h"

#include <opencv2/videoio.hpp>

#include <memory>

namespace {

class OpenCvStream final : public platform::camera::VideoStream
{
public:
    bool Open(const std::string& path, int api) override { return capture.open(path, api); }
    void Release() override { capture.release(); }
    bool IsOpened() const override { return capture.isOpened(); }
    bool Read(cv::Mat& picture) override { return capture.read(picture); }
    double Get(int property) const override { return capture.get(property); }
    bool Set(int property, double value) override { return capture.set(property, value); }

private:
    cv::VideoCapture capture;
};

} // namespace

extern "C" __attribute__((visibility("default"))) platform::camera::VideoStream* tessaly_make_video_stream()
{
    // The caller owns the stream; a C entry point cannot hand over a unique_ptr.
    return std::make_unique<OpenCvStream>().release();
}
