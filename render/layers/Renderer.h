// Paints a layer tree with QPainter. The same code draws the panels on
// screen, the PNGs of the tests and the developer options, so a frame is
// reproducible: render(tree, time, scale) depends only on the tree and time.
//
// Layers whose map to the target is not affine (3D turns seen in
// perspective) are flattened into an offscreen picture of their subtree and
// drawn with a quad-to-quad transform; the picture is cached until that
// subtree changes. Layers that fall behind the eye are skipped.
#pragma once

#include "render/layers/Layer.h"
#include "render/layers/PerspectiveBlit.h"

#include <QImage>
#include <QRegion>

#include <memory>
#include <vector>

class QPainter;

namespace bq {

struct RenderOptions {
    double time = 0;  // presentation time (Dispatch::time() seconds)
    double scale = 1; // pixels per point; 0, negative or NaN count as 1, capped at 8
    QColor clearColor = Qt::transparent;
    // Optional blurred backdrop for glass, in target device pixels.
    const QImage* backdrop = nullptr;
    QRectF backdropRect;
    // When not null, only this rectangle (in the painter's coordinates) is
    // drawn, and layers wholly outside it are skipped (renderInto only).
    QRect clip;
    // When the paint is drawn in several such rectangles: the rectangle
    // around all of them. A moving subtree most of which the paint reaches
    // is drawn as one picture, even where each piece reaches only a part.
    QRect frame;
};

// A premultiplied ARGB32 image of the root's bounds size x scale (at least
// 1 x 1, at most 16384 on a side), with the tree drawn at `time`.
QImage render(const Layer& root, double time, double scale);
QImage render(const Layer& root, const RenderOptions& options);

// Draws the tree into a painter whose device is `targetHeightPx` pixels high
// (used by widgets). The root's bounds origin maps to the device's top-left
// after the y flip.
void renderInto(QPainter& painter, const Layer& root, const RenderOptions& options, double targetHeightPx);

// Copies the opaque `picture` (RGB32) one pixel for one device pixel, its
// top-left at the painter's origin, over everything inside the painter's
// paint region: a straight copy into its raster image, without the raster
// engine's hand-off of every large copy to its threads. False, copying
// nothing, when the painter is not such a plain target (scaled, clipped,
// another engine). Pixels in `skip` (device pixels) are left as they are.
bool copyOpaqueInto(QPainter& painter, const QImage& picture, const QRegion& skip = QRegion());

// Blends the premultiplied `picture` unscaled at `opacity`, its top-left on
// the painter's point `at` (no world transform), over what the painter's
// paint region and the clip `env` describes leave: straight into its raster
// image, where the raster engine would hand a large blend to its threads on
// every frame. False, drawing nothing, when the painter is not such a plain
// target.
// `opaque`: the picture's opaque runs (opaqueRunsOf), copied rather than blended.
bool blendPicture(QPainter& painter, const QImage& picture, QPoint at, double opacity, const DrawEnv& env,
                  const RowRuns* opaque = nullptr);

// Where each layer of a tree is drawn and what decides its pixels, so that a
// view repaints only the parts of a frame that changed: a moving plate, a
// new picture in one card, a fade.
class DrawnTree {
public:
    // What decides the pixels of a layer's own drawing besides its place.
    struct Look {
        QColor backgroundColor, borderColor;
        double cornerRadius = 0, borderWidth = 0;
        double shadowOpacity = 0, shadowRadius = 0;
        QPointF shadowOffset;
    };
    struct Entry {
        const Layer* key = nullptr;
        std::weak_ptr<const Layer> layer; // tells a layer from a later one at the same address
        QRectF rect;                      // device pixels its own drawing covers
        QRectF shape;                     // its bounds in device pixels (corners compared)
        uint64_t revision = 0;            // Layer::drawRevision()
        double opacity = 1;               // with its ancestors' opacities
        Look look;                        // colours, corners, border, shadow as drawn
        double fade = 1;                  // a cross-fade's progress
        bool animating = false;           // an animation of its own runs
        bool moving = false;              // its own or an ancestor's animation runs
        bool custom = false;              // draws itself: what animates may not show above
    };
    // In the order of the walk, which two frames of one tree mostly share.
    using Entries = std::vector<Entry>;

    // The tree as renderInto draws it at `time` and `scale` into a device
    // `targetHeightPx` pixels high.
    static DrawnTree of(const Layer& root, double time, double scale, double targetHeightPx);
    // The device pixels that may differ between `before` and this drawing.
    // A layer that moved by less than a quarter pixel and whose look changed
    // by less than one level counts as unchanged, while it or an ancestor
    // animates (the tail of a spring); the frame after that animation ends is
    // drawn exactly.
    QRegion changedSince(const DrawnTree& before) const;

private:
    static bool drawnAlike(const Entry& now, const Entry& was);

    Entries entries_;
};

} // namespace bq
