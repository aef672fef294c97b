/*
 * Computes where the switcher's cards, panel, captions and highlights go, as pure functions over
 * one metrics table per mode. Picture sizes become aspects, layoutGrid shrinks and wraps tiles of
 * those aspects until they fit, and highlight, hover and hit testing then work on the resulting
 * frames. Coordinates are y-up, so the first row has the largest y. For a mirrored layout,
 * mirrorGrid has to run before frames are handed to the later steps.
 */
#include "surfaces/GridLayout.h"

#include <algorithm>
#include <cmath>

namespace bq {

namespace {

// heightFraction, heightCap, minHeight, gap, rowGap, margin, widthFraction,
// blockFraction, captionSpace, raise, shadowRadius, shadowOffsetY,
// framedShadowOpacity, hasPanel, panelRadius, panelCreationRadius
const GridMetrics kRow{0.24, 170, 96, 20, 20, 22, 0.86, 0.55, 58, 0, 8, -3, 0.22, true, 28, 28};
const GridMetrics kGrid{0.38, 320, 80, 30, 30, 0, 0.88, 0.72, 0, 24, 16, -8, 0.35, false, 0, 0};
const GridMetrics kApps{0.19, 128, 40, 4, 20, 22, 0.86, 0.55, 22, 0, 8, -3, 0, true, 30, 24};

// Below the mode's smallest height (only reached when the block would leave the
// bounds) tiles keep shrinking down to this.
constexpr double kLastResortHeight = 1;

// The smaller of a share of the display and the scaled cap: a row on 1080 pt at style size 1 gives
// min(259.2, 170) = 170. Negative or non-finite results become 0.
double startHeight(const GridMetrics& m, QSizeF bounds, double styleSize) {
    double h = std::min(bounds.height() * m.heightFraction, styleSize * m.heightCap);
    return std::isfinite(h) ? std::max(h, 0.0) : 0.0;
}

// Card indexes starting each row when tiles are h tall.
std::vector<int> pack(const std::vector<double>& aspects, double h, double gap, double usable) {
    // Greedy wrapping: with 800 usable, gap 20 and three tiles 272 wide, two take 564 and the
    // third would reach 856, so the starts are 0 and 2. A tile wider than the room still gets its
    // own row. Widths are not rounded down here but are when placed, so a placed row never
    // outgrows this estimate.
    std::vector<int> starts;
    double rowWidth = 0;
    for (size_t i = 0; i < aspects.size(); ++i) {
        double w = h * aspects[i];
        if (starts.empty() || rowWidth + gap + w > usable) {
            starts.push_back(int(i));
            rowWidth = w;
        } else {
            rowWidth += gap + w;
        }
    }
    return starts;
}

double blockHeight(double h, int rows, double rowGap) {
    return h * rows + rowGap * (rows - 1);
}

// Wrapping cannot help a single tile that is too wide, so layoutGrid checks this separately.
double widestTile(const std::vector<double>& aspects, double h) {
    double widest = 0;
    for (double a : aspects)
        widest = std::max(widest, std::floor(h * a));
    return widest;
}

} // namespace

const GridMetrics& gridMetrics(GridMode mode) {
    switch (mode) {
    case GridMode::row:
        return kRow;
    case GridMode::grid:
        return kGrid;
    case GridMode::apps:
        return kApps;
    }
    return kRow;
}

double gridPictureRadius(GridMode mode, double h) {
    if (mode == GridMode::apps)
        return 0;
    // Heights up to 127 give the minimum of 6; 170 gives 9.
    return std::max(std::floor(h * 0.055), 6.0);
}

QSizeF gridCardSize(GridMode mode, QSizeF bounds, double styleSize) {
    double b = startHeight(gridMetrics(mode), bounds, styleSize);
    // 2.2 is the widest aspect gridTileAspect allows, so a picture tile at the starting height
    // fits in this size.
    return {std::floor(2.2 * b), std::floor(b)};
}

QSizeF gridDrawnCardSize(GridMode mode, QSizeF bounds, double styleSize, const std::vector<QSize>& pictures) {
    const QSizeF full = gridCardSize(mode, bounds, styleSize);
    std::vector<double> aspects;
    aspects.reserve(pictures.size());
    for (const QSize& p : pictures)
        aspects.push_back(gridTileAspect(mode, true, p));
    const double t = layoutGrid(mode, bounds, styleSize, aspects).tileHeight;
    // Written as a negation so that a NaN height also falls back to the full size.
    if (!(t > 0 && t < full.height()))
        return full;
    return {std::floor(2.2 * t), t};
}

double gridTileAspect(GridMode mode, bool framed, QSize imagePixels) {
    // The height test also keeps the division below from dividing by zero.
    if (mode == GridMode::apps || !framed || imagePixels.height() < 1)
        return 1;
    // A 3840 x 1080 picture has aspect 3.56 and is held to 2.2.
    return std::clamp(double(imagePixels.width()) / imagePixels.height(), 0.6, 2.2);
}

GridTileParts gridTileParts(QSizeF tile, bool pictureShown, bool hasDockBadge) {
    const double w = tile.width(), h = tile.height();
    GridTileParts parts;
    if (pictureShown) {
        // A 170 pt tile gets a 30 pt icon; the cap of 32 applies from about 178 pt up.
        double s = std::floor(std::min(h * 0.18, 32.0));
        parts.icon = QRectF(8, 8, s, s);
    } else {
        parts.icon = QRectF(0, 0, w, h);
    }
    parts.badge = QRectF(w - 30, h - 30, 22, 22);
    // A Dock badge label already sits at the icon's top right, so the count goes below.
    parts.count = QRectF(w - 15.2, hasDockBadge ? -3.8 : h - 15.2, 19, 19);
    return parts;
}

// In a width of 100, x 10 and width 30 become x 60; mirroring twice restores the rectangle.
QRectF mirroredRect(const QRectF& r, double width) {
    return QRectF(width - r.x() - r.width(), r.y(), r.width(), r.height());
}

// Frames keep their indexes, so firstInRow still holds; searchFieldBottom is vertical and needs no
// change.
void mirrorGrid(GridLayoutResult& r, double boundsWidth) {
    for (QRectF& f : r.frames)
        f = mirroredRect(f, boundsWidth);
    r.tilesUnion = mirroredRect(r.tilesUnion, boundsWidth);
    r.panelFrame = mirroredRect(r.panelFrame, boundsWidth);
    r.captionFrame = mirroredRect(r.captionFrame, boundsWidth);
}

GridLayoutResult layoutGrid(GridMode mode, QSizeF bounds, double styleSize, std::vector<double> aspects) {
    const GridMetrics& m = gridMetrics(mode);
    GridLayoutResult r;
    if (aspects.empty())
        return r;
    if (mode == GridMode::apps)
        std::fill(aspects.begin(), aspects.end(), 1.0); // app icons are square

    const double usable = m.widthFraction * bounds.width() - 2 * m.margin;
    const double tallest = m.blockFraction * bounds.height();
    double h = startHeight(m, bounds, styleSize);
    std::vector<int> starts = pack(aspects, h, m.gap, usable);
    // Row and apps modes shrink until everything fits on one row, and wrap only once minHeight is
    // reached; grid mode accepts several rows as soon as the block is low enough. Eight cards of
    // aspect 1.6 in row mode on 1920 x 1080 have 1607.2 usable and go from 170 down to 114, where
    // they take 1599.2.
    while (h > m.minHeight) {
        int rows = int(starts.size());
        if ((rows == 1 || mode == GridMode::grid) && blockHeight(h, rows, m.rowGap) <= tallest)
            break;
        // Row breaks depend on the height, so each step packs again.
        h = std::max(h - 4, m.minHeight);
        starts = pack(aspects, h, m.gap, usable);
    }
    // Many cards or a very narrow panel: smallest tiles would still run off the
    // screen, so shrink further until the block fits.
    while (h > kLastResortHeight && (blockHeight(std::floor(h), int(starts.size()), m.rowGap) > tallest ||
                                     widestTile(aspects, h) > usable)) {
        // Finer steps below 16 avoid overshooting; the floor of 1 ends the loop even if nothing
        // fits.
        h = std::max(h - (h > 16 ? 4 : 1), kLastResortHeight);
        starts = pack(aspects, h, m.gap, usable);
    }

    const double t = std::floor(h);
    const int rows = int(starts.size());
    r.tileHeight = t;
    r.rows = rows;
    r.firstInRow = starts;
    r.rowStep = std::max(1, rows > 1 ? starts[1] : int(aspects.size()));

    const double midX = bounds.width() / 2, midY = bounds.height() / 2;
    // Tiles and the caption space below them are centred as one block: a single 170 pt row with 58
    // for captions on 1080 pt has its top at 654 and its bottom at 484.
    double top = std::floor(midY + (m.captionSpace + blockHeight(t, rows, m.rowGap)) / 2) + m.raise;
    r.frames.resize(aspects.size());
    for (int row = 0; row < rows; ++row) {
        int first = starts[row];
        int end = row + 1 < rows ? starts[row + 1] : int(aspects.size());
        double width = m.gap * (end - first - 1);
        for (int i = first; i < end; ++i)
            width += std::floor(t * aspects[i]);
        // The width sums the same rounded tile widths as the placement below, so the row is truly
        // centred.
        double x = std::floor(midX - width / 2);
        for (int i = first; i < end; ++i) {
            double w = std::floor(t * aspects[i]);
            r.frames[i] = QRectF(x, top - t, w, t);
            x += w + m.gap;
        }
        top -= t + m.rowGap;
        r.widestRow = std::max(r.widestRow, width);
    }

    QRectF u = r.frames.front();
    for (const QRectF& f : r.frames)
        u = u.united(f);
    r.tilesUnion = u;
    // The search bar floats just above the panel (y grows upward).
    r.searchFieldBottom = u.y() + u.height() + m.margin + 22;
    // The caption space extends the panel downward only; the margin goes on all four sides.
    r.panelFrame = QRectF(std::floor(midX - r.widestRow / 2) - m.margin, u.y() - m.margin - m.captionSpace,
                          r.widestRow + 2 * m.margin, u.height() + 2 * m.margin + m.captionSpace);

    const double captionRoom = std::min(bounds.width() * 0.8, 1100.0);
    // Apps mode sets no caption here, as gridHighlight places it under the chosen icon.
    if (mode == GridMode::row) {
        double l = std::max(std::min(captionRoom, r.panelFrame.width()) - 20, 200.0);
        r.captionFrame = QRectF(std::floor(midX - l / 2), r.panelFrame.y() + 10, l, 44);
    } else if (mode == GridMode::grid) {
        r.captionFrame = QRectF(std::floor(midX - captionRoom / 2), u.y() - 70, captionRoom, 44);
    }
    return r;
}

GridHighlight gridHighlight(GridMode mode, QRectF f, double rowHeight, bool showTitles) {
    const double radius = std::max(std::floor(rowHeight * 0.055), 6.0);
    GridHighlight hl;
    if (mode == GridMode::apps) {
        // The plate holds the icon and the caption under it.
        double extra = showTitles ? 20 : 0;
        QRectF r(f.x() + 0.02 * f.width(), f.y() - extra, 0.96 * f.width(), 0.96 * f.width() + extra);
        // Rounded outward to whole points, so the plate never cuts into the computed area.
        double x0 = std::floor(r.left()), y0 = std::floor(r.top());
        double x1 = std::ceil(r.right()), y1 = std::ceil(r.bottom());
        hl.frame = QRectF(x0, y0, x1 - x0, y1 - y0);
        hl.cornerRadius = std::floor(f.width() * 0.2);
        // At least 120 wide, so a title may extend past the plate of a small icon.
        double w = std::max(0.96 * f.width() + 24, 120.0);
        hl.captionFrame =
            QRectF(std::floor(hl.frame.center().x() - w / 2), std::floor(hl.frame.y() + 5), w, 17);
        return hl;
    }
    double grow = mode == GridMode::grid ? 10 : 9;
    hl.frame = f.adjusted(-grow, -grow, grow, grow);
    // Adding the outset to the picture's radius keeps both corners concentric: in row mode a 170
    // pt tile gives 9 + 9 = 18.
    hl.cornerRadius = grow + radius;
    return hl;
}

QRectF gridHoverFrame(GridMode mode, QRectF f) {
    if (mode != GridMode::apps)
        return f;
    double dx = f.width() * 0.08, dy = f.height() * 0.08;
    return f.adjusted(dx, dy, -dx, -dy);
}

int gridHitTest(const std::vector<QRectF>& frames, QPointF p) {
    // Each frame is widened by 8 pt, so the 4 pt gaps of apps mode overlap and the lower index
    // wins there; the 20 pt gaps of row mode keep a dead strip of 4 pt.
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].adjusted(-8, -8, 8, 8).contains(p))
            return int(i);
    return -1;
}

} // namespace bq
