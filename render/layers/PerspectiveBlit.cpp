#include "render/layers/PerspectiveBlit.h"

#include "render/layers/DrawingPool.h"

#include <QPolygonF>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#endif

namespace bq {

namespace {

// x * a + y * b per channel of two premultiplied pixels, with a + b = 256.
inline uint32_t lerp256(uint32_t x, uint32_t a, uint32_t y, uint32_t b) {
    uint32_t lo = (x & 0xff00ffu) * a + (y & 0xff00ffu) * b;
    uint32_t hi = ((x >> 8) & 0xff00ffu) * a + ((y >> 8) & 0xff00ffu) * b;
    return (hi & 0xff00ff00u) | ((lo >> 8) & 0xff00ffu);
}

// x * a / 255 per channel, rounded (a in 0...255).
inline uint32_t mul255(uint32_t x, uint32_t a) {
    uint32_t lo = (x & 0xff00ffu) * a;
    lo = ((lo + ((lo >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    uint32_t hi = ((x >> 8) & 0xff00ffu) * a;
    hi = (hi + ((hi >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return hi | lo;
}

struct Source {
    const uchar* bits;
    qsizetype stride;
    int w, h;

    uint32_t at(int x, int y) const {
        if (unsigned(x) >= unsigned(w) || unsigned(y) >= unsigned(h))
            return 0; // outside the picture is transparent: its edges fade out
        return reinterpret_cast<const uint32_t*>(bits + y * stride)[x];
    }

    // The nearest pixel of the picture: sampling clamps to its edges.
    uint32_t clamped(int x, int y) const {
        x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
        return reinterpret_cast<const uint32_t*>(bits + y * stride)[x];
    }
};

// The rounded outline in target pixel units about its centre (affine maps
// only), giving each pixel's covered fraction.
struct Outline {
    double cx, cy; // centre, source pixels
    double sx, sy; // target pixels per source pixel along the source axes
    double hw, hh; // half size, target pixels
    double r;      // corner radius, target pixels

    double coverage(double u, double v) const {
        const double qx = std::abs(u - cx) * sx - (hw - r), qy = std::abs(v - cy) * sy - (hh - r);
        const double d = (qx > 0 && qy > 0) ? std::hypot(qx, qy) - r : std::max(qx, qy) - r;
        return std::clamp(0.5 - d, 0.0, 1.0);
    }
};

// The inverse map along one target row: source u, v and w at pixel centre
// x + 0.5 are a * (x + 0.5) + b.
struct Row {
    double au, av, aw, bu, bv, bw;
};

// Where the samples of a map that only scales and moves fall along every
// row, worked out once for all rows: target pixel ia + i reads columns at[i]
// and at[i] + 1 (counted from column `first`) at weight fx (0...127), the
// same points the run loop steps to.
struct Columns {
    int ia = 0, ib = -1;
    int first = 0, count = 0; // the source columns read: [first, first + count)
    std::vector<int32_t> at;
    std::vector<int32_t> weights; // 128 - fx in the low byte, fx in the next
    // Per eight pixels: the least column they read, and how they are fetched.
    std::vector<int32_t> base;
    std::vector<uint8_t> kind;
};
// The eight pixels' left columns lie within eight columns of the least (two
// loads and permutes fetch them), within nine, or further apart (gathered).
enum : uint8_t { kEightColumns, kNineColumns, kGathered };

#if defined(__SSE2__)
// Four 8-bit channels of a pixel widened to 16-bit lanes.
inline __m128i widen(uint32_t p) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(p)), _mm_setzero_si128());
}

// x * a / 255 per 16-bit lane, rounded (x, a in 0...255).
inline __m128i mul255x(__m128i x, __m128i a) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
#endif

// The bilinear sample between the pixel pairs top[0..1] and next[0..1] at
// fractions fx, fy (0...127), faded to `alpha` (0...255) and blended over
// `dst`.
inline uint32_t blendSample(const uint32_t* top, const uint32_t* next, int fx, int fy, uint32_t alpha,
                            uint32_t dst) {
    // Clear areas of a picture (the gaps between cards) leave the target alone.
    if ((top[0] | top[1] | next[0] | next[1]) == 0)
        return dst;
#if defined(__SSE2__)
    // Lanes 0-3 hold the left column's channels, 4-7 the right one's; 7-bit
    // weights keep (b - a) * f within 16 bits, so one multiply per step.
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(next)), zero);
    const __m128i col =
        _mm_add_epi16(t, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(b, t), _mm_set1_epi16(short(fy))), 7));
    const __m128i right = _mm_srli_si128(col, 8);
    __m128i px = _mm_add_epi16(
        col, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, col), _mm_set1_epi16(short(fx))), 7));
    if (alpha < 255)
        px = mul255x(px, _mm_set1_epi16(short(alpha)));
    const uint32_t s = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(px, px)));
    const uint32_t sa = s >> 24;
    if (sa == 255 || s == 0)
        return sa == 255 ? s : dst;
    const __m128i d = mul255x(widen(dst), _mm_set1_epi16(short(255 - sa)));
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_add_epi16(px, d), px)));
#else
    const uint32_t a = uint32_t(fx) * 2, c = uint32_t(fy) * 2;
    uint32_t s =
        lerp256(lerp256(top[0], 256 - a, top[1], a), 256 - c, lerp256(next[0], 256 - a, next[1], a), c);
    if (alpha < 255)
        s = mul255(s, alpha);
    const uint32_t sa = s >> 24;
    if (sa == 255 || s == 0)
        return sa == 255 ? s : dst;
    return s + mul255(dst, 255 - sa);
#endif
}

#if defined(__SSE2__)
// Each pixel's alpha (lane 3 of its four) spread over its four lanes.
inline __m128i alphas(__m128i px) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Two premultiplied pixels in 16-bit lanes over the two of `dst`, faded to
// `alpha` first; the result packed.
inline __m128i overWide(__m128i src, __m128i dst, uint32_t alpha) {
    if (alpha < 255)
        src = mul255x(src, _mm_set1_epi16(short(alpha)));
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), alphas(src));
    return _mm_add_epi16(src, mul255x(dst, inverse));
}
#endif

// `n` premultiplied pixels of `in` faded to `alpha` and blended over those
// of `out`, `fill` or-ed into each result (an opaque target keeps alpha 255).
inline void blendRow(uint32_t* out, const uint32_t* in, int n, uint32_t alpha, uint32_t fill) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), fills = _mm_set1_epi32(int(fill));
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // Clear pixels (the gaps between cards) leave the target alone.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff)
            continue;
        // Opaque pixels at full strength replace it.
        if (alpha == 255 &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_set1_epi32(255))) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(s, fills));
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i lo = overWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alpha);
        const __m128i hi = overWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), alpha);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(_mm_packus_epi16(lo, hi), fills));
    }
