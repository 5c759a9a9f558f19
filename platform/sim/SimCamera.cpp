#include "SimCamera.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace platform::sim {

namespace {
std::string Number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}
} // namespace

void SimCamera::Detach()
{
    attached.reset();
}

bool SimCamera::Open(Quillon::DoubleBuffer& frames)
{
    if (!attached) {
        log.Event("camera start-failed");
        return false;
    }
    queue = &frames;
    log.Event("camera started");
    return true;
}

void SimCamera::Close()
{
    queue = nullptr;
    log.Event("camera stopped");
}

Quillon::CameraConfigurationData SimCamera::Identity() const
{
    return attached.value_or(Quillon::CameraConfigurationData{});
}

void SimCamera::SetLight(Quillon::Light light, bool on)
{
    const char* name = light == Quillon::Light::Red     ? "red"
                       : light == Quillon::Light::Green ? "green"
                       : light == Quillon::Light::Case  ? "case"
                                                        : "ir";
    log.Event(std::string("light ") + name + (on ? " on" : " off"));
}

void SimCamera::SetVideoType(int videoType)
{
    log.Event("video-type " + std::to_string(videoType));
}

void SimCamera::SetThreshold(int threshold)
{
    log.Event("threshold " + std::to_string(threshold));
}

void SimCamera::OnScorerValues(int scoreName, double minValue, double maxValue, double bestValue)
{
    log.Event("scorer " + std::to_string(scoreName) + ' ' + Number(minValue) + ' ' + Number(maxValue) + ' ' +
              Number(bestValue));
}

bool SimCamera::Deliver(const std::vector<Quillon::ObjectDescription>& objects)
{
    if (queue == nullptr || !attached || (objects.empty() && !wantEmptyFrames))
        return false;
    Quillon::Frame* frame = queue->AcquireForFill();
    if (frame == nullptr)
        return false;
    for (const Quillon::ObjectDescription& object : objects) {
        segments = Quillon::EllipseSegments(object);
        frame->AddObject(object, segments);
    }
    queue->Queue(frame);
    return true;
}

} // namespace platform::sim
