/*
 * Draws a scene into a layer, one frame per display-link tick while playing and one on request or
 * on stopping. Each route ends in the same drawing routine, which alternates two buffers.
 */
#include "render/scene/SceneView.h"

#include "platform/Dispatch.h"
#include "render/layers/Transaction.h"
#include "render/scene/SceneRenderer.h"

namespace bq {

SceneView::SceneView(const Scene& scene)
    : scene_(scene), layer_(Layer::make()),
      link_([this](double, double) { renderNow(); }, screenRefreshRate()) {
    layer_->name = "scene";
    layer_->setAnchorPoint({0, 0});
    layer_->setActionsDisabled(true); // a new frame every tick: never animated
}

SceneView::~SceneView() = default;

void SceneView::setViewport(QSizeF size, double scale) {
    size_ = size;
    scale_ = scale > 0 ? scale : 1;
}

void SceneView::play() {
    link_.setPaused(false);
}

void SceneView::stop() {
    // A repeated stop draws nothing more.
    if (link_.isPaused())
        return;
    link_.setPaused(true);
    renderNow();
}

void SceneView::renderNow() {
    QImage& buffer = buffers_[next_];
    // The turn passes even when the frame comes out empty, so the picture the layer showed last is
    // not the next one written.
    next_ = 1 - next_;
    SceneFrame f = renderScene(scene_, size_, scale_, Dispatch::time(), &buffer);
    ++frames_;
    Transaction tx;
    tx.setDisableActions(true);
    if (f.image.isNull()) {
        layer_->setContents(QImage());
        return;
    }
    layer_->setFrame(f.rect);
    layer_->setContents(f.image);
}

} // namespace bq
