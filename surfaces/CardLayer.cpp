/*
 * Arranges a card's sublayers inside its box, where y = 0 is the floor and y runs up. configure
 * lays the parts out and leaves picture_ and isFramed_ behind; setLiveFrame relies on that state
 * to swap images alone, so it needs an earlier configure. Framed pictures fill the box height and
 * can carry shade, icon and badge, while others keep their own size.
 */
#include "surfaces/CardLayer.h"

#include "cards/Badges.h"
#include "render/layers/RenderCache.h"

#include <algorithm>
#include <cmath>

namespace bq {

CardLayer::CardLayer()
    : artwork(Layer::make()), shade(Layer::make()), reflection(Layer::make()), icon(Layer::make()),
      badge(Layer::make()) {
    setAnchorPoint({0.5, 0});
    // Moved on every frame of a glide: never animated implicitly.
    setActionsDisabled(true);
    artwork->setContentsGravity(ContentsGravity::resizeAspectFill);
    icon->setContentsGravity(ContentsGravity::resizeAspect);
    icon->setShadowColor(Qt::black);
    icon->setShadowOpacity(0.3);
    icon->setShadowRadius(3);
    icon->setShadowOffset(QPointF(0, -1));
    shade->setBackgroundColor(Qt::black);
    shade->setOpacity(0);
    artwork->name = "artwork";
    shade->name = "shade";
    reflection->name = "reflection";
    for (const LayerPtr& part : {reflection, artwork, shade, icon, badge})
        addSublayer(part);
}

QRectF framedPictureRect(QSize pixelSize, QSizeF box) {
    // A height of 0 is divided as 1. The result can be wider than the box: aspect 1.9 in a 320 x
    // 200 box gives 380 at x = -30, overhanging both sides evenly.
    const double a = std::clamp(double(pixelSize.width()) / std::max(pixelSize.height(), 1), 0.6, 1.9);
    const double pw = std::floor(box.height() * a);
    return QRectF(std::floor((box.width() - pw) / 2), 0, pw, box.height());
}

double framedCornerRadius(double b) {
    return std::max(std::floor(b * 0.022), 6.0);
}

double cardIconSide(double ph) {
    return ph * 0.15 <= 16 ? 16 : std::floor(std::min(ph * 0.15, 34.0));
}

void CardLayer::configure(const SurfaceCard& card, QSizeF box, double r) {
    setBounds(QRectF(QPointF(0, 0), box));
    // Cleared first, so a layer configured with an edge before does not keep its shadow.
    setShadowOpacity(0);
    // picture_ and isFramed_ keep their earlier values on this path; setLiveFrame still changes
    // nothing, since it checks the hidden flags.
    if (!card.content) {
        for (const LayerPtr& part : {artwork, reflection, icon, badge, shade})
            part->setHidden(true);
        return;
    }
    const CardContent& content = *card.content;
    isFramed_ = content.isFramed;
    double radius = 0, lowered = 0;
    if (isFramed_) {
        picture_ = framedPictureRect(content.pixelSize(), box);
        radius = framedCornerRadius(box.width());
    } else {
        const double w = content.size.width(), h = content.size.height();
        // bottomInset is a share of the height: 0.1 of a picture 100 high sinks it 10 below the
        // floor.
        lowered = content.bottomInset * h;
        picture_ = QRectF((box.width() - w) / 2, -lowered, w, h);
    }

    artwork->setCornerRadius(radius);
    artwork->setMasksToBounds(isFramed_);
    artwork->setFrame(picture_);
    artwork->setHidden(false);
    artwork->setContents(content.image);
    const bool edge = edged && isFramed_;
    artwork->setBorderWidth(edge ? 1 : 0);
    artwork->setBorderColor(QColor(0, 0, 0, 46));
    if (edge) {
        setShadowColor(Qt::black);
        setShadowOpacity(0.2);
        setShadowRadius(8);
        setShadowOffset(QPointF(0, -3));
        setShadowPath(roundedPath(picture_, radius));
    }

    shade->setHidden(!isFramed_);
    shade->setFrame(picture_);
    shade->setCornerRadius(radius);

    const bool showReflection = r > 0.001 && content.reflection && !content.reflection->isNull();
    reflection->setHidden(!showReflection);
    if (showReflection) {
        // A picture 200 high standing on the floor gets a strip 84 high, from y = -86 to -2.
        const double rh = 0.42 * picture_.height();
        // Measured from the floor for icons too: the lowering is added back.
        reflection->setFrame(QRectF(picture_.x(), picture_.y() + lowered - 2 - rh, picture_.width(), rh));
        reflection->setOpacity(r);
        reflection->setContents(*content.reflection);
        reflection->setCornerRadius(radius);
        reflection->setMasksToBounds(isFramed_);
    }

    const bool showIcon = isFramed_ && card.icon && !card.icon->isNull() && !content.isPlaceholder;
    icon->setHidden(!showIcon);
    if (showIcon) {
        const double side = cardIconSide(picture_.height());
        icon->setContents(*card.icon);
        icon->setFrame(QRectF(picture_.x() + 7, picture_.y() + 7, side, side));
    }

    std::optional<QImage> image = card.badge ? badgeImage(*card.badge) : std::nullopt;
    badge->setHidden(!(isFramed_ && image));
    if (isFramed_ && image) {
        badge->setContents(*image);
        // With y up, QRectF's bottom(), y plus height, is the picture's upper edge: the badge sits
        // 7 in from the top right corner (29 - 22).
        badge->setFrame(QRectF(picture_.right() - 29, picture_.bottom() - 29, 22, 22));
    }
}

void CardLayer::setLiveFrame(const std::optional<QImage>& picture, const std::optional<QImage>& refl) {
    if (!isFramed_)
        return;
    // Frames and hidden flags stay as configure set them; an absent image leaves the current one
    // in place.
    if (picture && !artwork->isHidden())
        artwork->setContents(*picture);
    if (refl && !reflection->isHidden())
        reflection->setContents(*refl);
}

} // namespace bq
