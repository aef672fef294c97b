/*
 * Keeps each layer's model values, its links in the tree and its animations, and works out what a
 * layer shows at a given time. Setters drop or limit bad input, return early when nothing changes,
 * and then report through changedContent or changedPlacement, which raise revision counters
 * towards the root and wake the root's host. Animatable setters go through changeAnimatable, which
 * may add an implicit animation before that report. Animations never write to the model:
 * presentation lays them over a copy of it, and presentedState keeps that copy until stateRev_ or
 * the time moves on, so code that writes state_ or animations_ must raise stateRev_.
 */
#include "render/layers/Layer.h"

#include "platform/Dispatch.h"
#include "render/layers/LayerRenderCache.h"
#include "render/layers/Transaction.h"

#include <algorithm>
#include <cmath>

namespace bq {

namespace {

bool finite(const QPointF& p) {
    return std::isfinite(p.x()) && std::isfinite(p.y());
}
bool finite(const QRectF& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}
// Walks the matrix as sixteen doubles in a row starting at m11, so Transform3D has to keep its
// elements adjacent with m11 first.
bool finite(const Transform3D& t) {
    const double* m = &t.m11;
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(m[i]))
            return false;
    return true;
}
// Has to run before std::clamp, which hands a NaN straight back. Infinity gives the fallback too,
// not the nearest limit: setShadowRadius(infinity) ends at 0, not at 200.
double sane(double v, double fallback) {
    return std::isfinite(v) ? v : fallback;
}

// The length of the matrix's first row, which a rotation leaves alone: a scale of 2 turned by 90
// degrees has m11 = 0 and m12 = 2, and still gives 2. The sign of a mirrored axis is lost.
double scaleOf(const Transform3D& t) {
    return std::hypot(t.m11, t.m12, t.m13);
}

} // namespace

// Factors apply from left to right. With bounds (0, 0, 100, 50), anchor (0.5, 0.5), position (200,
// 100) and no transform, the corner (0, 0) goes to (-50, -25) and then to (150, 75), the same
// origin frame() gives.
Transform3D layerToParent(const LayerState& s, const LayerState* parent) {
    QPointF a(s.bounds.x() + s.anchorPoint.x() * s.bounds.width(),
              s.bounds.y() + s.anchorPoint.y() * s.bounds.height());
    Transform3D m = Transform3D::translation(-a.x(), -a.y(), 0);
    if (!s.transform.isIdentity())
        m = m * s.transform;
    m = m * Transform3D::translation(s.position.x(), s.position.y(), s.zPosition);
    if (parent && !parent->sublayerTransform.isIdentity()) {
        QPointF pa(parent->bounds.x() + parent->anchorPoint.x() * parent->bounds.width(),
                   parent->bounds.y() + parent->anchorPoint.y() * parent->bounds.height());
        // Comes last because position is given in the parent's bounds space, which is what the
        // parent's transform acts on. zPosition is already in the matrix by now, so a perspective
        // here sees the layer's depth.
        m = m * Transform3D::translation(-pa.x(), -pa.y(), 0) * parent->sublayerTransform *
            Transform3D::translation(pa.x(), pa.y(), 0);
    }
    return m;
}

// Defined here and not in the header because cache_ is a unique_ptr to a type that is only
// complete once LayerRenderCache.h is included; constructor and destructor both need to be able to
// destroy it.
Layer::Layer() = default;

// Sublayers and mask are shared and may outlive this layer, so their raw back pointers are
// cleared; otherwise rootLayer() on a survivor would walk into freed memory.
Layer::~Layer() {
    for (auto& s : sublayers_)
        s->superlayer_ = nullptr;
    if (mask_)
        mask_->superlayer_ = nullptr;
}

// --- tree --------------------------------------------------------------------

void Layer::addSublayer(const LayerPtr& layer) {
    // The index lies past the end on purpose; insertSublayer cuts it down to the current size,
    // which appends.
    insertSublayer(layer, sublayers_.size() + 1);
}

