/*
 * Draws the round status badges and the red label pill, into a given painter or as finished
 * images. badgeImage looks in a process-wide cache and calls drawBadgeGlyph on a miss;
 * drawIconWithBadge and badgedIconImage draw the icon, get the pill's place from their own
 * rectangle function and pass it to drawPill. Measuring and painting a pill both go through
 * pillLabel and pillFont, so the box is sized for the very text that is drawn.
 */
#include "cards/Badges.h"

#include "cards/Symbols.h"
#include "render/layers/Blur.h"
#include "render/layers/Fonts.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <map>

namespace bq {

QStringList graphemes(const QString& s) {
    QStringList out;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, s);
    int start = 0;
    // Each boundary closes the cluster begun at the one before; an empty string gives an empty
    // list.
    while (f.toNextBoundary() != -1) {
        int end = f.position();
        if (end > start)
            out << s.mid(start, end - start);
        start = end;
    }
    return out;
}

namespace {

QString symbolFor(CardBadge::Kind k) {
    switch (k) {
    case CardBadge::Kind::minimized:
        return QStringLiteral("minus");
    case CardBadge::Kind::hidden:
        return QStringLiteral("eye.slash.fill");
    case CardBadge::Kind::fullScreen:
        return QStringLiteral("arrow.up.left.and.arrow.down.right");
    case CardBadge::Kind::tab:
        return QStringLiteral("rectangle.topthird.inset.filled");
    case CardBadge::Kind::recent:
        return QStringLiteral("arrow.clockwise");
    case CardBadge::Kind::privateWindow:
        return QStringLiteral("hand.raised.fill");
    // Desktop badges have no symbol, because drawBadgeGlyph writes their number instead.
    case CardBadge::Kind::desktop:
        break;
    }
    return {};
}

QFont pillFont(double height) {
    return Fonts::system(pillFontSize(height), QFont::DemiBold);
}

} // namespace

void drawBadgeGlyph(QPainter& p, const CardBadge& badge, const QRectF& r) {
    if (!p.isActive() || r.width() <= 0 || r.height() <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgbF(0, 0, 0, 0.62));
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.16), 0.5));
    // The inset is half the 0.5 pen width, which keeps the whole stroke inside r.
    p.drawEllipse(r.adjusted(0.25, 0.25, -0.25, -0.25));
    if (badge.kind == CardBadge::Kind::desktop) {
        p.setFont(Fonts::system(11.5, QFont::Bold));
        p.setPen(Qt::white);
        p.drawText(r.translated(0, -0.5), Qt::AlignCenter, QString::number(badge.desktop));
    } else {
        Symbols::draw(p, symbolFor(badge.kind), r, 9.5, Qt::white, true);
    }
    p.restore();
}

std::optional<QImage> badgeImage(const CardBadge& badge) {
    static std::map<QString, QImage> cache;
    const QString key = badge.cacheKey();
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    QImage img(44, 44, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull())
        return std::nullopt;
    img.fill(Qt::transparent);
    {
        // The block ends the painter before img is copied into the cache. Scaled by 2, the 22
        // point drawing fills the 44 pixels.
        QPainter p(&img);
        p.scale(2, 2);
        drawBadgeGlyph(p, badge, QRectF(0, 0, 22, 22));
    }
    cache.emplace(key, img);
    return img;
}

QString pillLabel(const QString& label) {
    // Counts clusters, not UTF-16 units: "12345" has five and becomes "123…", while "1234" passes
    // unchanged.
    QStringList g = graphemes(label);
    if (g.size() > 4)
        return g.mid(0, 3).join(QString()) + QStringLiteral("…");
    return label;
}

double pillFontSize(double height) {
    return std::isfinite(height) ? height * 0.62 : 0;
}

double pillWidth(const QString& label, double height) {
    // The negated test refuses NaN as well as zero and negative heights.
    if (!(height > 0) || !std::isfinite(height))
        return 0;
    double tw = QFontMetricsF(pillFont(height)).horizontalAdvance(pillLabel(label));
    // The lower bound makes the pill of a short label a circle: at height 20, 12.4 plus 5 of text
    // is 17.4, so the width is 20.
    return std::max(height, 0.62 * height + tw);
}

