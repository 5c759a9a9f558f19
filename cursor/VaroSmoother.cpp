#include "VaroSmoother.h"

#include "KalmanFilter.h"

namespace Quillon {

VaroSmoother::VaroSmoother()
{
    // Only the Kalman slot is ever made active; the others keep the pass-through filter.
    for (int slot = 0; slot < FilterCount; ++slot)
        filters[slot] =
            slot == KalmanSlot ? std::make_unique<KalmanFilter>() : std::make_unique<SmoothingFilter>();
}

SmoothingFilter* VaroSmoother::GetFilter(int slot) const
{
    return slot >= 0 && slot < FilterCount ? filters[slot].get() : nullptr;
}

void VaroSmoother::Filter(double inX, double inY, double paramX, double paramY)
{
    if (SmoothingFilter* filter = GetFilter(active))
        filter->Filter(inX, inY, outX, outY, paramX == -1.0 ? defaultParamX : paramX,
                       paramY == -1.0 ? defaultParamY : paramY);
}

void VaroSmoother::Reset(double x, double y)
{
    if (SmoothingFilter* filter = GetFilter(active))
        filter->Reset(x, y);
    outX = x;
    outY = y;
}

void VaroSmoother::SetActiveParams(float scale, float curveA, float curveB)
{
    if (SmoothingFilter* filter = GetFilter(active))
        filter->SetParams(scale, curveA, curveB);
}

} // namespace Quillon