// `index` counts positions as they are before the call, even when the layer is already a sublayer
// here. With A, B, C, inserting A at 2 first erases A, lowers the index to 1 and gives B, A, C: A
// lands just below C, which was at 2.
void Layer::insertSublayer(const LayerPtr& layer, size_t index) {
    if (!layer || layer.get() == this)
        return;
    // `layer` may refer to an element of a sublayers_ vector, as sublayers() hands those out.
    // Erasing would then leave the reference on a different element or past the end, so the copy
    // is what gets inserted, and it keeps the layer alive in between.
    LayerPtr keep = layer;
    if (layer->superlayer_ == this) {
        auto it = std::find(sublayers_.begin(), sublayers_.end(), layer);
        if (it != sublayers_.end()) {
            size_t old = size_t(it - sublayers_.begin());
            sublayers_.erase(it);
            if (index > old)
                --index;
        }
    } else {
        layer->removeFromSuperlayer();
    }
    // Done after the erase, since the vector may be one shorter than it was when the caller chose
    // the index.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + long(index), keep);
    keep->superlayer_ = this;
    changedContent();
}

// Later sublayers lie above earlier ones, so taking the sibling's own index puts the layer
// directly under it. A null or unknown sibling sends the layer to the very bottom.
void Layer::insertSublayerBelow(const LayerPtr& layer, const Layer* sibling) {
    for (size_t i = 0; i < sublayers_.size(); ++i)
        if (sublayers_[i].get() == sibling) {
            insertSublayer(layer, i);
            return;
        }
    insertSublayer(layer, 0);
}

void Layer::removeFromSuperlayer() {
    Layer* parent = superlayer_;
    if (!parent)
        return;
    // The parent's pointer may be the last owner. Without this one, dropping it would destroy the
    // layer while its own method still has superlayer_ to write. It requires the layer to be owned
    // by a shared_ptr, as make() arranges.
    LayerPtr self = shared_from_this();
    // A mask has the same superlayer_ link as a sublayer, so the parent is asked which of the two
    // this is.
    if (parent->mask_.get() == this) {
        parent->mask_.reset();
    } else {
        auto& v = parent->sublayers_;
        v.erase(std::remove(v.begin(), v.end(), self), v.end());
    }
    superlayer_ = nullptr;
    parent->changedContent();
}

void Layer::removeAllSublayers() {
    for (auto& s : sublayers_)
        s->superlayer_ = nullptr;
    sublayers_.clear();
    changedContent();
}

Layer* Layer::rootLayer() {
    Layer* l = this;
    while (l->superlayer_)
        l = l->superlayer_;
    return l;
}

// --- change tracking -----------------------------------------------------------

void Layer::bumpUpward() {
    for (Layer* l = this; l; l = l->superlayer_)
        ++l->contentRev_;
}

// Only the root's host is told; a host set on a layer that has a parent stays silent until that
// layer is a root again.
void Layer::notifyHost() {
    Layer* root = rootLayer();
    if (root->host_)
        root->host_->layerTreeNeedsDisplay();
}

void Layer::changedContent() {
    ++drawRev_;
    bumpUpward();
    notifyHost();
}

// The layer's own picture is still good, so neither of its revisions moves here; the parent and
// those above must be put together again. A root has no parent, and then only the host hears of
// it.
void Layer::changedPlacement() {
    if (superlayer_)
        superlayer_->bumpUpward();
    notifyHost();
}

void Layer::setNeedsDisplay() {
    changedContent();
}

void Layer::releaseRenderCaches() {
    cache_.reset();
    releaseDrawing();
    for (auto& s : sublayers_)
        s->releaseRenderCaches();
    if (mask_)
        mask_->releaseRenderCaches();
}

bool Layer::actionAllowed(const std::string& key) const {
    if (actionsDisabled_ || !Transaction::active() || Transaction::actionsDisabled())
        return false;
    // Written as a negation so that a NaN duration also means no animation.
    if (!(Transaction::animationDuration() > 0))
        return false;
    return !disabledKeys_.count(key);
}

// Callers pass an already limited value and, after this, call changedContent or changedPlacement
// themselves.
void Layer::changeAnimatable(const char* key, const AnimValue& oldValue, const AnimValue& newValue,
                             const std::function<void()>& apply) {
    if (actionAllowed(key) && oldValue != newValue) {
        double now = Dispatch::time();
        // Read before apply(), because it falls back on the model value, and before addAnimation
        // drops the animation under the same key. If opacity is on its way from 0 to 1, shows 0.5
        // and is set to 0, the new animation starts at 0.5 without a jump.
        AnimValue from = presentedValue(key, now);
        // An implicit animation: from what shows now to the model value,
        // whatever the model becomes later.
        auto anim = BasicAnimation::make(key, from, std::nullopt, Transaction::animationDuration(),
                                         Transaction::timingFunction());
        // The moment `from` was sampled; addAnimation would otherwise read the clock again and
        // start slightly later.
        anim->beginTime = now;
        apply();
        ++stateRev_;
        addAnimation(std::move(anim), key);
        return;
    }
    apply();
    ++stateRev_;
}

