/*
 * Builds the pictures of cards: icon cards, plain placeholders, labelled cards with a tab strip,
 * and smoothly scaled copies. Each card maker checks its input, paints into a cleared bitmap from
 * newBitmap inside a block that ends the painter, then derives the reflection and fills a
 * CardContent. Icon cards first measure the empty margin under the artwork, because the
 * reflection's fade starts there; framed cards are filled to the bottom edge and pass 0. A card
 * maker returns nothing when its bitmap cannot be made.
 */
#include "cards/CardPictures.h"

#include "render/layers/Fonts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace bq {

namespace {

constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;

// Gives a null image for a side outside 1 to 16384 or a failed allocation, so callers test isNull
// before painting.
QImage newBitmap(int w, int h) {
    if (w < 1 || h < 1 || w > 16384 || h > 16384)
        return {};
    QImage img(w, h, kFormat);
    if (img.isNull())
        return {};
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    img.fill(Qt::transparent);
    return img;
}

QColor srgb(double r, double g, double b, double a = 1) {
    return QColor::fromRgbF(r, g, b, a);
}

// Pixel sizes of a framed card box at a backing scale, capped in width.
bool plateSize(double width, double height, double scale, double cap, int& pw, int& ph) {
    if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(scale))
        return false;
    // Only the width is capped, and the height follows from the capped width to keep the
    // proportions: 800 x 600 at scale 2 with cap 1000 gives 1600, cut to 1000, and 600 x 1000 /
    // 800 = 750.
    double w = std::round(std::min(width * scale, cap));
    double w1 = width > 1 ? width : 1;
    double h = std::round(height * w / w1);
    if (!(w >= 1) || !(h >= 1) || h > 16384)
        return false;
    // The outputs are written only on success; after false the caller's pw and ph are still unset.
    pw = int(w);
    ph = int(h);
    return true;
}

// y-up rectangle of a bitmap of height H as a QPainter (y-down) rectangle.
QRectF down(double x, double y, double w, double h, double H) {
    // With H = 100, a box 20 high at y = 10 gets its top at 100 - 10 - 20 = 70.
    return QRectF(x, H - y - h, w, h);
}

} // namespace

double measureBottomInset(const QImage& src) {
    if (src.isNull() || src.width() <= 0 || src.height() <= 0)
        return 0;
    // Both accepted formats keep alpha in the top byte of a 32-bit pixel, which the shift below
    // relies on.
    QImage img =
        src.format() == kFormat || src.format() == QImage::Format_ARGB32 ? src : src.convertToFormat(kFormat);
    const int w = img.width(), h = img.height();
    // Scans upwards, testing every second pixel, and stops at the first alpha of 25 or more out of
    // 255; fainter pixels count as empty. With h = 100 and a hit in row 89, the inset is 10 / 100
    // = 0.1.
    for (int y = h - 1; y >= 0; --y) {
        auto line = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
        for (int x = 0; x < w; x += 2)
            if ((line[x] >> 24) >= 25)
                return double(h - 1 - y) / double(h);
    }
    // A picture with no such pixel is treated as having no inset.
    return 0;
}

QImage makeReflection(const QImage& image, double fade) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return {};
    if (!std::isfinite(fade))
        fade = 0;
    const int W = image.width(), H = image.height();
    const int hw = W >= 2 ? W / 2 : 1;
    const int hh = H >= 2 ? H / 2 : 1;
    // Keeps 42 percent of the half-size picture: a 200 x 200 image gives a strip 100 wide and 42
    // high.
    const int rh = std::max(1, int(std::lround(hh * 0.42)));
    QImage out = newBitmap(hw, rh);
    if (out.isNull())
        return {};
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Mirror: the image's bottom edge lies along the reflection's top edge.
    p.save();
    // After the shift and the flip, height y of the picture lands at hh - y, so its bottom edge is
    // at 0 and whatever lies beyond rh falls outside the bitmap.
    p.translate(0, hh);
    p.scale(1, -1);
    p.drawImage(QRectF(0, 0, hw, hh), image);
    p.restore();
    // Half transparent where it touches the card, fading to nothing; the
    // fade starts where a lifted icon's visible part starts.
    QLinearGradient g(QPointF(0, fade * hh), QPointF(0, rh));
    g.setColorAt(0, QColor(255, 255, 255, 128));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    // Padding holds the first stop's alpha for the rows above the start of the fade.
    g.setSpread(QGradient::PadSpread);
    // DestinationIn multiplies the pixels already drawn by the gradient's alpha and ignores its
    // colour, so it has to follow the mirrored picture.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.fillRect(out.rect(), g);
    p.end();
    return out;
}

