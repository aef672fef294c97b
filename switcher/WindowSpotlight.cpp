/*
 * Draws the lifted, ringed copy of the selected window and decides when it may appear. update()
 * asks `context` for the switcher's state, lets spotlightTarget() accept or refuse it, then calls
 * show() or hide(). show() places the layers, starts with a cached capture or else the card's
 * picture, and may request a capture that setPicture() swaps in later. prefetch() can fill the
 * same cache before the panel opens, and clearCaptures() empties it. Shared tokens let late
 * results be recognised and dropped.
 */
#include "switcher/WindowSpotlight.h"

#include "render/layers/Transaction.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace bq {

namespace {

constexpr double kMinSide = 40;
constexpr double kMaxCapture = 3200;

QColor accentColor() {
    QColor c = QGuiApplication::palette().color(QPalette::Highlight);
    return c.isValid() ? c : QColor(0, 122, 255);
}

bool marksLayout(LayoutStyle l) {
    return l == LayoutStyle::row || l == LayoutStyle::list || l == LayoutStyle::apps;
}

} // namespace

std::optional<QRectF> spotlightTarget(const SpotlightContext& c) {
    if (!marksLayout(c.layout) ||
        !(c.background == BackgroundStyle::glass || c.background == BackgroundStyle::clear))
        return std::nullopt;
    if (!c.highlightWindow || !c.panelVisible || !c.windowMode)
        return std::nullopt;
    // A tab's card stands for one page, not its whole window.
    if (!c.selected || !c.selected->window || c.selected->tab || c.selected->recent)
        return std::nullopt;
    const WindowInfo& w = *c.selected->window;
    if (w.kind != WindowInfo::Kind::visible || c.isPrivate || !c.screen)
        return std::nullopt;
    // The negated comparisons refuse a NaN size too, and a side of exactly 40 counts as too small.
    if (!(w.bounds.width() > kMinSide) || !(w.bounds.height() > kMinSide) || !w.bounds.intersects(*c.screen))
        return std::nullopt;
    return w.bounds;
}

// Both sides shrink by the same factor, which keeps the proportions: 2000 by 1000 at scale 2 gives
// 4000 by 2000, cut to 3200 by 1600. A side of zero or less still yields 1 pixel.
QSize spotlightCaptureSize(QSizeF size, double scale) {
    double w = std::max(0.0, size.width() * scale), h = std::max(0.0, size.height() * scale);
    const double longer = std::max(w, h);
    if (longer > kMaxCapture) {
        w = w * kMaxCapture / longer;
        h = h * kMaxCapture / longer;
    }
    return QSize(std::max(1, int(std::lround(w))), std::max(1, int(std::lround(h))));
}

WindowSpotlight::WindowSpotlight(QWidget* host) : view_(new LayerView(host)) {
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    view_->setGeometry(host->rect());
    view_->lower();
    view_->hide();
    stage_ = Layer::make();
    lift_ = Layer::make();
    lift_->setShadowColor(Qt::black);
    lift_->setShadowOpacity(0.42);
    lift_->setShadowRadius(34);
    lift_->setShadowOffset(QPointF(0, -14));
    picture_ = Layer::make();
    picture_->setContentsGravity(ContentsGravity::resize);
    picture_->setMasksToBounds(true);
    ring_ = Layer::make();
    ring_->setBorderWidth(3);
    ring_->setShadowOpacity(0.9);
    ring_->setShadowRadius(16);
    ring_->setShadowOffset(QPointF(0, 0));
    for (const LayerPtr& l : {lift_, picture_, ring_})
        stage_->addSublayer(l);
    // The pieces grow and fade as one picture: drawn once, then only scaled
    // and faded on each frame.
    stage_->setOpacity(0);
    view_->rootLayer()->addSublayer(stage_);
}

WindowSpotlight::~WindowSpotlight() = default;