// --- geometry ------------------------------------------------------------------

void Layer::setBounds(const QRectF& r) {
    if (!finite(r) || r == state_.bounds)
        return;
    QRectF v(r.x(), r.y(), std::max(0.0, r.width()), std::max(0.0, r.height()));
    changeAnimatable("bounds", state_.bounds, v, [&] { state_.bounds = v; });
    changedContent();
}

void Layer::setPosition(const QPointF& p) {
    if (!finite(p) || p == state_.position)
        return;
    changeAnimatable("position", state_.position, p, [&] { state_.position = p; });
    changedPlacement();
}

void Layer::setAnchorPoint(const QPointF& p) {
    if (!finite(p) || p == state_.anchorPoint)
        return;
    changeAnimatable("anchorPoint", state_.anchorPoint, p, [&] { state_.anchorPoint = p; });
    changedPlacement();
}

QRectF Layer::frame() const {
    const QRectF& b = state_.bounds;
    return QRectF(state_.position.x() - state_.anchorPoint.x() * b.width(),
                  state_.position.y() - state_.anchorPoint.y() * b.height(), b.width(), b.height());
}

// Sets the size first, keeping the bounds origin, then solves frame() for the position: (10, 20,
// 100, 40) with anchor (0.5, 0.5) gives position (60, 40). Inside an animating transaction this
// can add two animations, "bounds" and "position". The transform is not taken into account.
void Layer::setFrame(const QRectF& r) {
    if (!finite(r))
        return;
    double w = std::max(0.0, r.width()), h = std::max(0.0, r.height());
    setBounds(QRectF(state_.bounds.topLeft(), QSizeF(w, h)));
    setPosition(QPointF(r.x() + state_.anchorPoint.x() * w, r.y() + state_.anchorPoint.y() * h));
}

void Layer::setZPosition(double z) {
    if (!std::isfinite(z) || z == state_.zPosition)
        return;
    changeAnimatable("zPosition", state_.zPosition, z, [&] { state_.zPosition = z; });
    changedPlacement();
}

void Layer::setTransform(const Transform3D& t) {
    if (!finite(t) || t == state_.transform)
        return;
    changeAnimatable("transform", state_.transform, t, [&] { state_.transform = t; });
    changedPlacement();
}

void Layer::setSublayerTransform(const Transform3D& t) {
    if (!finite(t) || t == state_.sublayerTransform)
        return;
    changeAnimatable("sublayerTransform", state_.sublayerTransform, t, [&] { state_.sublayerTransform = t; });
    // Counts as content although it moves only sublayers, since they are flattened into this
    // layer's picture.
    changedContent();
}

// --- look ------------------------------------------------------------------------

void Layer::setHidden(bool hidden) {
    if (hidden == hidden_)
        return;
    hidden_ = hidden;
    changedPlacement();
}

void Layer::setOpacity(double o) {
    o = std::clamp(sane(o, 1.0), 0.0, 1.0);
    if (o == state_.opacity)
        return;
    changeAnimatable("opacity", state_.opacity, o, [&] { state_.opacity = o; });
    changedPlacement();
}

void Layer::setAllowsGroupOpacity(bool on) {
    if (on == groupOpacity_)
        return;
    groupOpacity_ = on;
    changedPlacement();
}

void Layer::setBackgroundColor(const QColor& c) {
    if (c == state_.backgroundColor)
        return;
    changeAnimatable("backgroundColor", state_.backgroundColor, c, [&] { state_.backgroundColor = c; });
    changedContent();
}

void Layer::setCornerRadius(double r) {
    r = std::max(0.0, sane(r, 0));
    if (r == state_.cornerRadius)
        return;
    changeAnimatable("cornerRadius", state_.cornerRadius, r, [&] { state_.cornerRadius = r; });
    changedContent();
}