#endif
    for (; i < n; ++i) {
        const uint32_t c = alpha < 255 ? mul255(in[i], alpha) : in[i];
        const uint32_t ca = c >> 24;
        if (ca == 255)
            out[i] = c | fill;
        else if (c != 0)
            out[i] = (c + mul255(out[i], 255 - ca)) | fill;
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
#define BQ_AVX2_RUNS 1
#define BQ_AVX2 __attribute__((target("avx2"), always_inline)) inline
// Two 128-bit halves as one register.
BQ_AVX2 __m256i lanes(__m128i lo, __m128i hi) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}
// x * a / 255 per 16-bit lane, rounded, as mul255x does: (t + (t >> 8)) >> 8
// of t = x * a + 128 is (t * 257) >> 16 for every x, a in 0...255, the high
// half of one multiply.
BQ_AVX2 __m256i mul255Wide(__m256i x, __m256i a, __m256i rounding) {
    const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, a), rounding);
    return _mm256_mulhi_epu16(t, _mm256_set1_epi16(257));
}
// Down the columns: a's pixels towards b's by f / 128.
BQ_AVX2 __m256i downWide(__m256i a, __m256i b, __m256i f) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i t = _mm256_unpacklo_epi8(a, zero), u = _mm256_unpacklo_epi8(b, zero);
    return _mm256_add_epi16(t, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(u, t), f), 7));
}
// Four samples at a time, each 128-bit lane doing what sampleRun's SSE2 loop
// does for a pair (lane 0: samples 0, 1; lane 1: samples 2, 3), so that the
// results are the same to the bit. Returns how many pixels it drew (a
// multiple of four); the caller draws the rest.
__attribute__((target("avx2"))) int sampleRunWide(uint32_t* out, int n, int tu, int tv, int du, int dv,
                                                  const uchar* bits, qsizetype stride, uint32_t alpha,
                                                  uint32_t fill) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i fills = _mm256_set1_epi32(int(fill));
    const __m256i alphaLanes = _mm256_set1_epi16(short(alpha));
    const __m256i rounding = _mm256_set1_epi16(128);
    const __m256i full = _mm256_set1_epi16(255);
    // Broadcasts of each sample's 16-bit weight (low half of its 32-bit lane).
    const __m256i evenRows = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 8, 9, 8, 9, 8,
                                              9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9);
    const __m256i oddRows = _mm256_setr_epi8(4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 4, 5, 12, 13, 12, 13,
                                             12, 13, 12, 13, 12, 13, 12, 13, 12, 13, 12, 13);
    const __m256i columns = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 8, 9, 8, 9, 8, 9,
                                             8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    auto pairAt = [&](int u, int v) {
        return reinterpret_cast<const uint32_t*>(bits + ((v >> 16) - 2) * stride) + ((u >> 16) - 2);
    };
    auto load2 = [](const uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); };
    int i = 0;
    for (; i + 4 <= n; i += 4, tu += 4 * du, tv += 4 * dv) {
        const int u1 = tu + du, v1 = tv + dv, u2 = u1 + du, v2 = v1 + dv, u3 = u2 + du, v3 = v2 + dv;
        const uint32_t *p0 = pairAt(tu, tv), *p1 = pairAt(u1, v1), *p2 = pairAt(u2, v2), *p3 = pairAt(u3, v3);
        auto below = [stride](const uint32_t* p) {
            return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uchar*>(p) + stride);
        };
        const __m256i topEven = lanes(load2(p0), load2(p2)), topOdd = lanes(load2(p1), load2(p3));
        const __m256i botEven = lanes(load2(below(p0)), load2(below(p2))),
                      botOdd = lanes(load2(below(p1)), load2(below(p3)));
        const __m256i any =
            _mm256_or_si256(_mm256_or_si256(topEven, topOdd), _mm256_or_si256(botEven, botOdd));
        if (_mm256_testz_si256(any, any))
            continue; // clear areas of a picture leave the target alone
        const __m128i us = _mm_setr_epi32(tu, u1, u2, u3), vs = _mm_setr_epi32(tv, v1, v2, v3);
        const __m256i fx =
            _mm256_broadcastsi128_si256(_mm_and_si128(_mm_srli_epi32(us, 9), _mm_set1_epi32(127)));
        const __m256i fy =
            _mm256_broadcastsi128_si256(_mm_and_si128(_mm_srli_epi32(vs, 9), _mm_set1_epi32(127)));
        const __m256i cEven = downWide(topEven, botEven, _mm256_shuffle_epi8(fy, evenRows));
        const __m256i cOdd = downWide(topOdd, botOdd, _mm256_shuffle_epi8(fy, oddRows));
        const __m256i left = _mm256_unpacklo_epi64(cEven, cOdd), right = _mm256_unpackhi_epi64(cEven, cOdd);
        __m256i px =
            _mm256_add_epi16(left, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(right, left),
                                                                        _mm256_shuffle_epi8(fx, columns)),
                                                     7));
        const __m256i every =
            _mm256_and_si256(_mm256_and_si256(topEven, topOdd), _mm256_and_si256(botEven, botOdd));
        // Each lane's low 64 bits hold the pixels; alpha bytes at 3, 7.
        const __m256i alphaBytes =
            _mm256_set_epi64x(0, int64_t(0xff000000ff000000ull), 0, int64_t(0xff000000ff000000ull));
        const bool opaque = alpha == 255 && _mm256_testc_si256(every, alphaBytes); // every alpha byte set
        if (!opaque) {
            const __m256i d =
                _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i)));
            if (alpha < 255)
                px = mul255Wide(px, alphaLanes, rounding);
            const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)),
                                                     _MM_SHUFFLE(3, 3, 3, 3));
            px = _mm256_add_epi16(px, mul255Wide(d, _mm256_sub_epi16(full, a), rounding));
        }
        const __m256i packed =
            _mm256_permute4x64_epi64(_mm256_packus_epi16(px, zero), _MM_SHUFFLE(3, 1, 2, 0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_or_si128(_mm256_castsi256_si128(packed), _mm256_castsi256_si128(fills)));
    }
    return i;
}

