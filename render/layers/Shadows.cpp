#include "render/layers/Shadows.h"

#include "render/layers/Blur.h"
#include "render/layers/DrawingPool.h"
#include "render/layers/PerspectiveBlit.h"
#include "render/layers/RenderCache.h"

#include <QHash>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <list>
#include <mutex>

namespace bq {

namespace {

QImage tinted(const QImage& alphaShape, const QColor& color) {
    QImage out = alphaShape;
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), color);
    return out;
}

size_t pathHash(const QPainterPath& path) {
    size_t h = size_t(path.elementCount());
    for (int i = 0; i < path.elementCount(); ++i) {
        auto e = path.elementAt(i);
        h = h * 1000003u ^ std::hash<double>()(e.x) ^ (std::hash<double>()(e.y) << 1) ^ size_t(e.type);
    }
    return h;
}

// The corner radius when `path` is exactly a rounded rectangle (or a plain
// one) as roundedPath() builds it.
std::optional<double> roundedRectRadius(const QPainterPath& path) {
    if (path.elementCount() < 4)
        return std::nullopt;
    const QRectF r = path.boundingRect();
    const QPainterPath::Element first = path.elementAt(0);
    if (!first.isMoveTo() || std::abs(first.x - r.x()) > 1e-9)
        return std::nullopt;
    const double radius = first.y - r.y();
    const QPainterPath ref = roundedPath(r, radius);
    if (ref.elementCount() != path.elementCount() || ref.fillRule() != path.fillRule())
        return std::nullopt;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto a = path.elementAt(i), b = ref.elementAt(i);
        if (a.type != b.type || std::abs(a.x - b.x) > 1e-6 || std::abs(a.y - b.y) > 1e-6)
            return std::nullopt;
    }
    return radius;
}

// Shadow pictures shared by every layer whose shadow has the same shape,
// size, blur, scale and colour (the tiles of a grid share a handful).
class ShadowStore {
public:
    std::optional<ShadowPicture> find(const QString& key) {
        std::lock_guard lock(mutex_);
        auto it = index_.find(key);
        if (it == index_.end())
            return std::nullopt;
        entries_.splice(entries_.begin(), entries_, *it);
        return entries_.front().second;
    }

    void insert(const QString& key, const ShadowPicture& picture) {
        std::lock_guard lock(mutex_);
        if (index_.contains(key))
            return;
        entries_.emplace_front(key, picture);
        index_.insert(key, entries_.begin());
        bytes_ += size_t(picture.image.sizeInBytes());
        while (bytes_ > kBudget && entries_.size() > 1) {
            bytes_ -= size_t(entries_.back().second.image.sizeInBytes());
            index_.remove(entries_.back().first);
            entries_.pop_back();
        }
    }

private:
    static constexpr size_t kBudget = size_t(32) << 20;
    using Entries = std::list<std::pair<QString, ShadowPicture>>;
    std::mutex mutex_;
    Entries entries_;
    QHash<QString, Entries::iterator> index_;
    size_t bytes_ = 0;
};

ShadowStore& shadowStore() {
    static ShadowStore store;
    return store;
}

// Blurs are computed at a lower resolution when the blur hides it: the
// picture is then drawn scaled up.
int blurReduction(double sigmaPx) {
    return sigmaPx >= 16 ? 4 : sigmaPx >= 6 ? 2 : 1;
}

// The image with its column `c` repeated `nx` more times and its row `r`
// repeated `ny` more times.
QImage stretched(const QImage& small, int c, int nx, int r, int ny) {
    const int w = small.width() + nx, h = small.height() + ny;
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const int sy = y <= r ? y : (y <= r + ny ? r : y - ny);
        const auto* in = reinterpret_cast<const uint32_t*>(small.constScanLine(sy));
        auto* o = reinterpret_cast<uint32_t*>(out.scanLine(y));
        std::copy(in, in + c + 1, o);
        std::fill(o + c + 1, o + c + 1 + nx, in[c]);
        std::copy(in + c + 1, in + small.width(), o + c + 1 + nx);
    }
    return out;
}

