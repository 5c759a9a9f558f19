#pragma once

namespace Quillon {

// The regularized incomplete beta function I_x(a, b): 0 outside [0, 1], exactly 0 at x = 0 and 1 at x = 1.
// The smoother's adaptation curve; pure, any thread.
float IncompleteBeta(float a, float b, float x);

// I_x(a, b) for one curve setting (a, b), with the terms that depend on a and b alone worked out once: the
// same values as IncompleteBeta, at a fraction of the cost per point.
class BetaCurve
{
public:
    BetaCurve(float a, float b);
    float operator()(float x) const;
    float A() const { return a; }
    float B() const { return b; }

private:
    float a;
    float b;
    // ln Γ(a + b) − ln Γ(a) − ln Γ(b).
    double logGammaTerms;
};

} // namespace Quillon
