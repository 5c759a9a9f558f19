#pragma once

#include "DemoScene.h"
#include "Quillon/CameraDriver.h"
#include "platform/Clock.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace platform::demo {

// A camera source for trying Tessaly without the camera: it is always attached and, while open, queues
// the demo scene's frames at 100 frames per second from a thread of its own. It drives no hardware: its
// lights and options are only recorded. The camera library serializes the calls.
class DemoCamera final : public Quillon::CameraDriver
{
public:
    // What the program asked of the camera.
    struct Recorded
    {
        std::map<Quillon::Light, bool> lights;
        int videoType = -1;
        int threshold = -1;
        bool wantEmptyFrames = false;
        int scorerValues = 0;
    };

    // A compatible model with switch inputs, both switches released.
    static Quillon::CameraConfigurationData DemoIdentity() { return {4, 2, 1, 0}; }

    explicit DemoCamera(const Clock& clock, unsigned seed = 1) : clock(clock), scene(seed) {}
    ~DemoCamera() override;
    DemoCamera(const DemoCamera&) = delete;
    DemoCamera& operator=(const DemoCamera&) = delete;

    bool Probe() override { return true; }
    bool Open(Quillon::DoubleBuffer& frames) override;
    void Close() override;
    bool IsOpen() const override;
    bool IsPresent() const override { return true; }
    Quillon::CameraConfigurationData Identity() const override { return DemoIdentity(); }
    int SwitchState() const override { return 12; }
    void SetLight(Quillon::Light light, bool on) override;
    void SetVideoType(int videoType) override;
    void SetThreshold(int threshold) override;
    void SetWantEmptyFrames(bool want) override;
    void OnScorerValues(int scoreName, double minValue, double maxValue, double bestValue) override;

    Recorded Record() const;

private:
    void Stream(Quillon::DoubleBuffer& frames);

    const Clock& clock;
    DemoScene scene;
    mutable std::mutex mutex;
    std::condition_variable stopSignal;
    bool stopping = false;
    bool open = false;
    Recorded recorded;
    std::thread streamer;
};

} // namespace platform::demo
