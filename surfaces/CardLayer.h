// One card of the cover-flow view: the picture, a shade plate that darkens
// turned-away window pictures, the faded reflection under the picture, a
// small app icon and a status badge. The view gives it its box, position and
// 3D transform; the layer only arranges its parts inside the box. Its anchor
// is the middle of its bottom edge, where the card stands on the floor.
#pragma once

#include "render/layers/Layer.h"
#include "surfaces/SwitcherSurface.h"

#include <optional>

namespace bq {

class CardLayer : public Layer {
public:
    CardLayer();
    static std::shared_ptr<CardLayer> make() { return std::make_shared<CardLayer>(); }

    // Shows `card` in a box b x c with the reflection opacity `reflection`
    // (hidden at 0.001 or less). A card without content shows nothing.
    void configure(const SurfaceCard& card, QSizeF box, double reflection);
    // One live-preview frame on a framed card, without storing it.
    void setLiveFrame(const std::optional<QImage>& picture, const std::optional<QImage>& reflection);

    bool isFramed() const { return isFramed_; }
    // Where the picture lies inside the card's bounds.
    QRectF picture() const { return picture_; }

    const LayerPtr artwork, shade, reflection, icon, badge;
    // A hairline edge and a soft shadow on framed pictures, for cards shown
    // on a light page without glass, where a white window would vanish.
    bool edged = false;

private:
    bool isFramed_ = false;
    QRectF picture_;
};

// The picture rectangle of a framed picture of `pixelSize` in a box: full
// box height, its width following the aspect clamped to 0.6 ... 1.9, centred.
QRectF framedPictureRect(QSize pixelSize, QSizeF box);
// The corner radius of framed pictures: max(floor(b x 0.022), 6).
double framedCornerRadius(double boxWidth);
// The small app icon's side for a picture this tall: 16, or 0.15 of it up to 34.
double cardIconSide(double pictureHeight);

} // namespace bq
