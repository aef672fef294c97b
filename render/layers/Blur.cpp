#include "render/layers/Blur.h"

#include "platform/ImageScaling.h"
#include "platform/PixelBuffers.h"
#include "render/layers/DrawingPool.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bq {

namespace {

// Box radii of three passes whose sum approximates a Gaussian of sigma.
void boxesForGauss(double sigma, int radii[3]) {
    double wIdeal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int wl = int(std::floor(wIdeal));
    if (wl % 2 == 0)
        --wl;
    int wu = wl + 2;
    double mIdeal = (12 * sigma * sigma - 3 * wl * wl - 12 * wl - 9) / (-4.0 * wl - 4);
    int m = int(std::round(mIdeal));
    for (int i = 0; i < 3; ++i)
        radii[i] = ((i < m ? wl : wu) - 1) / 2;
}

#if defined(__SSE2__)
// A pixel's four channels in 32-bit lanes.
inline __m128i channels(uint32_t p) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(p)), zero), zero);
}

// (s * inv) >> 16 in each 32-bit lane, rounded, packed back into a pixel.
inline uint32_t scaledPixel(__m128i s, __m128i inv) {
    const __m128i half = _mm_set1_epi64x(1 << 15);
    const __m128i even = _mm_srli_epi64(_mm_add_epi64(_mm_mul_epu32(s, inv), half), 16);
    const __m128i odd = _mm_srli_epi64(_mm_add_epi64(_mm_mul_epu32(_mm_srli_epi64(s, 32), inv), half), 16);
    const __m128i lanes =
        _mm_or_si128(_mm_and_si128(even, _mm_set_epi32(0, -1, 0, -1)), _mm_slli_epi64(odd, 32));
    const __m128i words = _mm_packs_epi32(lanes, lanes);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}
#endif

// One box pass along rows with clamped edges: src and dst are w x h.
void boxRows(const uint32_t* src, uint32_t* dst, int w, int h, int r) {
    if (r <= 0) {
        std::copy(src, src + size_t(w) * h, dst);
        return;
    }
    const int n = 2 * r + 1;
    const uint32_t inv = uint32_t((1u << 16) / n);
    int y = 0;
#if defined(__SSE2__)
    // Sums of at most 257 channel values fit 16 bits: two rows go side by
    // side, each channel in a 16-bit lane; (sum * inv + 2^15) >> 16 is the
    // high half of the lanes' product plus the top bit of its low half,
    // exactly as the wider lanes below round it.
    if (n <= 257) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i invs = _mm_set1_epi16(short(inv));
        auto pair = [&](uint32_t a, uint32_t b) {
            return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(a)), _mm_cvtsi32_si128(int(b))),
                                     zero);
        };
        for (; y + 1 < h; y += 2) {
            const uint32_t* in0 = src + size_t(y) * w;
            const uint32_t* in1 = in0 + w;
            uint32_t* out0 = dst + size_t(y) * w;
            uint32_t* out1 = out0 + w;
            auto px = [&](int x) {
                const int c = std::clamp(x, 0, w - 1);
                return pair(in0[c], in1[c]);
            };
            __m128i sum = zero;
            for (int i = -r; i <= r; ++i)
                sum = _mm_add_epi16(sum, px(i));
            const int plainFrom = std::min(w, r), plainTo = std::max(plainFrom, w - r - 1);
            auto step = [&](int x, __m128i a, __m128i b) {
                const __m128i q =
                    _mm_add_epi16(_mm_mulhi_epu16(sum, invs), _mm_srli_epi16(_mm_mullo_epi16(sum, invs), 15));
                const __m128i bytes = _mm_packus_epi16(q, q);
                out0[x] = uint32_t(_mm_cvtsi128_si32(bytes));
                out1[x] = uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(bytes, 4)));
                sum = _mm_add_epi16(sum, _mm_sub_epi16(a, b));
            };
            int x = 0;
            for (; x < plainFrom; ++x)
                step(x, px(x + r + 1), px(x - r));
            for (; x < plainTo; ++x)
                step(x, pair(in0[x + r + 1], in1[x + r + 1]), pair(in0[x - r], in1[x - r]));
            for (; x < w; ++x)
                step(x, px(x + r + 1), px(x - r));
        }
    }
