#pragma once

#include "RelaxedAtomic.h"
#include "SmoothingFilter.h"

#include <array>
#include <memory>

namespace Quillon {

// The cursor engine's smoother: a table of filters of which the active one smooths each virtual position
// (screen pixels) into outX/outY. Frame thread, except SetActive/SetActiveParams (window thread).
class VaroSmoother
{
public:
    static constexpr int FilterCount = 7;
    static constexpr int KalmanSlot = 6;

    VaroSmoother();

    // A parameter of -1 stands for the default parameter of its axis.
    void Filter(double inX, double inY, double paramX = -1.0, double paramY = -1.0);
    void Reset(double x, double y);
    void SetActiveParams(float scale, float curveA, float curveB);

    void SetActive(int slot) { active = slot; }
    int GetActive() const { return active; }
    double OutX() const { return outX; }
    double OutY() const { return outY; }
    // The filter in a slot, or null for a slot outside the table.
    SmoothingFilter* GetFilter(int slot) const;

private:
    std::array<std::unique_ptr<SmoothingFilter>, FilterCount> filters;
    double outX = 0.0;
    double outY = 0.0;
    tessaly::RelaxedAtomic<int> active{0};
    double defaultParamX = 60.0;
    double defaultParamY = 60.0;
};

} // namespace Quillon
