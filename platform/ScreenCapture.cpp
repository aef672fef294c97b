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

#include <QPainter>

namespace bq {

QImage scaledToFit(const QImage& image, QSize size) {
    if (image.isNull() || size.isEmpty())
        return {};
    if (image.size() == size)
        return image;
    QSize fitted = image.size().scaled(size, Qt::KeepAspectRatio);
    fitted = fitted.expandedTo(QSize(1, 1)).boundedTo(size);
    QImage scaled = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (fitted == size)
        return scaled;
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawImage((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2, scaled);
    return out;
}

} // namespace bq