namespace {
std::optional<CardContent> iconCardFrom(QImage img) {
    CardContent c;
    c.bottomInset = measureBottomInset(img);
    QImage refl = makeReflection(img, c.bottomInset);
    if (!refl.isNull())
        c.reflection = refl;
    // Moved only now, since the inset and the reflection are both computed from img.
    c.image = std::move(img);
    c.size = QSizeF(0, 0);
    c.isFramed = false;
    c.isPlaceholder = false;
    return c;
}
} // namespace

// Draws an icon into a new square bitmap of `side` and makes its card.
template <class Draw> std::optional<CardContent> iconCard(int side, Draw draw) {
    QImage img = newBitmap(side, side);
    if (img.isNull())
        return std::nullopt;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Source mode copies the icon's pixels, alpha included, instead of blending them with the
        // cleared bitmap.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        draw(p);
    }
    return iconCardFrom(std::move(img));
}

std::optional<CardContent> makeIconCard(const QIcon& icon, int side) {
    if (icon.isNull() || side < 1)
        return std::nullopt;
    return iconCard(side, [&](QPainter& p) { icon.paint(&p, QRect(0, 0, side, side)); });
}

std::optional<CardContent> makeIconCard(const QImage& icon, int side) {
    if (icon.isNull() || icon.width() <= 0 || icon.height() <= 0 || side < 1)
        return std::nullopt;
    // Stretches the picture to the full square, whatever its own proportions.
    return iconCard(side, [&](QPainter& p) { p.drawImage(QRectF(0, 0, side, side), icon); });
}

std::optional<CardContent> makePlaceholderCard(const QImage& icon, double width, double height,
                                               double scale) {
    int pw, ph;
    if (!plateSize(width, height, scale, 1000, pw, ph))
        return std::nullopt;
    QImage img = newBitmap(pw, ph);
    if (img.isNull())
        return std::nullopt;
    {
        QPainter p(&img);
        p.fillRect(img.rect(), srgb(0.17, 0.17, 0.17));
        // A missing icon is no failure: the card is then just the plain plate.
        if (!icon.isNull() && icon.width() > 0 && icon.height() > 0) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // On a 400 x 300 plate the icon is 126 wide and sits at (137, 87).
            double s = ph * 0.42;
            p.drawImage(QRectF((pw - s) / 2, (ph - s) / 2, s, s), icon);
        }
    }
    CardContent c;
    c.reflection = makeReflection(img, 0);
    c.image = std::move(img);
    c.size = QSizeF(width, height);
    c.isFramed = true;
    c.isPlaceholder = true;
    return c;
}

