// Internal: what the renderer keeps on each layer between frames, and the
// geometry both the layer and the renderer need.
#pragma once

#include "render/layers/Layer.h"

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>

namespace bq {

struct Layer::RenderCache {
    // The flattened picture of the layer's subtree (3D or group-opacity
    // drawing), valid for a content revision and a pixel scale.
    uint64_t flatRevision = 0;
    double flatScale = 0;
    QImage flat;
    QRectF flatRect;          // layer-space rectangle of the subtree it was made for
    QRectF flatDrawn;         // layer-space rectangle the picture covers (whole pixels)
    bool flatUniform = false; // every pixel of the picture is the same
    // The moment an animated subtree was flattened for: the pieces of one
    // frame's region share that picture.
    double flatTime = -1;
    // The content revision and moment of the first frame drawn while the
    // layer only moves (see drawTree).
    uint64_t moveRevision = 0;
    double moveTime = -1;

    // The contents scaled down once to the size they are drawn at, and the
    // cache key of the picture they were scaled from.
    QImage scaled;
    qint64 scaledFrom = 0;

    // The blurred shadow shape.
    QString shadowKey;
    QImage shadow;
    QRectF shadowRect; // layer-space rectangle of the shadow picture (offset not applied)
};

// The map from a layer's bounds space to its parent's: about the anchor point, then to `position`, then the
// parent's sublayer transform about the parent's anchor point.
Transform3D layerToParent(const LayerState& s, const LayerState* parent);

constexpr double kMaxPixelScale = 8;
constexpr int kMaxOffscreenSide = 4096;

// A rounded rectangle path; the radius is capped at half the shorter side.
QPainterPath roundedPath(const QRectF& r, double radius);
// Device pixels per layer point of a map (the larger axis scale).
double deviceScale(const QTransform& m);
// Where contents of `img` size land in bounds `b` for a gravity.
QRectF gravityRect(const QRectF& b, QSizeF img, ContentsGravity g, double contentsScale);
// The image mapped onto `target` (layer space, y up) as a brush transform.
QTransform imageToLayer(const QImage& img, const QRectF& target);

// The layer's subtree drawn alone in its own bounds space at `time`
// (used to snapshot a layer for a cross-fade). Sets `rect` to the covered
// rectangle; null when nothing is drawn.
QImage renderLayerAlone(const Layer& layer, double time, double scale, QRectF& rect);

} // namespace bq
