// A direct image blit through an affine or perspective map, for the
// renderer's cached pictures. It samples bilinearly and blends source-over on
// the calling thread, sharing bands of large pictures out to warm threads
// (DrawingPool.h): QPainter's raster engine splits every large fill across its
// thread pool, and waking and parking those threads costs more than the
// blending itself for the handful of pictures a frame draws.
#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

#include <optional>
#include <utility>
#include <vector>

namespace bq {

// For each row of a picture, a run of its pixels [first, second]; none when
// first > second.
using RowRuns = std::vector<std::pair<int, int>>;

// Draws `source` (premultiplied ARGB32, or opaque RGB32) onto `target` (premultiplied ARGB32
// or RGB32) through `map` (source pixel space to target pixel space,
// perspective allowed) at `opacity`, changing only pixels inside `clip`.
// The picture's edges fade out over one source pixel, which anti-aliases
// them. Returns false, drawing nothing, when the formats don't fit, the map
// is singular or a corner of the picture lies at or behind the eye.
// `uniform` promises that every source pixel has the same value (a plain
// colour picture), which saves sampling away from the edges. `drawn`, when
// given, holds the runs of each row outside which the picture is clear
// (drawnRunsOf): a map that only scales and moves then leaves the rest of
// the row alone without sampling it, which gives the same pixels.
bool blitImage(QImage& target, const QRect& clip, const QImage& source, const QTransform& map, double opacity,
               bool uniform = false, const RowRuns* drawn = nullptr);

// A rounded rectangle in source pixels (inside the picture) that limits what
// is drawn; `rx`, `ry` are the corner radii along the source axes, which map
// to one circular radius on the target (the smaller is used otherwise).
struct BlitShape {
    QRectF rect;
    double rx = 0, ry = 0;
};

// As above, but only the region of the picture inside `shape`, its outline
// anti-aliased over one target pixel the way a filled path is, and the
// picture sampled up to its edges (no fade). Affine maps only: returns false
// for a perspective one.
bool blitImage(QImage& target, const QRect& clip, const QImage& source, const QTransform& map, double opacity,
               const BlitShape& shape);

// Blends `source` (premultiplied ARGB32, or opaque RGB32) source-over at `opacity` with its
// top-left corner on target pixel `at`, changing only pixels inside `clip`:
// the unscaled case, without the raster engine's thread hand-off. Returns
// false, drawing nothing, when the formats don't fit.
// `opaque`, when given, holds each row's run of opaque pixels (opaqueRunsOf):
// at full opacity they are copied, not blended, which gives the same pixels.
bool blendImage(QImage& target, const QRect& clip, const QImage& source, QPoint at, double opacity,
                const RowRuns* opaque = nullptr);

// The longest run of opaque pixels of each row of a premultiplied picture.
RowRuns opaqueRunsOf(const QImage& picture);
// Each row's pixels from its first to its last that is not clear.
RowRuns drawnRunsOf(const QImage& picture);

// Whether resampling may use the CPU's 256-bit vectors (AVX2) where it has
// them, four pixels at a time (eight, and each row blended down once, for a
// picture only scaled and moved); the results are the same to the bit. Off:
// two at a time. Gives the previous setting. For tests and benchmarks.
bool setWideSampling(bool on);

// A rectangle in target pixels with circular corners of `radius` pixels.
struct RoundedRect {
    QRectF rect;
    double radius = 0;
};

// Fills `shape` with the premultiplied `color`, source-over, inside `clip`,
// leaving out `hole` (which lies inside it: the inside of a border). Edges
// are anti-aliased: square corners and straight edges by covered area,
// rounded corners over one pixel as a filled path is. Large fills are shared
// out to the drawing threads. Returns false, drawing nothing, when the
// target's format does not fit.
bool fillRoundedRect(QImage& target, const QRect& clip, RoundedRect shape, uint32_t color,
                     std::optional<RoundedRect> hole = std::nullopt);

} // namespace bq
