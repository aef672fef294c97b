// Downscaled pictures against the raster engine's smooth scaling, which they
// replace for window pictures: the same picture to the eye.
#include "platform/ImageScaling.h"
#include "tests/support/TestPictures.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cstdlib>

using namespace bq;

namespace {

// A window-like picture: a gradient, a translucent band and fine text-like stripes.
QImage windowPicture(int w, int h, QImage::Format format) {
    QImage img = bq::testpictures::gradientPicture(w, h);
    QPainter p(&img);
    for (int y = 0; y < h; y += 3)
        p.fillRect(QRect(w / 8, y, w / 3, 1), Qt::black);
    p.end();
    return img.convertToFormat(format);
}

// Mean and largest channel difference.
std::pair<double, int> difference(const QImage& a, const QImage& b) {
    double sum = 0;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d :
                 {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)}) {
                sum += std::abs(d);
                worst = std::max(worst, std::abs(d));
            }
        }
    return {sum / (4.0 * a.width() * a.height()), worst};
}

} // namespace

TEST(ImageScaling, DownscalesLikeTheRasterEnginesSmoothScaling) {
    struct Case {
        const char* name;
        QSize from, to;
        QImage::Format format;
    };
    const Case cases[] = {
        {"whole factor, opaque", {484, 316}, {121, 79}, QImage::Format_RGB32},
        {"a card from a window", {484, 316}, {145, 95}, QImage::Format_RGB32},
        {"less than halving, translucent", {300, 200}, {261, 170}, QImage::Format_ARGB32_Premultiplied},
        {"one side only", {300, 200}, {300, 120}, QImage::Format_ARGB32_Premultiplied},
        {"to a single pixel", {40, 30}, {1, 1}, QImage::Format_RGB32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage src = windowPicture(c.from.width(), c.from.height(), c.format);
        const QImage ours = smoothlyDownscaled(src, c.to);
        ASSERT_EQ(ours.size(), c.to);
        EXPECT_EQ(ours.format(), QImage::Format_ARGB32_Premultiplied);
        const QImage ref = src.scaled(c.to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const auto [mean, worst] = difference(ours, ref);
        EXPECT_LT(mean, 4.0);
        EXPECT_LE(worst, 96); // a stripe's edge may land a pixel apart
        if (c.format == QImage::Format_RGB32) {
            for (int y = 0; y < ours.height(); ++y)
                for (int x = 0; x < ours.width(); ++x)
                    ASSERT_EQ(qAlpha(ours.pixel(x, y)), 255);
        }
    }
    EXPECT_TRUE(smoothlyDownscaled(QImage(), QSize(4, 4)).isNull());
    EXPECT_TRUE(smoothlyDownscaled(windowPicture(8, 8, QImage::Format_RGB32), QSize(0, 4)).isNull());
}

TEST(ImageScaling, BlockAveragesAreExact) {
    QImage src(6, 4, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            src.setPixel(x, y, qRgba(x * 40, y * 60, 200, 255));
    QImage out(2, 2, QImage::Format_ARGB32_Premultiplied);
    averageBlocks(src, out, 3, 2, 0, 2);
    // Columns 0-2 rows 0-1: red (0 + 40 + 80) / 3, green (0 + 60) / 2.
    EXPECT_EQ(out.pixel(0, 0), qRgba(40, 30, 200, 255));
    EXPECT_EQ(out.pixel(1, 1), qRgba(160, 150, 200, 255));
}
