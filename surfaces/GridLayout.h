// Geometry of the row, grid and apps layouts: tile sizes, row packing, the panel,
// the caption and the selection plate. Pure functions, so the numbers can be
// checked without drawing anything.
//
// Coordinates: y grows upward (like the layer tree of the views); a QRectF's y()
// is its bottom edge. Bounds always start at (0, 0).
#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <vector>

namespace bq {

enum class GridMode { row, grid, apps };

// The per-mode constants of the three layouts.
struct GridMetrics {
    double heightFraction; // start tile height as a fraction of the bounds height
    double heightCap;      // ... capped at this times the style's size factor
    double minHeight;      // tiles shrink no further to fit on one row
    double gap;            // between tiles in a row
    double rowGap;         // between rows
    double margin;         // panel margin around the tiles
    double widthFraction;  // usable width, fraction of the bounds width (less twice the margin)
    double blockFraction;  // tallest block of rows, fraction of the bounds height
    double captionSpace;   // room for the caption under the tiles, inside the panel
    double raise;          // the whole block is lifted by this much
    double shadowRadius;
    double shadowOffsetY;
    double framedShadowOpacity;
    bool hasPanel;
    double panelRadius;         // once laid out
    double panelCreationRadius; // before the first layout
};

const GridMetrics& gridMetrics(GridMode mode);

// Corner radius of the tile pictures at tile height h (0 in apps mode, whose tiles are icons).
double gridPictureRadius(GridMode mode, double h);

// The card box the view gives one card (pictures are rendered at this size).
QSizeF gridCardSize(GridMode mode, QSizeF bounds, double styleSize);
// The card box of the tiles pictures of these pixel sizes are drawn in
// once laid out: below gridCardSize() where the tiles shrink to fit them all.
QSizeF gridDrawnCardSize(GridMode mode, QSizeF bounds, double styleSize, const std::vector<QSize>& pictures);

// Width / height of a card's tile. Apps and unframed cards are square; a framed
// picture keeps its pixel aspect within 0.6 ... 2.2.
double gridTileAspect(GridMode mode, bool framed, QSize imagePixels);

// Where each part of a tile goes, in the tile's own coordinates.
struct GridTileParts {
    QRectF icon;
    QRectF badge;
    QRectF count;
};
GridTileParts gridTileParts(QSizeF tile, bool pictureShown, bool hasDockBadge);

struct GridLayoutResult {
    double tileHeight = 0; // t, a whole number of points
    int rows = 0;
    int rowStep = 1;             // tiles in the first row, at least 1
    std::vector<QRectF> frames;  // one per card, in card order
    std::vector<int> firstInRow; // card index starting each row
    QRectF tilesUnion;
    double widestRow = 0;
    QRectF panelFrame;
    double searchFieldBottom = 0;
    QRectF captionFrame; // row and grid modes; apps places it per selection
};

// Packs cards of the given aspects into centred rows inside bounds. Rows and apps
// shrink their tiles in 4 pt steps until everything fits on one row (or the
// smallest height is reached); the grid shrinks until its rows fit in 0.72 of
// the height. Apps tiles are always square. When even the smallest tiles would
// run past the bounds (very many cards, or a panel narrower than one tile), they
// keep shrinking until the block fits, so no card is ever placed off screen.
GridLayoutResult layoutGrid(GridMode mode, QSizeF bounds, double styleSize, std::vector<double> aspects);

// The same layout for a right-to-left reading: every frame mirrored across
// the bounds' vertical middle, so the first card is on the right.
void mirrorGrid(GridLayoutResult& r, double boundsWidth);
// A rectangle mirrored inside a box of `width` (tile parts, frames).
QRectF mirroredRect(const QRectF& r, double width);

// The selection plate around a tile frame f.
struct GridHighlight {
    QRectF frame;
    double cornerRadius = 0;
    QRectF captionFrame; // apps mode only: the caption travels with the plate
};
GridHighlight gridHighlight(GridMode mode, QRectF f, double rowHeight, bool showTitles);

// The part of a tile that offers hover buttons (apps tiles shrink to the icon itself).
QRectF gridHoverFrame(GridMode mode, QRectF f);

// Index of the first card whose frame grown by 8 pt holds p, or -1.
int gridHitTest(const std::vector<QRectF>& frames, QPointF p);

} // namespace bq
