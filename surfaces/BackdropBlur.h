// The full-panel blurred backdrop of the "blur" background style: it fills
// its bounds with the window's Backdrop (the screen under the panel,
// blurred at radius 42 and saturated 1.35). Without a backdrop (a
// compositor blends the panel, or no capture) it draws a translucent
// plate of the appearance's colour, as a visual-effect fallback would.
// An optional mask image (its alpha, stretched over the view) keeps the
// blur to part of the panel.
#pragma once

#include "render/layers/Backdrop.h"
#include "render/layers/LayerView.h"

#include <QImage>
#include <QTransform>

namespace bq {

class BackdropBlur : public LayerView {
public:
    explicit BackdropBlur(QWidget* parent = nullptr);
    // True when a blurred picture is shown, false for the plain fallback.
    bool hasBackdrop() const;
    // Dark (the default) or light fallback plate.
    void setDark(bool dark);
    bool isDark() const { return dark_; }
    // Null: no mask, the whole view is blurred.
    void setMaskImage(const QImage& mask);
    const QImage& maskImage() const { return mask_; }

protected:
    void layoutLayers() override;
    void hideEvent(QHideEvent* e) override;

private:
    void draw(QPainter& p, const QRectF& bounds, const DrawEnv& env) const;

    LayerPtr fill_;
    QImage mask_;
    bool dark_ = true;
    // The plate cut by the mask, kept while its inputs stay the same.
    mutable QImage masked_;
    mutable qint64 maskedCacheKey_ = 0;
    mutable QColor maskedColor_;
    // The blurred picture as drawn in the view, kept for the switch.
    mutable QImage drawn_;
    mutable qint64 drawnImageKey_ = 0, drawnMaskKey_ = 0;
    mutable QRect drawnArea_;
    mutable QTransform drawnTransform_;
    mutable QColor drawnColor_;
};

} // namespace bq