BQ_AVX2 __m256i load(const uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
// 255 less each pixel's alpha (lane 3 of its four), over its four lanes.
BQ_AVX2 __m256i inverseAlphas(__m256i px) {
    const __m256i a =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm256_sub_epi16(_mm256_set1_epi16(255), a);
}
// The bilinear samples of one target row of a map that only scales and
// moves, in two passes: down the columns the row reads, from the source rows
// `top` and `next` at weight fy (0...127) into a row of its own, contiguous
// and eight pixels a step; then across that row at each pixel's column and
// weight. Each pass is a + (b - a) * f / 128 rounded down, as sampleRunWide
// computes it, so the results are the same to the bit; written as
// (a * (128 - f) + b * f) / 128, one multiply-add of byte pairs does it.
// Only target pixels `from`...`to` of the table's are drawn (those of the
// eight-pixel steps that hold them), and only the columns they read blended.
__attribute__((target("avx2"))) void sampleRowsWide(uint32_t* out, const uint32_t* top, const uint32_t* next,
                                                    int fy, const Columns& c, uint32_t alpha, uint32_t fill,
                                                    int from, int to) {
    const int n = c.ib - c.ia + 1;
    from &= ~7;
    // The blended row, with room for the permutes' loads past its end.
    static thread_local std::vector<uint32_t> blended;
    if (blended.size() < size_t(c.count) + 16)
        blended.assign(size_t(c.count) + 16, 0);
    uint32_t* const row = blended.data();
    // The columns read run one way along the row (the other way mirrored).
    const int ends[2] = {c.at[size_t(from)], c.at[size_t(std::min(n - 1, to | 7))]};
    const int firstColumn = std::min(ends[0], ends[1]);
    const int count = std::max(ends[0], ends[1]) + 2 - firstColumn;
    top += firstColumn, next += firstColumn;
    uint32_t* const part = row + firstColumn;
    if (fy == 0) {
        std::copy(top, top + count, part);
    } else {
        // Weights 128 - fy and fy as signed bytes (fy > 0, so both fit).
        const __m256i weights = _mm256_set1_epi16(short((128 - fy) | (fy << 8)));
        int i = 0;
        for (; i + 8 <= count; i += 8) {
            const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + i));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(next + i));
            const __m256i lo =
                _mm256_srli_epi16(_mm256_maddubs_epi16(_mm256_unpacklo_epi8(t, b), weights), 7);
            const __m256i hi =
                _mm256_srli_epi16(_mm256_maddubs_epi16(_mm256_unpackhi_epi8(t, b), weights), 7);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(part + i), _mm256_packus_epi16(lo, hi));
        }
        for (; i < count; ++i) {
            uint32_t p = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const int a = int((top[i] >> shift) & 255), b = int((next[i] >> shift) & 255);
                p |= uint32_t(a + (((b - a) * fy) >> 7)) << shift;
            }
            part[i] = p;
        }
    }
    const int32_t* const at = c.at.data();
    const int32_t* const weightPairs = c.weights.data();
    const int32_t* const bases = c.base.data();
    const uint8_t* const kinds = c.kind.data();
    const __m256i zero = _mm256_setzero_si256();
    const __m256i fills = _mm256_set1_epi32(int(fill));
    const __m256i alphaLanes = _mm256_set1_epi16(short(alpha));
    const __m256i rounding = _mm256_set1_epi16(128);
    const __m256i alphaBytes = _mm256_set1_epi32(int(0xff000000u));
    // Pixels as signed bytes (less 128), so that a weight may be 128; the
    // sum then is 128 * 128 short.
    const __m256i bias = _mm256_set1_epi8(char(0x80));
    const __m256i unbias = _mm256_set1_epi16(128 * 128);
    const __m256i seven = _mm256_set1_epi32(7);
    // Each pixel's weight pair over its four channels: pixels 0, 1 of each
    // lane for the low unpacked half, 2, 3 for the high one.
    const __m256i lowPixels = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0,
                                               1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5);
    const __m256i highPixels = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9,
                                                8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    int i = from;
    for (int g = from / 8; i + 8 <= n && i <= to; i += 8, ++g) {
        const __m256i columns = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + i));
        __m256i l, r;
        if (kinds[g] == kGathered) {
            l = _mm256_i32gather_epi32(reinterpret_cast<const int*>(row), columns, 4);
            r = _mm256_i32gather_epi32(reinterpret_cast<const int*>(row + 1), columns, 4);
        } else {
            const uint32_t* from = row + bases[g];
            const __m256i offsets = _mm256_sub_epi32(columns, _mm256_set1_epi32(bases[g]));
            const __m256i next1 = load(from + 1);
            l = _mm256_permutevar8x32_epi32(load(from), offsets);
            r = _mm256_permutevar8x32_epi32(next1, offsets);
            if (kinds[g] == kNineColumns) {
                // The sample eight columns on: the last of the loads one and two on.
                const __m256i past = _mm256_cmpgt_epi32(offsets, seven);
                l = _mm256_blendv_epi8(l, _mm256_permutevar8x32_epi32(next1, seven), past);
                r = _mm256_blendv_epi8(r, _mm256_permutevar8x32_epi32(load(from + 2), seven), past);
            }
        }
        const __m256i any = _mm256_or_si256(l, r);
        if (_mm256_testz_si256(any, any))
            continue; // clear areas of a picture leave the target alone
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weightPairs + i));
        const __m256i lb = _mm256_xor_si256(l, bias), rb = _mm256_xor_si256(r, bias);
        __m256i lo =
            _mm256_srli_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(_mm256_shuffle_epi8(w, lowPixels),
                                                                    _mm256_unpacklo_epi8(lb, rb)),
                                               unbias),
                              7);
        __m256i hi =
            _mm256_srli_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(_mm256_shuffle_epi8(w, highPixels),
                                                                    _mm256_unpackhi_epi8(lb, rb)),
                                               unbias),
                              7);
        // Opaque samples at full strength replace the target.
        if (alpha < 255 || !_mm256_testc_si256(_mm256_and_si256(l, r), alphaBytes)) {
            const __m256i d = load(out + i);
            if (alpha < 255)
                lo = mul255Wide(lo, alphaLanes, rounding), hi = mul255Wide(hi, alphaLanes, rounding);
            lo = _mm256_add_epi16(lo, mul255Wide(_mm256_unpacklo_epi8(d, zero), inverseAlphas(lo), rounding));
            hi = _mm256_add_epi16(hi, mul255Wide(_mm256_unpackhi_epi8(d, zero), inverseAlphas(hi), rounding));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_or_si256(_mm256_packus_epi16(lo, hi), fills));
    }
    for (; i < n && i <= to; ++i) {
        const uint32_t* p = row + at[i];
        out[i] = blendSample(p, p, weightPairs[i] >> 8, 0, alpha, out[i]) | fill;
    }
}

std::atomic<bool> wideRuns{__builtin_cpu_supports("avx2") != 0};
#endif

