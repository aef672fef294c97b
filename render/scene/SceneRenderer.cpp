#include "render/scene/SceneRenderer.h"

#include "render/layers/PerspectiveBlit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace bq {

namespace {

constexpr double kHiddenOpacity = 0.002;
// Faces narrower than this (device pixels) on screen are drawn without their picture.
constexpr double kMinTexturedSide = 12;
constexpr double kHitOpacity = 0.01;

// One slab as it will be drawn.
struct DrawnSlab {
    const SceneNode* node = nullptr;
    const Slab* slab = nullptr;
    double opacity = 1;
    double depth = 0; // its centre's distance from the eye, for the painter's order
    QPolygonF hull;   // silhouette, view points
    QPolygonF face;   // the visible face's rounded outline, view points
    QPolygonF
        faceCorners; // the visible face's rectangle corners: top-left, top-right, bottom-right, bottom-left
    Point3 faceWorld[4]; // the same corners in the world
    bool faceVisible = false;
    bool backShown = false; // the back face looks at the camera
};

Point3 apply(const Transform3D& t, const Point3& p) {
    return t.mapPoint(p);
}

// The convex hull of a point set (Andrew's monotone chain).
QPolygonF convexHull(std::vector<QPointF> pts) {
    std::sort(pts.begin(), pts.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    if (pts.size() < 3)
        return QPolygonF(QList<QPointF>(pts.begin(), pts.end()));
    auto turn = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && turn(h[k - 2], h[k - 1], pts[i]) <= 0)
            --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && turn(h[k - 2], h[k - 1], pts[i - 1]) <= 0)
            --k;
        h[k++] = pts[i - 1];
    }
    h.resize(k - 1);
    return QPolygonF(QList<QPointF>(h.begin(), h.end()));
}

// Projects one slab, mirrored below the floor when `mirrorY` is set.
std::optional<DrawnSlab> project(const Scene& scene, const SceneNode& node, const Slab& slab, QSizeF view,
                                 double time, double opacity, std::optional<double> mirrorY) {
    const Transform3D world = node.worldTransform(time);
    auto toWorld = [&](const Point3& p) {
        Point3 w = apply(world, p);
        if (mirrorY)
            w.y = 2 * *mirrorY - w.y;
        return w;
    };
    const std::vector<QPointF>& outline = slab.outline();
    const double hz = slab.depth / 2;
    DrawnSlab d;
    d.node = &node;
    d.slab = &slab;
    d.opacity = opacity;
    std::vector<QPointF> all;
    all.reserve(outline.size() * 2);
    QPolygonF front, back;
    for (int side = 0; side < 2; ++side) {
        const double z = side == 0 ? hz : -hz;
        for (const QPointF& o : outline) {
            const Projected pr = projectPoint(scene.camera, view, toWorld({o.x(), o.y(), z}));
            if (pr.depth < scene.camera.zNear)
                return std::nullopt;
            all.push_back(pr.point);
            (side == 0 ? front : back) << pr.point;
        }
    }
    d.hull = convexHull(std::move(all));
    const Point3 centre = toWorld({0, 0, 0});
    // Distance from the eye, not depth along the view: tiles side by side at
    // one depth are then drawn outermost first, as a depth buffer would.
    const Point3& eye = scene.camera.position;
    d.depth = std::sqrt((centre.x - eye.x) * (centre.x - eye.x) + (centre.y - eye.y) * (centre.y - eye.y) +
                        (centre.z - eye.z) * (centre.z - eye.z));
    // The front face looks at the camera when the camera lies on its outer side.
    const Point3 frontCentre = toWorld({0, 0, hz});
    const Point3 normal{frontCentre.x - centre.x, frontCentre.y - centre.y, frontCentre.z - centre.z};
    const Point3 toEye{scene.camera.position.x - frontCentre.x, scene.camera.position.y - frontCentre.y,
                       scene.camera.position.z - frontCentre.z};
    const bool frontFaces = hz <= 0 || normal.x * toEye.x + normal.y * toEye.y + normal.z * toEye.z > 0;
    const double z = frontFaces ? hz : -hz;
    d.face = frontFaces ? front : back;
    const double hx = slab.width / 2, hy = slab.height / 2;
    const Point3 corners[4] = {{-hx, hy, z}, {hx, hy, z}, {hx, -hy, z}, {-hx, -hy, z}};
    for (int i = 0; i < 4; ++i) {
        d.faceWorld[i] = toWorld(corners[i]);
        d.faceCorners << projectPoint(scene.camera, view, d.faceWorld[i]).point;
    }
    d.faceVisible = true;
    d.backShown = !frontFaces;
    return d;
}

