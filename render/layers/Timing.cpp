/*
 * Evaluates the easing curve by first finding the parameter u whose x equals the time fraction,
 * then returning y at that u.
 */
#include "render/layers/Timing.h"

#include <cmath>

namespace bq {

double TimingFunction::value(double t) const {
    // Negated so that NaN, which fails the comparison, also returns here.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    // Solve x(u) = t for the curve parameter u (Newton, then bisection),
    // then answer y(u).
    auto bx = [&](double u) {
        return 3 * c1x * u * (1 - u) * (1 - u) + 3 * c2x * u * u * (1 - u) + u * u * u;
    };
    auto by = [&](double u) {
        return 3 * c1y * u * (1 - u) * (1 - u) + 3 * c2y * u * u * (1 - u) + u * u * u;
    };
    auto dx = [&](double u) {
        return 3 * c1x * (1 - u) * (1 - u) + 6 * (c2x - c1x) * u * (1 - u) + 3 * (1 - c2x) * u * u;
    };
    double u = t;
    for (int i = 0; i < 8; ++i) {
        double e = bx(u) - t;
        if (std::fabs(e) < 1e-7)
            return by(u);
        double d = dx(u);
        // A nearly flat slope would throw the next step far away, so bisection takes over.
        if (std::fabs(d) < 1e-6)
            break;
        u -= e / d;
        if (u < 0 || u > 1)
            break;
    }
    // Restarts from t; halving relies on x rising with u, which holds while c1x and c2x are within
    // 0...1.
    double lo = 0, hi = 1;
    u = t;
    for (int i = 0; i < 60; ++i) {
        double x = bx(u);
        if (std::fabs(x - t) < 1e-7)
            break;
        if (x < t)
            lo = u;
        else
            hi = u;
        u = (lo + hi) / 2;
    }
    return by(u);
}

} // namespace bq