#endif
    for (; y < h; ++y) {
        const uint32_t* in = src + size_t(y) * w;
        uint32_t* out = dst + size_t(y) * w;
        auto px = [&](int x) { return in[std::clamp(x, 0, w - 1)]; };
#if defined(__SSE2__)
        // The four running sums side by side; away from the row's ends no
        // index needs clamping.
        const __m128i invs = _mm_set1_epi32(int(inv));
        __m128i sum = _mm_setzero_si128();
        for (int i = -r; i <= r; ++i)
            sum = _mm_add_epi32(sum, channels(px(i)));
        const int plainFrom = std::min(w, r), plainTo = std::max(plainFrom, w - r - 1);
        auto step = [&](int x, uint32_t a, uint32_t b) {
            out[x] = scaledPixel(sum, invs);
            sum = _mm_add_epi32(sum, _mm_sub_epi32(channels(a), channels(b)));
        };
        int x = 0;
        for (; x < plainFrom; ++x)
            step(x, px(x + r + 1), px(x - r));
        for (; x < plainTo; ++x)
            step(x, in[x + r + 1], in[x - r]);
        for (; x < w; ++x)
            step(x, px(x + r + 1), px(x - r));
#else
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        for (int i = -r; i <= r; ++i) {
            uint32_t p = px(i);
            s0 += p & 0xff, s1 += (p >> 8) & 0xff, s2 += (p >> 16) & 0xff, s3 += p >> 24;
        }
        for (int x = 0; x < w; ++x) {
            auto mean = [inv](uint32_t sum) { return (sum * inv + (1u << 15)) >> 16; };
            out[x] = mean(s0) | (mean(s1) << 8) | (mean(s2) << 16) | (mean(s3) << 24);
            uint32_t a = px(x + r + 1), b = px(x - r);
            s0 += (a & 0xff) - (b & 0xff);
            s1 += ((a >> 8) & 0xff) - ((b >> 8) & 0xff);
            s2 += ((a >> 16) & 0xff) - ((b >> 16) & 0xff);
            s3 += (a >> 24) - (b >> 24);
        }
#endif
    }
}

// One box pass down columns x0...x1 - 1 of the w x h `src` into `dst`, with
// clamped edges: a running sum per column, each row added and dropped as a
// whole, so the passes read and write whole rows and need no turn.
void boxColumns(const uint32_t* src, uint32_t* dst, int w, int h, int r, int x0, int x1) {
    if (r <= 0) {
        for (int y = 0; y < h; ++y)
            std::copy(src + size_t(y) * w + x0, src + size_t(y) * w + x1, dst + size_t(y) * w + x0);
        return;
    }
    const int n = 2 * r + 1;
    const uint32_t inv = uint32_t((1u << 16) / n);
    auto row = [&](int y) { return src + size_t(std::clamp(y, 0, h - 1)) * w; };
#if defined(__SSE2__)
    // Two pixels' channels in 16-bit lanes, rounded as the rows' pass does.
    if (n <= 257) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i invs = _mm_set1_epi16(short(inv));
        const int pairs = (x1 - x0) / 2;
        const bool odd = (x1 - x0) % 2 != 0;
        auto load = [&](const uint32_t* line, int i) {
            const uint32_t* p = line + x0 + 2 * i;
            return _mm_unpacklo_epi8(i < pairs ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))
                                               : _mm_cvtsi32_si128(int(*p)),
                                     zero);
        };
        const int chunks = pairs + (odd ? 1 : 0);
        std::vector<uint16_t> lanes(size_t(chunks) * 8, 0);
        auto sums = reinterpret_cast<__m128i*>(lanes.data());
        auto get = [&](int c) { return _mm_loadu_si128(sums + c); };
        auto set = [&](int c, __m128i v) { _mm_storeu_si128(sums + c, v); };
        for (int i = -r; i <= r; ++i)
            for (int c = 0; c < chunks; ++c)
                set(c, _mm_add_epi16(get(c), load(row(i), c)));
        for (int y = 0; y < h; ++y) {
            uint32_t* out = dst + size_t(y) * w + x0;
            const uint32_t *in = row(y + r + 1), *gone = row(y - r);
            for (int c = 0; c < chunks; ++c) {
                const __m128i sum = get(c);
                const __m128i q =
                    _mm_add_epi16(_mm_mulhi_epu16(sum, invs), _mm_srli_epi16(_mm_mullo_epi16(sum, invs), 15));
                const __m128i bytes = _mm_packus_epi16(q, q);
                if (c < pairs)
                    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 2 * c), bytes);
                else
                    out[2 * c] = uint32_t(_mm_cvtsi128_si32(bytes));
                set(c, _mm_add_epi16(sum, _mm_sub_epi16(load(in, c), load(gone, c))));
            }
        }
        return;
    }
