#include "platform/layers/Renderer.h"

#include "platform/layers/Blur.h"
#include "platform/layers/RenderCache.h"
#include "platform/layers/Warp.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <typeinfo>

namespace bq {

namespace {

constexpr double kMaxPixelScale = 8;
constexpr int kMaxOffscreenSide = 4096;

struct Ctx {
    double time = 0;
    const QImage* backdrop = nullptr;
    QRectF backdropRect;
};

QPainterPath roundedPath(const QRectF& r, double radius) {
    QPainterPath p;
    radius = std::min({radius, r.width() / 2, r.height() / 2});
    if (radius > 0)
        p.addRoundedRect(r, radius, radius);
    else
        p.addRect(r);
    return p;
}

// Device pixels per layer point of a map (the larger axis scale).
double deviceScale(const QTransform& m) {
    double sx = std::hypot(m.m11(), m.m12()), sy = std::hypot(m.m21(), m.m22());
    double s = std::max(sx, sy);
    return std::isfinite(s) && s > 0 ? s : 1;
}

// The homogeneous w of a point under a projective QTransform.
double wOf(const QTransform& m, const QPointF& p) {
    return p.x() * m.m13() + p.y() * m.m23() + m.m33();
}

bool inFront(const QTransform& m, const QRectF& r) {
    if (!m.isAffine())
        for (QPointF c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            if (wOf(m, c) < 1e-3)
                return false;
    return true;
}

QRectF gravityRect(const QRectF& b, QSizeF img, ContentsGravity g, double contentsScale) {
    double iw = img.width(), ih = img.height();
    if (iw <= 0 || ih <= 0)
        return {};
    switch (g) {
    case ContentsGravity::resize:
        return b;
    case ContentsGravity::resizeAspect:
    case ContentsGravity::resizeAspectFill: {
        double s = g == ContentsGravity::resizeAspect ? std::min(b.width() / iw, b.height() / ih)
                                                      : std::max(b.width() / iw, b.height() / ih);
        QSizeF sz(iw * s, ih * s);
        return QRectF(b.center().x() - sz.width() / 2, b.center().y() - sz.height() / 2, sz.width(),
                      sz.height());
    }
    default:
        break;
    }
    QSizeF sz(iw / contentsScale, ih / contentsScale);
    double x = b.center().x() - sz.width() / 2, y = b.center().y() - sz.height() / 2;
    switch (g) {
    case ContentsGravity::left:
    case ContentsGravity::topLeft:
    case ContentsGravity::bottomLeft:
        x = b.left();
        break;
    case ContentsGravity::right:
    case ContentsGravity::topRight:
    case ContentsGravity::bottomRight:
        x = b.right() - sz.width();
        break;
    default:
        break;
    }
    switch (g) { // y grows upward: top is the larger y
    case ContentsGravity::top:
    case ContentsGravity::topLeft:
    case ContentsGravity::topRight:
        y = b.bottom() - sz.height();
        break;
    case ContentsGravity::bottom:
    case ContentsGravity::bottomLeft:
    case ContentsGravity::bottomRight:
        y = b.top();
        break;
    default:
        break;
    }
    return QRectF(QPointF(x, y), sz);
}

// The image mapped onto `target` (layer space, y up) as a brush transform.
QTransform imageToLayer(const QImage& img, const QRectF& target) {
    return QTransform(target.width() / img.width(), 0, 0, -target.height() / img.height(), target.left(),
                      target.bottom());
}

bool visibleAt(const Layer& l, const LayerState& s) {
    return !l.isHidden() && s.opacity > 0;
}

bool hasDrawableSublayers(const Layer& l) {
    for (auto& s : l.sublayers())
        if (!s->isHidden() && s->opacity() > 0)
            return true;
    return false;
}

const FadeTransition* runningTransition(const Layer& l, double time) {
    for (auto& key : l.animationKeys()) {
        auto* a = dynamic_cast<const FadeTransition*>(l.animation(key));
        if (a && time >= a->beginTime && time < a->beginTime + a->duration && !a->snapshot.isNull())
            return a;
    }
    return nullptr;
}

struct Child {
    const Layer* layer;
    LayerState state;
};

std::vector<Child> sortedChildren(const Layer& l, double time) {
    std::vector<Child> out;
    out.reserve(l.sublayers().size());
    for (auto& s : l.sublayers())
        if (!s->isHidden())
            out.push_back({s.get(), s->presentation(time)});
    std::stable_sort(out.begin(), out.end(),
                     [](const Child& a, const Child& b) { return a.state.zPosition < b.state.zPosition; });
    return out;
}

QRectF shadowExtent(const Layer& l, const LayerState& s) {
    if (!(s.shadowOpacity > 0) || l.shadowColor().alpha() == 0)
        return {};
    QRectF shape = l.shadowPath().isEmpty() ? s.bounds : l.shadowPath().boundingRect();
    double pad = s.shadowRadius * 3 + 1;
    return shape.adjusted(-pad, -pad, pad, pad).translated(s.shadowOffset);
}

// The rectangle a layer's subtree covers in its own space.
QRectF subtreeRect(const Layer& l, const LayerState& s, double time, int depth = 0) {
    QRectF r = s.bounds;
    r |= shadowExtent(l, s);
    if (l.masksToBounds() || depth > 32)
        return r;
    for (auto& c : sortedChildren(l, time)) {
        if (!visibleAt(*c.layer, c.state))
            continue;
        QRectF cr = subtreeRect(*c.layer, c.state, time, depth + 1);
        if (cr.isEmpty() && cr.width() <= 0)
            continue;
        QTransform m = layerToParent(c.state, &s).flattened();
        if (!inFront(m, cr))
            continue;
        r |= m.mapRect(cr);
    }
    // Keep pathological trees finite.
    return r.intersected(QRectF(-50000, -50000, 100000, 100000));
}

// The painter's raster image when drawing into it directly looks the same
// as drawing through the painter: source-over, no clip beyond one system
// rectangle. Sets `clip` to the pixels that may change.
QImage* directTarget(QPainter& p, QRect& clip) {
    QPaintEngine* engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || p.hasClipping() ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    // Writing into a shared image would detach it from the painter.
    if (!image->isDetached())
        return nullptr;
    const QRegion system = engine->systemClip();
    if (system.isEmpty())
        clip = image->rect();
    else if (system.rectCount() == 1)
        clip = system.boundingRect();
    else
        return nullptr;
    return image;
}

// Draws `img` through `toLayer` (image pixels to layer space) and `m`
// (layer space to the painter's) at `opacity`, smoothly.
// `snap` moves an unscaled picture to whole pixels (for soft pictures such
// as shadows, where the shift cannot be seen).
void drawImageMapped(QPainter& p, const QImage& img, const QTransform& toLayer, const QTransform& m,
                     double opacity, bool uniform = false, bool snap = false) {
    if (img.isNull() || !(opacity > 0))
        return;
    p.save();
    p.setTransform(toLayer * m);
    QTransform device = p.deviceTransform();
    if (snap && device.type() <= QTransform::TxTranslate) {
        // The world-to-device map is then a translation too, so the shift
        // is the same in both.
        const QPointF shift(std::round(device.dx()) - device.dx(), std::round(device.dy()) - device.dy());
        p.setTransform(p.transform() * QTransform::fromTranslate(shift.x(), shift.y()));
        device = p.deviceTransform();
    }
    // Whole-pixel offsets take QPainter's plain blit, which is fast and
    // single-threaded; anything it would resample is warped here.
    const bool wholePixels = device.type() <= QTransform::TxTranslate &&
                             std::abs(device.dx() - std::round(device.dx())) < 1e-6 &&
                             std::abs(device.dy() - std::round(device.dy())) < 1e-6;
    QRect clip;
    QImage* target = wholePixels ? nullptr : directTarget(p, clip);
    if (target) {
        if (warpImage(*target, clip, img, device, opacity, uniform)) {
            p.restore();
            return;
        }
    }
    p.setOpacity(opacity);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, img);
    p.restore();
}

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

// A blurred, tinted shadow picture and the rectangle it covers, relative to
// the shape's bounding rectangle's origin (layer units).
struct ShadowPicture {
    QImage image;
    QRectF rect;
};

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
    if (!warpImage(out, out.rect(), img, QTransform::fromScale(f, f), 1.0))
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

void drawShadow(QPainter& p, const Layer& l, const LayerState& s, const QTransform& m) {
    if (!(s.shadowOpacity > 0) || l.shadowColor().alpha() == 0)
        return;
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
            return;
    } else {
        radius = roundedRectRadius(shape);
    }
    const QRectF shapeRect =
        fromContents || (radius && l.shadowPath().isEmpty()) ? s.bounds : shape.boundingRect();
    if (shapeRect.width() <= 0 || shapeRect.height() <= 0)
        return;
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
    auto& cache = l.renderCache();
    if (cache.shadowKey != key) {
        std::optional<ShadowPicture> picture = shadowStore().find(key);
        if (!picture) {
            if (radius) {
                picture = roundedRectShadow(size, *radius, sigma, kb, color);
            } else if (fromContents) {
                const QImage& contents = l.contents();
                picture = shapeShadow(size, sigma, kb, color, [&](QPainter& ip) {
                    ip.setTransform(imageToLayer(contents, gravity) * ip.transform());
                    ip.drawImage(0, 0, contents);
                });
            } else {
                picture =
                    shapeShadow(size, sigma, kb, color, [&](QPainter& ip) { ip.fillPath(shape, Qt::black); });
            }
            shadowStore().insert(key, *picture);
        }
        cache.shadow = picture->image;
        cache.shadowRect = picture->rect;
        cache.shadowKey = key;
    }
    QRectF at = cache.shadowRect.translated(shapeRect.topLeft() + s.shadowOffset);
    drawImageMapped(p, cache.shadow, imageToLayer(cache.shadow, at), m,
                    p.opacity() * s.shadowOpacity * color.alphaF(), false, true);
}

void drawContents(QPainter& p, const Layer& l, const LayerState& s, const QTransform& m) {
    const QImage& img = l.contents();
    if (img.isNull() || img.width() <= 0 || img.height() <= 0)
        return;
    QRectF target = gravityRect(s.bounds, img.size(), l.contentsGravity(), l.contentsScale());
    if (target.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, l.smoothContents());
    QTransform it = imageToLayer(img, target);
    bool clip = l.masksToBounds();
    if (clip && (s.cornerRadius > 0 || !s.bounds.contains(target))) {
        // Fill the rounded bounds with the image as a brush: anti-aliased
        // corners without an aliased clip.
        QBrush brush(img);
        brush.setTransform(it);
        p.setTransform(m);
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        p.drawPath(roundedPath(s.bounds.intersected(target), s.cornerRadius));
    } else {
        p.setTransform(it * m);
        p.drawImage(0, 0, img);
    }
    p.restore();
}

void drawTree(QPainter& p, const Layer& l, const LayerState& s, const QTransform& m, double opacity,
              const Ctx& ctx, int depth);

// The layer's own drawing and its sublayers, in its space mapped by m
// (affine), with the layer's own opacity already folded into `opacity`.
void drawBody(QPainter& p, const Layer& l, const LayerState& s, const QTransform& m, double opacity,
              const Ctx& ctx, int depth) {
    p.save();
    p.setOpacity(opacity);
    p.setTransform(m);
    drawShadow(p, l, s, m);
    if (s.backgroundColor.alpha() > 0) {
        p.setTransform(m);
        p.setPen(Qt::NoPen);
        p.setBrush(s.backgroundColor);
        p.drawPath(roundedPath(s.bounds, s.cornerRadius));
    }
    drawContents(p, l, s, m);
    DrawEnv env;
    env.time = ctx.time;
    env.scale = deviceScale(m);
    env.backdrop = ctx.backdrop;
    env.backdropRect = ctx.backdropRect;
    p.setTransform(m);
    l.drawOwnContent(p, s.bounds, env);
    if (l.drawFunction()) {
        p.save();
        l.drawFunction()(p, s.bounds, env);
        p.restore();
    }
    auto children = sortedChildren(l, ctx.time);
    if (!children.empty() && depth < 64) {
        p.save();
        if (l.masksToBounds()) {
            p.setTransform(m);
            p.setClipPath(roundedPath(s.bounds, s.cornerRadius), Qt::IntersectClip);
        }
        for (auto& c : children) {
            if (!visibleAt(*c.layer, c.state))
                continue;
            QTransform cm = layerToParent(c.state, &s).flattened() * m;
            drawTree(p, *c.layer, c.state, cm, opacity, ctx, depth + 1);
        }
        p.restore();
    }
    if (s.borderWidth > 0 && s.borderColor.alpha() > 0) {
        p.setTransform(m);
        QPen pen(s.borderColor, s.borderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        double h = s.borderWidth / 2;
        p.drawPath(roundedPath(s.bounds.adjusted(h, h, -h, -h), std::max(0.0, s.cornerRadius - h)));
    }
    p.restore();
}

// Renders the subtree alone into a picture of `rect` at k pixels per point.
QImage flatten(const Layer& l, const LayerState& s, const QRectF& rect, double k, const Ctx& ctx, int depth) {
    int w = std::max(1, int(std::ceil(rect.width() * k))), h = std::max(1, int(std::ceil(rect.height() * k)));
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QTransform base = QTransform::fromTranslate(-rect.x(), -rect.y()) * QTransform::fromScale(k, -k) *
                      QTransform::fromTranslate(0, h);
    {
        QPainter ip(&img);
        ip.setRenderHint(QPainter::Antialiasing);
        ip.setRenderHint(QPainter::SmoothPixmapTransform);
        ip.setRenderHint(QPainter::TextAntialiasing);
        Ctx inner = ctx;
        inner.backdrop = nullptr; // the backdrop lies in the target's pixels, not this picture's
        drawBody(ip, l, s, base, 1.0, inner, depth);
        if (l.masksToBounds() && s.cornerRadius > 0) {
            QPainterPath keep = roundedPath(s.bounds, s.cornerRadius);
            keep.addRect(shadowExtent(l, s)); // the shadow lies outside the clip
            keep.setFillRule(Qt::WindingFill);
            // The picture covers the bounds and the shadow, and the children
            // were clipped to the bounds: only the corners have to be cut.
            const double r = std::min({s.cornerRadius, s.bounds.width() / 2, s.bounds.height() / 2}) + 1;
            const QRectF b = s.bounds;
            ip.resetTransform();
            ip.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            for (QRectF corner :
                 {QRectF(b.left() - 1, b.top() - 1, r, r), QRectF(b.right() + 1 - r, b.top() - 1, r, r),
                  QRectF(b.left() - 1, b.bottom() + 1 - r, r, r),
                  QRectF(b.right() + 1 - r, b.bottom() + 1 - r, r, r)}) {
                const QRect px = base.mapRect(corner).toAlignedRect().intersected(img.rect());
                if (px.isEmpty())
                    continue;
                QImage mask(px.size(), QImage::Format_ARGB32_Premultiplied);
                mask.fill(Qt::transparent);
                QPainter mp(&mask);
                mp.setRenderHint(QPainter::Antialiasing);
                mp.setTransform(base * QTransform::fromTranslate(-px.x(), -px.y()));
                mp.fillPath(keep, Qt::black);
                mp.end();
                ip.drawImage(px.topLeft(), mask);
            }
        }
        if (const LayerPtr& maskLayer = l.mask()) {
            LayerState ms = maskLayer->presentation(ctx.time);
            if (!maskLayer->isHidden()) {
                QImage mask(w, h, QImage::Format_ARGB32_Premultiplied);
                mask.fill(Qt::transparent);
                QPainter mp(&mask);
                mp.setRenderHint(QPainter::Antialiasing);
                mp.setRenderHint(QPainter::SmoothPixmapTransform);
                drawTree(mp, *maskLayer, ms, layerToParent(ms, nullptr).flattened() * base, 1.0, inner,
                         depth + 1);
                mp.end();
                ip.resetTransform();
                ip.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                ip.drawImage(0, 0, mask);
            } else {
                img.fill(Qt::transparent);
            }
        }
    }
    return img;
}

void drawPicture(QPainter& p, const QImage& img, const QRectF& rect, const QTransform& m, double opacity,
                 bool uniform = false) {
    if (img.isNull())
        return;
    drawImageMapped(p, img, imageToLayer(img, rect), m, opacity, uniform);
}

// True when every pixel of the premultiplied picture is the same.
bool isUniform(const QImage& img) {
    if (img.isNull())
        return false;
    const uint32_t first = *reinterpret_cast<const uint32_t*>(img.constScanLine(0));
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
        if (std::any_of(line, line + img.width(), [&](uint32_t v) { return v != first; }))
            return false;
    }
    return true;
}

// True when the layer draws nothing itself (only its sublayers do).
bool drawsOnlySublayers(const Layer& l, const LayerState& s) {
    return typeid(l) == typeid(Layer) && s.backgroundColor.alpha() == 0 && l.contents().isNull() &&
           !(s.borderWidth > 0 && s.borderColor.alpha() > 0) && !l.drawFunction() &&
           !(s.shadowOpacity > 0 && l.shadowColor().alpha() > 0);
}

void drawTree(QPainter& p, const Layer& l, const LayerState& s, const QTransform& m, double parentOpacity,
              const Ctx& ctx, int depth) {
    if (l.isHidden() || !(s.opacity > 0) || depth > 64)
        return;
    double opacity = parentOpacity * s.opacity;
    const FadeTransition* fade = runningTransition(l, ctx.time);
    bool projective = !m.isAffine();
    bool group = s.opacity < 1 && l.allowsGroupOpacity() && hasDrawableSublayers(l);
    bool clipChildren = l.masksToBounds() && s.cornerRadius > 0 && hasDrawableSublayers(l);
    bool masked = l.mask() != nullptr;
    // A layer in perspective that only holds sublayers is not flattened:
    // each sublayer keeps its own cached picture, so moving the sublayers
    // or fading one of them redraws no picture.
    if (!group && !clipChildren && !masked && !fade &&
        (!projective || (!l.masksToBounds() && drawsOnlySublayers(l, s)))) {
        drawBody(p, l, s, m, opacity, ctx, depth);
        return;
    }
    QRectF rect = subtreeRect(l, s, ctx.time);
    if (rect.width() <= 0 || rect.height() <= 0 || !inFront(m, rect))
        return;
    double k = deviceScale(m);
    if (projective) {
        // The largest local stretch over the picture's corners.
        QPolygonF q = m.map(QPolygonF(rect));
        double dw = std::max(QLineF(q[0], q[1]).length(), QLineF(q[3], q[2]).length());
        double dh = std::max(QLineF(q[0], q[3]).length(), QLineF(q[1], q[2]).length());
        k = std::max(dw / rect.width(), dh / rect.height());
    }
    k = std::clamp(k, 0.05, kMaxPixelScale);
    k = std::min({k, kMaxOffscreenSide / rect.width(), kMaxOffscreenSide / rect.height()});
    k = std::max(0.01, std::ceil(k * 8) / 8);
    auto& cache = l.renderCache();
    bool animated = l.hasRunningAnimations(ctx.time);
    if (animated || cache.flatRevision != l.contentRevision() || cache.flatScale != k ||
        cache.flatRect != rect) {
        cache.flat = flatten(l, s, rect, k, ctx, depth);
        cache.flatUniform = isUniform(cache.flat);
        cache.flatRect = rect;
        cache.flatScale = k;
        cache.flatRevision = animated ? 0 : l.contentRevision();
    }
    if (fade) {
        double f = fade->fraction(ctx.time - fade->beginTime);
        drawPicture(p, fade->snapshot, fade->snapshotRect, m, opacity * (1 - f));
        drawPicture(p, cache.flat, rect, m, opacity * f);
        return;
    }
    drawPicture(p, cache.flat, rect, m, opacity, cache.flatUniform);
}

double sanitizeScale(double scale) {
    if (!std::isfinite(scale) || scale <= 0)
        return 1;
    return std::min(scale, kMaxPixelScale);
}

} // namespace

