/*
 * Connects a layer tree to Qt's painting and to a display link that runs only while something
 * animates. A change in the tree queues one repaint, paintEvent draws the tree and wakes the link
 * if animations are running, and tick keeps repainting until none are left, then pauses the link.
 */
#include "platform/layers/LayerView.h"

#include "platform/layers/Backdrop.h"
#include "platform/layers/Fonts.h"
#include "platform/layers/Renderer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace bq {

LayerView::LayerView(QWidget* parent)
    : QWidget(parent), root_(Layer::make()), link_([this](double t, double) { tick(t); }, 120) {
    Fonts::ensureLoaded();
    root_->setAnchorPoint({0, 0});
    root_->setActionsDisabled(true);
    root_->setHost(this);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

LayerView::~LayerView() {
    // Callers can hold the root through rootLayer() and outlive this view, so its pointer back
    // here is cleared.
    root_->setHost(nullptr);
}

void LayerView::setBackdrop(const QImage* image, const QRectF& screenRect) {
    // Only the pointer is kept: the image must stay alive until it is replaced or set to null.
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
    // The origin moves from the lower edge to the upper one: at height 100, y 10 with height 20
    // becomes 70. The same flip turns 70 back into 10, so toLayerRect reuses it.
    return QRectF(r.x(), height() - r.y() - r.height(), r.width(), r.height());
}
QRectF LayerView::toLayerRect(const QRectF& r) const {
    return toWidgetRect(r);
}

void LayerView::layerTreeNeedsDisplay() {
    // This return also skips starting the link; the pending paintEvent makes that check again.
    if (updateQueued_)
        return;
    updateQueued_ = true;
    update();
    if (link_.isPaused() && root_->hasRunningAnimations(Dispatch::time()))
        link_.setPaused(false);
}

void LayerView::tick(double) {
    double now = Dispatch::time();
    root_->pruneAnimations(now);
    update();
    if (!root_->hasRunningAnimations(now))
        link_.setPaused(true);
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
}

void LayerView::paintEvent(QPaintEvent*) {
    updateQueued_ = false;
    double now = Dispatch::time();
    QPainter p(this);
    RenderOptions o;
    o.time = now;
    o.scale = 1; // the widget painter is already in device-independent pixels
    const QImage* image = backdrop_;
    QRectF screenRect = backdropScreenRect_;
    // Declared out here so that the attached picture lives until renderInto is done with it.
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
        // From global to widget coordinates: a picture at (100, 50) behind a widget at (300, 50)
        // starts at (-200, 0).
        o.backdropRect = screenRect.translated(-origin);
    }
    renderInto(p, *root_, o, height());
    if (root_->hasRunningAnimations(now) && link_.isPaused())
        link_.setPaused(false);
}

} // namespace bq
