#include "surfaces/BackdropBlur.h"

#include "platform/PixelBuffers.h"
#include "render/layers/Renderer.h"

#include <QPainter>

namespace bq {

namespace {
// Stand in for the system's full-screen visual effect when nothing was captured.
const QColor kDarkFallback = QColor(20, 20, 22, 200);
const QColor kLightFallback = QColor(236, 236, 240, 200);
} // namespace

BackdropBlur::BackdropBlur(QWidget* parent) : LayerView(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto fill = Layer::make();
    fill->setActionsDisabled(true);
    fill->setAnchorPoint({0, 0});
    fill->setDrawFunction([this](QPainter& p, const QRectF& b, const DrawEnv& env) { draw(p, b, env); });
    rootLayer()->addSublayer(fill);
    fill_ = fill;
}

void BackdropBlur::draw(QPainter& p, const QRectF& b, const DrawEnv& env) const {
    const QColor fallback = dark_ ? kDarkFallback : kLightFallback;
    // The mask is stretched over the bounds, its top row at the top (maxY).
    const QTransform maskToLayer = mask_.isNull()
                                       ? QTransform()
                                       : QTransform(b.width() / mask_.width(), 0, 0,
                                                    -b.height() / mask_.height(), b.x(), b.y() + b.height());
    const bool blurred = env.backdrop && !env.backdrop->isNull() && env.backdropRect.width() > 0 &&
                         p.transform().type() <= QTransform::TxScale;
    if (!blurred) {
        if (mask_.isNull()) {
            p.fillRect(b, fallback);
            return;
        }
        if (maskedCacheKey_ != mask_.cacheKey() || maskedColor_ != fallback) {
            // The plate through the mask: the mask's alpha in the plate's colour.
            masked_ = mask_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter mp(&masked_);
            mp.setCompositionMode(QPainter::CompositionMode_SourceIn);
            mp.fillRect(masked_.rect(), fallback);
            maskedCacheKey_ = mask_.cacheKey();
            maskedColor_ = fallback;
        }
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setTransform(maskToLayer, true);
        p.drawImage(0, 0, masked_);
        p.restore();
        return;
    }
    const QImage& img = *env.backdrop;
    // The blurred picture in the view's pixels (y down) and the rectangle
    // it fills there.
    const QTransform toView(env.backdropRect.width() / img.width(), 0, 0,
                            env.backdropRect.height() / img.height(), env.backdropRect.x(),
                            env.backdropRect.y());
    const QRect area = p.transform().mapRect(b).toAlignedRect();
    const QTransform maskToView = mask_.isNull() ? QTransform() : maskToLayer * p.transform();
    // Drawn once at the size it is shown at and kept: every later frame of
    // the switch copies the pixels it needs.
    if (drawnImageKey_ != img.cacheKey() || drawnMaskKey_ != mask_.cacheKey() || drawnArea_ != area ||
        drawnTransform_ != toView || drawnColor_ != fallback) {
        const bool covers = mask_.isNull() && env.backdropRect.contains(QRectF(area));
        drawn_ =
            recycledImage(area.size(), covers ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        drawn_.fill(covers ? Qt::black : Qt::transparent);
        QPainter dp(&drawn_);
        dp.translate(-area.topLeft());
        // The plate shows only where the capture does not reach.
        if (!covers && mask_.isNull())
            dp.fillRect(area, fallback);
        dp.setRenderHint(QPainter::SmoothPixmapTransform);
        dp.setTransform(toView, true);
        dp.drawImage(0, 0, img);
        if (!mask_.isNull()) {
            dp.setTransform(maskToView * QTransform::fromTranslate(-area.x(), -area.y()));
            dp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            dp.drawImage(0, 0, mask_);
        }
        dp.end();
        drawnImageKey_ = img.cacheKey();
        drawnMaskKey_ = mask_.cacheKey();
        drawnArea_ = area;
        drawnTransform_ = toView;
        drawnColor_ = fallback;
    }
    p.save();
    p.resetTransform();
    if (!blendPicture(p, drawn_, area.topLeft(), p.opacity(), env))
        p.drawImage(area.topLeft(), drawn_);
    p.restore();
}

void BackdropBlur::hideEvent(QHideEvent* e) {
    LayerView::hideEvent(e);
    drawn_ = QImage(); // the picture of one switch's screen
}

bool BackdropBlur::hasBackdrop() const {
    auto b = Backdrop::of(this);
    return b && !b->image.isNull();
}

void BackdropBlur::setDark(bool dark) {
    if (dark == dark_)
        return;
    dark_ = dark;
    fill_->setNeedsDisplay();
}

void BackdropBlur::setMaskImage(const QImage& mask) {
    if (mask.cacheKey() == mask_.cacheKey())
        return;
    mask_ = mask;
    masked_ = QImage();
    maskedCacheKey_ = 0;
    drawn_ = QImage();
    fill_->setNeedsDisplay();
}

void BackdropBlur::layoutLayers() {
    fill_->setBounds(QRectF(0, 0, width(), height()));
}

} // namespace bq