// Bilinear samples along a straight run: target pixels out[0..n) take the
// source points (tu, tv) + i * (du, dv) (16 fraction bits, offset by +2
// pixels), each with all four neighbours inside the picture.
inline void sampleRun(uint32_t* out, int n, int tu, int tv, int du, int dv, const uchar* bits,
                      qsizetype stride, uint32_t alpha, uint32_t fill) {
    int i = 0;
#if defined(BQ_AVX2_RUNS)
    if (n >= 4 && wideRuns.load(std::memory_order_relaxed)) {
        i = sampleRunWide(out, n, tu, tv, du, dv, bits, stride, alpha, fill);
        tu += i * du, tv += i * dv;
    }
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 2 <= n; i += 2, tu += 2 * du, tv += 2 * dv) {
        const int u1 = tu + du, v1 = tv + dv;
        const auto* t0 =
            reinterpret_cast<const uint32_t*>(bits + ((tv >> 16) - 2) * stride) + ((tu >> 16) - 2);
        const auto* t1 =
            reinterpret_cast<const uint32_t*>(bits + ((v1 >> 16) - 2) * stride) + ((u1 >> 16) - 2);
        const __m128i a0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(t0));
        const __m128i b0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(
            reinterpret_cast<const uint32_t*>(reinterpret_cast<const uchar*>(t0) + stride)));
        const __m128i a1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(t1));
        const __m128i b1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(
            reinterpret_cast<const uint32_t*>(reinterpret_cast<const uchar*>(t1) + stride)));
        const __m128i any = _mm_or_si128(_mm_or_si128(a0, b0), _mm_or_si128(a1, b1));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, zero)) == 0xffff)
            continue; // clear areas of a picture leave the target alone
        // Down the columns: 7-bit weights keep (b - a) * f within 16 bits.
        auto down = [&](__m128i a, __m128i b, int v) {
            const __m128i t = _mm_unpacklo_epi8(a, zero), u = _mm_unpacklo_epi8(b, zero);
            return _mm_add_epi16(
                t, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(u, t), _mm_set1_epi16(short((v >> 9) & 127))),
                                  7));
        };
        const __m128i c0 = down(a0, b0, tv), c1 = down(a1, b1, v1);
        // Then across: the left columns of both samples against the right ones.
        const __m128i left = _mm_unpacklo_epi64(c0, c1), right = _mm_unpackhi_epi64(c0, c1);
        const __m128i fx = _mm_unpacklo_epi64(_mm_set1_epi16(short((tu >> 9) & 127)),
                                              _mm_set1_epi16(short((u1 >> 9) & 127)));
        const __m128i px =
            _mm_add_epi16(left, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, left), fx), 7));
        // Eight opaque neighbours at full strength: the samples replace the target.
        const __m128i every = _mm_and_si128(_mm_and_si128(a0, b0), _mm_and_si128(a1, b1));
        if (alpha == 255 &&
            (uint64_t(_mm_cvtsi128_si64(every)) & 0xff000000ff000000ull) == 0xff000000ff000000ull) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i),
                             _mm_or_si128(_mm_packus_epi16(px, zero), _mm_set1_epi32(int(fill))));
            continue;
        }
        const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(out + i)), zero);
        const __m128i r =
            _mm_or_si128(_mm_packus_epi16(overWide(px, d, alpha), zero), _mm_set1_epi32(int(fill)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), r);
    }
#endif
    for (; i < n; ++i, tu += du, tv += dv) {
        const auto* top =
            reinterpret_cast<const uint32_t*>(bits + ((tv >> 16) - 2) * stride) + ((tu >> 16) - 2);
        const auto* next = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uchar*>(top) + stride);
        out[i] = blendSample(top, next, (tu >> 9) & 127, (tv >> 9) & 127, alpha, out[i]) | fill;
    }
}

// The source point of target pixel centre x + 0.5, offset by +2 pixels so
// that truncation floors: 8 fraction bits.
template <bool perspective> inline bool sourcePoint(const Row& r, int x, int& tu, int& tv) {
    const double xc = x + 0.5;
    double iw = 1;
    if constexpr (perspective) {
        const double w = r.aw * xc + r.bw;
        if (!(w > 1e-6))
            return false;
        iw = 1.0 / w;
    }
    // Source pixel centres sit at i + 0.5.
    const double su = (r.au * xc + r.bu) * iw + 1.5, sv = (r.av * xc + r.bv) * iw + 1.5;
    if (!(su >= 0 && sv >= 0 && su < 1e6 && sv < 1e6))
        return false;
    tu = int(su * 256), tv = int(sv * 256);
    return true;
}

// Pixels per run between exact source points: without perspective the step
// is exact, and long runs cost fewer exact points.
template <bool perspective> constexpr int kRun = perspective ? 8 : 64;

// The source point of target pixel centre x + 0.5 at the ends of runs (16
// fraction bits, offset by +2 pixels).
template <bool perspective> inline void runPoint(const Row& r, int x, int& tu, int& tv) {
    const double xc = x + 0.5;
    double iw = 1;
    if constexpr (perspective)
        iw = 1.0 / (r.aw * xc + r.bw);
    tu = int(((r.au * xc + r.bu) * iw + 1.5) * 65536);
    tv = int(((r.av * xc + r.bv) * iw + 1.5) * 65536);
}

#if defined(BQ_AVX2_RUNS)
// The table for target pixels ia...ib that read source columns column[i]
// and column[i] + 1 at weights fx[i].
Columns tableOf(int ia, int ib, const std::vector<int32_t>& column, const std::vector<int32_t>& fx) {
    Columns c;
    c.ia = ia, c.ib = ib;
    const auto [lo, hi] = std::minmax_element(column.begin(), column.end());
    c.first = *lo, c.count = *hi + 2 - *lo;
    const size_t n = column.size();
    c.at.resize(n), c.weights.resize(n);
    for (size_t i = 0; i < n; ++i)
        c.at[i] = column[i] - c.first, c.weights[i] = (128 - fx[i]) | (fx[i] << 8);
    for (size_t i = 0; i + 8 <= n; i += 8) {
        const auto [least, most] = std::minmax_element(c.at.begin() + i, c.at.begin() + i + 8);
        c.base.push_back(*least);
        c.kind.push_back(*most - *least <= 7   ? kEightColumns
                         : *most - *least == 8 ? kNineColumns
                                               : kGathered);
    }
    return c;
}

// The columns of target pixels ia...ib for rows through `r` (a map that only
// scales and moves: the same for every row), stepped as spanOf's runs step.
Columns columnsOf(const Row& r, int ia, int ib) {
    const size_t n = size_t(ib - ia + 1);
    std::vector<int32_t> column(n), fx(n);
    int tu, tv;
    runPoint<false>(r, ia, tu, tv);
    for (int x = ia; x <= ib;) {
        const int end = std::min(x + kRun<false>, ib);
        const int steps = end - x;
        int eu = tu, ev = tv;
        if (steps > 0)
            runPoint<false>(r, end, eu, ev);
        const int du = steps ? (eu - tu) / steps : 0;
        const int count = end == ib ? steps + 1 : steps;
        for (int k = 0; k < count; ++k) {
            const int u = tu + k * du;
            column[size_t(x - ia + k)] = (u >> 16) - 2, fx[size_t(x - ia + k)] = (u >> 9) & 127;
        }
        x += count;
        tu = eu;
    }
    return tableOf(ia, ib, column, fx);
}

// The columns of every target pixel xa...xb of rows through `r` that are
// sampled pixel by pixel at the picture's edges (a map that only scales and
// moves), at the points spanOf's edge pixels take; none when one of them
// has no point.
std::optional<Columns> edgeColumnsOf(const Row& r, int xa, int xb) {
    const size_t n = size_t(xb - xa + 1);
    std::vector<int32_t> column(n), fx(n);
    for (int x = xa; x <= xb; ++x) {
        int tu, tv;
        if (!sourcePoint<false>(r, x, tu, tv))
            return std::nullopt;
        column[size_t(x - xa)] = (tu >> 8) - 2, fx[size_t(x - xa)] = (tu & 255) >> 1;
    }
    return tableOf(xa, xb, column, fx);
}
#endif

