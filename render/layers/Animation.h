// Animations of layer properties. An animation is added to a layer under a
// key (Layer::addAnimation) and changes what the layer *presents*, never its
// model value: the renderer asks each layer for its presentation at a given
// time. Times are Dispatch::time() seconds; a begin time of 0 means "when
// added".
#pragma once

#include "render/layers/Timing.h"
#include "render/layers/Transform3D.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace bq {

// A value of an animatable property.
using AnimValue = std::variant<double, QPointF, QSizeF, QRectF, QColor, Transform3D>;

// Linear blend a + (b - a) t of two values of the same kind; a kind mismatch
// answers b. Colours blend their premultiplied components.
AnimValue interpolate(const AnimValue& a, const AnimValue& b, double t);

// Key paths understood by layers: "position", "position.x", "position.y",
// "bounds", "bounds.size", "anchorPoint", "zPosition", "transform",
// "transform.scale", "transform.scale.x", "transform.scale.y",
// "transform.translation.x", "transform.translation.y",
// "transform.rotation.z", "sublayerTransform", "opacity", "backgroundColor",
// "cornerRadius", "borderWidth", "borderColor", "shadowOpacity",
// "shadowRadius", "shadowOffset". Sub-paths of "transform" take a double.
// True for the key paths that move, turn, scale or fade a layer's picture
// as a whole ("opacity", "position", "zPosition", "anchorPoint" and
// "transform" with its sub-paths), which leave what the layer draws alone.
bool placesPicture(const std::string& keyPath);

class Animation {
public:
    virtual ~Animation() = default;

    std::string keyPath;
    double beginTime = 0; // absolute; 0 = the time it is added
    double duration = 0.25;
    TimingFunction timing = TimingFunction::linear();
    // Keep the final value after the end (fill mode forwards).
    bool fillForwards = false;
    // Drop the animation once it has ended (unless it fills forwards, then
    // it stays until removed).
    bool removedOnCompletion = true;
    // Called once on the main thread when the animation ends or is removed
    // (finished = false when removed early).
    std::function<void(bool finished)> onFinished;

    // The value at local time `elapsed` (seconds since begin), given the
    // layer's current model value of the key path. nullopt: no effect.
    virtual std::optional<AnimValue> valueAt(double elapsed, const AnimValue& model) const = 0;
    // For a transition: true (it changes the rendering, not a property).
    virtual bool isTransition() const { return false; }
    virtual std::unique_ptr<Animation> clone() const = 0;
};

// From one value to another over `duration` along `timing`. An absent
// `from` starts at the value presented when the animation was added (the
// layer fills it in); an absent `to` ends at the model value.
class BasicAnimation : public Animation {
public:
    std::optional<AnimValue> from;
    std::optional<AnimValue> to;
    // Add the interpolated value to the model value (transforms multiply).
    bool additive = false;

    static std::unique_ptr<BasicAnimation> make(std::string keyPath, std::optional<AnimValue> from,
                                                std::optional<AnimValue> to, double duration,
                                                TimingFunction timing = TimingFunction::linear());
    std::optional<AnimValue> valueAt(double elapsed, const AnimValue& model) const override;
    std::unique_ptr<Animation> clone() const override;
    // Progress 0...1 (or beyond, for springs) at local time `elapsed`.
    virtual double progress(double elapsed) const;
};

// A damped spring from `from` to `to`: x'' = (-stiffness (x - 1) - damping x') / mass,
// starting at 0 with `initialVelocity` (in units of the whole distance per
// second). The progress may overshoot 1 when underdamped.
class SpringAnimation : public BasicAnimation {
public:
    double mass = 1;
    double stiffness = 100;
    double damping = 10;
    double initialVelocity = 0;

    static std::unique_ptr<SpringAnimation> make(std::string keyPath, std::optional<AnimValue> from,
                                                 std::optional<AnimValue> to, double mass, double stiffness,
                                                 double damping);
    // The time after which the spring stays within `within` of its distance
    // (0.1 %: the motion left is below what anyone sees); bounded to 0...60 s. Non-positive or NaN parameters
    // give 0.
    double settlingDuration(double within = 0.001) const;
    // The settling duration of a spring whose largest move is `pixels`
    // device pixels: the time after which it stays within half a pixel of
    // its end, where nothing more can be seen to move (never longer than
    // settlingDuration()).
    double settlingDurationOver(double pixels) const;
    // Closed-form progress of the spring at `elapsed` seconds (not the timing curve).
    double progress(double elapsed) const override;
    std::unique_ptr<Animation> clone() const override;
};

// Values at key times (fractions 0...1, ascending; empty = evenly spaced),
// with one timing curve per segment (empty = `timing` everywhere).
class KeyframeAnimation : public Animation {
public:
    std::vector<AnimValue> values;
    std::vector<double> keyTimes;
    std::vector<TimingFunction> timingFunctions;

    std::optional<AnimValue> valueAt(double elapsed, const AnimValue& model) const override;
    std::unique_ptr<Animation> clone() const override;
};

// A cross-fade of the layer's whole rendering: the layer as it looked when
// the transition was added fades out while the current one fades in.
class FadeTransition : public Animation {
public:
    static std::unique_ptr<FadeTransition> make(double duration,
                                                TimingFunction timing = TimingFunction::easeInEaseOut());
    std::optional<AnimValue> valueAt(double, const AnimValue&) const override { return std::nullopt; }
    bool isTransition() const override { return true; }
    std::unique_ptr<Animation> clone() const override;
    // Progress 0...1 of the new rendering at `elapsed`.
    double fraction(double elapsed) const;

    // Filled by the layer when added: its rendering at that moment (in the
    // layer's own coordinates, at `snapshotScale` pixels per point) and the
    // rectangle that image covers.
    QImage snapshot;
    QRectF snapshotRect;
};

// True for an animation that only moves, turns, scales or fades the layer's
// picture as a whole; a transition changes the picture itself.
inline bool onlyPlaces(const Animation& a) {
    return !a.isTransition() && placesPicture(a.keyPath);
}

} // namespace bq
