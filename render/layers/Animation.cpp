/*
 * Computes what a layer property shows at a given time since its animation began. Basic and spring
 * animations share one path: valueAt passes the virtual progress to interpolate and may then add
 * the model value. Keyframes pick a segment first and use the same interpolate, while a fade gives
 * a fraction and no value. Evaluation keeps no state between calls, so times can be asked for in
 * any order.
 */
#include "render/layers/Animation.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace bq {

namespace {

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

double clamp01(double t) {
    if (!(t > 0))
        return 0;
    return t > 1 ? 1 : t;
}

} // namespace

bool placesPicture(const std::string& keyPath) {
    static const std::set<std::string> placement = {"opacity", "position", "zPosition", "anchorPoint"};
    // The prefix test admits sub-paths such as transform.scale.x; sublayerTransform doesn't begin
    // with the prefix and stays out.
    return placement.count(keyPath) || keyPath.rfind("transform", 0) == 0;
}

AnimValue interpolate(const AnimValue& a, const AnimValue& b, double t) {
    // The std::get calls below rely on equal indices and would throw on a mismatch.
    if (a.index() != b.index())
        return b;
    if (auto x = std::get_if<double>(&a))
        return lerp(*x, std::get<double>(b), t);
    if (auto p = std::get_if<QPointF>(&a)) {
        const QPointF& q = std::get<QPointF>(b);
        return QPointF(lerp(p->x(), q.x(), t), lerp(p->y(), q.y(), t));
    }
    if (auto s = std::get_if<QSizeF>(&a)) {
        const QSizeF& q = std::get<QSizeF>(b);
        return QSizeF(lerp(s->width(), q.width(), t), lerp(s->height(), q.height(), t));
    }
    if (auto r = std::get_if<QRectF>(&a)) {
        const QRectF& q = std::get<QRectF>(b);
        return QRectF(lerp(r->x(), q.x(), t), lerp(r->y(), q.y(), t), lerp(r->width(), q.width(), t),
                      lerp(r->height(), q.height(), t));
    }
    if (auto c = std::get_if<QColor>(&a)) {
        const QColor& d = std::get<QColor>(b);
        double aa = lerp(c->alphaF(), d.alphaF(), t);
        // Blending premultiplied channels keeps a fade from transparent black to opaque red from
        // darkening: halfway, alpha is 0.5 and red is 0.5 / 0.5 = 1. At zero alpha the division is
        // skipped. The clamps are needed because a spring can pass t above 1.
        auto ch = [&](double x, double y) {
            double v = lerp(x * c->alphaF(), y * d.alphaF(), t);
            return aa > 0 ? std::clamp(v / aa, 0.0, 1.0) : 0.0;
        };
        QColor out;
        out.setRgbF(ch(c->redF(), d.redF()), ch(c->greenF(), d.greenF()), ch(c->blueF(), d.blueF()),
                    std::clamp(aa, 0.0, 1.0));
        return out;
    }
    return Transform3D::interpolate(std::get<Transform3D>(a), std::get<Transform3D>(b), t);
}

// --- basic ------------------------------------------------------------------

std::unique_ptr<BasicAnimation> BasicAnimation::make(std::string keyPath, std::optional<AnimValue> from,
                                                     std::optional<AnimValue> to, double duration,
                                                     TimingFunction timing) {
    auto a = std::make_unique<BasicAnimation>();
    a->keyPath = std::move(keyPath);
    a->from = std::move(from);
    a->to = std::move(to);
    a->duration = duration;
    a->timing = timing;
    return a;
}

double BasicAnimation::progress(double elapsed) const {
    if (!(duration > 0))
        return 1;
    return timing.value(clamp01(elapsed / duration));
}