// Blends target pixels xa...xb of one row; in ia...ib all four neighbours of
// every sample lie inside the picture. Without perspective w is 1 and the
// per-pixel division drops out. `columns`, when it holds the row's ia...ib,
// gives the samples' columns there, and `edges`, when it holds xa...xb,
// those of a row with no pixels inside (a map that only scales and moves).
template <bool perspective>
void spanOf(uint32_t* out, int xa, int xb, int ia, int ib, const Row& r, const Source& src, uint32_t alpha,
            bool uniform, bool opaqueTarget, const Outline* outline = nullptr,
            const Columns* columns = nullptr, const Columns* edges = nullptr,
            const RowRuns* drawn = nullptr) {
    const uint32_t fill = opaqueTarget ? 0xff000000u : 0;
    auto edge = [&](int x) {
        if (outline) {
            // Affine here: the source point is exact in doubles.
            const double xc = x + 0.5;
            const double u = r.au * xc + r.bu, v = r.av * xc + r.bv;
            const uint32_t a = uint32_t(std::lround(alpha * outline->coverage(u, v)));
            if (a == 0)
                return;
            const double su = u - 0.5, sv = v - 0.5;
            const double fu = std::floor(su), fv = std::floor(sv);
            const int ix = int(fu), iy = int(fv);
            const uint32_t top[2] = {src.clamped(ix, iy), src.clamped(ix + 1, iy)};
            const uint32_t next[2] = {src.clamped(ix, iy + 1), src.clamped(ix + 1, iy + 1)};
            out[x] = blendSample(top, next, int((su - fu) * 128), int((sv - fv) * 128), a, out[x]) | fill;
            return;
        }
        int tu, tv;
        if (!sourcePoint<perspective>(r, x, tu, tv))
            return;
        const int ix = (tu >> 8) - 2, iy = (tv >> 8) - 2;
        const uint32_t top[2] = {src.at(ix, iy), src.at(ix + 1, iy)};
        const uint32_t next[2] = {src.at(ix, iy + 1), src.at(ix + 1, iy + 1)};
        out[x] = blendSample(top, next, (tu & 255) >> 1, (tv & 255) >> 1, alpha, out[x]) | fill;
    };
    ia = std::max(ia, xa), ib = std::min(ib, xb);
    if (ia > ib)
        ia = xb + 1, ib = xb;
#if defined(BQ_AVX2_RUNS)
    int edgeU = 0, edgeV = 0;
    if (ia > ib && edges && edges->ia == xa && edges->ib == xb && sourcePoint<false>(r, xa, edgeU, edgeV)) {
        // A row along the picture's top or bottom edge: blended down and
        // across as the rows inside are, the source rows padded with the
        // clear pixels outside the picture that edge() reads.
        const int iy = (edgeV >> 8) - 2;
        static thread_local std::vector<uint32_t> padded;
        padded.resize(2 * size_t(edges->count));
        uint32_t* const top = padded.data();
        uint32_t* const next = top + edges->count;
        for (int i = 0; i < edges->count; ++i)
            top[i] = src.at(edges->first + i, iy), next[i] = src.at(edges->first + i, iy + 1);
        sampleRowsWide(out + xa, top, next, (edgeV & 255) >> 1, *edges, alpha, fill, 0, xb - xa);
        return;
    }
#endif
    for (int x = xa; x < ia; ++x)
        edge(x);
    if (uniform && ia <= ib) {
        // One colour: nothing to sample inside the edges.
        const uint32_t p = src.at(0, 0);
        const uint32_t c = alpha < 255 ? mul255(p, alpha) : p;
        const uint32_t ca = c >> 24;
        if (ca == 255)
            std::fill(out + ia, out + ib + 1, c);
        else if (c != 0)
            for (int x = ia; x <= ib; ++x)
                out[x] = (c + mul255(out[x], 255 - ca)) | fill;
    } else {
        // The source point is exact at the ends of short runs and linear in
        // between (16 fraction bits). Both ends lie in [ia, ib], whose points
        // fall inside the sampled rectangle; a straight target row maps to a
        // straight source line, so every point between two ends is inside it
        // too. (An end past ib would not be: under strong foreshortening the
        // points of a run crowd towards its far end.)
        int tu, tv;
        runPoint<perspective>(r, ia, tu, tv);
        const auto* bits = src.bits;
        const qsizetype stride = src.stride;
#if defined(BQ_AVX2_RUNS)
        if (columns && columns->ia == ia && columns->ib == ib) {
            const int iy = (tv >> 16) - 2;
            // Only the pixels that read a column the two rows draw in.
            int from = 0, to = ib - ia;
            if (drawn && columns->at.front() <= columns->at.back()) {
                const auto [f0, l0] = (*drawn)[size_t(iy)];
                const auto [f1, l1] = (*drawn)[size_t(iy + 1)];
                const bool any0 = f0 <= l0, any1 = f1 <= l1;
                if (!any0 && !any1) {
                    from = to + 1; // both rows clear
                } else {
                    // At least one row has a span, so neither end is a sentinel.
                    const int lo = std::min(any0 ? f0 : INT_MAX, any1 ? f1 : INT_MAX) - columns->first;
                    const int hi = std::max(any0 ? l0 : INT_MIN, any1 ? l1 : INT_MIN) - columns->first;
                    const auto* at = columns->at.data();
                    from = int(std::lower_bound(at, at + to + 1, lo - 1) - at);
                    to = int(std::upper_bound(at, at + to + 1, hi) - at) - 1;
                }
            }
            if (from <= to)
                sampleRowsWide(out + ia,
                               reinterpret_cast<const uint32_t*>(bits + iy * stride) + columns->first,
                               reinterpret_cast<const uint32_t*>(bits + (iy + 1) * stride) + columns->first,
                               (tv >> 9) & 127, *columns, alpha, fill, from, to);
            ia = ib + 1; // drawn: no runs left
        }
#endif
        for (int x = ia; x <= ib;) {
            const int end = std::min(x + kRun<perspective>, ib);
            const int steps = end - x;
            int eu = tu, ev = tv;
            if (steps > 0)
                runPoint<perspective>(r, end, eu, ev);
            // Steps rounded towards zero keep each coordinate between the ends.
            const int du = steps ? (eu - tu) / steps : 0, dv = steps ? (ev - tv) / steps : 0;
            // A run draws up to its end, which starts the next run; the last one draws it too.
            const int n = end == ib ? steps + 1 : steps;
            if (du == 65536 && dv == 0 && ((tu | tv) & 0xfe00) == 0) {
                // One source pixel a target pixel, on pixel centres (an
                // unscaled picture at a whole-pixel place): a plain blend.
                const auto* in =
                    reinterpret_cast<const uint32_t*>(bits + ((tv >> 16) - 2) * stride) + ((tu >> 16) - 2);
                blendRow(out + x, in, n, alpha, fill);
            } else {
                sampleRun(out + x, n, tu, tv, du, dv, bits, stride, alpha, fill);
            }
            x += n;
            tu = eu, tv = ev;
        }
    }
    for (int x = ib + 1; x <= xb; ++x)
        edge(x);
}