std::optional<CardContent> makeLabeledCard(const QImage& icon, const QString& text, double width,
                                           double height, double scale) {
    int pw, ph;
    if (!plateSize(width, height, scale, 720, pw, ph))
        return std::nullopt;
    QImage img = newBitmap(pw, ph);
    if (img.isNull())
        return std::nullopt;
    const double H = ph;
    const QColor body = srgb(0.13, 0.13, 0.14);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.fillRect(img.rect(), body);
        // Height of the tab strip in whole pixels, 34 for a plate 200 high; the tab's height, icon
        // and text are sized from it.
        const double v = std::floor(ph * 0.17);
        p.fillRect(down(0, ph - v, pw, v, H), srgb(0.075, 0.075, 0.08));

        // The tab, joined to the body under it.
        const QRectF T(pw * 0.04, ph - v, std::min(v * 6, pw * 0.46), v * 0.78); // y up
        QPainterPath tab;
        tab.setFillRule(Qt::WindingFill);
        // The box reaches 0.2 v below the strip, where its lower round corners vanish in the body
        // of the same colour, and its top is at -0.2 + 0.78 + 0.4 = 0.98 of the strip.
        tab.addRoundedRect(down(T.x(), T.y() - 0.2 * v, T.width(), T.height() + 0.4 * v, H), 0.22 * v,
                           0.22 * v);
        p.fillPath(tab, body);

        const double g = std::floor(v * 0.5);
        const double midY = T.y() + T.height() / 2;
        if (!icon.isNull() && g >= 1) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(down(T.x() + 0.28 * v, midY - g / 2, g, g, H), icon);
        }

        // The text starts after the margin, the icon's width g and a gap, and keeps that place
        // when no icon was drawn.
        const double x1 = T.x() + 0.28 * v + g + 0.22 * v, x2 = T.right() - 0.2 * v;
        if (x2 > x1 && v > 0) {
            QFont f = Fonts::system(v * 0.3, QFont::Medium);
            QFontMetricsF fm(f);
            QRectF r = down(x1, midY - 0.2 * v, x2 - x1, v * 0.42, H);
            p.setFont(f);
            p.setPen(QColor::fromRgbF(1, 1, 1, 0.55));
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       fm.elidedText(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                                     Qt::ElideRight, r.width()));
        }

        // The title large in the body, centred and wrapped.
        const QRectF box = down(pw * 0.1, ph * 0.12, pw * 0.8, ph - v - ph * 0.24, H);
        if (box.width() > 1 && box.height() > 1 && !text.isEmpty()) {
            QFont f = Fonts::system(std::max(ph * 0.085, 10.0), QFont::DemiBold);
            QTextLayout layout(text, f);
            QTextOption opt(Qt::AlignHCenter);
            opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(opt);
            layout.beginLayout();
            double y = 0;
            const double spacing = ph * 0.012;
            // Stops at the end of the text, after 1000 lines, or past four box heights, which
            // bounds the layout work for a very long title.
            for (int guard = 0; guard < 1000 && y < box.height() * 4; ++guard) {
                QTextLine line = layout.createLine();
                if (!line.isValid())
                    break;
                line.setLineWidth(box.width());
                if (guard > 0)
                    y += spacing;
                line.setPosition(QPointF(0, y));
                y += line.height();
            }
            layout.endLayout();
            // Text shorter than the box is centred by its own height; taller text starts at the
            // top of the box and is clipped at the bottom.
            const double shown = std::min(box.height(), y);
            QRectF drawn(box.x(), box.y() + (box.height() - shown) / 2, box.width(), shown);
            p.save();
            p.setClipRect(drawn);
            p.setPen(QColor::fromRgbF(1, 1, 1, 0.9));
            layout.draw(&p, drawn.topLeft());
            p.restore();
        }
    }
    CardContent c;
    c.reflection = makeReflection(img, 0);
    c.image = std::move(img);
    c.size = QSizeF(width, height);
    c.isFramed = true;
    c.isPlaceholder = true;
    return c;
}

QImage downscaledImage(const QImage& image, double width, double height) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return {};
    // Non-finite sides become 1 and others are rounded into 1 to 16384, so 0.3 also gives 1.
    auto side = [](double v) {
        if (!std::isfinite(v))
            return 1;
        return int(std::clamp(std::round(v), 1.0, 16384.0));
    };
    int w = side(width), h = side(height);
    // Premultiplied before scaling, so that averaging does not bleed the colour of transparent
    // pixels into the edges.
    QImage src = image.format() == kFormat ? image : image.convertToFormat(kFormat);
    QImage out = src.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Checked again, so the result has the shared format whatever format scaling returned.
    if (out.format() != kFormat)
        out = out.convertToFormat(kFormat);
    return out;
}

} // namespace bq
