/*
 * Shrinks a picture in two passes: smoothlyDownscaled has averageBlocks reduce it by whole
 * factors, then blends the four nearest pixels to reach the exact size. Both passes work on 32-bit
 * pixels with alpha in the top byte, and together they write every pixel of their targets, which
 * recycledImage hands out uncleared. Both round down, so a premultiplied colour no higher than its
 * alpha stays so.
 */
#include "platform/ImageScaling.h"

#include "platform/PixelBuffers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bq {

// Only whole blocks are read: with `in` 1000 wide and fx 3, `out` is 333 wide and column 999
// counts for nothing. Rows outside [y0, y1) are left untouched.
void averageBlocks(const QImage& in, QImage& out, int fx, int fy, int y0, int y1) {
    const int w = out.width();
    const uint32_t n = uint32_t(fx * fy);
    const bool opaque = in.format() == QImage::Format_RGB32;
    auto put = [&](uint32_t* o, const uint32_t sum[4], auto divide) {
        const uint32_t alpha = opaque ? 255 : divide(sum[3]);
        *o = divide(sum[0]) | (divide(sum[1]) << 8) | (divide(sum[2]) << 16) | (alpha << 24);
    };
#if defined(__SSE2__)
    // 257 * 255 = 65535 is the largest sum a 16-bit lane holds. A 16 x 16 block (256 pixels) goes
    // this way; 17 x 16 (272) could wrap and takes the 32-bit loop below.
    if (n <= 257) {
        // Sums of at most 257 channel values fit 16 bits: the block's rows
        // are added column by column, then each block's columns. The floor
        // of sum / n is exact through this reciprocal for such sums.
        const uint64_t reciprocal = ((uint64_t(1) << 24) + n - 1) / n;
        // For n = 6 the reciprocal is 2796203: six values of 255 sum to 1530, and 1530 * 2796203
        // >> 24 is 255 again.
        auto divide = [reciprocal](uint32_t v) { return uint32_t((uint64_t(v) * reciprocal) >> 24); };
        const int columns = w * fx;
        std::vector<uint16_t> sums(size_t(columns) * 4);
        const __m128i zero = _mm_setzero_si128();
        for (int y = y0; y < y1; ++y) {
            std::fill(sums.begin(), sums.end(), uint16_t(0));
            for (int dy = 0; dy < fy; ++dy) {
                const auto* line = reinterpret_cast<const uint32_t*>(in.constScanLine(y * fy + dy));
                uint16_t* acc = sums.data();
                int x = 0;
                for (; x + 4 <= columns; x += 4) {
                    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + x));
                    auto* a = reinterpret_cast<__m128i*>(acc + size_t(x) * 4);
                    _mm_storeu_si128(a, _mm_add_epi16(_mm_loadu_si128(a), _mm_unpacklo_epi8(v, zero)));
                    _mm_storeu_si128(a + 1,
                                     _mm_add_epi16(_mm_loadu_si128(a + 1), _mm_unpackhi_epi8(v, zero)));
                }
                // The last one to three columns are added singly, as a 16-byte load could run past
                // the row.
                for (; x < columns; ++x)
                    for (int c = 0; c < 4; ++c)
                        acc[size_t(x) * 4 + size_t(c)] =
                            uint16_t(acc[size_t(x) * 4 + size_t(c)] + ((line[x] >> (8 * c)) & 0xff));
            }
            auto* o = reinterpret_cast<uint32_t*>(out.scanLine(y));
            for (int x = 0; x < w; ++x) {
                __m128i block = zero;
                const uint16_t* from = sums.data() + size_t(x) * size_t(fx) * 4;
                // Each load takes just the four 16-bit sums of one column, so it stays inside
                // `sums` even at the last.
                for (int dx = 0; dx < fx; ++dx)
                    block = _mm_add_epi16(block,
                                          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + dx * 4)));
                uint16_t lanes[8];
                _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), block);
                const uint32_t sum[4] = {lanes[0], lanes[1], lanes[2], lanes[3]};
                put(o + x, sum, divide);
            }
        }
        return;
    }
#endif
    auto divide = [n](uint32_t v) { return v / n; };
    for (int y = y0; y < y1; ++y) {
        auto* o = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < fy; ++dy) {
                const auto* p =
                    reinterpret_cast<const uint32_t*>(in.constScanLine(y * fy + dy)) + size_t(x) * fx;
                for (int dx = 0; dx < fx; ++dx) {
                    const uint32_t v = p[dx];
                    sum[0] += v & 0xff, sum[1] += (v >> 8) & 0xff, sum[2] += (v >> 16) & 0xff,
                        sum[3] += v >> 24;
                }
            }
            put(o + x, sum, divide);
        }
    }
}

