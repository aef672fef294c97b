/*
 * Turns the tour's motion pieces into layer state. The look() methods are plain functions from
 * inputs to a MotionLook, and applyLook() puts its offset, turn, scale and opacity on a layer,
 * either at once or with springs from what is on screen. RiseText needs makeLayer() before rise(),
 * which walks the clips that makeLayer() built. FlowCard keeps one layer for its whole life and
 * springs its bounds and position between placements.
 */
#include "onboarding/TourMotion.h"

#include "platform/Dispatch.h"
#include "render/layers/Animation.h"
#include "render/layers/Fonts.h"
#include "render/layers/Transaction.h"

#include <QFontMetricsF>

#include <cmath>
#include <numbers>

namespace bq {

// A spring's response is its undamped period: stiffness (2 pi / r)^2 for
// mass 1, and damping 4 pi zeta / r.
double TourSpring::stiffness() const {
    // The floor of 0.01 s keeps a zero response from dividing by zero. The default response of 0.5
    // gives w = 12.57 and a stiffness of about 157.9.
    double w = 2 * std::numbers::pi / std::max(response, 0.01);
    return w * w;
}

double TourSpring::damping() const {
    // Uses the same floor as stiffness() so that the ratio holds: at fraction 1 the result is 2w,
    // critical damping (25.13 for a response of 0.5). Smaller fractions overshoot.
    return 4 * std::numbers::pi * dampingFraction / std::max(response, 0.01);
}

MotionLook Depart::look() const {
    MotionLook l;
    l.opacity = 1 - amount;
    l.blur = 5 * amount;
    // Half gone (amount 0.5) and going forward gives dx = -13 and dy = -9; with way = -1, dx is
    // +13 and dy is unchanged.
    l.dx = -26 * amount * way;
    l.dy = -18 * amount;
    return l;
}

MotionLook Reveal::look() const {
    MotionLook l;
    l.blur = 6 * amount;
    l.opacity = 1 - amount;
    l.dy = amount * offset;
    return l;
}

MotionLook Arrive::look(bool introPlayed) const {
    // Before the intro the content is invisible, blurred by 6 and 10 points low; afterwards the
    // amount is 0 and the look is the resting one.
    return Reveal{introPlayed ? 0.0 : 1.0, 10}.look();
}

TourSpring Arrive::spring(bool introPlayed) const {
    return {0.8, 1, introPlayed ? delay : 0};
}

MotionLook FadeUp::look(bool shown) const {
    MotionLook l;
    l.opacity = shown ? 1 : 0;
    l.dy = shown ? 0 : distance;
    return l;
}

MotionLook PopIn::look(bool shown) const {
    MotionLook l;
    l.scale = shown ? 1 : 0.55;
    l.dy = shown ? 0 : 18;
    l.opacity = shown ? 1 : 0;
    return l;
}

QStringList RiseText::words() const {
    return text.split(' ', Qt::SkipEmptyParts);
}

MotionLook RiseText::wordLook(bool shown) const {
    MotionLook l;
    // At size 30 a waiting word sits 37.5 points low, turned by 6 degrees. Opacity stays at 1,
    // since the clip around the word does the hiding rather than a fade.
    l.dy = shown ? 0 : size * 1.25;
    l.rotation = shown ? 0 : std::numbers::pi / 30;
    return l;
}

QFont RiseText::font() const {
    QFont f = Fonts::system(size, weight);
    f.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return f;
}

namespace {

Transform3D transformOf(const MotionLook& l) {
    // y grows upward in the layer tree; a clockwise turn is a negative angle.
    return Transform3D::translation(l.dx, -l.dy).rotated(-l.rotation, 0, 0, 1).scaled(l.scale, l.scale);
}

void springKey(Layer& layer, const char* key, const AnimValue& from, const AnimValue& to,
               const TourSpring& s) {
    auto anim = SpringAnimation::make(key, from, to, 1, s.stiffness(), s.damping());
    // A response says how fast the spring swings, not when it comes to rest, so the duration is
    // taken from the settling time.
    anim->duration = anim->settlingDuration();
    layer.addAnimation(std::move(anim), key);
}

} // namespace

void applyLook(Layer& layer, const MotionLook& look, const QRectF& rest, const TourSpring* spring) {
    // A delayed spring leaves the layer untouched until its time comes. Everything is captured by
    // value because the spring pointer may refer to a caller's local, as in rise(), and the layer
    // is held weakly so that a discarded one is not kept alive. Clearing the delay sends the
    // second call down the direct path instead of scheduling again. The layer must be owned by a
    // shared_ptr.
    if (spring && spring->delay > 0) {
        TourSpring now = *spring;
        now.delay = 0;
        std::weak_ptr<Layer> weak = layer.shared_from_this();
        Dispatch::afterDetached(spring->delay, [weak, look, rest, now] {
            if (auto l = weak.lock())
                applyLook(*l, look, rest, &now);
        });
        return;
    }
    Transaction tx;
    tx.setDisableActions(true);
    double time = Dispatch::time();
    // Read before the setters below change the layer, so that a spring interrupted halfway
    // continues from what is visible.
    AnimValue fromT = layer.presentedValue("transform", time);
    AnimValue fromO = layer.presentedValue("opacity", time);
    layer.setFrame(rest);
    layer.setTransform(transformOf(look));
    layer.setOpacity(look.opacity);
    if (spring) {
        springKey(layer, "transform", fromT, AnimValue(transformOf(look)), *spring);
        springKey(layer, "opacity", fromO, AnimValue(look.opacity), *spring);
    }
}

LayerPtr RiseText::makeLayer(QSizeF* outSize) const {
    LayerPtr row = Layer::make();
    row->name = "riseText";
    QFont f = font();
    QFontMetricsF fm(f);
    double x = 0;
    double pad = size * 0.25;
    double height = fm.height();
    for (const QString& word : words()) {
        double w = std::ceil(fm.horizontalAdvance(word)) + 2;
        // The clip: a quarter of the size beyond the glyphs on both sides.
        LayerPtr clip = Layer::make();
        clip->setMasksToBounds(true);
        clip->setFrame(QRectF(x, 0, w, height + 2 * pad));
        auto glyphs = TextLayer::make();
        glyphs->setText(word, f, color);
        // With y growing upward, (0, 0) is the bottom left corner, the point a word turns about.
        glyphs->setAnchorPoint(QPointF(0, 0));
        clip->addSublayer(glyphs);
        applyLook(*glyphs, wordLook(false), QRectF(0, pad, w, height));
        row->addSublayer(clip);
        x += w + size * 0.24;
    }
    // Takes off the gap after the last word. At size 30, words 40 and 60 wide end at x = 114.4,
    // which gives a row of 107.2. Without words the difference is negative, hence the floor of 0.
    QSizeF sz(std::max(0.0, x - size * 0.24), height + 2 * pad);
    row->setBounds(QRectF(QPointF(0, 0), sz));
    if (outSize)
        *outSize = sz;
    return row;
}

void RiseText::rise(const LayerPtr& row) const {
    const auto& clips = row->sublayers();
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i]->sublayers().empty())
            continue;
        Layer& glyphs = *clips[i]->sublayers().front();
        TourSpring s = wordSpring(wordDelay(int(i)));
        // Rebuilds the resting rectangle that makeLayer() used, with a padding of a quarter of the
        // size at each end. The two must change together, or words would settle off their line.
        QRectF rest(0, size * 0.25, clips[i]->bounds().width(), clips[i]->bounds().height() - size * 0.5);
        applyLook(glyphs, wordLook(true), rest, &s);
    }
}

