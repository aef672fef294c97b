#include "platform/ScreenCapture.h"

#include "platform/Dispatch.h"

namespace bq {

void ScreenCapture::shareableWindowsAsync(
    bool onScreenOnly, std::function<void(std::optional<std::vector<CapturableWindow>>)> done) {
    // One lookup at a time is plenty: it is a few round trips.
    static SerialQueue queue("brisquander.capture.content");
    queue.async([this, onScreenOnly, done = std::move(done)]() mutable {
        auto windows = shareableWindows(onScreenOnly);
        Dispatch::onMain(
            [done = std::move(done), windows = std::move(windows)]() mutable { done(std::move(windows)); });
    });
}

} // namespace bq

#include "platform/ImageScaling.h"
#include "platform/PixelBuffers.h"

#include <cstring>

namespace bq {

QImage scaledToFit(const QImage& image, QSize size) {
    if (image.isNull() || size.isEmpty())
        return {};
    if (image.size() == size)
        return image;
    QSize fitted = image.size().scaled(size, Qt::KeepAspectRatio);
    fitted = fitted.expandedTo(QSize(1, 1)).boundedTo(size);
    QImage scaled = fitted.width() <= image.width() && fitted.height() <= image.height()
                        ? smoothlyDownscaled(image, fitted)
                        : image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (fitted == size || scaled.isNull())
        return scaled;
    // Centred on a clear picture of the whole size.
    QImage out = recycledImage(size, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return {};
    out.fill(Qt::transparent);
    const int left = (size.width() - fitted.width()) / 2, top = (size.height() - fitted.height()) / 2;
    for (int y = 0; y < scaled.height(); ++y)
        std::memcpy(reinterpret_cast<uint32_t*>(out.scanLine(top + y)) + left, scaled.constScanLine(y),
                    size_t(scaled.width()) * 4);
    return out;
}

} // namespace bq
