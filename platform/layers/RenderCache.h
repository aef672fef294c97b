// Internal: what the renderer keeps on each layer between frames, and the
// geometry both the layer and the renderer need.
#pragma once

#include "platform/layers/Layer.h"

#include <QImage>
#include <QRectF>

namespace bq {

struct Layer::RenderCache {
    // The flattened picture of the layer's subtree (3D or group-opacity
    // drawing), valid for a content revision and a pixel scale.
    uint64_t flatRevision = 0;
    double flatScale = 0;
    QImage flat;
    QRectF flatRect;          // layer-space rectangle the picture covers
    bool flatUniform = false; // every pixel of the picture is the same

    // The blurred shadow shape.
    QString shadowKey;
    QImage shadow;
    QRectF shadowRect; // layer-space rectangle of the shadow picture (offset not applied)
};

// The map from a layer's bounds space to its parent's, as Core Animation
// composes it: about the anchor point, then to `position`, then the
// parent's sublayer transform about the parent's anchor point.
Transform3D layerToParent(const LayerState& s, const LayerState* parent);

// The layer's subtree drawn alone in its own bounds space at `time`
// (used to snapshot a layer for a cross-fade). Sets `rect` to the covered
// rectangle; null when nothing is drawn.
QImage renderLayerAlone(const Layer& layer, double time, double scale, QRectF& rect);

} // namespace bq