FlowCard::FlowCard() : layer_(Layer::make()) {
    layer_->name = "flowCard";
}

void FlowCard::place(const QRectF& frame, double cornerRadius, const QColor& fill, bool lifted,
                     bool animated) {
    Transaction tx;
    tx.setDisableActions(true);
    double time = Dispatch::time();
    AnimValue fromBounds = layer_->presentedValue("bounds", time);
    AnimValue fromPos = layer_->presentedValue("position", time);
    layer_->setFrame(frame);
    layer_->setCornerRadius(cornerRadius);
    layer_->setBackgroundColor(fill);
    layer_->setBorderWidth(lifted ? 0.5 : 0);
    layer_->setBorderColor(QColor(0, 0, 0, lifted ? 20 : 0));
    layer_->setShadowColor(Qt::black);
    layer_->setShadowOpacity(lifted ? 0.07 : 0);
    layer_->setShadowRadius(16);
    // Negative because y grows upward here: the shadow falls below the card.
    layer_->setShadowOffset(QPointF(0, -8));
    // The first placement has no earlier frame to fly from, so it lands at once even when animated
    // is true.
    if (animated && placed_) {
        TourSpring s{0.6, 0.84, 0};
        springKey(*layer_, "bounds", fromBounds, AnimValue(layer_->bounds()), s);
        springKey(*layer_, "position", fromPos, AnimValue(layer_->position()), s);
    }
    placed_ = true;
    frame_ = frame;
}

} // namespace bq
