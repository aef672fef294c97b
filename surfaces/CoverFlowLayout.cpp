/*
 * Computes where cards stand and how the row moves, in functions that keep no state: position and
 * velocity belong to the caller. coverFlowSelectTarget turns a chosen card into a target,
 * coverFlowSpringStep moves the position towards it, and coverFlowIndexFor turns a target back
 * into a card. A card's signed distance from the selection, wrapped by coverFlowOffset, gives its
 * pose through flowPose or shelfPose.
 */
#include "surfaces/CoverFlowLayout.h"

#include <algorithm>
#include <cmath>

namespace bq {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The eye stands this many card widths in front of the stage plane.
constexpr double kEyeDistance = 3.6;

double smooth(double t) {
    return t * t * (3 - 2 * t);
}

double radians(double degrees) {
    return degrees * kPi / 180;
}

// Cards left of the selection: 2 for n = 5 and also for n = 6, where the right side gets 3.
int flowHalf(int n) {
    return (n - 1) / 2;
}

} // namespace

QSizeF coverFlowCardBox(CoverFlowMode mode, QSizeF bounds, bool windowMode, double size) {
    const double w0 = std::min(bounds.width() * (mode == CoverFlowMode::shelf ? 0.25 : 0.28), 620.0);
    const double d = windowMode ? w0 * size : w0 * 0.62 * size;
    const double a = windowMode ? 1.6 : 1.0;
    const double hc = bounds.height() * 0.4;
    // Too tall for the bounds, so height decides: a window in 1000 x 300, not a shelf, at size 1
    // wants 280 x 175 but gets 192 x 120.
    if (hc < d / a)
        return QSizeF(std::floor(hc * a), std::floor(hc));
    return QSizeF(std::floor(d), std::floor(d / a));
}

bool coverFlowWraps(CoverFlowMode mode, int count) {
    return mode == CoverFlowMode::shelf ? count >= 2 : count >= 3;
}

double coverFlowOffset(CoverFlowMode mode, int n, double l) {
    if (!coverFlowWraps(mode, n))
        return l;
    if (mode == CoverFlowMode::shelf)
        return l - std::floor((l + 0.5) / n) * n;
    // The result lies in [-half - 0.5, n - half - 0.5): with n = 5, an offset of 3 becomes -2.
    const double half = flowHalf(n);
    return l - std::floor((l + half + 0.5) / n) * n;
}

double coverFlowSeamFade(CoverFlowMode mode, int n, double l) {
    if (!coverFlowWraps(mode, n))
        return 1;
    // f is the lower end of coverFlowOffset's range and must match it. Cards fade over the last
    // half step at either end, hiding the jump across: for n = 5 in flow, 2.25 gives 0.5.
    const double f = mode == CoverFlowMode::shelf ? -0.5 : -0.5 - flowHalf(n);
    return std::clamp(2 * std::min(n + f - l, l - f), 0.0, 1.0);
}

double shelfAnchor(int n, double W, double b, const StyleParameters& style) {
    if (n < 2)
        return 0;
    const double theta = radians(style.angle);
    const double lowest = std::floor(b * 0.6 + std::max(W * 0.07, 24.0) - W * 0.5);
    // Right edge of the last card relative to the anchor; 0.92, 0.36 and the 0.35 below repeat
    // shelfPose's factors and must change with them.
    const double reach = b * (0.92 + 0.36 * style.spacing * (n - 2) + 0.5 * std::cos(theta));
    const double e = kEyeDistance * b;
    const double s = e / (e + 0.35 * b * style.depth + 0.5 * b * std::sin(theta));
    // Solves anchor - 0.5b = -(anchor + reach) * s, which puts the row's outer edges equally far
    // from the middle; lowest stops a long row from pushing the front card off the left.
    const double centred = (0.5 * b - reach * s) / (s + 1);
    return std::floor(std::max(centred, lowest));
}

Transform3D poseTransform(double x, double z, double turnDegrees) {
    return Transform3D::translation(x, 0, z).rotated(radians(turnDegrees), 0, 1, 0);
}

CardPose flowPose(double l, double b, const StyleParameters& style) {
    CardPose p;
    const double g = l < 0 ? -1 : 1;
    const double a = std::abs(l);
    // The turn, depth and first sideways step finish within one card of the selection; farther
    // cards only move out and darken.
    const double e = smooth(std::min(a, 1.0));
    const double beyond = std::max(a - 1, 0.0);
    p.x = g * (beyond * b * 0.26 * style.spacing + e * b * (style.spacing * 0.1 + 0.62));
    p.z = -0.7 * e * b * style.depth;
    const double turn = -(e * g * style.angle);
    p.transform = poseTransform(p.x, p.z, turn);
    p.turn = turn;
    p.cosine = std::abs(std::cos(radians(turn)));
    p.shade = std::min(beyond * 0.035 + e * 0.16, 0.45);
    p.order = -a;
    return p;
}