static AnimValue addValues(const AnimValue& model, const AnimValue& v) {
    if (model.index() != v.index())
        return v;
    if (auto x = std::get_if<double>(&model))
        return *x + std::get<double>(v);
    if (auto p = std::get_if<QPointF>(&model))
        return *p + std::get<QPointF>(v);
    if (auto s = std::get_if<QSizeF>(&model))
        return *s + std::get<QSizeF>(v);
    if (auto t = std::get_if<Transform3D>(&model))
        return std::get<Transform3D>(v) * *t;
    // Rectangles and colours have no sum here, so an additive animation of them just shows v.
    return v;
}

std::optional<AnimValue> BasicAnimation::valueAt(double elapsed, const AnimValue& model) const {
    AnimValue a = from ? *from : model;
    AnimValue b = to ? *to : model;
    AnimValue v = interpolate(a, b, progress(elapsed));
    return additive ? addValues(model, v) : v;
}

std::unique_ptr<Animation> BasicAnimation::clone() const {
    return std::make_unique<BasicAnimation>(*this);
}

// --- spring -----------------------------------------------------------------

std::unique_ptr<SpringAnimation> SpringAnimation::make(std::string keyPath, std::optional<AnimValue> from,
                                                       std::optional<AnimValue> to, double mass,
                                                       double stiffness, double damping) {
    auto a = std::make_unique<SpringAnimation>();
    a->keyPath = std::move(keyPath);
    a->from = std::move(from);
    a->to = std::move(to);
    a->mass = mass;
    a->stiffness = stiffness;
    a->damping = damping;
    // Computed last, because it reads the fields set above, with initialVelocity still 0. A spring
    // field changed later doesn't update it.
    a->duration = a->settlingDuration();
    return a;
}

namespace {

// Displacement y(t) = x(t) - 1 of a unit spring and a bound of |y| from t on.
struct SpringSolution {
    double w0 = 0, zeta = 0;
    double A = -1, B = 0;  // under/critically damped coefficients
    double r1 = 0, r2 = 0; // overdamped roots
    double C1 = 0, C2 = 0;
    double wd = 0;
    bool valid = false;

    SpringSolution(double m, double k, double c, double v0) {
        // The negated tests also catch NaN, and the sum catches infinities. An invalid spring
        // keeps its initial values, so callers test valid before using y.
        if (!(m > 0) || !(k > 0) || !(c >= 0) || !std::isfinite(m + k + c + v0))
            return;
        valid = true;
        w0 = std::sqrt(k / m);
        zeta = c / (2 * std::sqrt(k * m));
        // With mass 1, stiffness 100, damping 10 and no initial velocity, w0 is 10, zeta 0.5, wd
        // about 8.66 and B about -0.577. The narrow band around zeta 1 has its own formula because
        // the divisors wd and r2 - r1 near 0 there.
        if (zeta < 1 - 1e-9) {
            wd = w0 * std::sqrt(1 - zeta * zeta);
            B = (v0 + zeta * w0 * A) / wd;
        } else if (zeta <= 1 + 1e-9) {
            B = v0 + w0 * A;
        } else {
            double s = std::sqrt(zeta * zeta - 1);
            r1 = -w0 * (zeta - s);
            r2 = -w0 * (zeta + s);
            // Both constants follow from y(0) = C1 + C2 = -1 and y'(0) = r1 C1 + r2 C2 = v0.
            C2 = (v0 + r1) / (r2 - r1);
            C1 = -1 - C2;
        }
    }
    double y(double t) const {
        if (zeta < 1 - 1e-9)
            return std::exp(-zeta * w0 * t) * (A * std::cos(wd * t) + B * std::sin(wd * t));
        if (zeta <= 1 + 1e-9)
            return std::exp(-w0 * t) * (A + B * t);
        return C1 * std::exp(r1 * t) + C2 * std::exp(r2 * t);
    }
    double bound(double t) const {
        // hypot(A, B) is the amplitude of the oscillation, so this envelope holds even where y
        // itself crosses zero.
        if (zeta < 1 - 1e-9)
            return std::exp(-zeta * w0 * t) * std::hypot(A, B);
        if (zeta <= 1 + 1e-9)
            return std::exp(-w0 * t) * (std::fabs(A) + std::fabs(B) * t);
        return std::fabs(C1) * std::exp(r1 * t) + std::fabs(C2) * std::exp(r2 * t);
    }
};

} // namespace

