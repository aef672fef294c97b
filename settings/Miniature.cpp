/*
 * Paints a scaled-down preview: a backdrop first, then content laid out on a wide canvas, then an
 * optional hairline. Size and zoom changes pass the canvas size and pixel scale to the content,
 * and painting uses the same two formulas, so layout and drawing agree. A blurred wallpaper is
 * costly and is kept between paints until the picture, pixel size or radius changes.
 */
#include "settings/Miniature.h"

#include "render/layers/Blur.h"
#include "settings/SettingsPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

#include <cmath>

namespace bq {

namespace {

// The picture scaled to cover `size` (cropped at the sides or top and bottom).
QRectF coverRect(QSizeF image, const QRectF& target) {
    // An empty image would mean dividing by zero below.
    if (image.isEmpty())
        return target;
    // The larger ratio wins, so no gap is left. A 1600 by 1000 picture on a 400 by 400 target gets
    // max(0.25, 0.4) = 0.4, becomes 640 by 400, and loses 120 at each side.
    const double s = std::max(target.width() / image.width(), target.height() / image.height());
    const QSizeF sz = image * s;
    return QRectF(target.center().x() - sz.width() / 2, target.center().y() - sz.height() / 2, sz.width(),
                  sz.height());
}

// The wallpaper covering `size` pixels, blurred by `radius` pixels; blurred
// at a quarter of the size, which a blur this wide cannot tell apart.
QImage blurredCover(const QImage& wallpaper, QSize size, double radius) {
    // At least one pixel each way, as an image with a zero side could not be painted on: 3 by 200
    // gives 1 by 50.
    const QSize small(std::max(1, size.width() / 4), std::max(1, size.height() / 4));
    QImage out(small, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::black);
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(coverRect(wallpaper.size(), QRectF(QPointF(0, 0), QSizeF(small))), wallpaper);
    }
    // The radius shrinks with the picture and is then halved: 40 becomes 5. Anything under 4 is
    // held at 0.5.
    blurImage(out, std::max(radius / 4 / 2, 0.5));
    return out;
}

} // namespace

// The dark style wins even when a wallpaper is set, and the gradient is used only without one. A
// blur here is computed anew on each call, which is why Miniature::paintEvent() handles that case
// itself.
void StageBackdrop::paint(QPainter& p, const QRectF& rect, bool dark) const {
    if (background == BackgroundStyle::dark) {
        p.fillRect(rect, Qt::black);
        return;
    }
    if (!wallpaper.isNull()) {
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Covering can reach beyond rect, so it is clipped. Intersecting keeps the caller's
        // rounded clip, which a plain setClipRect() would replace.
        p.setClipRect(rect, Qt::IntersectClip);
        if (background == BackgroundStyle::blur && blurRadius > 0) {
            const QImage b = blurredCover(wallpaper, rect.size().toSize(), blurRadius);
            p.drawImage(rect, b);
        } else {
            p.drawImage(coverRect(wallpaper.size(), rect), wallpaper);
        }
        p.restore();
        return;
    }
    // The window background at 0.9 down to the colour under a page.
    QColor top = SettingsPalette::pageBackground(dark);
    top.setAlphaF(0.9f);
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, dark ? grey(0.06) : grey(0.82));
    p.fillRect(rect, g);
}

Miniature::Miniature(double zoom, std::unique_ptr<MiniatureContent> content, QWidget* parent)
    : QWidget(parent), zoom_(zoom), content_(std::move(content)) {
    if (content_)
        content_->needsDisplay = [this] { update(); };
    // The rounded corners leave pixels unpainted, so Qt must still draw what lies behind the
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// The callback captures this, so it is dropped before the content is destroyed with the members.
// Content must test it before use, since calling an empty std::function throws.
Miniature::~Miniature() {
    if (content_)
        content_->needsDisplay = nullptr;
}

double Miniature::scaleFor(double zoom, double width) {
    return zoom * width / canvasWidth;
}

// Zoom plays no part here: 360 by 200 gives 1440 by 800 at any zoom, and a zoom of 2 shows the
// middle half each way.
QSizeF Miniature::canvasFor(double width, double height) {
    return {canvasWidth, height * canvasWidth / std::max(width, 1.0)};
}

void Miniature::setBackdrop(StageBackdrop backdrop) {
    backdrop_ = std::move(backdrop);
    update();
}

void Miniature::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    update();
}

void Miniature::setBorder(bool border) {
    border_ = border;
    update();
}

void Miniature::setZoom(double zoom) {
    zoom_ = zoom;
    updateCanvas();
    update();
}

void Miniature::resizeEvent(QResizeEvent*) {
    updateCanvas();
}

void Miniature::updateCanvas() {
    if (!content_)
        return;
    const double s = scaleFor(zoom_, width());
    content_->setCanvas(canvasFor(width(), height()), s * devicePixelRatioF());
}

void Miniature::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = rect();
    if (cornerRadius_ > 0) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        clip.addRoundedRect(r, cornerRadius_, cornerRadius_);
        p.setClipPath(clip);
    } else {
        p.setClipRect(rect());
    }
    const bool dark = SettingsPalette::isDark(this);
    if (backdrop_.background == BackgroundStyle::blur && !backdrop_.wallpaper.isNull() &&
        backdrop_.blurRadius > 0) {
        // The blur is kept between frames: the previews redraw often.
        const QSize px = (r.size() * devicePixelRatioF()).toSize();
        // The radius starts at -1 and this branch needs one above 0, so the first paint always
        // fills the cache.
        if (blurredKey_ != backdrop_.wallpaper.cacheKey() || blurredSize_ != px ||
            blurredRadius_ != backdrop_.blurRadius) {
            blurred_ = blurredCover(backdrop_.wallpaper, px, backdrop_.blurRadius * devicePixelRatioF());
            blurredKey_ = backdrop_.wallpaper.cacheKey();
            blurredSize_ = px;
            blurredRadius_ = backdrop_.blurRadius;
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(r, blurred_);
    } else {
        backdrop_.paint(p, r, dark);
    }
    if (content_ && width() > 0) {
        p.save();
        const double s = scaleFor(zoom_, width());
        const QSizeF canvas = canvasFor(width(), height());
        // Puts the canvas centre on the widget centre, so zooming works about the middle. At 360
        // by 200 and zoom 1, canvas point (720, 400) lands on (180, 100).
        p.translate(r.center());
        p.scale(s, s);
        p.translate(-canvas.width() / 2, -canvas.height() / 2);
        content_->paintCanvas(p);
        p.restore();
    }
    if (border_) {
        p.setClipping(false);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(SettingsPalette::hairline(dark), 1));
        p.setBrush(Qt::NoBrush);
        // Moved in by half the pen's width, so the line covers 0 to 1 and does not straddle the
        // edge.
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius_, cornerRadius_);
    }
}

} // namespace bq
