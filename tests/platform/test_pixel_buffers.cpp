#include "platform/Dispatch.h"
#include "platform/PixelBuffers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace bq;

namespace {

constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
constexpr double kIdle = 3;

} // namespace

TEST(PixelBufferPool, AGivenBackBufferServesTheNextPictureOfAboutItsSize) {
    VirtualDispatch vd;
    ScopedDispatch scope(vd);
    PixelBufferPool pool(kIdle, 64 * 1024, 8 * 1024 * 1024);
    pool.keep();
    struct Case {
        QSize next;
        bool reused;
    } cases[] = {
        {{400, 300}, true},  // the same size
        {{380, 300}, true},  // a little smaller
        {{400, 200}, false}, // a third smaller: its own buffer
        {{420, 300}, false}, // larger
    };
    for (const Case& c : cases) {
        const uchar* was = pool.image(400, 300, kFormat).constBits();
        const qsizetype one = pool.keptBytes(); // in whole pages
        EXPECT_GE(one, 400 * 300 * 4);
        QImage next = pool.image(c.next.width(), c.next.height(), kFormat);
        ASSERT_EQ(next.size(), c.next);
        EXPECT_EQ(next.bytesPerLine(), c.next.width() * 4);
        EXPECT_EQ(next.constBits() == was, c.reused) << c.next.width() << "x" << c.next.height();
        EXPECT_EQ(pool.keptBytes(), c.reused ? 0 : one);
        next.fill(Qt::red); // the whole picture is writable memory
        next = QImage();
        vd.advance(kIdle + 1);
        ASSERT_EQ(pool.keptBytes(), 0);
    }
    // Small pictures stay on the heap; a copy holds the buffer as long as it lives.
    pool.image(100, 100, kFormat);
    EXPECT_EQ(pool.keptBytes(), 0);
    QImage copy;
    {
        QImage first = pool.image(400, 300, kFormat);
        copy = first;
    }
    EXPECT_EQ(pool.keptBytes(), 0);
    copy = QImage();
    EXPECT_GE(pool.keptBytes(), 400 * 300 * 4);
}

TEST(PixelBufferPool, BuffersWaitDuringASwitchEachForAQuietSpellAndNoMoreThanTheLimit) {
    VirtualDispatch vd;
    ScopedDispatch scope(vd);
    PixelBufferPool pool(kIdle, 64 * 1024, 2 * 1024 * 1024);
    pool.image(1000, 250, kFormat); // 1,000,000 bytes: two fit the limit
    EXPECT_EQ(pool.keptBytes(), 0); // not kept before a switch
    pool.keep();
    pool.image(1000, 250, kFormat);
    const qsizetype one = pool.keptBytes();
    for (int i = 0; i < 3; ++i) {
        vd.advance(kIdle * 0.6);
        pool.image(1000, 250, kFormat);
    }
    EXPECT_EQ(pool.keptBytes(), one);
    // Held together, two come back to wait and the third beyond the limit is freed.
    {
        QImage a = pool.image(1000, 250, kFormat), b = pool.image(1000, 250, kFormat),
               c = pool.image(1000, 250, kFormat);
    }
    EXPECT_EQ(pool.keptBytes(), 2 * one);
    // Pictures one at a time from then on: the second buffer is left to go.
    for (int i = 0; i < 3; ++i) {
        vd.advance(kIdle * 0.45);
        pool.image(1000, 250, kFormat);
    }
    EXPECT_EQ(pool.keptBytes(), one);
    vd.advance(kIdle * 0.9);
    EXPECT_EQ(pool.keptBytes(), one);
    vd.advance(kIdle * 0.2);
    EXPECT_EQ(pool.keptBytes(), 0);
    // Kept for a while after the switch; later pictures are plain ones and
    // what waits still goes.
    pool.release();
    vd.advance(kIdle * 0.9);
    pool.image(1000, 250, kFormat);
    EXPECT_EQ(pool.keptBytes(), one);
    vd.advance(kIdle * 0.2);
    const QImage plain = pool.image(1000, 250, kFormat);
    EXPECT_EQ(pool.keptBytes(), one);
    vd.advance(kIdle * 0.9);
    EXPECT_EQ(pool.keptBytes(), 0);
}

TEST(PixelBufferPool, PicturesMadeAndFreedOnManyThreadsNeverShareABuffer) {
    VirtualDispatch vd;
    ScopedDispatch scope(vd);
    std::vector<QImage> survivors;
    {
        PixelBufferPool pool(kIdle, 64 * 1024, 4 * 1024 * 1024);
        pool.keep();
        std::atomic<int> clashes{0};
        std::vector<std::thread> threads;
        std::vector<QImage> handed(8);
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&, t] {
                const QRgb mark = qRgba(t, 255 - t, 7, 255);
                for (int i = 0; i < 200; ++i) {
                    QImage image = pool.image(200 + 10 * (i % 3), 200, kFormat);
                    image.fill(mark);
                    QImage other = pool.image(300, 100, kFormat);
                    other.fill(mark);
                    if (image.pixel(199, 199) != mark || other.pixel(0, 0) != mark)
                        ++clashes;
                    if (i % 50 == 0)
                        handed[size_t(t)] = other; // freed later by another thread
                    if (i % 50 == 25)
                        std::thread([given = std::move(handed[size_t(t)])] {}).join();
                }
            });
        for (std::thread& t : threads)
            t.join();
        EXPECT_EQ(clashes.load(), 0);
        EXPECT_LE(pool.keptBytes(), 4 * 1024 * 1024);
        survivors.push_back(pool.image(300, 100, kFormat));
        survivors.back().fill(Qt::blue);
    }
    // A picture outlives its pool and frees its own memory.
    EXPECT_EQ(survivors.back().pixel(299, 99), QColor(Qt::blue).rgba());
    survivors.clear();
}
