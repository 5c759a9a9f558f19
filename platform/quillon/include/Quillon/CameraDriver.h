#pragma once

#include "Quillon/CameraConfigurationData.h"
#include "Quillon/DoubleBuffer.h"

namespace Quillon {

enum class Light
{
    Red,
    Green,
    Case,
    Illumination
};

// A camera source behind the camera library: finds the device, streams frames of bright objects into the
// library's frame queue and drives the camera's lights and options. The library serializes every call, so
// a source may assume one caller at a time; frames may be queued from a thread of the source's own.
class CameraDriver
{
public:
    virtual ~CameraDriver() = default;

    virtual bool Probe() = 0;
    // Starts streaming into frames; false when the device cannot be opened.
    virtual bool Open(DoubleBuffer& frames) = 0;
    // Stops streaming; after it returns no frame is queued any more.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsPresent() const = 0;
    virtual CameraConfigurationData Identity() const = 0;
    // Bits 4 and 8 are the two switch inputs; a released switch reads as a set bit.
    virtual int SwitchState() const = 0;

    virtual void SetLight(Light light, bool on) = 0;
    virtual void SetVideoType(int videoType) = 0;
    virtual void SetThreshold(int threshold) = 0;
    virtual void SetWantEmptyFrames(bool want) = 0;
    virtual void OnScorerValues(int scoreName, double minValue, double maxValue, double bestValue) = 0;
};

} // namespace Quillon
