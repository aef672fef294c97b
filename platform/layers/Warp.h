// A direct image blit through an affine or perspective map, for the
// renderer's cached pictures. It samples bilinearly and blends source-over on
// the calling thread: QPainter's raster engine splits every large fill across
// its thread pool, and waking and parking those threads costs more than the
// blending itself for the handful of pictures a frame draws.
#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

namespace bq {

// Draws `source` (premultiplied ARGB32) onto `target` (premultiplied ARGB32
// or RGB32) through `map` (source pixel space to target pixel space,
// perspective allowed) at `opacity`, changing only pixels inside `clip`.
// The picture's edges fade out over one source pixel, which anti-aliases
// them. Returns false, drawing nothing, when the formats don't fit, the map
// is singular or a corner of the picture lies at or behind the eye.
// `uniform` promises that every source pixel has the same value (a plain
// colour picture), which saves sampling away from the edges.
bool warpImage(QImage& target, const QRect& clip, const QImage& source, const QTransform& map, double opacity,
               bool uniform = false);

} // namespace bq
