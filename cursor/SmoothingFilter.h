#pragma once

#include "RelaxedAtomic.h"

namespace Quillon {

// One filter of the smoother's table: turns each new virtual position (screen pixels) into a smoothed one.
// This base filter passes points through. Frame thread, except SetParams (window thread, any time).
class SmoothingFilter
{
public:
    virtual ~SmoothingFilter() = default;
    // outX/outY hold the previous output on entry and the new one on return.
    virtual void Filter(double inX, double inY, double& outX, double& outY, double /*paramX*/,
                        double /*paramY*/)
    {
        outX = inX;
        outY = inY;
    }
    virtual void Reset(double /*x*/, double /*y*/) {}

    void SetParams(double newScale, float newCurveA, float newCurveB)
    {
        scale = newScale;
        curveA = newCurveA;
        curveB = newCurveB;
    }
    double GetScale() const { return scale; }
    float GetCurveA() const { return curveA; }
    float GetCurveB() const { return curveB; }

protected:
    // Distance in screen pixels at which the adaptation reaches its quickest following.
    tessaly::RelaxedAtomic<double> scale{1.0};
    tessaly::RelaxedAtomic<float> curveA{2.0f};
    tessaly::RelaxedAtomic<float> curveB{0.5f};
};

} // namespace Quillon
