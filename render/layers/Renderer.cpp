#include "render/layers/Renderer.h"

#include "platform/Dispatch.h"
#include "platform/ImageScaling.h"
#include "platform/PixelBuffers.h"

#include "render/layers/Blur.h"
#include "render/layers/DrawingPool.h"
#include "render/layers/PerspectiveBlit.h"
#include "render/layers/RenderCache.h"
#include "render/layers/Shadows.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace bq {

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

namespace {

// Up to this many pixels a plain unscaled blend is done on the calling
// thread; above it the raster engine's threads split it faster.
constexpr qint64 kDirectBlendPixels = 160000;

// A soft picture (a shadow) scaled by at most this much either way is drawn
// unscaled.
constexpr double kSnapScale = 0.015;

struct Ctx {
    double time = 0;
    const QImage* backdrop = nullptr;
    QRectF backdropRect;
    // When set, the painter's clip (if any) is exactly `clipRect`, in device
    // pixels, so pictures may still be blitted straight into its image.
    bool rectClip = false;
    QRect clipRect;
    // When set, sublayers whose drawing lies wholly outside this device
    // rectangle are skipped (the painter draws only a band of the picture).
    std::optional<QRectF> cull;
    // What the whole paint reaches, when `cull` is one of its pieces.
    std::optional<QRectF> frame;
};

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
    std::shared_ptr<const LayerState> presented;
    const LayerState& state() const { return *presented; }
};

std::vector<Child> sortedChildren(const Layer& l, double time) {
    std::vector<Child> out;
    out.reserve(l.sublayers().size());
    for (auto& s : l.sublayers())
        if (!s->isHidden())
            out.push_back({s.get(), s->presentedState(time)});
    const auto below = [](const Child& a, const Child& b) {
        return a.state().zPosition < b.state().zPosition;
    };
    // Most sublayers share one z-position: the order is then already right.
    if (!std::is_sorted(out.begin(), out.end(), below))
        std::stable_sort(out.begin(), out.end(), below);
    return out;
}

QRectF shadowExtent(const Layer& l, const LayerState& s) {
    if (!(s.shadowOpacity > 0) || l.shadowColor().alpha() == 0)
        return {};
    QRectF shape = l.shadowPath().isEmpty() ? s.bounds : l.shadowPath().boundingRect();
    double pad = s.shadowRadius * 3 + 1;
    return shape.adjusted(-pad, -pad, pad, pad).translated(s.shadowOffset);
}

// True when the layer draws nothing itself (only its sublayers do).
bool drawsOnlySublayers(const Layer& l, const LayerState& s) {
    return typeid(l) == typeid(Layer) && s.backgroundColor.alpha() == 0 && l.contents().isNull() &&
           !(s.borderWidth > 0 && s.borderColor.alpha() > 0) && !l.drawFunction() &&
           !(s.shadowOpacity > 0 && l.shadowColor().alpha() > 0);
}

// The rectangle a layer's subtree covers in its own space; `levels` is set
// to how deep below the layer the walk went, `still` to whether no
// animation of the subtree could change it. On the main thread it is kept
// for the subtree's revision and the frame's time, or for every moment
// when still: culling asks it of every layer at every level of a frame's
// walks, and a moving plate leaves the cards below it as they were.
QRectF subtreeRect(const Layer& l, const LayerState& s, double time, int depth, int& levels, bool& still) {
    const bool keep = Dispatch::isMainThread();
    if (keep) {
        const auto& cache = l.renderCache();
        // A kept rectangle is one no depth limit cut, and is used where none would.
        if (cache.reachRevision == l.contentRevision() && (cache.reachTime == time || cache.reachStill) &&
            depth + cache.reachLevels <= 32) {
            levels = cache.reachLevels;
            still = cache.reachStill;
            return cache.reach;
        }
    }
    levels = 0;
    still = l.animationKeys().empty();
    // A layer that only holds sublayers covers what they cover, not its
    // bounds (a full-screen stage around one card).
    QRectF r =
        drawsOnlySublayers(l, s) && !l.masksToBounds() && hasDrawableSublayers(l) ? QRectF() : s.bounds;
    r |= shadowExtent(l, s);
    if (l.masksToBounds() || depth > 32)
        return r;
    for (auto& c : sortedChildren(l, time)) {
        if (!visibleAt(*c.layer, c.state())) {
            still = still && c.layer->animationKeys().empty();
            continue;
        }
        int below = 0;
        bool stillBelow = false;
        QRectF cr = subtreeRect(*c.layer, c.state(), time, depth + 1, below, stillBelow);
        levels = std::max(levels, below + 1);
        still = still && stillBelow;
        if (cr.isEmpty() && cr.width() <= 0)
            continue;
        QTransform m = layerToParent(c.state(), &s).flattened();
        if (!inFront(m, cr))
            continue;
        r |= m.mapRect(cr);
    }
    // Keep pathological trees finite.
    r = r.intersected(QRectF(-50000, -50000, 100000, 100000));
    if (keep && depth + levels <= 32) {
        auto& cache = l.renderCache();
        cache.reachRevision = l.contentRevision();
        cache.reachTime = time;
        cache.reachStill = still;
        cache.reachLevels = levels;
        cache.reach = r;
    }
    return r;
}

QRectF subtreeRect(const Layer& l, const LayerState& s, double time) {
    int levels = 0;
    bool still = false;
    return subtreeRect(l, s, time, 0, levels, still);
}

// The painter's raster image when drawing into it directly looks the same
// as drawing through the painter: source-over (or, for `copying`, a source
// copy), and what the system clip and the painter's clip leave is a set of
// rectangles. Sets `area` to the pixels that may change.
QImage* directTarget(QPainter& p, QRegion& area, const Ctx* ctx = nullptr, bool copying = false) {
    QPaintEngine* engine = p.paintEngine();
    const bool clipped = p.hasClipping();
    const QPainter::CompositionMode mode = p.compositionMode();
    const bool modeFits =
        mode == QPainter::CompositionMode_SourceOver || (copying && mode == QPainter::CompositionMode_Source);
    if (!engine || engine->type() != QPaintEngine::Raster || (clipped && !(ctx && ctx->rectClip)) ||
        !modeFits)
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    // Writing into a shared image would detach it from the painter.
    if (!image->isDetached())
        return nullptr;
    area = engine->systemClip();
    if (area.isEmpty())
        area = image->rect();
    if (clipped)
        area &= ctx->clipRect;
    return image;
}

