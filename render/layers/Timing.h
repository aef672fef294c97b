// Timing curves of animations: cubic Bézier curves from (0, 0) to (1, 1)
// through two control points, as media timing functions define them.
#pragma once

namespace bq {

struct TimingFunction {
    double c1x = 0, c1y = 0, c2x = 1, c2y = 1;

    static TimingFunction linear() { return {0, 0, 1, 1}; }
    static TimingFunction easeIn() { return {0.42, 0, 1, 1}; }
    static TimingFunction easeOut() { return {0, 0, 0.58, 1}; }
    static TimingFunction easeInEaseOut() { return {0.42, 0, 0.58, 1}; }
    // The curve implicit animations use when none is given.
    static TimingFunction defaultCurve() { return {0.25, 0.1, 0.25, 1}; }
    static TimingFunction bezier(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2}; }

    // Progress for the time fraction t (clamped to 0...1). NaN counts as 0.
    double value(double t) const;
    bool operator==(const TimingFunction&) const = default;
};

} // namespace bq