void Layer::setMasksToBounds(bool on) {
    if (on == masksToBounds_)
        return;
    masksToBounds_ = on;
    changedContent();
}

void Layer::setBorderWidth(double w) {
    w = std::max(0.0, sane(w, 0));
    if (w == state_.borderWidth)
        return;
    changeAnimatable("borderWidth", state_.borderWidth, w, [&] { state_.borderWidth = w; });
    changedContent();
}

void Layer::setBorderColor(const QColor& c) {
    if (c == state_.borderColor)
        return;
    changeAnimatable("borderColor", state_.borderColor, c, [&] { state_.borderColor = c; });
    changedContent();
}

void Layer::setMask(LayerPtr mask) {
    if (mask == mask_ || mask.get() == this)
        return;
    if (mask_)
        mask_->superlayer_ = nullptr;
    // A layer has a single superlayer_ link, so the new mask must leave its former parent, or this
    // layer's own sublayers, before it is linked here.
    if (mask)
        mask->removeFromSuperlayer();
    mask_ = std::move(mask);
    if (mask_)
        mask_->superlayer_ = this;
    changedContent();
}

void Layer::setShadowColor(const QColor& c) {
    if (c == shadowColor_)
        return;
    shadowColor_ = c;
    changedContent();
}

void Layer::setShadowOpacity(double o) {
    o = std::clamp(sane(o, 0), 0.0, 1.0);
    if (o == state_.shadowOpacity)
        return;
    changeAnimatable("shadowOpacity", state_.shadowOpacity, o, [&] { state_.shadowOpacity = o; });
    changedContent();
}

void Layer::setShadowRadius(double r) {
    // applyTo repeats this range for animated values; change both together.
    r = std::clamp(sane(r, 0), 0.0, 200.0);
    if (r == state_.shadowRadius)
        return;
    changeAnimatable("shadowRadius", state_.shadowRadius, r, [&] { state_.shadowRadius = r; });
    changedContent();
}

void Layer::setShadowOffset(const QPointF& o) {
    if (!finite(o) || o == state_.shadowOffset)
        return;
    changeAnimatable("shadowOffset", state_.shadowOffset, o, [&] { state_.shadowOffset = o; });
    changedContent();
}

void Layer::setShadowPath(const QPainterPath& p) {
    if (p == shadowPath_)
        return;
    shadowPath_ = p;
    changedContent();
}

void Layer::setContents(const QImage& image) {
    // Compares the identity of the pixel data, not the pixels, which costs the same at any size. A
    // separately made image with equal pixels therefore counts as new contents.
    if (image.cacheKey() == contents_.cacheKey() && image.isNull() == contents_.isNull())
        return;
    contents_ = image;
    changedContent();
}

void Layer::setContentsGravity(ContentsGravity g) {
    if (g == gravity_)
        return;
    gravity_ = g;
    changedContent();
}

void Layer::setContentsScale(double s) {
    s = std::clamp(sane(s, 1), 0.01, 16.0);
    if (s == contentsScale_)
        return;
    contentsScale_ = s;
    changedContent();
}

void Layer::setSmoothContents(bool on) {
    if (on == smooth_)
        return;
    smooth_ = on;
    changedContent();
}

// Functions cannot be compared, so setting one counts as a change even if it draws the same.
void Layer::setDrawFunction(DrawFunction fn) {
    draw_ = std::move(fn);
    changedContent();
}

// --- animations ------------------------------------------------------------------

void Layer::setActionsDisabled(bool off) {
    actionsDisabled_ = off;
}
void Layer::setDisabledActions(std::set<std::string> keys) {
    disabledKeys_ = std::move(keys);
}

// Takes ownership of the animation and fills in what is missing. The start value and the fade's
// snapshot are taken before the old animation under this key is removed, so the new one carries on
// from what is showing.
void Layer::addAnimation(std::unique_ptr<Animation> anim, const std::string& keyIn) {
    if (!anim)
        return;
    // A duration of 0 has ended by its begin time, so the next prune at or after that time
    // finishes it.
    if (!std::isfinite(anim->duration) || anim->duration < 0)
        anim->duration = 0;
    double now = Dispatch::time();
    if (anim->beginTime == 0 || !std::isfinite(anim->beginTime))
        anim->beginTime = now;
    if (auto* basic = dynamic_cast<BasicAnimation*>(anim.get()); basic && !basic->from && !basic->additive)
        basic->from = presentedValue(anim->keyPath, now);
    if (auto* fade = dynamic_cast<FadeTransition*>(anim.get())) {
        // A fade needs the layer's look from before the caller's next changes, so the picture is
        // drawn right now, at no less than one pixel per point. The call also fills in
        // snapshotRect.
        fade->snapshot = renderLayerAlone(*this, now, std::max(1.0, contentsScale_), fade->snapshotRect);
    }
    std::string key = keyIn.empty() ? "anim-" + std::to_string(++nextKey_) : keyIn;
    removeAnimation(key);
    Transaction::registerAnimation(anim->onFinished);
    animations_.push_back({key, std::move(anim)});
    ++stateRev_;
    changedContent();
}

