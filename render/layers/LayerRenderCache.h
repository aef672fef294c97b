// Internal: what the renderer keeps on each layer between frames.
#pragma once

#include "render/layers/PerspectiveBlit.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace bq {

struct LayerRenderCache {
    // The flattened picture of the layer's subtree (3D or group-opacity
    // drawing), valid for a content revision and a pixel scale.
    uint64_t flatRevision = 0;
    double flatScale = 0;
    QImage flat;
    QRectF flatRect;          // layer-space rectangle of the subtree it was made for
    QRectF flatDrawn;         // layer-space rectangle the picture covers (whole pixels)
    bool flatUniform = false; // every pixel of the picture is the same
    RowRuns flatRuns;         // each row's span that is not clear (a still picture's)
    // The moment an animated subtree was flattened for: the pieces of one
    // frame's region share that picture.
    double flatTime = -1;

    // The contents scaled down once to the size they are drawn at, and the
    // cache key of the picture they were scaled from.
    QImage scaled;
    qint64 scaledFrom = 0;

    // The rectangle the subtree covers at one moment (or, still, at every
    // moment) and revision, and how many levels below the layer it reached.
    uint64_t reachRevision = 0;
    double reachTime = 0;
    bool reachStill = false;
    int reachLevels = 0;
    QRectF reach;

    // The blurred shadow shape.
    QString shadowKey;
    QImage shadow;
    QRectF shadowRect; // layer-space rectangle of the shadow picture (offset not applied)
};

} // namespace bq
