#include "platform/ImageScaling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bq {

void averageBlocks(const QImage& in, QImage& out, int fx, int fy, int y0, int y1) {
    const int w = out.width();
    const uint32_t n = uint32_t(fx * fy);
    const bool opaque = in.format() == QImage::Format_RGB32;
    for (int y = y0; y < y1; ++y) {
        auto* o = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
#if defined(__SSE2__)
            // Channels widened to 32 bits: any block size fits.
            const __m128i zero = _mm_setzero_si128();
            __m128i acc = zero;
            for (int dy = 0; dy < fy; ++dy) {
                const auto* p =
                    reinterpret_cast<const uint32_t*>(in.constScanLine(y * fy + dy)) + size_t(x) * fx;
                int dx = 0;
                for (; dx + 4 <= fx; dx += 4) {
                    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + dx));
                    const __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
                    const __m128i s = _mm_add_epi16(lo, hi); // two pixels' channels, 16 bits each
                    acc = _mm_add_epi32(
                        acc, _mm_add_epi32(_mm_unpacklo_epi16(s, zero), _mm_unpackhi_epi16(s, zero)));
                }
                for (; dx < fx; ++dx) {
                    const __m128i v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(p[dx])), zero);
                    acc = _mm_add_epi32(acc, _mm_unpacklo_epi16(v, zero));
                }
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(sum), acc);
#else
            for (int dy = 0; dy < fy; ++dy) {
                const auto* p =
                    reinterpret_cast<const uint32_t*>(in.constScanLine(y * fy + dy)) + size_t(x) * fx;
                for (int dx = 0; dx < fx; ++dx) {
                    const uint32_t v = p[dx];
                    sum[0] += v & 0xff, sum[1] += (v >> 8) & 0xff, sum[2] += (v >> 16) & 0xff,
                        sum[3] += v >> 24;
                }
            }
#endif
            const uint32_t alpha = opaque ? 255 : sum[3] / n;
            o[x] = (sum[0] / n) | ((sum[1] / n) << 8) | ((sum[2] / n) << 16) | (alpha << 24);
        }
    }
}

QImage smoothlyDownscaled(const QImage& image, QSize size) {
    if (image.isNull() || size.isEmpty())
        return {};
    QImage in =
        image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32
            ? image
            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    size = size.boundedTo(in.size());
    const int fx = std::max(1, in.width() / size.width()), fy = std::max(1, in.height() / size.height());
    if (fx > 1 || fy > 1) {
        QImage blocks(in.width() / fx, in.height() / fy, QImage::Format_ARGB32_Premultiplied);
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
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return {};
    // Two channels at a time, 8-bit weights.
    auto lerp = [](uint32_t a, uint32_t b, uint32_t f) {
        const uint32_t g = 256 - f;
        const uint32_t lo = (((a & 0xff00ffu) * g + (b & 0xff00ffu) * f) >> 8) & 0xff00ffu;
        const uint32_t hi = (((a >> 8) & 0xff00ffu) * g + ((b >> 8) & 0xff00ffu) * f) & 0xff00ff00u;
        return lo | hi;
    };
    // Source pixel centres of the target's, clamped to the picture.
    auto taps = [](int from, int to, int i, int& a, int& b, uint32_t& f) {
        const double c = std::clamp((i + 0.5) * from / to - 0.5, 0.0, double(from - 1));
        a = int(c);
        b = std::min(a + 1, from - 1);
        f = uint32_t((c - a) * 256);
    };
    std::vector<int> xa(size_t(size.width())), xb(size_t(size.width()));
    std::vector<uint32_t> xf(size_t(size.width()));
    for (int x = 0; x < size.width(); ++x)
        taps(in.width(), size.width(), x, xa[size_t(x)], xb[size_t(x)], xf[size_t(x)]);
    const uint32_t fill = in.format() == QImage::Format_RGB32 ? 0xff000000u : 0;
    for (int y = 0; y < size.height(); ++y) {
        int ya, yb;
        uint32_t yf;
        taps(in.height(), size.height(), y, ya, yb, yf);
        const auto* top = reinterpret_cast<const uint32_t*>(in.constScanLine(ya));
        const auto* next = reinterpret_cast<const uint32_t*>(in.constScanLine(yb));
        auto* o = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const size_t i = size_t(x);
            o[x] =
                lerp(lerp(top[xa[i]], top[xb[i]], xf[i]), lerp(next[xa[i]], next[xb[i]], xf[i]), yf) | fill;
        }
    }
    return out;
}

} // namespace bq