// Narrows [lo, hi] to the x where a * x + b >= 0.
inline void constrain(double a, double b, double& lo, double& hi) {
    if (a > 0)
        lo = std::max(lo, -b / a);
    else if (a < 0)
        hi = std::min(hi, -b / a);
    else if (b < 0)
        hi = lo - 1;
}

} // namespace

namespace {

// The formats drawn directly, as pictures and as targets: an opaque
// picture's pixels (0xffRRGGBB) are premultiplied ones already.
bool fits(const QImage& image) {
    return image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32;
}

bool blit(QImage& target, const QRect& clip, const QImage& source, const QTransform& map, double opacity,
          bool uniform, const BlitShape* shape, const RowRuns* drawn) {
    if (source.isNull() || !(opacity > 0))
        return true;
    if (!fits(source) || !fits(target))
        return false;
    bool invertible = false;
    QTransform inv = map.inverted(&invertible);
    if (!invertible)
        return false;
    // The inverse of an affine map is affine; rounding can leave its last
    // entry a hair off 1, which would send it down the perspective path.
    if (inv.m13() == 0 && inv.m23() == 0 && inv.m33() != 1 && inv.m33() != 0) {
        const double k = 1 / inv.m33();
        inv = QTransform(inv.m11() * k, inv.m12() * k, 0, inv.m21() * k, inv.m22() * k, 0, inv.m31() * k,
                         inv.m32() * k, 1);
    }
    const int sw = source.width(), sh = source.height();
    // The sampled area reaches half a pixel past the picture's edge.
    const double ulo = -0.5, uhi = sw + 0.5, vlo = -0.5, vhi = sh + 0.5;
    const QPointF corners[4] = {{ulo, vlo}, {uhi, vlo}, {uhi, vhi}, {ulo, vhi}};
    constexpr double kMinW = 1e-6;
    for (const QPointF& c : corners)
        if (c.x() * map.m13() + c.y() * map.m23() + map.m33() <= kMinW)
            return false;
    const QRectF reach = map.map(QPolygonF({corners[0], corners[1], corners[2], corners[3]})).boundingRect();
    if (!std::isfinite(reach.left()) || !std::isfinite(reach.right()) || !std::isfinite(reach.top()) ||
        !std::isfinite(reach.bottom()))
        return false;
    const QRect area = clip.intersected(target.rect());
    if (area.isEmpty())
        return true;
    const int y0 = std::max(area.top(), int(std::floor(reach.top()))),
              y1 = std::min(area.bottom(), int(std::ceil(reach.bottom())));
    const int xMin = std::max(area.left(), int(std::floor(reach.left()))),
              xMax = std::min(area.right(), int(std::ceil(reach.right())));
    if (y0 > y1 || xMin > xMax)
        return true;

    const uint32_t alpha = uint32_t(std::lround(std::min(opacity, 1.0) * 255));
    if (alpha == 0)
        return true;
    if (drawn && qsizetype(drawn->size()) != sh)
        drawn = nullptr;
    const bool opaqueTarget = target.format() == QImage::Format_RGB32;
    const Source src{source.constBits(), source.bytesPerLine(), sw, sh};
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const double a11 = inv.m11(), a21 = inv.m21(), a31 = inv.m31();
    const double a12 = inv.m12(), a22 = inv.m22(), a32 = inv.m32();
    const double a13 = inv.m13(), a23 = inv.m23(), a33 = inv.m33();
    const bool affine = a13 == 0 && a23 == 0 && a33 == 1;
    if (shape && !affine)
        return false;
    // With a shape: the pixels it touches, and inside them those it covers
    // whole (in source pixels, with a margin for rounding): the shape
    // without its four corner squares, as two overlapping bars.
    Outline outline{};
    double ol = ulo, orr = uhi, ot = vlo, ob = vhi, il = 0, ir = 0, it = 0, ib_ = 0;
    double wl = 0, wr = 0, wt = 0, wb = 0;
    if (shape) {
        const QRectF sr = shape->rect.intersected(QRectF(0, 0, sw, sh));
        if (sr.isEmpty())
            return true;
        outline.sx = std::hypot(map.m11(), map.m12()), outline.sy = std::hypot(map.m21(), map.m22());
        if (!(outline.sx > 0 && outline.sy > 0))
            return false;
        outline.cx = sr.center().x(), outline.cy = sr.center().y();
        outline.hw = sr.width() / 2 * outline.sx, outline.hh = sr.height() / 2 * outline.sy;
        outline.r = std::clamp(std::min(shape->rx * outline.sx, shape->ry * outline.sy), 0.0,
                               std::min(outline.hw, outline.hh));
        const double eu = 0.5 / outline.sx + 1.0 / 64, ev = 0.5 / outline.sy + 1.0 / 64;
        ol = sr.left() - eu, orr = sr.right() + eu, ot = sr.top() - ev, ob = sr.bottom() + ev;
        const double ru = std::max(outline.r / outline.sx, eu);
        il = sr.left() + ru, ir = sr.right() - ru, it = sr.top() + ev, ib_ = sr.bottom() - ev;
        const double rv = std::max(outline.r / outline.sy, ev);
        wl = sr.left() + eu, wr = sr.right() - eu, wt = sr.top() + rv, wb = sr.bottom() - rv;
    }

    // Pixel centres x + 0.5 of the row through `r` whose source point lies
    // in a rectangle of the source: each bound is linear in x once
    // multiplied through by w.
    auto rangeOf = [&](const Row& r, double u0, double u1, double v0, double v1, int& from, int& to) {
        double lo = xMin + 0.5, hi = xMax + 0.5;
        constrain(a13, r.bw - kMinW, lo, hi);
        constrain(a11 - u0 * a13, r.bu - u0 * r.bw, lo, hi);
        constrain(u1 * a13 - a11, u1 * r.bw - r.bu, lo, hi);
        constrain(a12 - v0 * a13, r.bv - v0 * r.bw, lo, hi);
        constrain(v1 * a13 - a12, v1 * r.bw - r.bv, lo, hi);
        from = lo <= hi ? std::max(xMin, int(std::ceil(lo - 0.5))) : 1;
        to = lo <= hi ? std::min(xMax, int(std::floor(hi - 0.5))) : 0;
    };
    // Inside this every sample's four neighbours lie in the picture (with a
    // margin for rounding).
    constexpr double kIn = 0.5 + 1.0 / 64;
    // The pixels [xa, xb] of the row through `row` that the picture (or its
    // shape) reaches, and inside them [ia, ib], where every sample's four
    // neighbours lie in the picture (and the shape covers the pixel whole);
    // false when it reaches none.
    auto spans = [&](const Row& row, int& xa, int& xb, int& ia, int& ib) {
        rangeOf(row, ol, orr, ot, ob, xa, xb);
        if (xa > xb)
            return false;
        if (shape) {
            // The tall bar, then the wide one: where the row's two runs
            // overlap they make one; where not (a slanted row passing a
            // corner) the longer one is taken.
            rangeOf(row, std::max(kIn, il), std::min(sw - kIn, ir), std::max(kIn, it),
                    std::min(sh - kIn, ib_), ia, ib);
            int ja, jb;
            rangeOf(row, std::max(kIn, wl), std::min(sw - kIn, wr), std::max(kIn, wt), std::min(sh - kIn, wb),
                    ja, jb);
            if (ja <= jb) {
                const bool apart = ia > ib || ja > ib + 1 || jb < ia - 1;
                if (!apart)
                    ia = std::min(ia, ja), ib = std::max(ib, jb);
                else if (ia > ib || jb - ja > ib - ia)
                    ia = ja, ib = jb;
            }
        } else
            rangeOf(row, kIn, sw - kIn, kIn, sh - kIn, ia, ib);
        return true;
    };
    // A map that only scales and moves samples the same columns on every
    // row with the same span: worked out once, each such row is blended down
    // its columns and then across them, not gathered pixel by pixel from two
    // rows. The middle row's span is that of all but a shape's corner rows.
    // The rows along a plain picture's top and bottom edges likewise.
    std::optional<Columns> columns, edges;
#if defined(BQ_AVX2_RUNS)
    if (affine && !uniform && a12 == 0 && a21 == 0 && wideRuns.load(std::memory_order_relaxed)) {
        const Row middle{a11, a12, a13, a31, (ot + ob) / 2, 1};
        int xa, xb, ia, ib;
        if (spans(middle, xa, xb, ia, ib)) {
            if (!shape)
                edges = edgeColumnsOf(middle, xa, xb);
            ia = std::max(ia, xa), ib = std::min(ib, xb);
            if (ia <= ib)
                columns = columnsOf(middle, ia, ib);
        }
    }
#endif

    auto rows = [&](int ya, int yb) {
        for (int y = ya; y <= yb; ++y) {
            const double yc = y + 0.5;
            const Row row{a11, a12, a13, a21 * yc + a31, a22 * yc + a32, a23 * yc + a33};
            int xa, xb, ia, ib;
            if (!spans(row, xa, xb, ia, ib))
                continue;
            auto* out = reinterpret_cast<uint32_t*>(bits + y * stride);
            if (affine)
                spanOf<false>(out, xa, xb, ia, ib, row, src, alpha, uniform, opaqueTarget,
                              shape ? &outline : nullptr, columns ? &*columns : nullptr,
                              edges ? &*edges : nullptr, drawn);
            else
                spanOf<true>(out, xa, xb, ia, ib, row, src, alpha, uniform, opaqueTarget);
        }
    };
    // Large pictures are drawn in bands of rows on the pool's threads. Blended
    // down and across, a picture the size of a panel costs a third of a
    // millisecond on one thread, and sharing it out would add more than half
    // of that again in hand-offs; only past about a megapixel do the bands'
    // own caches win that back.
    constexpr qint64 kShareAcrossFrom = 1'000'000;
    const qint64 pixels = qint64(y1 - y0 + 1) * (xMax - xMin + 1);
    if (columns && pixels < kShareAcrossFrom)
        rows(y0, y1);
    else
        shareRows(y0, y1 - y0 + 1, xMax - xMin + 1, 16, [&](int from, int to) { rows(from, to - 1); });
    return true;
}

// `c` (premultiplied) over `d`.
inline uint32_t over(uint32_t c, uint32_t d) {
    const uint32_t ca = c >> 24;
    if (ca == 255)
        return c;
    if (c == 0)
        return d;
    return c + mul255(d, 255 - ca);
}

} // namespace