void Layer::removeAnimation(const std::string& key) {
    for (auto it = animations_.begin(); it != animations_.end(); ++it)
        if (it->key == key) {
            // Taken out first, because the erase destroys the animation. `key` must not be read
            // after the erase either: removeAllAnimations passes a reference to the key inside the
            // very entry that goes away.
            auto done = std::move(it->anim->onFinished);
            animations_.erase(it);
            ++stateRev_;
            changedContent();
            // False tells the callback that the animation was cut short; pruneAnimations passes
            // true.
            if (done)
                Dispatch::onMain([done] { done(false); });
            return;
        }
}

void Layer::removeAllAnimations() {
    // Each round erases at least the front entry, so the loop ends.
    while (!animations_.empty())
        removeAnimation(animations_.front().key);
}

// The layer keeps ownership; the pointer is good only until that animation is removed, replaced or
// pruned.
const Animation* Layer::animation(const std::string& key) const {
    for (auto& e : animations_)
        if (e.key == key)
            return e.anim.get();
    return nullptr;
}

std::vector<std::string> Layer::animationKeys() const {
    std::vector<std::string> keys;
    for (auto& e : animations_)
        keys.push_back(e.key);
    return keys;
}

// An animation that has not begun yet counts as running, so that frames keep coming until it
// starts. One that has ended but is kept for its final value does not.
bool Layer::hasRunningAnimations(double time) const {
    for (auto& e : animations_)
        if (time < e.anim->beginTime + e.anim->duration)
            return true;
    for (auto& s : sublayers_)
        if (s->hasRunningAnimations(time))
            return true;
    return mask_ && mask_->hasRunningAnimations(time);
}

void Layer::pruneAnimations(double time) {
    std::vector<std::function<void(bool)>> done;
    std::vector<Layer*> todo{this};
    while (!todo.empty()) {
        Layer* l = todo.back();
        todo.pop_back();
        // An ended move, turn, scale or fade changes where the layer's
        // picture lies, not the picture: its own kept drawing stays valid.
        bool changed = false, placed = false;
        for (auto it = l->animations_.begin(); it != l->animations_.end();) {
            Animation& a = *it->anim;
            if (time >= a.beginTime + a.duration) {
                if (a.onFinished)
                    done.push_back(std::move(a.onFinished));
                // An animation that stays after its end is found here again on each later call;
                // clearing the callback makes it fire once.
                a.onFinished = nullptr;
                if (a.removedOnCompletion) {
                    // Asked before the erase, which destroys what `a` refers to.
                    const bool placement = onlyPlaces(a);
                    it = l->animations_.erase(it);
                    ++l->stateRev_;
                    (placement ? placed : changed) = true;
                    continue;
                }
            }
            ++it;
        }
        // A change of the picture raises this layer and everything above it; a mere change of
        // place starts at the parent. If both kinds ended, the first covers the second.
        if (changed)
            l->bumpUpward();
        else if (placed && l->superlayer_)
            l->superlayer_->bumpUpward();
        for (auto& s : l->sublayers_)
            todo.push_back(s.get());
        if (l->mask_)
            todo.push_back(l->mask_.get());
    }
    for (auto& fn : done)
        fn(true);
}

