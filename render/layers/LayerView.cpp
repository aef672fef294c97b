#include "render/layers/LayerView.h"

#include "render/layers/Backdrop.h"
#include "render/layers/DrawingPool.h"
#include "render/layers/Fonts.h"
#include "render/layers/Renderer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <vector>

namespace bq {

// The frame clock of every view: one display link, running while any view
// animates, that ticks them all in the same frame.
class FrameClock {
public:
    static FrameClock& shared() {
        static FrameClock* clock = new FrameClock; // outlives every view, even static ones
        return *clock;
    }
    void join(LayerView* view) {
        if (std::find(views_.begin(), views_.end(), view) == views_.end())
            views_.push_back(view);
        link_.setPaused(false);
    }
    void leave(LayerView* view) {
        views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
        if (views_.empty())
            link_.setPaused(true);
    }

private:
    FrameClock() : link_([this](double, double) { tick(); }, screenRefreshRate()) {}
    void tick() {
        // A view may leave (or go away) while another ticks.
        const std::vector<LayerView*> now = views_;
        for (LayerView* v : now)
            if (std::find(views_.begin(), views_.end(), v) != views_.end())
                v->tick();
    }

    DisplayLink link_;
    std::vector<LayerView*> views_;
};

LayerView::LayerView(QWidget* parent) : QWidget(parent), root_(Layer::make()) {
    Fonts::ensureLoaded();
    prepareDrawingThreads();
    root_->setAnchorPoint({0, 0});
    root_->setActionsDisabled(true);
    root_->setHost(this);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

LayerView::~LayerView() {
    FrameClock::shared().leave(this);
    root_->setHost(nullptr);
}

void LayerView::startTicking() {
    if (ticking_)
        return;
    ticking_ = true;
    FrameClock::shared().join(this);
}

void LayerView::setBackdrop(const QImage* image, const QRectF& screenRect) {
    backdrop_ = image;
    backdropScreenRect_ = screenRect;
    update();
}

QPointF LayerView::toLayer(const QPointF& w) const {
    return QPointF(w.x(), height() - w.y());
}
QPointF LayerView::toWidget(const QPointF& l) const {
    return QPointF(l.x(), height() - l.y());
}
QRectF LayerView::toWidgetRect(const QRectF& r) const {
    return QRectF(r.x(), height() - r.y() - r.height(), r.width(), r.height());
}
QRectF LayerView::toLayerRect(const QRectF& r) const {
    return toWidgetRect(r);
}

void LayerView::layerTreeNeedsDisplay() {
    if (!changed_) {
        changed_ = true;
        QMetaObject::invokeMethod(
            this, [this] { requestFrame(); }, Qt::QueuedConnection);
    }
    if (!ticking_ && root_->hasRunningAnimations(Dispatch::time()))
        startTicking();
}

void LayerView::requestFrame() {
    changed_ = false;
    frameTime_ = Dispatch::time();
    if (!painted_) {
        update();
        return;
    }
    asked_ = DrawnTree::of(*root_, *frameTime_, 1, height());
    askedTime_ = *frameTime_;
    unpainted_ += asked_->changedSince(*painted_);
    unpainted_ &= rect();
    if (hiddenRegion)
        unpainted_ -= hiddenRegion();
    if (!unpainted_.isEmpty())
        update(unpainted_);
}

void LayerView::tick() {
    const double now = Dispatch::time();
    root_->pruneAnimations(now);
    requestFrame();
    if (!root_->hasRunningAnimations(now)) {
        ticking_ = false;
        FrameClock::shared().leave(this);
    }
}

QImage LayerView::snapshot(double scale) const {
    RenderOptions o;
    o.time = Dispatch::time();
    o.scale = scale;
    return bq::render(*root_, o);
}

void LayerView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    root_->setBounds(QRectF(0, 0, width(), height()));
    root_->setPosition({0, 0});
    layoutLayers();
    painted_.reset(); // Qt repaints the whole view
    asked_.reset();
}

void LayerView::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    root_->releaseRenderCaches();
    painted_.reset();
    asked_.reset();
    unpainted_ = QRegion();
}

void LayerView::paintEvent(QPaintEvent* e) {
    // Changes not yet compared are compared now, so that what this paint
    // leaves out is still asked for.
    if (changed_)
        requestFrame();
    const double time = frameTime_.value_or(Dispatch::time());
    frameTime_ = time;
    QPainter p(this);
    RenderOptions o;
    o.time = time;
    o.scale = 1; // the widget painter is already in device-independent pixels
    const QImage* image = backdrop_;
    QRectF screenRect = backdropScreenRect_;
    std::shared_ptr<const Backdrop> attached;
    if (!image) {
        attached = Backdrop::of(this);
        if (attached) {
            image = &attached->image;
            screenRect = attached->screenRect;
        }
    }
    if (image && !image->isNull()) {
        QPointF origin = mapToGlobal(QPointF(0, 0));
        o.backdrop = image;
        o.backdropRect = screenRect.translated(-origin);
    }
    // Where the region fills most of the rectangle around it (a frame of
    // an entrance), the tree is drawn once over that rectangle: pictures go
    // straight into the backing store in each rectangle of the paint's
    // region, which the painter clips everything else to. Pieces far apart
    // (a selection that moved) are drawn each alone, layers outside them
    // skipped, and so is what the views above leave, as the painter's region
    // still holds what they hide; many pieces as their bounding rectangle.
    const QRegion region = e->region();
    // A repaint of the views above reaches this one too.
    const QRegion drawn = hiddenRegion ? region - hiddenRegion() : region;
    qint64 pixels = 0;
    for (const QRect& r : drawn)
        pixels += qint64(r.width()) * r.height();
    const QRect around = drawn.boundingRect();
    const bool dense = 2 * pixels >= qint64(around.width()) * around.height();
    const auto rects = (hiddenRegion || !dense) && drawn.rectCount() <= 8
                           ? std::vector<QRect>(drawn.begin(), drawn.end())
                           : std::vector<QRect>{around};
    // Measured: below about a megapixel a frame costs less CPU, at about the
    // same time, drawn on this thread alone.
    constexpr qint64 kSharedFramePixels = 1000000;
    const DrawingAlone alone(pixels < kSharedFramePixels);
    if (rects.size() > 1)
        o.frame = around;
    for (const QRect& r : rects) {
        o.clip = r;
        renderInto(p, *root_, o, height());
    }
    // The tree the request compared is the one just drawn, unless the
    // paint came for another moment (an expose, a resize).
    if (asked_ && askedTime_ == time)
        painted_ = std::move(asked_);
    else
        painted_ = DrawnTree::of(*root_, time, 1, height());
    asked_.reset();
    unpainted_ -= region;
    if (!unpainted_.isEmpty())
        update(unpainted_);
    if (!ticking_ && root_->hasRunningAnimations(time))
        startTicking();
}

} // namespace bq
