#include "surfaces/BackdropBlur.h"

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
    bool invertible = false;
    const QTransform fromDevice = p.transform().inverted(&invertible);
    const bool blurred =
        env.backdrop && !env.backdrop->isNull() && env.backdropRect.width() > 0 && invertible;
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
            maskedImageKey_ = 0;
        }
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setTransform(maskToLayer, true);
        p.drawImage(0, 0, masked_);
        p.restore();
        return;
    }
    const QImage& img = *env.backdrop;
    const QTransform toDevice(env.backdropRect.width() / img.width(), 0, 0,
                              env.backdropRect.height() / img.height(), env.backdropRect.x(),
                              env.backdropRect.y());
    const QImage* source = &img;
    if (!mask_.isNull()) {
        // Mask the small blurred picture once (it is a quarter of the
        // screen's size), not the full-size target on every frame.
        const QTransform maskToImage = maskToLayer * p.transform() * toDevice.inverted();
        if (maskedCacheKey_ != mask_.cacheKey() || maskedImageKey_ != img.cacheKey() ||
            maskedTransform_ != maskToImage) {
            masked_ = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter mp(&masked_);
            mp.setRenderHint(QPainter::SmoothPixmapTransform);
            mp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            mp.setTransform(maskToImage);
            mp.drawImage(0, 0, mask_);
            maskedCacheKey_ = mask_.cacheKey();
            maskedImageKey_ = img.cacheKey();
            maskedTransform_ = maskToImage;
        }
        source = &masked_;
    }
    QBrush brush(*source);
    brush.setTransform(toDevice * fromDevice);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The plate shows only where the capture does not reach.
    if (mask_.isNull() && !fromDevice.mapRect(env.backdropRect).contains(b))
        p.fillRect(b, fallback);
    p.fillRect(b, brush);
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
    fill_->setNeedsDisplay();
}

void BackdropBlur::layoutLayers() {
    fill_->setBounds(QRectF(0, 0, width(), height()));
}

} // namespace bq
