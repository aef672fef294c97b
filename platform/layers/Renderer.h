// Paints a layer tree with QPainter. The same code draws the panels on
// screen, the PNGs of the tests and the developer options, so a frame is
// reproducible: render(tree, time, scale) depends only on the tree and time.
//
// Layers whose map to the target is not affine (3D turns seen in
// perspective) are flattened into an offscreen picture of their subtree and
// drawn with a quad-to-quad transform; the picture is cached until that
// subtree changes. Layers that fall behind the eye are skipped.
#pragma once

#include "platform/layers/Layer.h"

#include <QImage>

class QPainter;

namespace bq {

struct RenderOptions {
    double time = 0;  // presentation time (Dispatch::time() seconds)
    double scale = 1; // pixels per point; 0, negative or NaN count as 1, capped at 8
    QColor clearColor = Qt::transparent;
    // Optional blurred backdrop for glass, in target device pixels.
    const QImage* backdrop = nullptr;
    QRectF backdropRect;
};

// A premultiplied ARGB32 image of the root's bounds size x scale (at least
// 1 x 1, at most 16384 on a side), with the tree drawn at `time`.
QImage render(const Layer& root, double time, double scale);
QImage render(const Layer& root, const RenderOptions& options);

// Draws the tree into a painter whose device is `targetHeightPx` pixels high
// (used by widgets). The root's bounds origin maps to the device's top-left
// after the y flip.
void renderInto(QPainter& painter, const Layer& root, const RenderOptions& options, double targetHeightPx);

} // namespace bq