void collect(const Scene& scene, const SceneNode& node, QSizeF view, double time, double parentOpacity,
             std::optional<double> mirrorY, std::vector<DrawnSlab>& out) {
    const double o = parentOpacity * node.presented(time).opacity;
    if (!(o > kHiddenOpacity))
        return;
    if (node.slab)
        if (auto d = project(scene, node, *node.slab, view, time, o, mirrorY))
            out.push_back(std::move(*d));
    for (const SceneNodePtr& c : node.children())
        collect(scene, *c, view, time, o, mirrorY, out);
}

QColor withAlpha(QColor c, double a) {
    c.setAlphaF(float(std::clamp(c.alphaF() * a, 0.0, 1.0)));
    return c;
}

// View points (y up) to image pixels (y down) of a frame covering `rect`.
QTransform pixelMap(const QRectF& rect, double scale) {
    return QTransform(scale, 0, 0, -scale, -rect.left() * scale, rect.bottom() * scale);
}

void drawSlab(QImage& target, QPainter& p, const QTransform& toPixels, const Scene& scene, QSizeF view,
              const DrawnSlab& d, const QBrush* sideBrush, bool reflection, double fade) {
    const QPolygonF hull = toPixels.map(d.hull);
    const QPolygonF face = toPixels.map(d.face);
    QPolygonF corners = toPixels.map(d.faceCorners);
    const double faceWidth =
        std::max(QLineF(corners[0], corners[1]).length(), QLineF(corners[3], corners[2]).length());
    const double faceNarrowest =
        std::min({QLineF(corners[0], corners[1]).length(), QLineF(corners[1], corners[2]).length(),
                  QLineF(corners[2], corners[3]).length(), QLineF(corners[3], corners[0]).length()});
    static const QImage none;
    // A face seen almost edge-on is a sliver of its tint: a picture mapped
    // onto it would step several texels a pixel and show nothing of itself.
    // Tiny pictures are drawn as a tint too.
    const bool sliver = faceNarrowest < kMinTexturedSide;
    const bool flatBack = d.backShown && d.slab->backColor.isValid();
    const bool textured = !sliver && !flatBack && !d.slab->texture.isNull() && d.slab->texture.width() >= 8 &&
                          d.slab->texture.height() >= 8;
    // Reflections are soft: half the resolution does.
    const QImage& image = !textured    ? none
                          : reflection ? d.slab->reflectionImage(faceWidth / 2, fade)
                                       : d.slab->faceImage(faceWidth);
    if (reflection && !image.isNull()) {
        // The strip covers the bottom of the face only: its upper corners lie
        // that far up the face's sides.
        const double frac = double(image.height() - 2 * Slab::kMargin) /
                            (d.slab->faceImage(faceWidth / 2).height() - 2 * Slab::kMargin);
        for (int i : {0, 1}) {
            const Point3& top = d.faceWorld[i];
            const Point3& bottom = d.faceWorld[3 - i];
            const Point3 at{bottom.x + (top.x - bottom.x) * frac, bottom.y + (top.y - bottom.y) * frac,
                            bottom.z + (top.z - bottom.z) * frac};
            corners[i] = toPixels.map(projectPoint(scene.camera, view, at).point);
        }
    }
    QBrush side = sideBrush ? *sideBrush : QBrush(withAlpha(d.slab->sideColor, d.opacity));
    p.setPen(Qt::NoPen);
    p.setBrush(side);
    if ((d.opacity >= 0.999 || reflection) && !image.isNull()) {
        // (A faint reflection's sides may show through its face: not worth
        // cutting the face out of them on every frame.)
        p.drawPolygon(hull);
    } else {
        // Translucent: the sides only where the face does not lie over them.
        QPainterPath sides;
        sides.addPolygon(hull);
        QPainterPath faceArea;
        faceArea.addPolygon(face);
        p.drawPath(sides.subtracted(faceArea));
    }
    if (image.isNull()) {
        const QColor plain = flatBack                              ? d.slab->backColor
                             : sliver && !d.slab->texture.isNull() ? d.slab->sideColor
                                                                   : d.slab->faceColor;
        p.setBrush(reflection ? side : QBrush(withAlpha(plain, d.opacity)));
        p.drawPolygon(face);
        return;
    }
    QTransform map;
    const double m = Slab::kMargin, w = image.width() - m, h = image.height() - m;
    const QPolygonF src(QList<QPointF>{QPointF(m, m), QPointF(w, m), QPointF(w, h), QPointF(m, h)});
    if (!QTransform::quadToQuad(src, corners, map))
        return;
    p.end();
    blitImage(target, target.rect(), image, map, d.opacity);
    p.begin(&target);
    p.setRenderHint(QPainter::Antialiasing);
}

} // namespace

