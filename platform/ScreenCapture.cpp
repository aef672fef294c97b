/*
 * Finds one window by filtering the window list, either on the calling thread or on a serial queue
 * that hands the result to the main thread. Separately, it fits a picture into an exact size by
 * scaling it with the aspect kept, then centring it on a transparent canvas if the shapes differ.
 */
#include "platform/ScreenCapture.h"

#include "platform/Dispatch.h"

#include <algorithm>

namespace bq {

std::optional<CapturableWindow> ScreenCapture::shareableWindow(uint32_t id, bool onScreenOnly) {
    auto windows = shareableWindows(onScreenOnly);
    if (!windows)
        return std::nullopt;
    auto it = std::find_if(windows->begin(), windows->end(), [id](const auto& w) { return w.id == id; });
    return it == windows->end() ? std::nullopt : std::optional(*it);
}

void ScreenCapture::shareableWindowAsync(uint32_t id,
                                         std::function<void(std::optional<CapturableWindow>)> done) {
    // One lookup at a time is plenty: it is a round trip.
    static SerialQueue queue("brisquander.capture.content");
    // The queue is static, so lookups from every instance run in turn. The raw `this` must outlive
    // its queued lookups.
    queue.async([this, id, done = std::move(done)]() mutable {
        auto window = shareableWindow(id, false);
        Dispatch::onMain([done = std::move(done), window] { done(window); });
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
    // A very flat picture can round to nothing: 1000x1 into 100x100 gives 100x0, raised here to
    // 100x1.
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
    // 400x300 into 200x200 is fitted to 200x150, so left is 0 and top is 25.
    const int left = (size.width() - fitted.width()) / 2, top = (size.height() - fitted.height()) / 2;
    for (int y = 0; y < scaled.height(); ++y)
        std::memcpy(reinterpret_cast<uint32_t*>(out.scanLine(top + y)) + left, scaled.constScanLine(y),
                    size_t(scaled.width()) * 4);
    return out;
}

} // namespace bq