void WindowSpotlight::show(uint32_t window, const QRectF& screen, double scale,
                           const std::optional<QImage>& picture, bool animated, const QRectF& rect) {
    QWidget* host = view_->parentWidget();
    if (host && view_->geometry() != host->rect())
        view_->setGeometry(host->rect());
    // Global pixels, y down, to the view's layer space in points, y up.
    const double ppp = scale > 0 ? scale : 1;
    // On a 1920 by 1080 screen at the origin with scale 2, a rect at (200, 100) sized 800 by 600
    // has its bottom at 700, so it lands at (100, 190) sized 400 by 300. Fractions are rounded
    // outwards to whole points.
    const QRectF local = QRectF(QRectF((rect.x() - screen.x()) / ppp, (screen.bottom() - rect.bottom()) / ppp,
                                       rect.width() / ppp, rect.height() / ppp)
                                    .toAlignedRect());
    const QColor accent = accentColor();
    const bool wasVisible = visible_;
    const std::optional<uint32_t> before = current_;
    current_ = window;
    {
        Transaction tx;
        // Only a spotlight already showing glides to the next window; a first showing is placed at
        // once and makes its entrance with the fade and growth below.
        if (wasVisible && animated) {
            tx.setAnimationDuration(moveDuration);
            tx.setTimingFunction(TimingFunction::bezier(0.2, 0.9, 0.25, 1.0));
        } else {
            tx.setDisableActions(true);
        }
        {
            // The stage covers the view and grows about the window's centre.
            Transaction instant;
            // The position is where the anchor point lies, so both must change together: in a 1000
            // by 800 view with the window's centre at (300, 340), the anchor is (0.3, 0.425) and
            // the stage still covers the view exactly. Animating them would let the stage drift
            // during the move.
            instant.setDisableActions(true);
            const QRectF whole(QPointF(0, 0), QSizeF(view_->width(), view_->height()));
            stage_->setBounds(whole);
            stage_->setAnchorPoint(whole.isEmpty() ? QPointF(0.5, 0.5)
                                                   : QPointF(local.center().x() / whole.width(),
                                                             local.center().y() / whole.height()));
            stage_->setPosition(local.center());
        }
        picture_->setFrame(local);
        lift_->setFrame(local);
        picture_->setCornerRadius(cornerRadius);
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(0, 0), local.size()), cornerRadius, cornerRadius);
        lift_->setShadowPath(path);
        // The picture lies over the lift and covers its shadow's middle.
        lift_->setShadowCoveredRect(QRectF(QPointF(0, 0), local.size())
                                        .adjusted(cornerRadius, cornerRadius, -cornerRadius, -cornerRadius));
        ring_->setFrame(local.adjusted(-ringOutset, -ringOutset, ringOutset, ringOutset));
        ring_->setCornerRadius(cornerRadius + ringOutset);
        ring_->setBorderColor(accent);
        ring_->setShadowColor(accent);
    }
    // An update for the window already marked only moves the pieces; its picture and a capture
    // under way stay as they are.
    if (before != window || !wasVisible) {
        auto cached = captures_.find(window);
        setPicture(cached != captures_.end() ? std::optional(cached->second) : picture, wasVisible);
        // A prefetch running for this window will deliver the picture itself, so no second capture
        // is requested.
        if (cached == captures_.end() && capture && prefetching_ != window) {
            // captureToken_ keeps the one lasting reference, so replacing or resetting it, or
            // destroying the spotlight, expires `weak`. The callback therefore checks it before
            // touching any member.
            auto token = std::make_shared<int>(0);
            captureToken_ = token;
            std::weak_ptr<int> weak = token;
            QPointer<LayerView> alive(view_);
            capture(
                window, spotlightCaptureSize(local.size(), ppp),
                [this, weak, alive, window](QImage image) {
                    if (!alive || !weak.lock() || image.isNull())
                        return;
                    captures_[window] = image;
                    // Moving to a window with a cached capture leaves the token alive, so a result
                    // can arrive for a window no longer selected; it is kept but not shown.
                    if (visible_ && current_ == window)
                        setPicture(image, true);
                },
                [weak] { return !weak.expired(); });
        }
    }
    if (!wasVisible) {
        visible_ = true;
        stage_->setAllowsGroupOpacity(true);
        view_->show();
        view_->lower();
        if (animated) {
            stage_->setOpacity(1);
            stage_->addAnimation(BasicAnimation::make("opacity", 0.0, 1.0, fadeIn), "fade");
            // The settling time below starts from a corner's distance to its place, in pixels: 800
            // by 600 points has a half diagonal of 500, and times 0.035 and scale 2 that gives 35.
            auto grow = SpringAnimation::make("transform.scale", 1.035, 1.0, 1, 380, 30);
            // Until a corner is within half a pixel of its place.
            grow->duration =
                grow->settlingDurationOver(0.035 * std::hypot(local.width(), local.height()) / 2 * scale);
            stage_->addAnimation(std::move(grow), "grow");
        } else {
            Transaction tx;
            tx.setDisableActions(true);
            stage_->setOpacity(1);
        }
    }
}