double SpringAnimation::settlingDuration(double within) const {
    SpringSolution s(mass, stiffness, damping, initialVelocity);
    if (!s.valid || s.w0 == 0 || !(within > 0))
        return 0;
    const double threshold = within;
    const double step = 1.0 / 1000;
    double last = 0;
    // An oscillating spring enters the band and leaves it again, so the scan goes on until the
    // envelope is inside too. With the default spring and tolerance that takes about 1.41 s;
    // without damping the envelope doesn't shrink, and the scan runs to 60 s.
    for (double t = 0; t <= 60; t += step) {
        if (std::fabs(s.y(t)) >= threshold)
            last = t + step;
        else if (s.bound(t) < threshold)
            break;
    }
    return std::min(last, 60.0);
}

double SpringAnimation::settlingDurationOver(double pixels) const {
    // A 100-pixel move gives a tolerance of 0.5 / 100 = 0.005. From 500 pixels on, the floor of
    // 0.001 applies, which bounds the result by settlingDuration().
    return settlingDuration(std::isfinite(pixels) && pixels > 0 ? std::max(0.001, 0.5 / pixels) : 0.001);
}

double SpringAnimation::progress(double elapsed) const {
    SpringSolution s(mass, stiffness, damping, initialVelocity);
    if (!s.valid)
        return 1;
    if (!(elapsed > 0))
        return 0;
    return 1 + s.y(elapsed);
}

// The inherited clone would copy just the BasicAnimation part and lose the spring, so each
// subclass needs its own.
std::unique_ptr<Animation> SpringAnimation::clone() const {
    return std::make_unique<SpringAnimation>(*this);
}

// --- keyframes --------------------------------------------------------------

std::optional<AnimValue> KeyframeAnimation::valueAt(double elapsed, const AnimValue& model) const {
    if (values.empty())
        return std::nullopt;
    if (values.size() == 1)
        return values.front();
    double t = duration > 0 ? clamp01(elapsed / duration) : 1;
    size_t n = values.size();
    auto keyTime = [&](size_t i) {
        // Key times whose count differs from that of the values are ignored in favour of even
        // spacing. The early returns leave n at least 2, so n - 1 isn't zero.
        if (keyTimes.size() == n)
            return keyTimes[i];
        return double(i) / double(n - 1);
    };
    if (t <= keyTime(0))
        return values.front();
    for (size_t i = 0; i + 1 < n; ++i) {
        double a = keyTime(i), b = keyTime(i + 1);
        // With three evenly spaced values and t = 0.75, the second segment runs from 0.5 to 1 and
        // local is 0.5. The last segment also takes any t beyond its end, where local is clamped
        // to 1.
        if (t <= b || i + 2 == n) {
            double local = b > a ? clamp01((t - a) / (b - a)) : 1;
            const TimingFunction& f = i < timingFunctions.size() ? timingFunctions[i] : timing;
            return interpolate(values[i], values[i + 1], f.value(local));
        }
    }
    return values.back();
}

std::unique_ptr<Animation> KeyframeAnimation::clone() const {
    return std::make_unique<KeyframeAnimation>(*this);
}

// --- fade -------------------------------------------------------------------

std::unique_ptr<FadeTransition> FadeTransition::make(double duration, TimingFunction timing) {
    auto a = std::make_unique<FadeTransition>();
    a->keyPath = "transition";
    a->duration = duration;
    a->timing = timing;
    return a;
}

double FadeTransition::fraction(double elapsed) const {
    if (!(duration > 0))
        return 1;
    return timing.value(clamp01(elapsed / duration));
}

std::unique_ptr<Animation> FadeTransition::clone() const {
    // QImage shares its pixels until one copy is written to, so copying the snapshot is cheap.
    return std::make_unique<FadeTransition>(*this);
}

} // namespace bq
