// A number that follows its target with a spring, for widget animations
// (hover growth, selection marks). The motion is the layer tree's own
// spring, set by response and damping fraction as the interface describes
// its springs; ticks come from a 60 Hz timer and time from Dispatch.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace bq {

class SpringAnimation;

class WidgetSpring : public QObject {
public:
    // `onChange` runs on every step with the current value.
    WidgetSpring(double response, double dampingFraction, double initial,
                 std::function<void(double)> onChange, QObject* parent = nullptr);
    ~WidgetSpring() override;

    double value() const { return value_; }
    double target() const { return to_; }
    // Springs from the current value towards `target`; with `animated`
    // false it jumps there.
    void setTarget(double target, bool animated = true);

    // Mass-1 stiffness and damping of a spring with this response (its
    // period, seconds) and damping fraction.
    static double stiffness(double response);
    static double damping(double response, double dampingFraction);

private:
    void step();

    std::shared_ptr<SpringAnimation> spring_;
    double value_, from_, to_;
    double start_ = 0;
    QTimer timer_;
    std::function<void(double)> onChange_;
};

} // namespace bq