CardPose shelfPose(double l, double b, double anchorX, const StyleParameters& style) {
    CardPose p;
    if (l < 0) { // leaving past the left edge
        p.x = l * b * 0.9 + anchorX;
        p.transform = poseTransform(p.x, 0, 0);
        p.order = 1;
        return p;
    }
    const double a = smooth(std::min(l, 1.0));
    p.x = anchorX + 0.92 * b * a + 0.36 * style.spacing * b * std::max(l - 1, 0.0);
    p.z = -0.35 * b * a * style.depth;
    const double turn = a * style.angle;
    p.transform = poseTransform(p.x, p.z, turn);
    p.turn = turn;
    p.cosine = std::abs(std::cos(radians(turn)));
    p.shade = 0.08 * a;
    // Falls from 2 towards 1 as l nears 1, then jumps to -1 and climbs: l = 2 gives -0.5. Farther
    // cards thus rank above nearer ones, but below the front card and a leaving one (1).
    p.order = l < 1 ? 2 - l : -1 / l;
    return p;
}

CardPose mirroredPose(CardPose p) {
    p.x = -p.x;
    p.turn = -p.turn;
    p.transform = poseTransform(p.x, p.z, p.turn);
    return p;
}

double coverFlowProjection(double z, double b) {
    const double e = kEyeDistance * b;
    // The floor of 1 keeps the divisor positive for a card at or behind the eye.
    return e / std::max(e - z, 1.0);
}

std::optional<double> spotlightAlpha(BackgroundStyle background, double dim, double width) {
    double g = std::max(0.0, 1 - 0.12 / std::max(1 - dim, 0.12));
    switch (background) {
    case BackgroundStyle::glass:
    case BackgroundStyle::dark:
        return std::nullopt;
    case BackgroundStyle::blur:
        g = std::min(g, 0.18);
        break;
    case BackgroundStyle::clear:
        break;
    }
    if (g < 0.02 || width < 40)
        return std::nullopt;
    return g;
}

double coverFlowSelectTarget(CoverFlowMode mode, int n, double target, int k) {
    if (n <= 0)
        return target;
    if (coverFlowWraps(mode, n)) {
        const double m = target - std::floor(target / n) * n;
        const double e = k - m;
        // Takes the shorter way round, so the target may leave 0 ... n - 1: with n = 5, going from
        // 4 to card 0 gives 5, not 0. Ties go forward.
        return target + e + n * std::floor((n / 2.0 - e) / n);
    }
    return k < 1 ? 0 : std::min(k, n - 1);
}

int coverFlowIndexFor(double target, int n) {
    if (n <= 0)
        return 0;
    double r = std::round(target);
    r = std::round(r - std::floor(r / n) * n);
    return std::clamp(int(r), 0, n - 1);
}

double motionFactor(Motion motion) {
    switch (motion) {
    case Motion::relaxed:
        return 0.75;
    case Motion::standard:
        return 1.0;
    case Motion::snappy:
        return 1.35;
    }
    return 1.0;
}

double coverFlowFrameTime(double last, double now, double nominal) {
    if (last == 0)
        return nominal;
    // A long pause counts as 1/30 s, so the spring never takes a huge step.
    return std::clamp(now - last, 1.0 / 240, 1.0 / 30);
}

bool coverFlowSpringStep(double& position, double& velocity, double target, double dt, Motion motion) {
    const double period = 0.24 / motionFactor(motion);
    const double w = 2 * kPi / period;
    const double k = w * w, d = 1.96 * w;
    const double h = dt / 4;
    for (int i = 0; i < 4; ++i) {
        // Velocity first, then position with the new velocity: this order and the four substeps
        // keep the stiff spring stable. Damping is just under critical (2w), so overshoot is tiny.
        velocity += h * (-k * (position - target) - d * velocity);
        position += h * velocity;
    }
    // Both limits are needed: a fast pass through the target is not an arrival.
    if (std::abs(position - target) < 0.0004 && std::abs(velocity) < 0.003) {
        position = target;
        velocity = 0;
        return true;
    }
    return false;
}

bool quadContains(const std::array<QPointF, 4>& q, QPointF p) {
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        const QPointF s = q[size_t(i)], e = q[size_t((i + 1) % 4)];
        const double ex = e.x() - s.x(), ey = e.y() - s.y();
        const double cross = ex * (p.y() - s.y()) - (p.x() - s.x()) * ey;
        // A point on an edge's line decides nothing, so edges count as inside. Either winding
        // works, but the corners must go round a convex shape.
        if (cross == 0)
            continue;
        const int here = cross > 0 ? 1 : -1;
        if (sign == 0)
            sign = here;
        else if (sign != here)
            return false;
    }
    return true;
}

} // namespace bq
