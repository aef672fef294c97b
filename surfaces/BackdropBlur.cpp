#include "surfaces/BackdropBlur.h"

#include <QPainter>

namespace bq {

namespace {
// Stands in for the system's full-screen visual effect when nothing was captured.
const QColor kFallback = QColor(20, 20, 22, 200);
} // namespace

BackdropBlur::BackdropBlur(QWidget* parent) : LayerView(parent) {
    auto fill = Layer::make();
    fill->setActionsDisabled(true);
    fill->setAnchorPoint({0, 0});
    fill->setDrawFunction([](QPainter& p, const QRectF& b, const DrawEnv& env) {
        if (env.backdrop && !env.backdrop->isNull() && env.backdropRect.width() > 0) {
            const QImage& img = *env.backdrop;
            QTransform toDevice(env.backdropRect.width() / img.width(), 0, 0,
                                env.backdropRect.height() / img.height(), env.backdropRect.x(),
                                env.backdropRect.y());
            bool ok = false;
            QTransform fromDevice = p.transform().inverted(&ok);
            if (ok) {
                QBrush brush(img);
                brush.setTransform(toDevice * fromDevice);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.fillRect(b, kFallback); // under the edges a capture may not cover
                p.fillRect(b, brush);
                return;
            }
        }
        p.fillRect(b, kFallback);
    });
    rootLayer()->addSublayer(fill);
    fill_ = fill;
}

bool BackdropBlur::hasBackdrop() const {
    auto b = Backdrop::of(this);
    return b && !b->image.isNull();
}

void BackdropBlur::layoutLayers() {
    fill_->setBounds(QRectF(0, 0, width(), height()));
}

} // namespace bq