// Draws each rectangle of `area` that meets `reach` (the device pixels the
// drawing can touch; a paint region of a crowded frame has hundreds) with
// `draw`; false when the first cannot be drawn (a picture or target it
// cannot take, which no clip changes), so that nothing is drawn twice when
// the caller then falls back.
template <typename Draw> bool drawEachRect(const QRegion& area, const QRect& reach, Draw draw) {
    for (const QRect& r : area.intersected(reach))
        if (!draw(r))
            return false;
    return true;
}

// The device pixels a picture drawn through `device` can touch: all of them
// for a perspective map, whose corners may lie behind the eye.
QRect reachOf(const QTransform& device, const QRectF& rect) {
    if (!device.isAffine())
        return QRect(-32768, -32768, 65536, 65536);
    return device.mapRect(rect).toAlignedRect().adjusted(-2, -2, 2, 2);
}

// Draws `img` through `toLayer` (image pixels to layer space) and `m`
// (layer space to the painter's) at `opacity`, smoothly.
// `snap` moves an unscaled picture to whole pixels (for soft pictures such
// as shadows, where the shift cannot be seen).
void drawImageMapped(QPainter& p, const QImage& img, const QTransform& toLayer, const QTransform& m,
                     double opacity, const Ctx& ctx, bool uniform = false, bool snap = false,
                     const QRect& hole = QRect(), const RowRuns* drawn = nullptr) {
    if (img.isNull() || !(opacity > 0))
        return;
    p.save();
    p.setTransform(toLayer * m);
    QTransform device = p.deviceTransform();
    if (snap && device.type() == QTransform::TxScale && device.m11() > 0 && device.m22() > 0 &&
        std::abs(device.m11() - 1) <= kSnapScale && std::abs(device.m22() - 1) <= kSnapScale) {
        // Scaled by a hair (an entrance, a spring's end): drawn unscaled about
        // the same centre, a blend instead of a resampling. At most a pixel
        // or two at the edges of a soft picture moves.
        const QPointF centre = device.map(QPointF(img.width() / 2.0, img.height() / 2.0));
        const QTransform unscaled =
            QTransform::fromTranslate(centre.x() - img.width() / 2.0, centre.y() - img.height() / 2.0);
        p.setTransform(unscaled * device.inverted() * p.transform());
        device = p.deviceTransform();
    }
    if (snap && device.type() <= QTransform::TxTranslate) {
        // The world-to-device map is then a translation too, so the shift
        // is the same in both.
        const QPointF shift(std::round(device.dx()) - device.dx(), std::round(device.dy()) - device.dy());
        p.setTransform(p.transform() * QTransform::fromTranslate(shift.x(), shift.y()));
        device = p.deviceTransform();
    }
    const bool wholePixels = device.type() <= QTransform::TxTranslate &&
                             std::abs(device.dx() - std::round(device.dx())) < 1e-6 &&
                             std::abs(device.dy() - std::round(device.dy())) < 1e-6;
    QRegion area;
    // Large plain blends are left to the raster engine, whose thread pool
    // then pays for its hand-off, unless the frame is drawn on one thread.
    const bool direct =
        !wholePixels || qint64(img.width()) * img.height() <= kDirectBlendPixels || DrawingAlone::active();
    if (QImage* target = direct ? directTarget(p, area, &ctx) : nullptr) {
        // Whole-pixel offsets are a plain blend; anything else is resampled.
        auto draw = [&](const QRect& piece) {
            return wholePixels
                       ? blendImage(*target, piece, img,
                                    QPoint(int(std::lround(device.dx())), int(std::lround(device.dy()))),
                                    opacity)
                       : blitImage(*target, piece, img, device, opacity, uniform, drawn);
        };
        const bool done = drawEachRect(area, reachOf(device, QRectF(img.rect())), [&](const QRect& clip) {
            const QRect covered = hole & clip;
            if (covered.isEmpty())
                return draw(clip);
            // Around the covered pixels: the bands above and below, then
            // the sides between them.
            for (const QRect& piece :
                 {QRect(QPoint(clip.left(), clip.top()), QPoint(clip.right(), covered.top() - 1)),
                  QRect(QPoint(clip.left(), covered.bottom() + 1), QPoint(clip.right(), clip.bottom())),
                  QRect(QPoint(clip.left(), covered.top()), QPoint(covered.left() - 1, covered.bottom())),
                  QRect(QPoint(covered.right() + 1, covered.top()), QPoint(clip.right(), covered.bottom()))})
                if (!piece.isEmpty() && !draw(piece))
                    return false;
            return true;
        });
        if (done) {
            p.restore();
            return;
        }
    }
    p.setOpacity(opacity);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, img);
    p.restore();
}

void drawShadow(QPainter& p, const Layer& l, const LayerState& s, const QTransform& m, const Ctx& ctx) {
    QRectF at;
    if (!resolveShadow(l, s, m, at))
        return;
    // The picture is tinted with the shadow colour, its alpha included.
    const QImage& shadow = l.renderCache().shadow;
    // Under an opaque cover nothing of it shows; at a lower opacity the
    // cover lets it through.
    QRect hole;
    if (!l.shadowCoveredRect().isEmpty() && p.opacity() >= 1 &&
        p.deviceTransform().type() <= QTransform::TxScale) {
        const QRectF d = p.deviceTransform().mapRect(l.shadowCoveredRect());
        // Whole pixels inside it, a pixel in from its anti-aliased edge.
        hole = QRect(QPoint(int(std::ceil(d.left())) + 1, int(std::ceil(d.top())) + 1),
                     QPoint(int(std::floor(d.right())) - 2, int(std::floor(d.bottom())) - 2));
    }
    drawImageMapped(p, shadow, imageToLayer(shadow, at), m, p.opacity() * s.shadowOpacity, ctx, false, true,
                    hole);
}

