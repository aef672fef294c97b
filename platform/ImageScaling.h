// Smooth downscaling of pictures without the raster engine: averages of
// whole pixel blocks (SSE2), then a short bilinear step to the exact size.
// The raster engine's smooth scaling costs several times more and farms each
// picture out to its thread pool. Premultiplied ARGB32 or opaque RGB32 in.
#pragma once

#include <QImage>
#include <QSize>

namespace bq {

// Rows [y0, y1) of `out` (premultiplied ARGB32, in.width() / fx by
// in.height() / fy pixels) as the averages of `fx` x `fy` blocks of `in`.
void averageBlocks(const QImage& in, QImage& out, int fx, int fy, int y0, int y1);

// `image` at `size` (each side at most the image's): block averages down to
// within twice the size, then bilinear. Premultiplied ARGB32 out; null for a
// null image or an empty size. Other formats are converted first.
QImage smoothlyDownscaled(const QImage& image, QSize size);

} // namespace bq