QImage smoothlyDownscaled(const QImage& image, QSize size) {
    if (image.isNull() || size.isEmpty())
        return {};
    // Premultiplied channels can be averaged independently; otherwise the colour of transparent
    // pixels would bleed into visible edges.
    QImage in =
        image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32
            ? image
            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    size = size.boundedTo(in.size());
    // Rounding the factors down keeps the block picture at least as large as the target: 1000 to
    // 300 gives fx 3 and 333 columns, leaving 333 to 300 for the blend.
    const int fx = std::max(1, in.width() / size.width()), fy = std::max(1, in.height() / size.height());
    if (fx > 1 || fy > 1) {
        QImage blocks = recycledImage(in.width() / fx, in.height() / fy, QImage::Format_ARGB32_Premultiplied);
        if (blocks.isNull())
            return {};
        averageBlocks(in, blocks, fx, fy, 0, blocks.height());
        in = blocks;
    }
    if (in.size() == size)
        return in.format() == QImage::Format_ARGB32_Premultiplied
                   ? in
                   : in.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Less than halving is left: bilinear samples miss no pixel.
    QImage out = recycledImage(size, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return {};
    // Each target pixel from the two source columns and rows about its
    // centre (clamped to the picture), with 7-bit weights.
    auto taps = [](int from, int to, int i, int& a, int& f) {
        const double c = std::clamp((i + 0.5) * from / to - 0.5, 0.0, double(from - 1));
        // Stopping at from - 2 keeps a + 1 inside the picture; the last pixel is reached by
        // weight. With from and to both 100, i = 99 gives a = 98 and f = 128, which is all of
        // pixel 99.
        a = std::min(int(c), std::max(0, from - 2));
        f = from > 1 ? std::clamp(int(std::lround((c - a) * 128)), 0, 128) : 0;
    };
    const int width = size.width();
    std::vector<int> columns(static_cast<size_t>(width)), weights(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        taps(in.width(), width, x, columns[size_t(x)], weights[size_t(x)]);
    // RGB32 gets this far only when both factors were 1, since the block pass yields ARGB32; its
    // alpha is then forced to 255.
    const uint32_t fill = in.format() == QImage::Format_RGB32 ? 0xff000000u : 0;
    // A picture one pixel wide has no right neighbour, so step 0 reads the same pixel twice;
    // `next` does likewise for a single row.
    const int step = in.width() > 1 ? 1 : 0;
    const qsizetype stride = in.bytesPerLine();
    for (int y = 0; y < size.height(); ++y) {
        // This fy is the row weight, 0 to 128, and hides the block height above.
        int ya, fy;
        taps(in.height(), size.height(), y, ya, fy);
        const uchar* top = in.constScanLine(ya);
        const uchar* next = top + (in.height() > 1 ? stride : 0);
        auto* o = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t c = size_t(columns[size_t(x)]);
            const auto* t = reinterpret_cast<const uint32_t*>(top) + c;
            const auto* b = reinterpret_cast<const uint32_t*>(next) + c;
#if defined(__SSE2__)
            const __m128i zero = _mm_setzero_si128();
            auto pair = [&](const uint32_t* p) {
                return _mm_unpacklo_epi8(
                    _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(p[0])), _mm_cvtsi32_si128(int(p[step]))), zero);
            };
            const __m128i u = pair(t), d = pair(b);
            // Blends downwards for both columns at once, the left in the low half. The largest
            // product, 255 * 128 = 32640, still fits a signed 16-bit lane, which is why weights
            // have 7 bits. From 200 to 100 at weight 64, -6400 >> 7 is -50, giving 150.
            const __m128i v = _mm_add_epi16(
                u, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(d, u), _mm_set1_epi16(short(fy))), 7));
            const __m128i right = _mm_unpackhi_epi64(v, v);
            const __m128i px =
                _mm_add_epi16(v, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, v),
                                                                _mm_set1_epi16(short(weights[size_t(x)]))),
                                                7));
            o[x] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(px, zero))) | fill;
#else
            auto lerp = [](uint32_t a, uint32_t b, int f) {
                uint32_t r = 0;
                for (int k = 0; k < 32; k += 8) {
                    const int ca = int((a >> k) & 0xff), cb = int((b >> k) & 0xff);
                    r |= uint32_t(ca + (((cb - ca) * f) >> 7)) << k;
                }
                return r;
            };
            const int fx = weights[size_t(x)];
            o[x] = lerp(lerp(t[0], t[step], fx), lerp(b[0], b[step], fx), fy) | fill;
#endif
        }
    }
    return out;
}

} // namespace bq
