// Fast blurs for shadows and the blurred backdrop. Three box passes
// approximate a Gaussian; images are premultiplied ARGB32.
#pragma once

#include <QImage>

namespace bq {

// Blurs in place with a Gaussian-like kernel of standard deviation `sigma`
// pixels (0 or NaN: unchanged). Converts other formats first.
void blurImage(QImage& image, double sigma);

// Multiplies colour saturation by `amount` (1 = unchanged), in place.
void saturateImage(QImage& image, double amount);

// Averages `factor` x `factor` pixel blocks (factor >= 1): a cheap, good
// downscale for blurring. A null or empty image gives a null image.
QImage boxDownscale(const QImage& image, int factor);

} // namespace bq