#endif
    const int width = x1 - x0;
    std::vector<uint32_t> sums(size_t(width) * 4, 0);
    for (int i = -r; i <= r; ++i) {
        const uint32_t* line = row(i) + x0;
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 4; ++k)
                sums[size_t(x) * 4 + size_t(k)] += (line[x] >> (8 * k)) & 0xff;
    }
    auto mean = [inv](uint32_t sum) { return uint32_t((uint64_t(sum) * inv + (1u << 15)) >> 16); };
    for (int y = 0; y < h; ++y) {
        uint32_t* out = dst + size_t(y) * w + x0;
        const uint32_t *in = row(y + r + 1) + x0, *gone = row(y - r) + x0;
        for (int x = 0; x < width; ++x) {
            uint32_t* s = sums.data() + size_t(x) * 4;
            out[x] = mean(s[0]) | (mean(s[1]) << 8) | (mean(s[2]) << 16) | (mean(s[3]) << 24);
            for (int k = 0; k < 4; ++k)
                s[k] += ((in[x] >> (8 * k)) & 0xff) - ((gone[x] >> (8 * k)) & 0xff);
        }
    }
}

// Rows [0, rows) in bands for the shared threads when there is enough work.
void inBands(int rows, int width, const std::function<void(int, int)>& band) {
    shareRows(0, rows, width, 8, band);
}

} // namespace

void blurImage(QImage& image, double sigma) {
    if (image.isNull() || !(sigma > 0.2) || !std::isfinite(sigma))
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.bytesPerLine() != qsizetype(image.width()) * 4)
        image = image.copy(); // a picture over another's memory, with its own line length
    sigma = std::min(sigma, 500.0);
    const int w = image.width(), h = image.height();
    int radii[3];
    boxesForGauss(sigma, radii);
    // Every row goes through its three passes on its own, then every
    // column, so bands of rows and then bands of columns run side by side.
    // Scan lines of 32-bit pixels follow one another unpadded: the picture
    // itself is the first pass's source and the last one's target.
    std::vector<uint32_t> a(size_t(w) * h), b(size_t(w) * h);
    auto* bits = reinterpret_cast<uint32_t*>(image.bits()); // detached here, before the bands share it
    inBands(h, w, [&](int y0, int y1) {
        const size_t at = size_t(y0) * w;
        boxRows(bits + at, a.data() + at, w, y1 - y0, radii[0]);
        boxRows(a.data() + at, b.data() + at, w, y1 - y0, radii[1]);
        boxRows(b.data() + at, a.data() + at, w, y1 - y0, radii[2]);
    });
    inBands(w, h, [&](int x0, int x1) {
        boxColumns(a.data(), b.data(), w, h, radii[0], x0, x1);
        boxColumns(b.data(), a.data(), w, h, radii[1], x0, x1);
        boxColumns(a.data(), bits, w, h, radii[2], x0, x1);
    });
}