SceneFrame renderScene(const Scene& scene, QSizeF view, double scale, double time, QImage* buffer) {
    SceneFrame frame;
    if (!(scale > 0) || !std::isfinite(scale))
        scale = 1;
    std::vector<DrawnSlab> slabs, mirrored;
    collect(scene, *scene.root, view, time, 1, std::nullopt, slabs);
    const double reflectivity = std::clamp(scene.floor.reflectivity, 0.0, 1.0);
    if (reflectivity > kHiddenOpacity)
        collect(scene, *scene.root, view, time, reflectivity, scene.floor.y, mirrored);
    QRectF bounds;
    for (const auto* list : {&slabs, &mirrored})
        for (const DrawnSlab& d : *list)
            bounds |= d.hull.boundingRect();
    bounds = bounds.intersected(QRectF(QPointF(0, 0), view));
    if (bounds.isEmpty())
        return frame;
    // Whole pixels, with room for the anti-aliased edges, on a 32-pixel grid.
    constexpr double kGrid = 32;
    const double x0 = std::floor((bounds.left() * scale - 1) / kGrid) * kGrid;
    const double y0 = std::floor((bounds.top() * scale - 1) / kGrid) * kGrid;
    const double x1 = std::ceil((bounds.right() * scale + 2) / kGrid) * kGrid;
    const double y1 = std::ceil((bounds.bottom() * scale + 2) / kGrid) * kGrid;
    const QRectF px(x0, y0, x1 - x0, y1 - y0);
    frame.rect = QRectF(px.left() / scale, px.top() / scale, px.width() / scale, px.height() / scale);
    const QSize size(int(px.width()), int(px.height()));
    if (buffer && buffer->size() == size && buffer->format() == QImage::Format_ARGB32_Premultiplied)
        frame.image = std::move(*buffer); // not shared: drawn in place
    else
        frame.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (frame.image.isNull())
        return {};
    frame.image.fill(Qt::transparent);
    const QTransform toPixels = pixelMap(frame.rect, scale);

    auto farFirst = [](const DrawnSlab& a, const DrawnSlab& b) { return a.depth > b.depth; };
    std::stable_sort(slabs.begin(), slabs.end(), farFirst);
    std::stable_sort(mirrored.begin(), mirrored.end(), farFirst);

    QPainter p(&frame.image);
    p.setRenderHint(QPainter::Antialiasing);
    const double fade = std::max(scene.floor.falloff, 1e-3);
    for (const DrawnSlab& d : mirrored) {
        // The sides fade with the distance below the floor, like the faces.
        const Transform3D world = d.node->worldTransform(time);
        Point3 c = world.mapPoint({0, 0, 0});
        const Projected top = projectPoint(scene.camera, view, {c.x, scene.floor.y, c.z});
        const Projected bottom = projectPoint(scene.camera, view, {c.x, scene.floor.y - fade, c.z});
        QLinearGradient g(toPixels.map(top.point), toPixels.map(bottom.point));
        g.setColorAt(0, withAlpha(d.slab->sideColor, d.opacity));
        g.setColorAt(1, withAlpha(d.slab->sideColor, 0));
        const QBrush brush(g);
        drawSlab(frame.image, p, toPixels, scene, view, d, &brush, true, fade);
    }
    for (const DrawnSlab& d : slabs)
        drawSlab(frame.image, p, toPixels, scene, view, d, nullptr, false, fade);
    p.end();
    if (buffer)
        *buffer = frame.image;
    return frame;
}

SceneNode* hitTestScene(const Scene& scene, QSizeF view, QPointF point, double time) {
    std::vector<DrawnSlab> slabs;
    collect(scene, *scene.root, view, time, 1, std::nullopt, slabs);
    const DrawnSlab* best = nullptr;
    for (const DrawnSlab& d : slabs) {
        if (d.opacity <= kHitOpacity || !d.hull.containsPoint(point, Qt::OddEvenFill))
            continue;
        if (!best || d.depth < best->depth)
            best = &d;
    }
    return best ? const_cast<SceneNode*>(best->node) : nullptr;
}

QRectF projectedBounds(const Scene& scene, const SceneNode& node, QSizeF view, double time) {
    if (!node.slab)
        return {};
    const Transform3D world = node.worldTransform(time);
    const double hx = node.slab->width / 2, hy = node.slab->height / 2, hz = node.slab->depth / 2;
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (double x : {-hx, hx})
        for (double y : {-hy, hy})
            for (double z : {-hz, hz}) {
                const Projected p = projectPoint(scene.camera, view, world.mapPoint({x, y, z}));
                if (p.depth < scene.camera.zNear)
                    return {};
                x0 = std::min(x0, p.point.x());
                x1 = std::max(x1, p.point.x());
                y0 = std::min(y0, p.point.y());
                y1 = std::max(y1, p.point.y());
            }
    return QRectF(x0, y0, x1 - x0, y1 - y0);
}

} // namespace bq