// A picture blurred at 1/f of the resolution brought back to full size, so
// that drawing it each frame is a plain blit.
QImage upscaled(const QImage& img, int f) {
    if (f <= 1)
        return img;
    QImage out(img.width() * f, img.height() * f, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (!blitImage(out, out.rect(), img, QTransform::fromScale(f, f), 1.0))
        return img.scaled(out.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return out;
}

// The shadow of a rounded rectangle of `size` points. Far enough from the
// corners a blurred rectangle's edge profile no longer changes along the
// edge, so a small rectangle is blurred and its middle row and column are
// repeated out to the full size.
ShadowPicture roundedRectShadow(QSizeF size, double radius, double sigma, double k, const QColor& color) {
    const int f = blurReduction(sigma * k);
    const double ks = k / f; // working pixels per point
    const double wp = size.width() * ks, hp = size.height() * ks;
    const double rp = std::clamp(radius * ks, 0.0, std::min(wp, hp) / 2);
    const double sp = sigma * ks;
    const int pad = int(std::ceil(3 * sp + 2));
    const int fullW = int(std::ceil(wp)) + 2 * pad, fullH = int(std::ceil(hp)) + 2 * pad;
    // Rows and columns past `mid` from either side of the small picture lie
    // in the flat part of the edge.
    const int mid = 2 * pad + int(std::ceil(rp));
    const int nx = std::max(0, fullW - (2 * mid + 2)), ny = std::max(0, fullH - (2 * mid + 2));
    QImage img(fullW - nx, fullH - ny, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter ip(&img);
        ip.setRenderHint(QPainter::Antialiasing);
        ip.fillPath(roundedPath(QRectF(pad, pad, wp - nx, hp - ny), rp), Qt::black);
    }
    blurImage(img, sp);
    img = tinted(img, color);
    if (nx > 0 || ny > 0)
        img = stretched(img, mid, nx, mid, ny);
    const double h = fullH / ks;
    return {upscaled(img, f), QRectF(-pad / ks, hp / ks + pad / ks - h, fullW / ks, h)};
}

// Any other shape: `paint` fills it (layer space, y up, relative to the
// shape rectangle's origin) in black.
ShadowPicture shapeShadow(QSizeF size, double sigma, double k, const QColor& color,
                          const std::function<void(QPainter&)>& paint) {
    const int f = blurReduction(sigma * k);
    const double ks = k / f;
    const double sp = sigma * ks;
    const int pad = int(std::ceil(3 * sp + 2));
    const int w = std::max(1, int(std::ceil(size.width() * ks)) + 2 * pad),
              h = std::max(1, int(std::ceil(size.height() * ks)) + 2 * pad);
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter ip(&img);
        ip.setRenderHint(QPainter::Antialiasing);
        ip.setRenderHint(QPainter::SmoothPixmapTransform);
        // Shape y up, its top edge at row `pad`.
        ip.setTransform(QTransform::fromScale(ks, -ks) *
                        QTransform::fromTranslate(pad, pad + size.height() * ks));
        paint(ip);
    }
    blurImage(img, sp);
    const double top = size.height() + pad / ks;
    return {upscaled(tinted(img, color), f), QRectF(-pad / ks, top - h / ks, w / ks, h / ks)};
}

} // namespace

