#include "IncompleteBeta.h"

#include <cmath>

namespace Quillon {

namespace {

constexpr int MaxIterations = 100;
constexpr float StopError = 3e-7f;
// Keeps the Lentz recurrences away from division by zero.
constexpr float Tiny = 1e-30f;

// ln Γ(x) by the six-term Lanczos series.
double LogGamma(float x)
{
    static constexpr double coefficients[6] = {76.18009173,  -86.50532033,   24.01409822,
                                               -1.231739516, 0.120858003e-2, -0.536382e-5};
    const double y = x - 1.0;
    double t = y + 5.5;
    t -= (y + 0.5) * std::log(t);
    double s = 1.0;
    for (int i = 0; i < 6; ++i)
        s += coefficients[i] / (y + i + 1);
    return std::log(2.50662827465 * s) - t;
}

float Floored(float v)
{
    return std::fabs(v) < Tiny ? Tiny : v;
}

// The continued fraction of I_x(a, b), evaluated by the modified Lentz method.
float ContinuedFraction(float a, float b, float x)
{
    const float qab = a + b;
    const float qap = a + 1.0f;
    const float qam = a - 1.0f;
    float c = 1.0f;
    float d = 1.0f / Floored(1.0f - qab * x / qap);
    float h = d;
    for (int m = 1; m <= MaxIterations; ++m) {
        const float m2 = 2.0f * m;
        float aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1.0f / Floored(1.0f + aa * d);
        c = Floored(1.0f + aa / c);
        h *= d * c;
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1.0f / Floored(1.0f + aa * d);
        c = Floored(1.0f + aa / c);
        const float del = d * c;
        h *= del;
        if (std::fabs(del - 1.0f) < StopError)
            break;
    }
    return h;
}

} // namespace

BetaCurve::BetaCurve(float a, float b)
    : a(a), b(b), logGammaTerms(LogGamma(a + b) - LogGamma(a) - LogGamma(b))
{}

float IncompleteBeta(float a, float b, float x)
{
    return BetaCurve(a, b)(x);
}

float BetaCurve::operator()(float x) const
{
    if (x < 0.0f || x > 1.0f)
        return 0.0f;
    // At the ends the prefactor is 0, so the fraction cannot change the result (a still head is x = 0).
    if (x == 0.0f)
        return 0.0f;
    if (x == 1.0f)
        return 1.0f;
    const float bt = static_cast<float>(std::exp(logGammaTerms + a * std::log(x) + b * std::log(1.0 - x)));
    // The fraction converges quickly only on this side of the mean; use the symmetry on the other.
    if (x < (a + 1.0f) / (a + b + 2.0f))
        return bt * ContinuedFraction(a, b, x) / a;
    return 1.0f - bt * ContinuedFraction(b, a, 1.0f - x) / b;
}

} // namespace Quillon
