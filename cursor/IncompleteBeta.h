#pragma once

namespace Quillon {

// The regularized incomplete beta function I_x(a, b): 0 outside [0, 1], exactly 0 at x = 0 and 1 at x = 1.
// The smoother's adaptation curve; pure, any thread.
float IncompleteBeta(float a, float b, float x);

} // namespace Quillon