// The layer's contents at about the size the map `toDevice` (picture
// pixels to device pixels) draws them: a picture drawn much smaller than it
// is is scaled down once, smoothly, and kept, instead of being resampled on
// every frame (and aliased by the bilinear sample).
QImage contentsForDrawing(const Layer& l, const QImage& img, const QTransform& toDevice) {
    if (!l.smoothContents() || toDevice.type() > QTransform::TxScale)
        return img;
    const double sx = std::abs(toDevice.m11()), sy = std::abs(toDevice.m22());
    if (!(sx < 0.9 || sy < 0.9) || !(sx > 0 && sy > 0))
        return img;
    const QSize want(std::max(1, int(std::lround(img.width() * sx))),
                     std::max(1, int(std::lround(img.height() * sy))));
    // Close enough: a scale animating a little (an entrance) keeps the copy.
    auto near = [](int have, int wanted) { return std::abs(have - wanted) <= std::max(2, wanted / 12); };
    static std::mutex guard; // bands of one picture may draw the same layer at once
    std::lock_guard lock(guard);
    auto& cache = l.renderCache();
    if (cache.scaledFrom != img.cacheKey() || !near(cache.scaled.width(), want.width()) ||
        !near(cache.scaled.height(), want.height())) {
        cache.scaled = want.width() <= img.width() && want.height() <= img.height()
                           ? smoothlyDownscaled(img, want)
                           : img.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        cache.scaledFrom = img.cacheKey();
    }
    return cache.scaled;
}