bool blendImage(QImage& target, const QRect& clip, const QImage& source, QPoint at, double opacity,
                const RowRuns* opaque) {
    if (source.isNull() || !(opacity > 0))
        return true;
    if (!fits(source) || !fits(target))
        return false;
    const QRect area = clip.intersected(target.rect()).intersected(QRect(at, source.size()));
    if (area.isEmpty())
        return true;
    const uint32_t alpha = uint32_t(std::lround(std::min(opacity, 1.0) * 255));
    if (alpha == 0)
        return true;
    const uint32_t fill = target.format() == QImage::Format_RGB32 ? 0xff000000u : 0;
    const bool copies = opaque && alpha == 255 && qsizetype(opaque->size()) == source.height();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Pixel i of both rows is target column area.left() + i.
        const auto* in =
            reinterpret_cast<const uint32_t*>(source.constScanLine(y - at.y())) + (area.left() - at.x());
        auto* out = reinterpret_cast<uint32_t*>(target.scanLine(y)) + area.left();
        int from = 0;
        const int n = area.width();
        if (copies) {
            // The opaque run's pixels are already what blending them gives.
            const auto [first, last] = (*opaque)[size_t(y - at.y())];
            const int shift = at.x() - area.left();
            const int a = std::max(0, first + shift), b = std::min(n - 1, last + shift);
            if (a <= b) {
                blendRow(out, in, a, alpha, fill);
                std::memcpy(out + a, in + a, size_t(b - a + 1) * 4);
                from = b + 1;
            }
        }
        blendRow(out + from, in + from, n - from, alpha, fill);
    }
    return true;
}

RowRuns drawnRunsOf(const QImage& picture) {
    RowRuns runs(size_t(std::max(0, picture.height())), {0, -1});
    if (picture.format() != QImage::Format_ARGB32_Premultiplied && picture.format() != QImage::Format_RGB32)
        return runs;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
        int first = 0, last = picture.width() - 1;
        while (first <= last && line[first] == 0)
            ++first;
        while (last > first && line[last] == 0)
            --last;
        if (first <= last)
            runs[size_t(y)] = {first, last};
    }
    return runs;
}

namespace {

// True when every pixel of `line[0..n)` is opaque.
bool allOpaque(const uint32_t* line, int n) {
    uint32_t every = 0xffffffffu;
    int i = 0;
#if defined(__SSE2__)
    __m128i lanes = _mm_set1_epi32(-1);
    for (; i + 4 <= n; i += 4)
        lanes = _mm_and_si128(lanes, _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i)));
    lanes = _mm_and_si128(lanes, _mm_srli_si128(lanes, 8));
    lanes = _mm_and_si128(lanes, _mm_srli_si128(lanes, 4));
    every = uint32_t(_mm_cvtsi128_si32(lanes));
#endif
    for (; i < n; ++i)
        every &= line[i];
    return (every >> 24) == 255;
}

} // namespace

RowRuns opaqueRunsOf(const QImage& picture) {
    RowRuns runs(size_t(std::max(0, picture.height())), {0, -1});
    if (picture.format() != QImage::Format_ARGB32_Premultiplied && picture.format() != QImage::Format_RGB32)
        return runs;
    const int w = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        if (picture.format() == QImage::Format_RGB32) {
            runs[size_t(y)] = {0, w - 1};
            continue;
        }
        const auto* line = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
        auto opaque = [&](int x) { return (line[x] >> 24) == 255; };
        // Mostly one run between soft ends (a plate with rounded corners).
        int first = 0, last = w - 1;
        while (first <= last && !opaque(first))
            ++first;
        while (last > first && !opaque(last))
            --last;
        if (first > last)
            continue;
        if (allOpaque(line + first, last - first + 1)) {
            runs[size_t(y)] = {first, last};
            continue;
        }
        int best = 0, bestLength = 0;
        for (int x = first; x <= last;) {
            if (!opaque(x)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= last && opaque(x))
                ++x;
            if (x - start > bestLength)
                best = start, bestLength = x - start;
        }
        runs[size_t(y)] = {best, best + bestLength - 1};
    }
    return runs;
}