void saturateImage(QImage& image, double amount) {
    if (image.isNull() || amount == 1 || !std::isfinite(amount))
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Saturation matrix about Rec. 709 luma, in fixed point.
    const double lr = 0.2126, lg = 0.7152, lb = 0.0722, s = amount;
    const double m[3][3] = {{lr * (1 - s) + s, lg * (1 - s), lb * (1 - s)},
                            {lr * (1 - s), lg * (1 - s) + s, lb * (1 - s)},
                            {lr * (1 - s), lg * (1 - s), lb * (1 - s) + s}};
    int q[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            q[i][j] = int(std::lround(m[i][j] * 1024));
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int w = image.width();
#if defined(__SSE2__)
    // Two pixels at a time when the weights fit 16 bits: each row of the
    // matrix over a pixel's channels (blue, green, red, alpha) is one
    // multiply-add of lane pairs and the sum of its two halves.
    bool narrow = true;
    for (const auto& row : q)
        for (int v : row)
            narrow = narrow && std::abs(v) <= 32767;
    auto weights = [&](int i) {
        const auto c = [&](int j) { return short(q[i][j]); };
        return _mm_setr_epi16(c(2), c(1), c(0), 0, c(2), c(1), c(0), 0);
    };
    const __m128i wr = weights(0), wg = weights(1), wb = weights(2);
#endif
    inBands(image.height(), w, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            auto line = reinterpret_cast<uint32_t*>(bits + y * stride);
            int x = 0;
#if defined(__SSE2__)
            const __m128i zero = _mm_setzero_si128();
            for (; narrow && x + 2 <= w; x += 2) {
                const __m128i pixels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(line + x));
                const __m128i channels = _mm_unpacklo_epi8(pixels, zero);
                // Alpha, and each new channel, in lanes 0 and 2.
                const __m128i alpha = _mm_srli_epi32(_mm_shuffle_epi32(pixels, _MM_SHUFFLE(1, 1, 0, 0)), 24);
                auto channel = [&](__m128i weight) {
                    const __m128i m = _mm_madd_epi16(channels, weight);
                    __m128i v = _mm_srai_epi32(_mm_add_epi32(m, _mm_srli_epi64(m, 32)), 10);
                    v = _mm_and_si128(v, _mm_cmpgt_epi32(v, zero));
                    const __m128i over = _mm_cmpgt_epi32(v, alpha);
                    return _mm_or_si128(_mm_and_si128(over, alpha), _mm_andnot_si128(over, v));
                };
                const __m128i out =
                    _mm_or_si128(_mm_or_si128(_mm_slli_epi32(alpha, 24), _mm_slli_epi32(channel(wr), 16)),
                                 _mm_or_si128(_mm_slli_epi32(channel(wg), 8), channel(wb)));
                _mm_storel_epi64(reinterpret_cast<__m128i*>(line + x),
                                 _mm_shuffle_epi32(out, _MM_SHUFFLE(3, 1, 2, 0)));
            }
#endif
            for (; x < w; ++x) {
                uint32_t p = line[x];
                int a = int(p >> 24), r = int((p >> 16) & 0xff), g = int((p >> 8) & 0xff), b = int(p & 0xff);
                int nr = std::clamp((q[0][0] * r + q[0][1] * g + q[0][2] * b) >> 10, 0, a);
                int ng = std::clamp((q[1][0] * r + q[1][1] * g + q[1][2] * b) >> 10, 0, a);
                int nb = std::clamp((q[2][0] * r + q[2][1] * g + q[2][2] * b) >> 10, 0, a);
                line[x] = (uint32_t(a) << 24) | (uint32_t(nr) << 16) | (uint32_t(ng) << 8) | uint32_t(nb);
            }
        }
    });
}

QImage boxDownscale(const QImage& src, int factor) {
    if (src.isNull() || src.width() <= 0 || src.height() <= 0)
        return {};
    factor = std::max(1, factor);
    QImage in = src.format() == QImage::Format_ARGB32_Premultiplied || src.format() == QImage::Format_RGB32
                    ? src
                    : src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = std::max(1, in.width() / factor), h = std::max(1, in.height() / factor);
    const int fx = std::min(factor, in.width()), fy = std::min(factor, in.height());
    QImage out = recycledImage(w, h, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return {};
    // On the calling thread alone: the pass is as fast as memory lets it
    // be, and bands on other threads only add their wake-ups to it.
    averageBlocks(in, out, fx, fy, 0, h);
    return out;
}

} // namespace bq