// Works out the layer's shadow picture for the map `m`; nothing when the
// layer casts no shadow.
std::optional<ShadowPlan> planShadow(const Layer& l, const LayerState& s, const QTransform& m) {
    if (!(s.shadowOpacity > 0) || l.shadowColor().alpha() == 0)
        return std::nullopt;
    double k = std::min(deviceScale(m), kMaxPixelScale);
    QPainterPath shape = l.shadowPath();
    std::optional<double> radius;
    bool fromContents = false;
    if (shape.isEmpty()) {
        if (s.backgroundColor.alpha() > 0 || l.masksToBounds())
            radius = std::clamp(s.cornerRadius, 0.0, std::min(s.bounds.width(), s.bounds.height()) / 2);
        else if (!l.contents().isNull())
            fromContents = true;
        else
            return std::nullopt;
    } else {
        radius = roundedRectRadius(shape);
    }
    const QRectF shapeRect =
        fromContents || (radius && l.shadowPath().isEmpty()) ? s.bounds : shape.boundingRect();
    if (shapeRect.width() <= 0 || shapeRect.height() <= 0)
        return std::nullopt;
    const double sigma = s.shadowRadius;
    const double pad = sigma * 3 + 2;
    const QSizeF padded = shapeRect.adjusted(-pad, -pad, pad, pad).size();
    if (padded.width() * k > kMaxOffscreenSide || padded.height() * k > kMaxOffscreenSide)
        k = std::max(0.05, std::min(kMaxOffscreenSide / padded.width(), kMaxOffscreenSide / padded.height()));
    double kb = std::round(k * 8) / 8; // bucket so small scale jitter keeps the cache
    if (kb <= 0)
        kb = k;
    // Sizes in quarter pixels: shapes that differ by less share a picture.
    const auto quarter = [&](double points) { return std::round(points * kb * 4) / (kb * 4); };
    const QSizeF size(quarter(shapeRect.width()), quarter(shapeRect.height()));
    const QColor color = l.shadowColor();
    QString key;
    QRectF gravity;
    if (radius) {
        key = QStringLiteral("r|%1|%2x%3|%4|%5|%6")
                  .arg(kb)
                  .arg(size.width())
                  .arg(size.height())
                  .arg(quarter(*radius))
                  .arg(sigma)
                  .arg(color.rgba());
    } else if (fromContents) {
        gravity = gravityRect(s.bounds, l.contents().size(), l.contentsGravity(), l.contentsScale())
                      .translated(-shapeRect.topLeft());
        key = QStringLiteral("c|%1|%2x%3|%4,%5,%6,%7|%8|%9")
                  .arg(kb)
                  .arg(size.width())
                  .arg(size.height())
                  .arg(gravity.x())
                  .arg(gravity.y())
                  .arg(gravity.width())
                  .arg(gravity.height())
                  .arg(sigma)
                  .arg(color.rgba())
                  .append(QStringLiteral("|%1").arg(l.contents().cacheKey()));
    } else {
        shape.translate(-shapeRect.topLeft());
        key = QStringLiteral("p|%1|%2x%3|%4|%5|%6")
                  .arg(kb)
                  .arg(size.width())
                  .arg(size.height())
                  .arg(sigma)
                  .arg(color.rgba())
                  .arg(pathHash(shape));
    }
    ShadowPlan plan{key, shapeRect, {}};
    if (radius) {
        plan.build = [size, r = *radius, sigma, kb, color] {
            return roundedRectShadow(size, r, sigma, kb, color);
        };
    } else if (fromContents) {
        plan.build = [size, sigma, kb, color, contents = l.contents(), gravity] {
            return shapeShadow(size, sigma, kb, color, [&](QPainter& ip) {
                ip.setTransform(imageToLayer(contents, gravity) * ip.transform());
                ip.drawImage(0, 0, contents);
            });
        };
    } else {
        plan.build = [size, sigma, kb, color, shape] {
            return shapeShadow(size, sigma, kb, color, [&](QPainter& ip) { ip.fillPath(shape, Qt::black); });
        };
    }
    return plan;
}

// Finds or builds the layer's shadow picture for the map `m` into its
// cache, and sets `at` to where it lies in layer space. False when the
// layer casts no shadow.
bool resolveShadow(const Layer& l, const LayerState& s, const QTransform& m, QRectF& at) {
    const std::optional<ShadowPlan> plan = planShadow(l, s, m);
    if (!plan)
        return false;
    auto& cache = l.renderCache();
    if (cache.shadowKey != plan->key) {
        std::optional<ShadowPicture> picture = shadowStore().find(plan->key);
        if (!picture) {
            picture = plan->build();
            shadowStore().insert(plan->key, *picture);
        }
        cache.shadow = picture->image;
        cache.shadowRect = picture->rect;
        cache.shadowKey = plan->key;
    }
    at = cache.shadowRect.translated(plan->shapeRect.topLeft() + s.shadowOffset);
    return true;
}

void buildShadows(const std::vector<ShadowPlan>& plans) {
    std::vector<const ShadowPlan*> builds;
    QSet<QString> keys;
    for (const ShadowPlan& plan : plans)
        if (!keys.contains(plan.key) && !shadowStore().find(plan.key)) {
            keys.insert(plan.key);
            builds.push_back(&plan);
        }
    if (builds.size() > 1)
        shareOut(int(builds.size()),
                 [&](int i) { shadowStore().insert(builds[i]->key, builds[i]->build()); });
}

} // namespace bq
