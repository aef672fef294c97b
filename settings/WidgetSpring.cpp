/*
 * Moves a number to its target along one 0-to-1 spring curve, scaled to each move. setTarget()
 * records start, end and time, and the timer's step() reports values until the curve's duration is
 * over.
 */
#include "settings/WidgetSpring.h"

#include "platform/Dispatch.h"
#include "render/layers/Animation.h"

#include <cmath>
#include <numbers>

namespace bq {

WidgetSpring::WidgetSpring(double response, double dampingFraction, double initial,
                           std::function<void(double)> onChange, QObject* parent)
    : QObject(parent), spring_(SpringAnimation::make("value", 0.0, 1.0, 1, stiffness(response),
                                                     damping(response, dampingFraction))),
      value_(initial), from_(initial), to_(initial), onChange_(std::move(onChange)) {
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
}

WidgetSpring::~WidgetSpring() = default;

// Response 0.5 gives w = 12.57 and a stiffness of 157.9; with damping fraction 1, damping() gives
// 25.13, which is 2w, the critical value. The floor of 1e-3 avoids a division by zero.
double WidgetSpring::stiffness(double response) {
    const double w = 2 * std::numbers::pi / std::max(response, 1e-3);
    return w * w;
}

double WidgetSpring::damping(double response, double dampingFraction) {
    return 4 * std::numbers::pi * dampingFraction / std::max(response, 1e-3);
}

void WidgetSpring::setTarget(double target, bool animated) {
    // Repeating the target of a running move must not restart its clock.
    if (target == to_ && (timer_.isActive() || value_ == target))
        return;
    from_ = value_;
    to_ = target;
    if (!animated) {
        timer_.stop();
        value_ = to_;
        if (onChange_)
            onChange_(value_);
        return;
    }
    start_ = Dispatch::time();
    timer_.start();
}

void WidgetSpring::step() {
    const double elapsed = Dispatch::time() - start_;
    if (elapsed >= spring_->duration) {
        // Stopped before onChange_ runs, so a new target set from there keeps its timer running.
        timer_.stop();
        value_ = to_;
    } else {
        value_ = from_ + (to_ - from_) * spring_->progress(elapsed);
    }
    if (onChange_)
        onChange_(value_);
}

} // namespace bq