AnimValue Layer::modelValue(const std::string& k) const {
    const LayerState& s = state_;
    if (k == "position")
        return s.position;
    if (k == "position.x")
        return s.position.x();
    if (k == "position.y")
        return s.position.y();
    if (k == "bounds")
        return s.bounds;
    if (k == "bounds.size")
        return s.bounds.size();
    if (k == "anchorPoint")
        return s.anchorPoint;
    if (k == "zPosition")
        return s.zPosition;
    if (k == "transform")
        return s.transform;
    // A uniform scale is answered from the x axis alone: a transform scaled by (2, 3) gives 2.
    if (k == "transform.scale" || k == "transform.scale.x")
        return scaleOf(s.transform);
    if (k == "transform.scale.y")
        return std::hypot(s.transform.m21, s.transform.m22, s.transform.m23);
    if (k == "transform.translation.x")
        return s.transform.m41;
    if (k == "transform.translation.y")
        return s.transform.m42;
    if (k == "transform.rotation.z")
        return std::atan2(s.transform.m12, s.transform.m11);
    if (k == "sublayerTransform")
        return s.sublayerTransform;
    if (k == "opacity")
        return s.opacity;
    if (k == "backgroundColor")
        return s.backgroundColor;
    if (k == "cornerRadius")
        return s.cornerRadius;
    if (k == "borderWidth")
        return s.borderWidth;
    if (k == "borderColor")
        return s.borderColor;
    if (k == "shadowOpacity")
        return s.shadowOpacity;
    if (k == "shadowRadius")
        return s.shadowRadius;
    if (k == "shadowOffset")
        return s.shadowOffset;
    // An unknown key path reads as the number 0.
    return 0.0;
}

// Animated values have not passed through the setters, so their limits are repeated here. A value
// of the wrong type, or a number, point or matrix that is not finite, leaves the field as it was,
// and an unknown key changes nothing.
void Layer::applyTo(LayerState& s, const std::string& k, const AnimValue& v) const {
    auto d = [&](double fallback) {
        auto p = std::get_if<double>(&v);
        return p && std::isfinite(*p) ? *p : fallback;
    };
    auto pt = [&](const QPointF& fallback) {
        auto p = std::get_if<QPointF>(&v);
        return p && finite(*p) ? *p : fallback;
    };
    auto tr = [&](const Transform3D& fallback) {
        auto p = std::get_if<Transform3D>(&v);
        return p && finite(*p) ? *p : fallback;
    };
    auto col = [&](const QColor& fallback) {
        auto p = std::get_if<QColor>(&v);
        return p ? *p : fallback;
    };
    if (k == "position")
        s.position = pt(s.position);
    else if (k == "position.x")
        s.position.setX(d(s.position.x()));
    else if (k == "position.y")
        s.position.setY(d(s.position.y()));
    else if (k == "bounds") {
        if (auto p = std::get_if<QRectF>(&v); p && finite(*p))
            s.bounds = p->normalized();
    } else if (k == "bounds.size") {
        if (auto p = std::get_if<QSizeF>(&v))
            s.bounds.setSize(QSizeF(std::max(0.0, p->width()), std::max(0.0, p->height())));
    } else if (k == "anchorPoint")
        s.anchorPoint = pt(s.anchorPoint);
    else if (k == "zPosition")
        s.zPosition = d(s.zPosition);
    else if (k == "transform")
        s.transform = tr(s.transform);
    else if (k == "transform.scale" || k == "transform.scale.x" || k == "transform.scale.y") {
        double cur = k == "transform.scale.y" ? std::hypot(s.transform.m21, s.transform.m22, s.transform.m23)
                                              : scaleOf(s.transform);
        double want = d(cur);
        // The value is absolute, so the scale already there is divided out: from 2 to a wanted 3,
        // the factor is 1.5. "transform.scale" uses the x factor on both axes, so (2, 4) becomes
        // (3, 6). For a scale of almost 0 the division is skipped.
        double f = cur > 1e-12 ? want / cur : want;
        double fx = k == "transform.scale.y" ? 1 : f;
        double fy = k == "transform.scale.x" ? 1 : f;
        // Multiplied from the left, so it acts before the existing transform and leaves the
        // translation in m41 and m42 alone.
        s.transform = Transform3D::scale(fx, fy, 1) * s.transform;
    } else if (k == "transform.translation.x")
        s.transform.m41 = d(s.transform.m41);
    else if (k == "transform.translation.y")
        s.transform.m42 = d(s.transform.m42);
    else if (k == "transform.rotation.z") {
        double cur = std::atan2(s.transform.m12, s.transform.m11);
        // Turns by the difference only: at 0.5 radians with 0.8 wanted, it adds 0.3. An unusable
        // value gives a difference of 0.
        s.transform = Transform3D::rotation(d(cur) - cur, 0, 0, 1) * s.transform;
    } else if (k == "sublayerTransform")
        s.sublayerTransform = tr(s.sublayerTransform);
    else if (k == "opacity")
        s.opacity = std::clamp(d(s.opacity), 0.0, 1.0);
    else if (k == "backgroundColor")
        s.backgroundColor = col(s.backgroundColor);
    else if (k == "cornerRadius")
        s.cornerRadius = std::max(0.0, d(s.cornerRadius));
    else if (k == "borderWidth")
        s.borderWidth = std::max(0.0, d(s.borderWidth));
    else if (k == "borderColor")
        s.borderColor = col(s.borderColor);
    else if (k == "shadowOpacity")
        s.shadowOpacity = std::clamp(d(s.shadowOpacity), 0.0, 1.0);
    else if (k == "shadowRadius")
        s.shadowRadius = std::clamp(d(s.shadowRadius), 0.0, 200.0);
    else if (k == "shadowOffset")
        s.shadowOffset = pt(s.shadowOffset);
}