QImage renderLayerAlone(const Layer& layer, double time, double scale, QRectF& rect) {
    LayerState s = layer.presentation(time);
    rect = subtreeRect(layer, s, time);
    if (rect.width() <= 0 || rect.height() <= 0)
        return {};
    double k = sanitizeScale(scale);
    k = std::min({k, kMaxOffscreenSide / rect.width(), kMaxOffscreenSide / rect.height()});
    Ctx ctx;
    ctx.time = time;
    return flatten(layer, s, rect, k, ctx, 0);
}

void renderInto(QPainter& painter, const Layer& root, const RenderOptions& o, double targetHeightPx) {
    double scale = sanitizeScale(o.scale);
    LayerState s = root.presentation(o.time);
    QTransform base = QTransform::fromTranslate(-s.bounds.x(), -s.bounds.y()) *
                      QTransform::fromScale(scale, -scale) * QTransform::fromTranslate(0, targetHeightPx);
    Ctx ctx;
    ctx.time = o.time;
    ctx.backdrop = o.backdrop;
    ctx.backdropRect = o.backdropRect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawTree(painter, root, s, base, 1.0, ctx, 0);
    painter.restore();
}

QImage render(const Layer& root, const RenderOptions& o) {
    double scale = sanitizeScale(o.scale);
    QSizeF size = root.bounds().size() * scale;
    int w = std::clamp(int(std::ceil(std::isfinite(size.width()) ? size.width() : 1)), 1, 16384);
    int h = std::clamp(int(std::ceil(std::isfinite(size.height()) ? size.height() : 1)), 1, 16384);
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(o.clearColor);
    QPainter p(&img);
    RenderOptions oo = o;
    oo.scale = scale;
    renderInto(p, root, oo, h);
    return img;
}

QImage render(const Layer& root, double time, double scale) {
    RenderOptions o;
    o.time = time;
    o.scale = scale;
    return render(root, o);
}

} // namespace bq