void WindowSpotlight::update() {
    if (!context)
        return;
    const SpotlightContext c = context();
    const std::optional<QRectF> target = spotlightTarget(c);
    if (!target) {
        hide(false);
        return;
    }
    // A returned target implies that `selected`, its window and `screen` are set, so these
    // dereferences hold.
    show(c.selected->window->id, *c.screen, c.scale, c.picture, c.animations, *target);
}

void WindowSpotlight::setPicture(const std::optional<QImage>& image, bool crossFade) {
    // Group opacity stays off after a cross-fade until the next opening in show() turns it on
    // again.
    if (crossFade) {
        picture_->addAnimation(FadeTransition::make(WindowSpotlight::crossFade), "contents");
        // While the picture cross-fades the pieces fade one by one: one
        // picture of them would have to be drawn again on every frame.
        stage_->setAllowsGroupOpacity(false);
    }
    Transaction tx;
    tx.setDisableActions(true);
    const bool none = !image || image->isNull();
    picture_->setContents(none ? QImage() : *image);
    picture_->setHidden(none);
    lift_->setHidden(none); // the ring alone remains
}

void WindowSpotlight::hide(bool immediately) {
    // Done even when nothing is visible, so a pending capture stops being wanted. The prefetch
    // token is left alone, because update() can get here while the panel is still closed and the
    // prefetch must survive that.
    captureToken_.reset();
    if (!visible_)
        return;
    current_.reset();
    visible_ = false;
    if (immediately) {
        Transaction tx;
        tx.setDisableActions(true);
        stage_->removeAnimation("fade");
        stage_->setOpacity(0);
        view_->hide();
        return;
    }
    Transaction tx;
    tx.setAnimationDuration(fadeOut);
    tx.setCompletion([this, alive = QPointer<LayerView>(view_)] {
        // A show() during the fade-out sets visible_ again, and hiding the view then would remove
        // the new spotlight.
        if (alive && !visible_)
            view_->hide();
    });
    stage_->setOpacity(0);
}

void WindowSpotlight::prefetch() {
    if (!context || !capture)
        return;
    SpotlightContext c = context();
    c.panelVisible = true; // about to be
    const std::optional<QRectF> target = spotlightTarget(c);
    if (!target)
        return;
    const uint32_t window = c.selected->window->id;
    if (captures_.count(window) || prefetching_ == window)
        return;
    auto token = std::make_shared<int>(0);
    prefetchToken_ = token;
    prefetching_ = window;
    QPointer<LayerView> alive(view_);
    capture(
        window, spotlightCaptureSize(target->size(), c.scale),
        [this, weak = std::weak_ptr<int>(token), alive, window](QImage image) {
            // Checked before prefetching_ is cleared, or an abandoned result would erase the mark
            // of a newer request. A null image does clear it, so show() can then ask for its own
            // capture.
            if (!alive || !weak.lock())
                return;
            prefetching_.reset();
            if (image.isNull())
                return;
            captures_[window] = image;
            if (visible_ && current_ == window)
                setPicture(image, true);
        },
        [weak = std::weak_ptr<int>(token)] { return !weak.expired(); });
}

void WindowSpotlight::clearCaptures() {
    captures_.clear();
    // A prefetch still running finds its token gone, so its picture cannot enter the next switch's
    // cache.
    prefetchToken_.reset();
    prefetching_.reset();
}

} // namespace bq