// Animations apply in the order they were added, so on the same key path the later one wins. With
// begin 10 and duration 2, time 9 shows the model, 11 the value at 1, and 12 the model again,
// unless the animation fills forwards and is kept after its end.
LayerState Layer::presentation(double time) const {
    LayerState s = state_;
    for (auto& e : animations_) {
        const Animation& a = *e.anim;
        if (a.isTransition())
            continue;
        double elapsed = time - a.beginTime;
        if (elapsed < 0)
            continue;
        if (elapsed >= a.duration && !(a.fillForwards && !a.removedOnCompletion))
            continue;
        // The base is the model value, not what earlier animations have made of `s`. The elapsed
        // time is held at the duration, so a kept animation stays at its end value.
        auto v = a.valueAt(std::min(elapsed, a.duration), modelValue(a.keyPath));
        if (v)
            applyTo(s, a.keyPath, *v);
    }
    return s;
}

std::shared_ptr<const LayerState> Layer::presentedState(double time) const {
    // Drawing bands on other threads walk the tree too: they work it out
    // afresh and leave the kept state alone.
    if (!Dispatch::isMainThread())
        return std::make_shared<const LayerState>(presentation(time));
    // Without animations it is the same at every moment.
    if (!presented_ || presentedRev_ != stateRev_ || (presentedTime_ != time && !animations_.empty())) {
        // A new object replaces the old one and the old is not altered, so a caller still holding
        // an earlier state can go on reading it.
        presented_ = std::make_shared<const LayerState>(presentation(time));
        presentedRev_ = stateRev_;
        presentedTime_ = time;
    }
    return presented_;
}

// Like presentation, but for one key path and without building the whole state, except for the
// sub-keys below.
AnimValue Layer::presentedValue(const std::string& keyPath, double time) const {
    AnimValue model = modelValue(keyPath);
    AnimValue v = model;
    for (auto& e : animations_) {
        const Animation& a = *e.anim;
        if (a.isTransition() || a.keyPath != keyPath)
            continue;
        double elapsed = time - a.beginTime;
        if (elapsed < 0)
            continue;
        if (elapsed >= a.duration && !(a.fillForwards && !a.removedOnCompletion))
            continue;
        if (auto r = a.valueAt(std::min(elapsed, a.duration), model))
            v = *r;
    }
    // A sub-key can be moved by an animation on another key path: one on "position" changes
    // "position.x", yet the loop above, which matches names exactly, passes over it.
    if (keyPath.rfind("transform.", 0) == 0 || keyPath.rfind("position.", 0) == 0) {
        // Sub-keys are best answered from the whole presented state.
        LayerState s = presentation(time);
        // A bare layer on the stack, used only so that modelValue can take the sub-key out of the
        // presented state. It has no shared owner, so nothing that calls shared_from_this may be
        // used on it.
        Layer tmp;
        tmp.state_ = s;
        return tmp.modelValue(keyPath);
    }
    return v;
}

// Made on first use, and again after releaseRenderCaches has dropped it, so a reference must not
// be held across that call.
Layer::RenderCache& Layer::renderCache() const {
    if (!cache_)
        cache_ = std::make_unique<RenderCache>();
    return *cache_;
}

} // namespace bq
