// Memory for the large pictures each switch makes and lets go (the flattened
// panel, its glass, the frames of the live previews, scaled captures). Fresh
// memory of that size comes from the system page by page, each page faulted
// in and cleared on its first touch: several milliseconds of every switch.
// A picture made here takes a buffer another picture of about its size let
// go, and gives its own back when its last copy is gone (on any thread).
// Buffers wait only while switches follow each other, each no longer than
// a few seconds, so the memory of a switcher at rest stays what it was.
#pragma once

#include <QImage>

#include <memory>

namespace bq {

class PixelBufferPool {
public:
    // Buffers below `smallestBytes` are left to the heap; the pool keeps at
    // most `mostKeptBytes` waiting, each until it has waited `idleSeconds`.
    explicit PixelBufferPool(double idleSeconds = 3, qsizetype smallestBytes = 64 * 1024,
                             qsizetype mostKeptBytes = 12 * 1024 * 1024);
    // Gives back what waits; pictures still alive free their own memory.
    ~PixelBufferPool();
    PixelBufferPool(const PixelBufferPool&) = delete;
    PixelBufferPool& operator=(const PixelBufferPool&) = delete;

    // Like QImage(width, height, format): its pixels are not cleared. Null
    // when the memory cannot be had.
    QImage image(int width, int height, QImage::Format format);

    // Pictures take buffers of the pool, and given-back buffers wait for
    // the next picture, from keep() until `idleSeconds` after the release()
    // that follows it (a switch, and the next one should it come soon). At
    // other times pictures are plain ones and buffers go straight back.
    void keep();
    void release();

    // Bytes of the buffers waiting for a picture.
    qsizetype keptBytes() const;

    // The process's pool; thread-safe, as is everything here.
    static PixelBufferPool& shared();

private:
    struct State;
    std::shared_ptr<State> state_;
};

// A picture on the process's pool: see PixelBufferPool::image.
inline QImage recycledImage(int width, int height, QImage::Format format) {
    return PixelBufferPool::shared().image(width, height, format);
}
inline QImage recycledImage(QSize size, QImage::Format format) {
    return recycledImage(size.width(), size.height(), format);
}

} // namespace bq
