#pragma once

#include "EventLog.h"
#include "Quillon/CameraDriver.h"

#include <optional>
#include <vector>

namespace platform::sim {

// The scripted camera of the harness: it is attached or not, streams the frames the scenario gives while it
// is open, and writes every light, option and scorer call to the event log. Its switch state starts at 12.
class SimCamera final : public Quillon::CameraDriver
{
public:
    explicit SimCamera(EventLog& log) : log(log) {}

    // Scenario side.
    void Attach(const Quillon::CameraConfigurationData& identity) { attached = identity; }
    void Detach();
    bool IsAttached() const { return attached.has_value(); }
    void SetSwitchState(int state) { switchState = state; }
    // Queues one frame with these objects (their line segments are made up to match each object) when the
    // camera streams; an empty frame only when empty frames were asked for. False when nothing was queued.
    bool Deliver(const std::vector<Quillon::ObjectDescription>& objects);

    // Camera source side.
    bool Probe() override { return attached.has_value(); }
    bool Open(Quillon::DoubleBuffer& frames) override;
    void Close() override;
    bool IsOpen() const override { return queue != nullptr; }
    bool IsPresent() const override { return attached.has_value(); }
    Quillon::CameraConfigurationData Identity() const override;
    int SwitchState() const override { return switchState; }
    void SetLight(Quillon::Light light, bool on) override;
    void SetVideoType(int videoType) override;
    void SetThreshold(int threshold) override;
    void SetWantEmptyFrames(bool want) override { wantEmptyFrames = want; }
    void OnScorerValues(int scoreName, double minValue, double maxValue, double bestValue) override;

private:
    EventLog& log;
    std::optional<Quillon::CameraConfigurationData> attached;
    Quillon::DoubleBuffer* queue = nullptr;
    int switchState = 12;
    bool wantEmptyFrames = false;
    std::vector<Quillon::LineSegment> segments;
};

} // namespace platform::sim
