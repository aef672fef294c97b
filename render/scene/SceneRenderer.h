// Draws a Scene into an image with the painter's algorithm: the floor's
// reflections first, then the slabs from the farthest to the nearest. A
// slab is its projected silhouette (the convex hull of both faces) filled
// with the side colour, with the face that looks at the camera drawn over
// it through a perspective map. Also the pointer queries on what is drawn.
#pragma once

#include "render/scene/Scene.h"

#include <QImage>
#include <QRectF>

#include <optional>

namespace bq {

struct SceneFrame {
    QImage image; // premultiplied ARGB32, `rect` x scale pixels; null when nothing shows
    QRectF rect;  // where the image lies in the view (points, y up)
};

// The scene at `time` in a view `viewSize` points big, `scale` pixels per
// point, cropped to what is drawn. Nodes (and their subtrees) with an
// opacity of 0.002 or less, or reaching behind the near plane, are skipped.
// `buffer`, when given, is drawn into (and returned) if it has the size the
// frame needs; frames are rounded out to 32 pixels so that a moving scene
// keeps reusing it.
SceneFrame renderScene(const Scene& scene, QSizeF viewSize, double scale, double time,
                       QImage* buffer = nullptr);

// The front-most slab node whose drawn silhouette contains `point` (view
// points, y up), or null. Invisible nodes (opacity 0.01 or less) take no hits.
SceneNode* hitTestScene(const Scene& scene, QSizeF viewSize, QPointF point, double time);
// The bounding rectangle of the eight corners of a node's slab box as
// projected (view points, y up); empty for a node without a slab or behind the eye.
QRectF projectedBounds(const Scene& scene, const SceneNode& node, QSizeF viewSize, double time);

} // namespace bq
