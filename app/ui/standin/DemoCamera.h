#pragma once

#include "Quillon/CameraDriver.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace tessaly::standin {

// A camera source without hardware until the Linux desktop's demo source lands: a simulated head moving one
// bright dot slowly over the image, at about 60 frames per second from a thread of its own. Camera pixels.
// The camera library serializes the calls; the stream thread only fills the frame queue.
class DemoCamera final : public Quillon::CameraDriver
{
public:
    static constexpr int ModelType = 100;
    static constexpr int HardwareRevision = 5;

    DemoCamera() = default;
    ~DemoCamera() override;
    DemoCamera(const DemoCamera&) = delete;
    DemoCamera& operator=(const DemoCamera&) = delete;

    bool Probe() override { return true; }
    bool Open(Quillon::DoubleBuffer& frames) override;
    void Close() override;
    bool IsOpen() const override { return open.load(); }
    bool IsPresent() const override { return true; }
    Quillon::CameraConfigurationData Identity() const override;
    int SwitchState() const override { return 12; }
    void SetLight(Quillon::Light, bool) override {}
    void SetVideoType(int) override {}
    void SetThreshold(int) override {}
    void SetWantEmptyFrames(bool) override {}
    void OnScorerValues(int, double, double, double) override {}

private:
    void Stream(std::stop_token stop, Quillon::DoubleBuffer& frames);

    std::atomic<bool> open{false};
    std::jthread streamer;
};

} // namespace tessaly::standin
