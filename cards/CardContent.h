// One card picture and what a view needs to draw it.
#pragma once

#include <QImage>
#include <QSizeF>

#include <optional>

namespace bq {

// Three kinds occur: an icon card (not framed, not a placeholder), a window
// capture (framed), a placeholder or tab card (framed and a placeholder).
struct CardContent {
    QImage image;                     // the picture (premultiplied ARGB32)
    std::optional<QImage> reflection; // mirrored, fading copy drawn under the card
    double bottomInset = 0;           // transparent fraction at the bottom of `image` (icons)
    QSizeF size;                // what a framed picture stands for (window size or card box); zero for icons
    bool isFramed = false;      // drawn as a window picture (rounded, shadow, badge, small icon)
    bool isPlaceholder = false; // the plate already shows the app icon
    qint64 madeFrom = 0;        // a window picture reduced for its card: the cache key of the capture

    // True when the image is the picture with cache key `key`, or was reduced from it.
    bool shows(qint64 key) const { return image.cacheKey() == key || madeFrom == key; }

    // Pixel size of the image, with a missing image as 0 x 0.
    QSize pixelSize() const { return image.isNull() ? QSize(0, 0) : image.size(); }
};

} // namespace bq
