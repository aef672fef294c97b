#include "platform/layers/Renderer.h"

#include "platform/layers/Blur.h"
#include "platform/layers/RenderCache.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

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

void drawShadow(QPainter& p, const Layer& l, const LayerState& s, const QTransform& m) {
    if (!(s.shadowOpacity > 0) || l.shadowColor().alpha() == 0)
        return;
    double k = std::min(deviceScale(m), kMaxPixelScale);
    QPainterPath shape = l.shadowPath();
    bool fromContents = false;
    if (shape.isEmpty()) {
        if (s.backgroundColor.alpha() > 0 || l.masksToBounds())
            shape = roundedPath(s.bounds, s.cornerRadius);
        else if (!l.contents().isNull())
            fromContents = true;
        else
            return;
    }
    QRectF shapeRect = fromContents ? s.bounds : shape.boundingRect();
    double sigma = s.shadowRadius;
    double pad = sigma * 3 + 1;
    QRectF rect = shapeRect.adjusted(-pad, -pad, pad, pad);
    if (rect.width() * k > kMaxOffscreenSide || rect.height() * k > kMaxOffscreenSide)
        k = std::max(0.05, std::min(kMaxOffscreenSide / rect.width(), kMaxOffscreenSide / rect.height()));
    double kb = std::round(k * 8) / 8; // bucket so small scale jitter keeps the cache
    if (kb <= 0)
        kb = k;
    QString key = QStringLiteral("%1|%2,%3,%4,%5|%6|%7|%8|%9")
                      .arg(kb)
                      .arg(shapeRect.x())
                      .arg(shapeRect.y())
                      .arg(shapeRect.width())
                      .arg(shapeRect.height())
                      .arg(sigma)
                      .arg(l.shadowColor().rgba())
                      .arg(fromContents ? QString::number(l.contents().cacheKey()) : QString())
                      .arg(fromContents ? 0 : pathHash(shape));
    auto& cache = l.renderCache();
    if (cache.shadowKey != key) {
        int w = std::max(1, int(std::ceil(rect.width() * kb))),
            h = std::max(1, int(std::ceil(rect.height() * kb)));
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.setRenderHint(QPainter::SmoothPixmapTransform);
            ip.setTransform(QTransform::fromTranslate(-rect.x(), -rect.y()) * QTransform::fromScale(kb, -kb) *
                            QTransform::fromTranslate(0, h));
            if (fromContents) {
                QRectF t = gravityRect(s.bounds, l.contents().size(), l.contentsGravity(), l.contentsScale());
                ip.setTransform(imageToLayer(l.contents(), t) * ip.transform());
                ip.drawImage(0, 0, l.contents());
            } else {
                ip.fillPath(shape, Qt::black);
            }
        }
        blurImage(img, sigma * kb);
        cache.shadow = tinted(img, l.shadowColor());
        cache.shadowRect = rect;
        cache.shadowKey = key;
    }
    p.save();
    p.setOpacity(p.opacity() * s.shadowOpacity * l.shadowColor().alphaF());
    QRectF at = cache.shadowRect.translated(s.shadowOffset);
    p.setTransform(imageToLayer(cache.shadow, at) * m);
    p.drawImage(0, 0, cache.shadow);
    p.restore();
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
            ip.setTransform(base);
            QImage mask(w, h, QImage::Format_ARGB32_Premultiplied);
            mask.fill(Qt::transparent);
            QPainter mp(&mask);
            mp.setRenderHint(QPainter::Antialiasing);
            mp.setTransform(base);
            QPainterPath keep = roundedPath(s.bounds, s.cornerRadius);
            keep.addRect(shadowExtent(l, s)); // the shadow lies outside the clip
            keep.setFillRule(Qt::WindingFill);
            mp.fillPath(keep, Qt::black);
            mp.end();
            ip.resetTransform();
            ip.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            ip.drawImage(0, 0, mask);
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

void drawPicture(QPainter& p, const QImage& img, const QRectF& rect, const QTransform& m, double opacity) {
    if (img.isNull() || opacity <= 0)
        return;
    p.save();
    p.setOpacity(opacity);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QTransform it(rect.width() / img.width(), 0, 0, -rect.height() / img.height(), rect.left(),
                  rect.bottom());
    p.setTransform(it * m);
    p.drawImage(0, 0, img);
    p.restore();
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
    // Perspective alone needs no offscreen picture: QPainter draws images
    // and paths through a projective map directly.
    if (!projective && !group && !clipChildren && !masked && !fade) {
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
    drawPicture(p, cache.flat, rect, m, opacity);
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