void drawContents(QPainter& p, const Layer& l, const LayerState& s, const QTransform& m, const Ctx& ctx) {
    const QImage& original = l.contents();
    if (original.isNull() || original.width() <= 0 || original.height() <= 0)
        return;
    QRectF target = gravityRect(s.bounds, original.size(), l.contentsGravity(), l.contentsScale());
    if (target.isEmpty())
        return;
    p.setTransform(m);
    const QImage img = contentsForDrawing(l, original, imageToLayer(original, target) * p.deviceTransform());
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, l.smoothContents());
    QTransform it = imageToLayer(img, target);
    bool clip = l.masksToBounds();
    if (clip && (s.cornerRadius > 0 || !s.bounds.contains(target))) {
        const QRectF visible = s.bounds.intersected(target);
        if (visible.isEmpty()) {
            p.restore();
            return;
        }
        const double radius = std::min({s.cornerRadius, visible.width() / 2, visible.height() / 2});
        if (l.smoothContents()) {
            // The rounded part of the picture blitted straight into the
            // target: the raster engine's path fill with an image brush is
            // several times slower.
            p.setTransform(it * m);
            const QTransform device = p.deviceTransform();
            QRegion area;
            QImage* direct = device.isAffine() ? directTarget(p, area, &ctx) : nullptr;
            if (direct) {
                const QTransform toImage = it.inverted();
                BlitShape shape;
                shape.rect = toImage.mapRect(visible);
                shape.rx = radius > 0 ? radius * img.width() / target.width() : 0;
                shape.ry = radius > 0 ? radius * img.height() / target.height() : 0;
                if (drawEachRect(area, reachOf(device, QRectF(img.rect())), [&](const QRect& clip) {
                        return blitImage(*direct, clip, img, device, p.opacity(), shape);
                    })) {
                    p.restore();
                    return;
                }
            }
        }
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

// Device pixels per point of an axis-aligned map that scales both axes
// alike (as a rounded corner stays circular), or nothing.
std::optional<double> uniformScale(const QTransform& device) {
    if (device.type() > QTransform::TxScale)
        return std::nullopt;
    const double sx = std::abs(device.m11()), sy = std::abs(device.m22());
    if (!(sx > 0) || std::abs(sx - sy) > 1e-6 * sx)
        return std::nullopt;
    return sx;
}

// A background (or, with `border`, the band of that width inside its edge)
// on an axis-aligned map, filled straight into the target: the raster
// engine would rasterise the path and hand its spans to its own threads.
bool fillDirect(QPainter& p, const LayerState& s, const QTransform& m, const Ctx& ctx, const QColor& colour,
                double border = 0) {
    p.setTransform(m);
    const QTransform device = p.deviceTransform();
    const std::optional<double> k = uniformScale(device);
    if (!k)
        return false;
    QRegion area;
    QImage* target = directTarget(p, area, &ctx);
    if (!target)
        return false;
    const double radius = std::min({s.cornerRadius, s.bounds.width() / 2, s.bounds.height() / 2});
    const RoundedRect shape{device.mapRect(s.bounds), std::max(0.0, radius) * *k};
    std::optional<RoundedRect> hole;
    if (border > 0) {
        const QRectF inner = s.bounds.adjusted(border, border, -border, -border);
        if (inner.width() > 0 && inner.height() > 0)
            hole = RoundedRect{device.mapRect(inner), std::max(0.0, radius - border) * *k};
    }
    QColor c = colour;
    c.setAlphaF(float(c.alphaF() * p.opacity()));
    const uint32_t premultiplied = qPremultiply(c.rgba());
    return drawEachRect(area, reachOf(QTransform(), shape.rect), [&](const QRect& clip) {
        return fillRoundedRect(*target, clip, shape, premultiplied, hole);
    });
}

// The layer's own drawing and its sublayers, in its space mapped by m
// (affine), with the layer's own opacity already folded into `opacity`.
// `cornersCutLater` says the caller cuts the rounded corners out of the
// result itself, so the sublayers need only a rectangular clip (which the
// raster engine handles far faster than a path).
void drawBody(QPainter& p, const Layer& l, const LayerState& s, const QTransform& m, double opacity,
              const Ctx& ctx, int depth, bool cornersCutLater = false) {
    p.save();
    p.setOpacity(opacity);
    p.setTransform(m);
    drawShadow(p, l, s, m, ctx);
    if (s.backgroundColor.alpha() > 0 && !fillDirect(p, s, m, ctx, s.backgroundColor)) {
        p.setTransform(m);
        p.setPen(Qt::NoPen);
        p.setBrush(s.backgroundColor);
        p.drawPath(roundedPath(s.bounds, s.cornerRadius));
    }
    drawContents(p, l, s, m, ctx);
    DrawEnv env;
    env.time = ctx.time;
    env.scale = deviceScale(m);
    env.backdrop = ctx.backdrop;
    env.backdropRect = ctx.backdropRect;
    env.rectClip = ctx.rectClip;
    env.clipRect = ctx.clipRect;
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
        Ctx inner = ctx;
        if (l.masksToBounds()) {
            p.setTransform(m);
            const bool wasClipped = p.hasClipping();
            if ((cornersCutLater || s.cornerRadius <= 0) &&
                p.deviceTransform().type() <= QTransform::TxScale) {
                // A clip on whole device pixels (those whose centres lie in
                // the bounds), set in device space so its pixels are known.
                const QRectF d = p.deviceTransform().mapRect(s.bounds);
                const QRect px(QPoint(int(std::lround(d.left())), int(std::lround(d.top()))),
                               QPoint(int(std::lround(d.right())) - 1, int(std::lround(d.bottom())) - 1));
                p.resetTransform();
                // What is left of the device transform (a redirection, and
                // the pixel ratio of a scaled screen) maps the clip back.
                const QTransform redirect = p.deviceTransform();
                p.setClipRect(redirect.inverted().mapRect(QRectF(px)), Qt::IntersectClip);
                p.setTransform(m);
                inner.rectClip = !wasClipped || ctx.rectClip;
                inner.clipRect = wasClipped ? (ctx.clipRect & px) : px;
            } else {
                p.setClipPath(roundedPath(s.bounds, s.cornerRadius), Qt::IntersectClip);
                inner.rectClip = false;
            }
        }
        for (auto& c : children) {
            if (!visibleAt(*c.layer, c.state()))
                continue;
            QTransform cm = layerToParent(c.state(), &s).flattened() * m;
            if (ctx.cull && cm.isAffine() &&
                !cm.mapRect(subtreeRect(*c.layer, c.state(), ctx.time))
                     .adjusted(-2, -2, 2, 2)
                     .intersects(*ctx.cull))
                continue;
            drawTree(p, *c.layer, c.state(), cm, opacity, inner, depth + 1);
        }
        p.restore();
    }
    if (s.borderWidth > 0 && s.borderColor.alpha() > 0 &&
        !fillDirect(p, s, m, ctx, s.borderColor, s.borderWidth)) {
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

// True when `fits(layer, state, map)` holds for every visible layer below
// `l` (its map to the target included), no deeper than 64.
template <typename Fits>
bool everyLayerBelow(const Layer& l, const LayerState& s, const QTransform& m, double time, int depth,
                     const Fits& fits) {
    if (depth > 64)
        return false;
    for (auto& c : sortedChildren(l, time)) {
        if (!visibleAt(*c.layer, c.state()))
            continue;
        const QTransform cm = layerToParent(c.state(), &s).flattened() * m;
        if (!fits(*c.layer, c.state(), cm) ||
            !everyLayerBelow(*c.layer, c.state(), cm, time, depth + 1, fits))
            return false;
    }
    return true;
}

// True when the subtree below `l` draws only plain layers that no step
// flattens on its own, on affine maps: drawing it then writes nothing shared
// once its shadows are resolved, so bands of it can be drawn at once.
bool drawsPlainly(const Layer& l, const LayerState& s, const QTransform& m, double time, int depth) {
    return everyLayerBelow(l, s, m, time, depth,
                           [time](const Layer& cl, const LayerState& cs, const QTransform& cm) {
                               const bool sublayers = hasDrawableSublayers(cl);
                               return cm.isAffine() && typeid(cl) == typeid(Layer) && !cl.drawFunction() &&
                                      !cl.mask() && !runningTransition(cl, time) &&
                                      !(cs.opacity < 1 && cl.allowsGroupOpacity() && sublayers) &&
                                      !(cl.masksToBounds() && cs.cornerRadius > 0 && sublayers);
                           });
}

// The shadow plans of the subtree whose pictures the layers' caches lack.
void missingShadows(const Layer& l, const LayerState& s, const QTransform& m, double time, int depth,
                    std::vector<ShadowPlan>& out) {
    if (std::optional<ShadowPlan> plan = planShadow(l, s, m); plan && l.renderCache().shadowKey != plan->key)
        out.push_back(std::move(*plan));
    if (depth > 64)
        return;
    for (auto& c : sortedChildren(l, time))
        if (visibleAt(*c.layer, c.state()))
            missingShadows(*c.layer, c.state(), layerToParent(c.state(), &s).flattened() * m, time, depth + 1,
                           out);
}

void resolveShadowsIn(const Layer& l, const LayerState& s, const QTransform& m, double time, int depth) {
    QRectF at;
    resolveShadow(l, s, m, at);
    if (depth > 64)
        return;
    for (auto& c : sortedChildren(l, time))
        if (visibleAt(*c.layer, c.state()))
            resolveShadowsIn(*c.layer, c.state(), layerToParent(c.state(), &s).flattened() * m, time,
                             depth + 1);
}

// Resolves the shadow pictures of the subtree as drawing it would, building
// the distinct pictures the store lacks side by side first.
void resolveShadows(const Layer& l, const LayerState& s, const QTransform& m, double time, int depth) {
    std::vector<ShadowPlan> plans;
    missingShadows(l, s, m, time, depth, plans);
    buildShadows(plans);
    resolveShadowsIn(l, s, m, time, depth);
}

// Clears `img` and draws the layer's body into it in horizontal bands on several threads
// when the picture is large and the subtree allows it. Each band is below
// the height at which the raster engine would farm its fills out again.
bool drawBodyInBands(QImage& img, const Layer& l, const LayerState& s, const QTransform& base, const Ctx& ctx,
                     int depth, bool cutCorners) {
    constexpr int kBandRows = 80;
    constexpr qint64 kMinPixels = 250000;
    const int w = img.width(), h = img.height();
    const int bands = (h + kBandRows - 1) / kBandRows;
    const int threads = std::min({12, QThread::idealThreadCount(), bands});
    if (threads < 2 || qint64(w) * h < kMinPixels || typeid(l) != typeid(Layer) || l.drawFunction() ||
        !drawsPlainly(l, s, base, ctx.time, depth))
        return false;
    resolveShadows(l, s, base, ctx.time, depth);
    uchar* bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    shareOut(bands, [&](int i) {
        const int y0 = int(qint64(h) * i / bands), y1 = int(qint64(h) * (i + 1) / bands);
        QImage part(bits + y0 * stride, w, y1 - y0, stride, QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::transparent);
        QPainter bp(&part);
        bp.setRenderHint(QPainter::Antialiasing);
        bp.setRenderHint(QPainter::SmoothPixmapTransform);
        bp.setRenderHint(QPainter::TextAntialiasing);
        Ctx inner = ctx;
        inner.cull = QRectF(0, 0, w, y1 - y0);
        drawBody(bp, l, s, base * QTransform::fromTranslate(0, -y0), 1.0, inner, depth, cutCorners);
    });
    return true;
}

// Renders the subtree alone into a picture of `rect` at k pixels per point.
QImage flatten(const Layer& l, const LayerState& s, const QRectF& rect, double k, const Ctx& ctx, int depth) {
    // A hair's tolerance: a rectangle snapped to whole pixels stays that size.
    int w = std::max(1, int(std::ceil(rect.width() * k - 1e-6))),
        h = std::max(1, int(std::ceil(rect.height() * k - 1e-6)));
    QImage img = recycledImage(w, h, QImage::Format_ARGB32_Premultiplied);
    QTransform base = QTransform::fromTranslate(-rect.x(), -rect.y()) * QTransform::fromScale(k, -k) *
                      QTransform::fromTranslate(0, h);
    Ctx inner = ctx;
    inner.backdrop = nullptr; // the backdrop lies in the target's pixels, not this picture's
    inner.rectClip = false;   // a new painter, without a clip
    inner.cull.reset();
    inner.frame.reset();
    const bool cutCorners = l.masksToBounds() && s.cornerRadius > 0;
    const bool banded = drawBodyInBands(img, l, s, base, inner, depth, cutCorners);
    if (!banded)
        img.fill(Qt::transparent);
    {
        QPainter ip(&img);
        ip.setRenderHint(QPainter::Antialiasing);
        ip.setRenderHint(QPainter::SmoothPixmapTransform);
        ip.setRenderHint(QPainter::TextAntialiasing);
        if (!banded)
            drawBody(ip, l, s, base, 1.0, inner, depth, cutCorners);
        if (cutCorners) {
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
                 const Ctx& ctx, bool uniform = false, const RowRuns* drawn = nullptr) {
    if (img.isNull())
        return;
    drawImageMapped(p, img, imageToLayer(img, rect), m, opacity, ctx, uniform, false, QRect(), drawn);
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

// The rectangle a flattened picture of `rect` covers, at `k` pixels a
// point: whole pixels of the picture, and where `m` only scales by `k` and
// moves, whole pixels of the target too, so that drawing the picture is a
// plain copy rather than a resampling.
QRectF flatPictureRect(const QRectF& rect, const QTransform& m, double k) {
    if (m.type() <= QTransform::TxScale && std::abs(std::abs(m.m11()) - k) < 1e-9 &&
        std::abs(std::abs(m.m22()) - k) < 1e-9) {
        const QRectF d = m.mapRect(rect);
        const QRectF snapped(QPointF(std::floor(d.left() + 1e-6), std::floor(d.top() + 1e-6)),
                             QPointF(std::ceil(d.right() - 1e-6), std::ceil(d.bottom() - 1e-6)));
        return m.inverted().mapRect(snapped);
    }
    return QRectF(rect.topLeft(),
                  QSizeF(std::ceil(rect.width() * k - 1e-6) / k, std::ceil(rect.height() * k - 1e-6) / k));
}

// True when the flattened picture of the layer changes with time: an
// animation runs below it, or one of its own that changes what it draws.
// Its own fade, opacity and placement are applied when the picture is drawn.
bool pictureAnimates(const Layer& l, double time) {
    for (auto& sub : l.sublayers())
        if (sub->hasRunningAnimations(time))
            return true;
    if (l.mask() && l.mask()->hasRunningAnimations(time))
        return true;
    for (auto& key : l.animationKeys()) {
        const Animation* a = l.animation(key);
        if (!a || !(time < a->beginTime + a->duration) || dynamic_cast<const FadeTransition*>(a))
            continue;
        if (!placesPicture(a->keyPath))
            return true;
    }
    return false;
}

// True when the layer's own animations running at `time` only move, scale
// or fade it (an entrance, a grow) while nothing below it changes.
bool onlyPlacementAnimates(const Layer& l, double time) {
    bool any = false;
    for (auto& key : l.animationKeys()) {
        const Animation* a = l.animation(key);
        if (!a || !(time < a->beginTime + a->duration))
            continue;
        if (!onlyPlaces(*a))
            return false;
        any = true;
    }
    return any && !pictureAnimates(l, time);
}

// True when a flattened picture of the subtree draws what drawing it layer
// by layer would: plain, text and gradient layers on affine maps, none of
// them reading the backdrop (which lies in the target's pixels).
bool flattensAlike(const Layer& l, const LayerState& s, const QTransform& m, double time, int depth) {
    return everyLayerBelow(
        l, s, m, time, depth, [](const Layer& cl, const LayerState&, const QTransform& cm) {
            const std::type_info& type = typeid(cl);
            return cm.isAffine() && !cl.drawFunction() &&
                   (type == typeid(Layer) || type == typeid(TextLayer) || type == typeid(GradientLayer));
        });
}

// Pixels per point of the flattened picture of `rect` (layer space) drawn
// through `m`: the largest stretch, rounded up to eighths so that a scale
// animating a little keeps one picture.
double pictureScale(const QTransform& m, const QRectF& rect) {
    double k = deviceScale(m);
    if (!m.isAffine()) {
        // The largest local stretch over the picture's corners.
        QPolygonF q = m.map(QPolygonF(rect));
        double dw = std::max(QLineF(q[0], q[1]).length(), QLineF(q[3], q[2]).length());
        double dh = std::max(QLineF(q[0], q[3]).length(), QLineF(q[1], q[2]).length());
        k = std::max(dw / rect.width(), dh / rect.height());
    }
    k = std::clamp(k, 0.05, kMaxPixelScale);
    k = std::min({k, kMaxOffscreenSide / rect.width(), kMaxOffscreenSide / rect.height()});
    return std::max(0.01, std::ceil(k * 8) / 8);
}

// True when the layer's kept flattened picture (made for a move that has
// ended) is still that of its subtree and lands unscaled on whole pixels
// through `m`: placing it then gives the pixels drawing the pieces would,
// for the cost of one blend.
bool keptPictureFits(const QPainter& p, const Layer& l, const LayerState& s, const QTransform& m,
                     const Ctx& ctx, int depth) {
    const auto& cache = l.renderCache();
    if (cache.flat.isNull() || cache.flatRevision == 0 || cache.flatRevision != l.contentRevision() ||
        !m.isAffine() || pictureAnimates(l, ctx.time))
        return false;
    const QRectF rect = subtreeRect(l, s, ctx.time);
    if (cache.flatRect != rect || rect.isEmpty() || cache.flatScale != pictureScale(m, rect))
        return false;
    // What the painter adds to the world map (the widget's place in the
    // backing store) is a whole-pixel shift.
    const QTransform device =
        imageToLayer(cache.flat, cache.flatDrawn) * m * p.transform().inverted() * p.deviceTransform();
    const bool wholePixels = device.type() <= QTransform::TxTranslate &&
                             std::abs(device.dx() - std::round(device.dx())) < 1e-6 &&
                             std::abs(device.dy() - std::round(device.dy())) < 1e-6;
    return wholePixels && flattensAlike(l, s, m, ctx.time, depth);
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
    // A subtree that only moves, scales or fades as a whole (an entrance,
    // a grow) is drawn once and its one picture placed on every frame,
    // rather than every piece of it resampled on every frame.
    // Pieces that fade one by one are left so.
    bool moving = !group && !clipChildren && !masked && !fade && !projective &&
                  (opacity >= 1 || l.allowsGroupOpacity()) && hasDrawableSublayers(l) &&
                  onlyPlacementAnimates(l, ctx.time) && flattensAlike(l, s, m, ctx.time, depth);
    if (moving && ctx.cull && l.renderCache().flatRevision != l.contentRevision()) {
        // A paint that reaches only a small part of a subtree whose picture
        // is out of date (a neighbour's change, the tail of a move) draws
        // that part piece by piece: making the whole picture would cost more
        // than the part. The first frame of a move already makes it, as the
        // frames after it place it.
        const QRectF reach = m.mapRect(subtreeRect(l, s, ctx.time));
        const QRectF drawn = reach & ctx.frame.value_or(*ctx.cull);
        if (drawn.width() * drawn.height() < 0.5 * reach.width() * reach.height())
            moving = false;
    }
    // A move that ended leaves its picture, which the frame after it places
    // as drawn rather than drawing every piece again.
    const bool kept = !group && !clipChildren && !masked && !fade && !projective && !moving &&
                      (opacity >= 1 || l.allowsGroupOpacity()) && hasDrawableSublayers(l) &&
                      keptPictureFits(p, l, s, m, ctx, depth);
    // A layer in perspective that only holds sublayers is not flattened:
    // each sublayer keeps its own cached picture, so moving the sublayers
    // or fading one of them redraws no picture.
    if (!group && !clipChildren && !masked && !fade && !moving && !kept &&
        (!projective || (!l.masksToBounds() && drawsOnlySublayers(l, s)))) {
        drawBody(p, l, s, m, opacity, ctx, depth);
        return;
    }
    QRectF rect = subtreeRect(l, s, ctx.time);
    if (rect.width() <= 0 || rect.height() <= 0 || !inFront(m, rect))
        return;
    const double k = pictureScale(m, rect);
    auto& cache = l.renderCache();
    const bool animated = pictureAnimates(l, ctx.time);
    if ((animated && cache.flatTime != ctx.time) ||
        (!animated && cache.flatRevision != l.contentRevision()) || cache.flatScale != k ||
        cache.flatRect != rect) {
        cache.flatDrawn = flatPictureRect(rect, m, k);
        cache.flat = flatten(l, s, cache.flatDrawn, k, ctx, depth);
        cache.flatUniform = isUniform(cache.flat);
        // A picture made for one frame is not sampled often enough to pay.
        cache.flatRuns = animated ? RowRuns() : drawnRunsOf(cache.flat);
        cache.flatRect = rect;
        cache.flatScale = k;
        cache.flatRevision = animated ? 0 : l.contentRevision();
        cache.flatTime = animated ? ctx.time : -1;
    }
    if (fade) {
        double f = fade->fraction(ctx.time - fade->beginTime);
        drawPicture(p, fade->snapshot, fade->snapshotRect, m, opacity * (1 - f), ctx);
        drawPicture(p, cache.flat, cache.flatDrawn, m, opacity * f, ctx);
        return;
    }
    drawPicture(p, cache.flat, cache.flatDrawn, m, opacity, ctx, cache.flatUniform, &cache.flatRuns);
}

// True when the layer runs an animation of its own at `time`.
bool animatesItself(const Layer& l, double time) {
    for (auto& key : l.animationKeys())
        if (const Animation* a = l.animation(key); a && time < a->beginTime + a->duration)
            return true;
    return false;
}

void collectDrawn(const Layer& l, const LayerState& s, const QTransform& m, double opacity, double time,
                  int depth, bool carried, DrawnTree::Entries& out) {
    if (l.isHidden() || !(s.opacity > 0) || depth > 64)
        return;
    opacity *= s.opacity;
    const bool animating = animatesItself(l, time);
    // A running cross-fade changes the whole subtree's picture.
    // A holder of sublayers that draws nothing and clips nothing covers no
    // pixels of its own: its sublayers' entries say where it changes.
    const bool holder = drawsOnlySublayers(l, s) && !l.masksToBounds() && !l.mask();
    const FadeTransition* transition = runningTransition(l, time);
    // A holder that moves itself is drawn as one picture of its subtree,
    // clear between its sublayers: where they are drawn, now and before, is
    // where it changes (and the frame after it stops likewise), not the
    // whole rectangle around them.
    const bool whole = transition;
    QRectF own = whole ? subtreeRect(l, s, time) : (s.bounds | shadowExtent(l, s));
    // The picture it fades from keeps the place it had when the fade began,
    // which a layer resized in the same change leaves partly outside.
    if (transition)
        own |= transition->snapshotRect;
    if (!inFront(m, own))
        return;
    DrawnTree::Entry& e = out.emplace_back();
    e.key = &l;
    e.layer = l.weak_from_this();
    e.rect = holder && !whole ? QRectF() : m.mapRect(own).adjusted(-2, -2, 2, 2);
    e.shape = m.mapRect(s.bounds);
    e.revision = l.drawRevision();
    e.opacity = opacity;
    e.look = {s.backgroundColor, s.borderColor,  s.cornerRadius, s.borderWidth,
              s.shadowOpacity,   s.shadowRadius, s.shadowOffset};
    if (transition)
        e.fade = transition->fraction(time - transition->beginTime);
    const bool moving = animating || carried;
    e.animating = animating;
    e.moving = moving;
    e.custom = typeid(l) != typeid(Layer) || bool(l.drawFunction());
    for (auto& c : sortedChildren(l, time))
        collectDrawn(*c.layer, c.state(), layerToParent(c.state(), &s).flattened() * m, opacity, time,
                     depth + 1, moving, out);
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

namespace {

bool near(double a, double b, double by) {
    return std::abs(a - b) < by;
}

bool nearPoint(const QPointF& a, const QPointF& b, double by) {
    return near(a.x(), b.x(), by) && near(a.y(), b.y(), by);
}

bool nearRect(const QRectF& a, const QRectF& b, double by) {
    return nearPoint(a.topLeft(), b.topLeft(), by) && nearPoint(a.bottomRight(), b.bottomRight(), by);
}

bool nearColour(const QColor& a, const QColor& b) {
    return a.rgba() == b.rgba();
}

} // namespace

// Whether two drawings of one layer look the same to the eye (see changedSince).
bool DrawnTree::drawnAlike(const Entry& now, const Entry& was) {
    if (now.revision != was.revision || (was.moving && !now.moving) || (now.custom && now.animating))
        return false;
    constexpr double kPixel = 0.25, kLevel = 0.5 / 255;
    const Look &a = now.look, &b = was.look;
    return near(now.opacity, was.opacity, kLevel) && near(now.fade, was.fade, kLevel) &&
           nearRect(now.shape, was.shape, kPixel) && nearRect(now.rect, was.rect, kPixel) &&
           nearColour(a.backgroundColor, b.backgroundColor) && nearColour(a.borderColor, b.borderColor) &&
           near(a.cornerRadius, b.cornerRadius, kPixel) && near(a.borderWidth, b.borderWidth, 0.05) &&
           near(a.shadowOpacity, b.shadowOpacity, kLevel) && near(a.shadowRadius, b.shadowRadius, kPixel) &&
           nearPoint(a.shadowOffset, b.shadowOffset, kPixel);
}

DrawnTree DrawnTree::of(const Layer& root, double time, double scale, double targetHeightPx) {
    scale = sanitizeScale(scale);
    const LayerState s = root.presentation(time);
    const QTransform base = QTransform::fromTranslate(-s.bounds.x(), -s.bounds.y()) *
                            QTransform::fromScale(scale, -scale) *
                            QTransform::fromTranslate(0, targetHeightPx);
    DrawnTree tree;
    collectDrawn(root, s, base, 1.0, time, 0, false, tree.entries_);
    return tree;
}

QRegion unionOfRects(std::vector<QRect> rects) {
    rects.erase(std::remove_if(rects.begin(), rects.end(), [](const QRect& r) { return r.isEmpty(); }),
                rects.end());
    if (rects.size() <= 1)
        return rects.empty() ? QRegion() : QRegion(rects.front());
    // One sweep down the edges: each band between two edges gets the merged
    // spans of the rectangles across it, and a band like the one just above
    // extends it (the form QRegion keeps), where uniting the rectangles one
    // region at a time redoes every band at each step.
    std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    std::vector<int> edges;
    edges.reserve(rects.size() * 2);
    for (const QRect& r : rects) {
        edges.push_back(r.top());
        edges.push_back(r.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    struct Across {
        int left, right, end; // [left, right) x [.., end)
    };
    std::vector<Across> across; // sorted by left
    std::vector<std::pair<int, int>> spans, above;
    std::vector<QRect> out;
    size_t next = 0, aboveFrom = 0;
    int aboveEnd = std::numeric_limits<int>::min();
    for (size_t b = 0; b + 1 < edges.size(); ++b) {
        const int top = edges[b], end = edges[b + 1];
        across.erase(
            std::remove_if(across.begin(), across.end(), [&](const Across& a) { return a.end <= top; }),
            across.end());
        for (; next < rects.size() && rects[next].top() == top; ++next) {
            const QRect& r = rects[next];
            const Across a{r.left(), r.right() + 1, r.bottom() + 1};
            across.insert(std::upper_bound(across.begin(), across.end(), a,
                                           [](const Across& x, const Across& y) { return x.left < y.left; }),
                          a);
        }
        spans.clear();
        for (const Across& a : across)
            if (!spans.empty() && a.left <= spans.back().second)
                spans.back().second = std::max(spans.back().second, a.right);
            else
                spans.emplace_back(a.left, a.right);
        if (spans.empty())
            continue;
        if (aboveEnd == top && spans == above) {
            for (size_t i = aboveFrom; i < out.size(); ++i)
                out[i].setBottom(end - 1);
        } else {
            aboveFrom = out.size();
            for (const auto& [left, right] : spans)
                out.emplace_back(left, top, right - left, end - top);
            above.swap(spans);
        }
        aboveEnd = end;
    }
    QRegion region;
    region.setRects(out.data(), int(out.size()));
    return region;
}

namespace {

// Of pairs (place before, place now) in the order of now, those outside
// one longest run whose places before also rise: the fewest that moved in
// the order, against all the rest.
std::vector<std::pair<size_t, size_t>> outOfOrder(const std::vector<std::pair<size_t, size_t>>& pairs) {
    constexpr size_t none = size_t(-1);
    std::vector<size_t> ends;                     // ends[k]: the pair ending the best run of k + 1
    std::vector<size_t> back(pairs.size(), none); // the pair before each in its run
    for (size_t i = 0; i < pairs.size(); ++i) {
        auto at = std::lower_bound(ends.begin(), ends.end(), pairs[i].first,
                                   [&](size_t e, size_t place) { return pairs[e].first < place; });
        if (at != ends.begin())
            back[i] = *(at - 1);
        if (at == ends.end())
            ends.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> inRun(pairs.size());
    for (size_t i = ends.empty() ? none : ends.back(); i != none; i = back[i])
        inRun[i] = true;
    std::vector<std::pair<size_t, size_t>> out;
    for (size_t i = 0; i < pairs.size(); ++i)
        if (!inRun[i])
            out.push_back(pairs[i]);
    return out;
}

} // namespace

QRegion DrawnTree::changedSince(const DrawnTree& before) const {
    std::vector<QRect> rects;
    auto add = [&](const QRectF& r) {
        if (r.isValid())
            rects.push_back(r.toAlignedRect().intersected(QRect(-32768, -32768, 65536, 65536)));
    };
    const Entries& was = before.entries_;
    // Entries are met in the walk's order; only once the two walks part
    // (a layer added, removed or restacked) are they looked up by layer.
    std::unordered_map<const Layer*, size_t> where;
    bool apart = false;
    std::vector<bool> met(was.size());
    std::vector<std::pair<size_t, size_t>> kept; // places before and now of the layers met after they part
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& now = entries_[i];
        size_t at = i;
        if (apart || at >= was.size() || was[at].key != now.key) {
            if (!apart)
                for (size_t j = 0; j < was.size(); ++j)
                    where.emplace(was[j].key, j);
            apart = true;
            auto it = where.find(now.key);
            at = it == where.end() ? was.size() : it->second;
        }
        if (at == was.size()) {
            add(now.rect);
            continue;
        }
        met[at] = true;
        if (apart)
            kept.emplace_back(at, i);
        const Entry& then = was[at];
        if (then.layer.owner_before(now.layer) || now.layer.owner_before(then.layer) ||
            !drawnAlike(now, then)) {
            add(now.rect);
            add(then.rect);
        }
    }
    for (size_t j = 0; j < was.size(); ++j)
        if (!met[j])
            add(was[j].rect);
    // Layers restacked draw over others, or under them, where they meet:
    // of each pair that swapped, one is out of the order kept by the rest.
    for (const auto& [then, now] : outOfOrder(kept)) {
        add(was[then].rect);
        add(entries_[now].rect);
    }
    return unionOfRects(std::move(rects));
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
    if (!o.clip.isNull()) {
        // Only the layers that reach the clip are drawn; pictures are still
        // blitted straight into the target inside it.
        painter.setClipRect(o.clip, Qt::IntersectClip);
        ctx.rectClip = true;
        ctx.clipRect = painter.deviceTransform().mapRect(QRectF(o.clip)).toAlignedRect();
        ctx.cull = QRectF(o.clip);
        if (!o.frame.isNull())
            ctx.frame = QRectF(o.frame);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawTree(painter, root, s, base, 1.0, ctx, 0);
    painter.restore();
}

bool copyOpaqueInto(QPainter& p, const QImage& picture, const QRegion& skip) {
    if (picture.format() != QImage::Format_RGB32 || p.hasClipping())
        return false;
    const QTransform device = p.deviceTransform();
    if (device.type() > QTransform::TxTranslate || device.dx() != std::round(device.dx()) ||
        device.dy() != std::round(device.dy()))
        return false;
    // Copied or laid over, an opaque picture gives the same pixels.
    QRegion area;
    QImage* target = directTarget(p, area, nullptr, true);
    if (!target ||
        (target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const QPoint at(int(device.dx()), int(device.dy()));
    area &= QRect(at, picture.size()) & target->rect();
    area -= skip;
    for (const QRect& r : area)
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(reinterpret_cast<uint32_t*>(target->scanLine(y)) + r.left(),
                        reinterpret_cast<const uint32_t*>(picture.constScanLine(y - at.y())) +
                            (r.left() - at.x()),
                        size_t(r.width()) * 4);
    return true;
}

bool blendPicture(QPainter& p, const QImage& picture, QPoint at, double opacity, const DrawEnv& env,
                  const RowRuns* opaque) {
    const QTransform device = p.deviceTransform();
    if (p.transform().type() != QTransform::TxNone || device.type() > QTransform::TxTranslate ||
        device.dx() != std::round(device.dx()) || device.dy() != std::round(device.dy()))
        return false;
    Ctx ctx;
    ctx.rectClip = env.rectClip;
    ctx.clipRect = env.clipRect;
    QRegion area;
    QImage* target = directTarget(p, area, &ctx);
    if (!target)
        return false;
    const QPoint to = at + QPoint(int(device.dx()), int(device.dy()));
    return drawEachRect(area, QRect(to, picture.size()), [&](const QRect& clip) {
        return blendImage(*target, clip, picture, to, opacity, opaque);
    });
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