namespace {

// A pixel run [from, to] of one row; empty when from > to.
struct Run {
    int from = std::numeric_limits<int>::max(), to = std::numeric_limits<int>::min();
    bool has(int x) const { return from <= x && x <= to; }
};

// The pixels of row `y` whose centres lie inside `s` grown by `k` (shrunk
// when negative): edges moved out by k, a rounded corner's radius by k.
Run centresInside(const RoundedRect& s, double k, int y, int xMin, int xMax) {
    const QRectF r = s.rect.adjusted(-k, -k, k, k);
    const double rad = s.radius > 0 ? std::max(0.0, s.radius + k) : 0;
    const double yc = y + 0.5;
    Run run;
    if (!(r.width() > 0 && r.height() > 0) || yc < r.top() || yc > r.bottom())
        return run;
    double dy = 0;
    if (yc < r.top() + rad)
        dy = r.top() + rad - yc;
    else if (yc > r.bottom() - rad)
        dy = yc - (r.bottom() - rad);
    const double dx = rad - std::sqrt(std::max(0.0, rad * rad - dy * dy));
    run.from = std::max(xMin, int(std::ceil(r.left() + dx - 0.5)));
    run.to = std::min(xMax, int(std::floor(r.right() - dx - 0.5)));
    return run;
}

// The covered fraction of pixel (x, y): by area for square corners, by
// distance from the outline over one pixel for rounded ones (as a filled
// path's anti-aliasing looks).
double coverage(const RoundedRect& s, int x, int y) {
    const QRectF& r = s.rect;
    if (s.radius <= 0) {
        auto cover = [](int i, double lo, double hi) {
            return std::clamp(std::min(hi, i + 1.0) - std::max(lo, double(i)), 0.0, 1.0);
        };
        return cover(x, r.left(), r.right()) * cover(y, r.top(), r.bottom());
    }
    const double qx = std::abs(x + 0.5 - r.center().x()) - (r.width() / 2 - s.radius),
                 qy = std::abs(y + 0.5 - r.center().y()) - (r.height() / 2 - s.radius);
    const double d = (qx > 0 && qy > 0) ? std::hypot(qx, qy) - s.radius : std::max(qx, qy) - s.radius;
    return std::clamp(0.5 - d, 0.0, 1.0);
}

} // namespace

namespace {

// The translucent premultiplied `color` over `n` pixels, `fill` or-ed in.
inline void fillRun(uint32_t* out, int n, uint32_t color, uint32_t fill) {
    const uint32_t inverse = 255 - (color >> 24);
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), inv = _mm_set1_epi16(short(inverse));
    const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(int(color)), zero), fills = _mm_set1_epi32(int(fill));
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i lo = _mm_add_epi16(c, mul255x(_mm_unpacklo_epi8(d, zero), inv));
        const __m128i hi = _mm_add_epi16(c, mul255x(_mm_unpackhi_epi8(d, zero), inv));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(_mm_packus_epi16(lo, hi), fills));
    }
#endif
    for (; i < n; ++i)
        out[i] = (color + mul255(out[i], inverse)) | fill;
}

} // namespace

bool fillRoundedRect(QImage& target, const QRect& clip, RoundedRect shape, uint32_t color,
                     std::optional<RoundedRect> hole) {
    if (!fits(target))
        return false;
    auto usable = [](RoundedRect& r) {
        if (!(r.rect.width() > 0 && r.rect.height() > 0) || !std::isfinite(r.rect.left() + r.rect.right()) ||
            !std::isfinite(r.rect.top() + r.rect.bottom()))
            return false;
        r.radius = std::isfinite(r.radius)
                       ? std::clamp(r.radius, 0.0, std::min(r.rect.width(), r.rect.height()) / 2)
                       : 0;
        return true;
    };
    if (color == 0 || !usable(shape))
        return true;
    if (hole && !usable(*hole))
        hole.reset();
    const QRect area = clip.intersected(target.rect()).intersected(shape.rect.toAlignedRect());
    if (area.isEmpty())
        return true;
    const uint32_t fill = target.format() == QImage::Format_RGB32 ? 0xff000000u : 0;
    uchar* bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    auto rows = [&](int ya, int yb) {
        for (int y = ya; y <= yb; ++y) {
            const Run any = centresInside(shape, 0.5, y, area.left(), area.right());
            if (any.from > any.to)
                continue;
            const Run full = centresInside(shape, -0.5, y, area.left(), area.right());
            const Run holeAny = hole ? centresInside(*hole, 0.5, y, area.left(), area.right()) : Run{};
            const Run holeFull = hole ? centresInside(*hole, -0.5, y, area.left(), area.right()) : Run{};
            auto* out = reinterpret_cast<uint32_t*>(bits + y * stride);
            for (int x = any.from; x <= any.to;) {
                if (holeFull.has(x)) {
                    x = holeFull.to + 1;
                    continue;
                }
                if (full.has(x) && !holeAny.has(x)) {
                    // Wholly covered up to the run's end or the hole's edge.
                    const int end = holeAny.from > x ? std::min(full.to, holeAny.from - 1) : full.to;
                    if ((color >> 24) == 255)
                        std::fill(out + x, out + end + 1, color);
                    else
                        fillRun(out + x, end + 1 - x, color, fill);
                    x = end + 1;
                    continue;
                }
                const double c = coverage(shape, x, y) - (hole ? coverage(*hole, x, y) : 0);
                const uint32_t a = uint32_t(std::lround(255 * std::max(0.0, c)));
                if (a > 0)
                    out[x] = over(a == 255 ? color : mul255(color, a), out[x]) | fill;
                ++x;
            }
        }
    };
    // Large fills are shared out in bands, as large pictures are.
    shareRows(area.top(), area.height(), area.width(), 16, [&](int from, int to) { rows(from, to - 1); });
    return true;
}

bool setWideSampling(bool on) {
#if defined(BQ_AVX2_RUNS)
    const bool was = wideRuns.load();
    wideRuns.store(on && __builtin_cpu_supports("avx2") != 0);
    return was;
#else
    (void)on;
    return false;
#endif
}

bool blitImage(QImage& target, const QRect& clip, const QImage& source, const QTransform& map, double opacity,
               bool uniform, const RowRuns* drawn) {
    return blit(target, clip, source, map, opacity, uniform, nullptr, drawn);
}

bool blitImage(QImage& target, const QRect& clip, const QImage& source, const QTransform& map, double opacity,
               const BlitShape& shape) {
    return blit(target, clip, source, map, opacity, false, &shape, nullptr);
}

} // namespace bq
