/*
 * Computes the tiles' sizes, ring offsets, 3D placements and glass width, and prepares icon
 * textures and edge colours. The functions keep no state; results pass between them through the
 * caller. tileCardSize() gives the box in pixels, tileSlabSize() turns it into scene units, and
 * tilePlacement() uses the offset from tileOffset() and the limit from tileVisibleLimit().
 */
#include "surfaces/TilesLayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bq {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

QSizeF tileCardSize(QSizeF bounds, bool windowMode, double size) {
    const double W = bounds.width(), H = bounds.height();
    if (windowMode) {
        double w = std::min(W * 0.22, 520.0) * size;
        double h = w / 1.6;
        // In a 3000 x 900 view at size 1 the width is capped at 520, but the height of 325 exceeds
        // 288, so the box becomes 460 x 288.
        if (H * 0.32 < h) {
            h = H * 0.32;
            w = h * 1.6;
        }
        return QSizeF(std::floor(w), std::floor(h));
    }
    double s = std::min(W * 0.05, 96.0) * size;
    if (H * 0.18 < s)
        s = H * 0.18;
    return QSizeF(std::floor(s), std::floor(s));
}

int tileOffset(int i, int selection, int n) {
    int d = i - selection;
    // From five cards on, the offset takes the shorter way round: card 4 of 5 with card 0 selected
    // gives 4, then -1. An even count leaves the opposite tile on the positive side, as 3 of 6.
    if (n >= 5) {
        d = ((d % n) + n) % n;
        if (d > n / 2)
            d -= n;
    }
    return d;
}

double tileGlassHalfWidth(int n, double boxWidth, double viewWidth, double spacing) {
    const double k = (std::min(n, 7) - 1) / 2.0;
    // 1.58 box widths reach the outer edge of the first neighbour: 1.08 to its centre plus half a
    // tile. Five cards at spacing 1 give 2.14, and from seven on it stays at 2.7.
    const double t = k < 0.5 ? 0.5 : std::max(0.0, std::ceil(k) - 1) * 0.56 * spacing + 1.58;
    return std::min(viewWidth * 0.5 - 40, boxWidth * t + 28);
}

QSizeF tileSlabSize(QSizeF box, double unit, bool windowMode, QSize px) {
    double h = box.height() / unit, w = h;
    if (windowMode && px.height() >= 1) {
        w = box.width() / unit;
        const double a = double(px.width()) / px.height();
        // Fits the picture's aspect inside the box: in a 3.2 x 2 box a square picture becomes 2 x
        // 2. Without a pixel size the slab stays square.
        if (w / h < a)
            h = w / a;
        else
            w = h * a;
    }
    return QSizeF(w, h);
}

NodeState tilePlacement(int d, double W, double h, const StyleParameters& style, double limit) {
    NodeState s;
    const double D = style.depth;
    if (d == 0) {
        // Half the height minus 1 puts the foot of any slab on the floor at y = -1.
        s.position = {0, h / 2 - 1, D * 0.22 * W};
        return s;
    }
    const double sign = d < 0 ? -1 : 1;
    const double x = sign * (1.08 * W + style.spacing * W * (std::abs(d) - 1) * 0.56);
    s.position = {x, h / 2 - 1, -0.34 * W * D};
    s.euler = {0, -sign * style.angle * kPi / 180, 0};
    s.opacity = std::abs(x) <= limit ? 1 : 0;
    return s;
}

double tileVisibleLimit(double W, double viewWidthUnits, std::optional<double> glassHalfWidthUnits) {
    if (!glassHalfWidthUnits)
        return W + viewWidthUnits * 0.5;
    return *glassHalfWidthUnits - 0.5 * W - 0.1;
}

Slab tileSlabShape(bool icon, double w, double h) {
    Slab s;
    s.width = w;
    s.height = h;
    s.cornerRadius = icon ? w * 0.31 : std::min(w, h) * 0.045;
    s.depth = icon ? w * 0.05 : std::min(w, h) * 0.045;
    return s;
}

QString tileShapeKey(bool icon, double w, double h) {
    // Sizes count in quarter units, so a 3.2 x 2 window slab gets "12x8w".
    return QStringLiteral("%1x%2%3").arg(qint64(w * 4)).arg(qint64(h * 4)).arg(icon ? "i" : "w");
}

QImage tileIconTexture(const QImage& icon) {
    if (icon.isNull())
        return {};
    QImage out(512, 512, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return {};
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The icon is drawn larger than the canvas and centred, so about 78 pixels are cropped at each
    // side.
    p.drawImage(QRectF(-78.04271844660195, -78.04271844660195, 668.0854368932039, 668.0854368932039), icon);
    p.end();
    return out;
}

std::optional<QColor> tileEdgeTint(const QImage& picture) {
    if (picture.isNull())
        return std::nullopt;
    QImage thumb(24, 24, QImage::Format_ARGB32_Premultiplied);
    thumb.fill(Qt::transparent);
    {
        QPainter p(&thumb);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, 24, 24), picture);
    }
    double r = 0, g = 0, b = 0, a = 0;
    auto add = [&](int x, int y) {
        const QRgb v = thumb.pixel(x, y); // unpremultiplied by pixel(); weight back by alpha
        const double al = qAlpha(v) / 255.0;
        r += qRed(v) / 255.0 * al;
        g += qGreen(v) / 255.0 * al;
        b += qBlue(v) / 255.0 * al;
        a += al;
    };
    for (int k = 6; k <= 17; ++k) {
        add(k, 1);
        add(k, 22);
        add(1, k);
        add(22, k);
    }
    // The floor of 1 avoids dividing by zero when the sampled edge is fully transparent.
    const double div = std::max(1.0, a);
    const double c[3] = {std::min(r / div, 1.0), std::min(g / div, 1.0), std::min(b / div, 1.0)};
    const double e = c[0] > 0.85 && c[1] > 0.85 && c[2] > 0.85 ? 0.4 : 0.28;
    return QColor::fromRgbF(float(c[0] + (1 - c[0]) * e), float(c[1] + (1 - c[1]) * e),
                            float(c[2] + (1 - c[2]) * e));
}

} // namespace bq