void drawPill(QPainter& p, const QString& label, const QRectF& r, double iconSide) {
    if (!p.isActive() || !(r.width() > 0) || !(r.height() > 0) || !std::isfinite(r.width() + r.height()))
        return;
    const double ph = r.height();
    // Without a usable icon side, one is derived from the 0.3 ratio of iconPillRect: a pill 30
    // high stands for an icon of 100.
    const double s = std::isfinite(iconSide) && iconSide > 0 ? iconSide : ph / 0.3;
    QPainterPath path;
    path.addRoundedRect(r, ph / 2, ph / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The soft shadow under the pill (black 0.35, blur s x 0.02, a little lower).
    {
        const double blur = s * 0.02;
        // The root of the transform's area scale is the painter's zoom, so the shadow is
        // rasterised at device resolution, and never below 1.
        const double k = std::max(1.0, std::sqrt(std::abs(p.transform().determinant())));
        const double pad = blur * 3 + 1;
        QRectF area = r.adjusted(-pad, -pad, pad, pad);
        int w = std::max(1, int(std::ceil(area.width() * k))),
            h = std::max(1, int(std::ceil(area.height() * k)));
        // A shadow that would need 4096 pixels or more on a side is left out; the pill itself is
        // still drawn.
        if (w < 4096 && h < 4096) {
            QImage sh(w, h, QImage::Format_ARGB32_Premultiplied);
            sh.fill(Qt::transparent);
            {
                QPainter sp(&sh);
                sp.setRenderHint(QPainter::Antialiasing);
                sp.scale(k, k);
                sp.translate(-area.topLeft());
                sp.fillPath(path, QColor::fromRgbF(0, 0, 0, 0.35));
            }
            blurImage(sh, blur * k);
            p.drawImage(area.translated(0, s * 0.006), sh);
        }
    }
    p.fillPath(path, QColor::fromRgbF(1, 0.23, 0.19));
    QLinearGradient gloss(r.topLeft(), r.bottomLeft());
    gloss.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.22));
    gloss.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
    p.fillPath(path, gloss);
    p.setFont(pillFont(ph));
    p.setPen(Qt::white);
    // One pill height of extra room on each side keeps the centred text from being cut at the box
    // edge.
    p.drawText(r.translated(0, -ph * 0.02).adjusted(-ph, 0, ph, 0), Qt::AlignCenter | Qt::TextSingleLine,
               pillLabel(label));
    p.restore();
}

QRectF iconPillRect(const QString& label, double s) {
    const double ph = 0.3 * s;
    const double pw = pillWidth(label, ph);
    // With s = 100 and pw = 30 the candidates are 69 and 74.4, so the pill starts at 69 and ends 1
    // short of the right edge.
    const double x = std::min(s - pw - 0.01 * s, 0.93 * s - 0.62 * pw);
    // The pill's lower edge, measured upwards: s = 100 gives 93 - 18.6 = 74.4, so its y-down top
    // is 100 - 74.4 - 30 = -4.4, a little above the icon.
    const double yUp = 0.93 * s - 0.62 * ph;
    return QRectF(x, s - yUp - ph, pw, ph);
}

void drawIconWithBadge(QPainter& p, const QImage& icon, const QString& label, const QRectF& rect,
                       double side) {
    if (!p.isActive())
        return;
    if (!icon.isNull()) {
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect, icon);
        p.restore();
    }
    if (label.isEmpty() || !(side > 0) || !std::isfinite(side))
        return;
    drawPill(p, label, iconPillRect(label, side).translated(rect.topLeft()), side);
}

QRectF badgedIconPillRect(const QString& label, double s) {
    const double ph = 0.24 * s;
    const double pw = pillWidth(label, ph);
    // y up: lower-left (0.925 s - pw, 0.925 s - ph); as y down the top is 0.075 s.
    return QRectF(0.925 * s - pw, s - 0.925 * s, pw, ph);
}

QImage badgedIconImage(const QImage& image, const QString& label) {
    if (image.isNull() || image.width() <= 0)
        return {};
    // The width alone sets both output sides, so the input is expected to be square.
    const int s = image.width();
    QImage out(s, s, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, s, s), image);
    if (!label.isEmpty())
        drawPill(p, label, badgedIconPillRect(label, s), s);
    return out;
}

} // namespace bq
