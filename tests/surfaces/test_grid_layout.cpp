// Layout numbers of the row, grid and apps views: tile sizes, rows, spacing and
// the clamps that keep every tile on screen.
#include "surfaces/GridLayout.h"

#include <gtest/gtest.h>

#include <vector>

using namespace bq;

namespace {

std::vector<double> same(int n, double aspect) {
    return std::vector<double>(size_t(n), aspect);
}

// Every frame lies inside the bounds and no two tiles overlap.
void expectOnScreenAndApart(const GridLayoutResult& r, QSizeF bounds) {
    QRectF screen(QPointF(0, 0), bounds);
    for (size_t i = 0; i < r.frames.size(); ++i) {
        EXPECT_TRUE(screen.contains(r.frames[i])) << "tile " << i << " off screen";
        EXPECT_GT(r.frames[i].width(), 0) << "tile " << i;
        for (size_t j = i + 1; j < r.frames.size(); ++j)
            EXPECT_FALSE(r.frames[i].intersects(r.frames[j])) << "tiles " << i << " and " << j;
    }
}

} // namespace

TEST(GridLayout, CardSizeFollowsBoundsAndCap) {
    struct Case {
        GridMode mode;
        QSizeF bounds;
        double size;
        QSizeF expected;
    } cases[] = {
        {GridMode::row, {1000, 500}, 1.5, {264, 120}}, // 0.24 x 500 under the cap of 255
        {GridMode::row, {1920, 1080}, 1, {374, 170}},  // capped at 170
        {GridMode::grid, {1920, 1080}, 1, {704, 320}}, // 0.38 x 1080 = 410 capped at 320
        {GridMode::grid, {1000, 600}, 1, {501, 228}},  // 0.38 x 600 = 228
        {GridMode::apps, {1920, 1080}, 1, {281, 128}}, // 0.19 x 1080 = 205 capped at 128
        {GridMode::apps, {800, 400}, 0.5, {140, 64}},  // the style's size scales the cap
        {GridMode::row, {10, 10}, 1, {5, 2}},          // tiny bounds still give a size
    };
    for (const Case& c : cases) {
        QSizeF s = gridCardSize(c.mode, c.bounds, c.size);
        EXPECT_EQ(s, c.expected) << int(c.mode) << " " << c.bounds.width() << "x" << c.bounds.height();
    }
}

TEST(GridLayout, TileAspectIsClampedAndSquareForApps) {
    EXPECT_DOUBLE_EQ(gridTileAspect(GridMode::row, true, {1600, 1000}), 1.6);
    EXPECT_DOUBLE_EQ(gridTileAspect(GridMode::row, true, {10, 1000}), 0.6);
    EXPECT_DOUBLE_EQ(gridTileAspect(GridMode::grid, true, {3000, 1000}), 2.2);
    EXPECT_DOUBLE_EQ(gridTileAspect(GridMode::apps, true, {3000, 1000}), 1);
    EXPECT_DOUBLE_EQ(gridTileAspect(GridMode::row, false, {3000, 1000}), 1); // icon card
    EXPECT_DOUBLE_EQ(gridTileAspect(GridMode::row, true, {3000, 0}), 1);     // no pixels
}

TEST(GridLayout, RowsAndTileHeightsForCountsAndScreens) {
    struct Case {
        const char* name;
        GridMode mode;
        QSizeF bounds;
        int count;
        double aspect;
        double tileHeight;
        int rows;
        int rowStep;
    } cases[] = {
        // Eight 1.6 pictures cannot share one row even at 96 pt: two rows of four.
        {"row eight", GridMode::row, {1000, 800}, 8, 1.6, 96, 2, 4},
        // Three fit on one row at the cap.
        {"row three", GridMode::row, {1920, 1080}, 3, 1.6, 170, 1, 3},
        // Seven shrink until they fit one row: 7 x 1.6h + 120 <= 1607.2 at h = 130.
        {"row seven", GridMode::row, {1920, 1080}, 7, 1.6, 130, 1, 7},
        {"row one", GridMode::row, {1920, 1080}, 1, 1.6, 170, 1, 1},
        // The grid only needs its rows to fit in 0.72 of the height.
        {"grid six", GridMode::grid, {1920, 1080}, 6, 1.6, 320, 2, 3},
        // Twelve shrink until three rows fit: 3 x 236 + 60 = 768 <= 777.6.
        {"grid twelve", GridMode::grid, {1920, 1080}, 12, 1.6, 236, 3, 4},
        {"grid one", GridMode::grid, {1920, 1080}, 1, 1.6, 320, 1, 1},
        // Apps are square; twelve fit one row at the cap.
        {"apps twelve", GridMode::apps, {1920, 1080}, 12, 1.6, 128, 1, 12},
        {"apps forty", GridMode::apps, {1920, 1080}, 40, 1.6, 40, 2, 36},
    };
    for (const Case& c : cases) {
        GridLayoutResult r = layoutGrid(c.mode, c.bounds, 1, same(c.count, c.aspect));
        EXPECT_EQ(r.tileHeight, c.tileHeight) << c.name;
        EXPECT_EQ(r.rows, c.rows) << c.name;
        EXPECT_EQ(r.rowStep, c.rowStep) << c.name;
        ASSERT_EQ(r.frames.size(), size_t(c.count)) << c.name;
        expectOnScreenAndApart(r, c.bounds);
    }
}

TEST(GridLayout, RowModeFramesPanelAndCaption) {
    // Two rows of four 153 x 96 tiles on a 1000 x 800 screen.
    GridLayoutResult r = layoutGrid(GridMode::row, {1000, 800}, 1, same(8, 1.6));
    // Row width 4 x 153 + 3 x 20 = 672, centred: x from 164. Block 96 x 2 + 20 = 212,
    // with 58 of caption space: top = floor(400 + 135) = 535.
    EXPECT_EQ(r.frames[0], QRectF(164, 439, 153, 96));
    EXPECT_EQ(r.frames[1], QRectF(337, 439, 153, 96));
    EXPECT_EQ(r.frames[4], QRectF(164, 323, 153, 96)); // second row, 20 pt lower
    EXPECT_EQ(r.widestRow, 672);
    EXPECT_EQ(r.tilesUnion, QRectF(164, 323, 672, 212));
    // Panel: 22 pt margin around the tiles plus the caption space under them.
    EXPECT_EQ(r.panelFrame, QRectF(142, 243, 716, 314));
    EXPECT_EQ(r.searchFieldBottom, 535 + 22 + 22);
    // Caption: min(800, 716) - 20 = 696 wide, 10 pt above the panel's bottom.
    EXPECT_EQ(r.captionFrame, QRectF(152, 253, 696, 44));
}

TEST(GridLayout, GridModeIsRaisedAndHasNoPanelMargin) {
    GridLayoutResult r = layoutGrid(GridMode::grid, {1000, 600}, 1, same(1, 1.0));
    // h = 228 (0.38 x 600), one square tile: top = floor(300 + 114) + 24 = 438.
    EXPECT_EQ(r.frames[0], QRectF(386, 210, 228, 228));
    EXPECT_EQ(r.panelFrame, r.tilesUnion);
    // Caption 70 pt under the tiles, min(800, 1100) wide.
    EXPECT_EQ(r.captionFrame, QRectF(100, 140, 800, 44));
}

TEST(GridLayout, MixedAspectsKeepTheirWidths) {
    // One very wide and one very tall picture beside a normal one, on one row.
    GridLayoutResult r = layoutGrid(GridMode::row, {1920, 1080}, 1, {2.2, 0.6, 1.6});
    ASSERT_EQ(r.rows, 1);
    EXPECT_EQ(r.frames[0].width(), 374);
    EXPECT_EQ(r.frames[1].width(), 102);
    EXPECT_EQ(r.frames[2].width(), 272);
    EXPECT_EQ(r.frames[0].height(), r.frames[1].height());
    expectOnScreenAndApart(r, {1920, 1080});
}

TEST(GridLayout, BadInputStaysOnScreen) {
    struct Case {
        const char* name;
        GridMode mode;
        QSizeF bounds;
        std::vector<double> aspects;
    } cases[] = {
        {"row 200 cards", GridMode::row, {1920, 1080}, same(200, 1.6)},
        {"grid 200 cards", GridMode::grid, {1920, 1080}, same(200, 1.6)},
        {"apps 200 cards", GridMode::apps, {1920, 1080}, same(200, 1)},
        {"row 200 small screen", GridMode::row, {800, 600}, same(200, 2.2)},
        {"row narrower than a tile", GridMode::row, {260, 700}, same(3, 2.2)},
        {"grid narrower than a tile", GridMode::grid, {150, 700}, same(1, 2.2)},
        {"apps narrower than a tile", GridMode::apps, {100, 700}, same(2, 1)},
        {"row wide and tall mixed", GridMode::row, {1280, 720}, {2.2, 0.6, 2.2, 0.6, 2.2}},
    };
    for (const Case& c : cases) {
        GridLayoutResult r = layoutGrid(c.mode, c.bounds, 1, c.aspects);
        SCOPED_TRACE(c.name);
        ASSERT_EQ(r.frames.size(), c.aspects.size());
        EXPECT_GE(r.tileHeight, 1);
        expectOnScreenAndApart(r, c.bounds);
        if (gridMetrics(c.mode).hasPanel) {
            EXPECT_TRUE(QRectF(QPointF(0, 0), c.bounds).contains(r.panelFrame));
        }
    }
}

TEST(GridLayout, ManyCardsUseTheSmallestTilesBeforeShrinkingFurther) {
    // 30 row cards fit at the smallest height on a 1920 x 1080 screen (block within
    // 0.55 of the height), so the clamp does not kick in.
    GridLayoutResult r = layoutGrid(GridMode::row, {1920, 1080}, 1, same(30, 1.6));
    EXPECT_EQ(r.tileHeight, 96);
    EXPECT_EQ(r.rows, 4);
    // 200 do not: they shrink below 96 until their rows fit in 0.55 x 1080 = 594.
    GridLayoutResult many = layoutGrid(GridMode::row, {1920, 1080}, 1, same(200, 1.6));
    EXPECT_LT(many.tileHeight, 96);
    EXPECT_LE(many.tileHeight * many.rows + 20 * (many.rows - 1), 594);
}

TEST(GridLayout, NoCardsGivesNoFrames) {
    GridLayoutResult r = layoutGrid(GridMode::row, {1920, 1080}, 1, {});
    EXPECT_TRUE(r.frames.empty());
    EXPECT_EQ(r.rowStep, 1);
}

TEST(GridLayout, TilePartsAndCountBubblePlace) {
    GridTileParts p = gridTileParts({272, 170}, true, false);
    EXPECT_EQ(p.icon, QRectF(8, 8, 30, 30)); // floor(min(170 x 0.18, 32))
    EXPECT_EQ(p.badge, QRectF(242, 140, 22, 22));
    EXPECT_EQ(p.count, QRectF(256.8, 154.8, 19, 19)); // overlaps the top-right corner
    GridTileParts icon = gridTileParts({128, 128}, false, true);
    EXPECT_EQ(icon.icon, QRectF(0, 0, 128, 128));
    EXPECT_EQ(icon.count, QRectF(112.8, -3.8, 19, 19)); // below a Dock badge label
    EXPECT_EQ(gridTileParts({400, 300}, true, false).icon.width(), 32);
}

TEST(GridLayout, HighlightPlates) {
    QRectF f(100, 200, 272, 170);
    GridHighlight row = gridHighlight(GridMode::row, f, 170, true);
    EXPECT_EQ(row.frame, QRectF(91, 191, 290, 188));
    EXPECT_EQ(row.cornerRadius, 9 + 9); // floor(170 x 0.055) = 9
    GridHighlight grid = gridHighlight(GridMode::grid, f, 80, true);
    EXPECT_EQ(grid.frame, QRectF(90, 190, 292, 190));
    EXPECT_EQ(grid.cornerRadius, 10 + 6); // radius never below 6

    // Apps without titles: 0.96 of the tile, square, 2 % in, flush with the bottom.
    QRectF a(100, 200, 100, 100);
    GridHighlight bare = gridHighlight(GridMode::apps, a, 100, false);
    EXPECT_EQ(bare.frame, QRectF(102, 200, 96, 96));
    EXPECT_EQ(bare.cornerRadius, 20);
    GridHighlight titled = gridHighlight(GridMode::apps, a, 100, true);
    EXPECT_EQ(titled.frame, QRectF(102, 180, 96, 116));
    EXPECT_EQ(titled.captionFrame, QRectF(90, 185, 120, 17)); // at least 120 wide
}

TEST(GridLayout, HitTestReachesEightPointsOutside) {
    std::vector<QRectF> frames{QRectF(100, 100, 50, 50), QRectF(200, 100, 50, 50)};
    EXPECT_EQ(gridHitTest(frames, {125, 125}), 0);
    EXPECT_EQ(gridHitTest(frames, {155, 125}), 0);  // 5 pt outside the right edge
    EXPECT_EQ(gridHitTest(frames, {159, 125}), -1); // 9 pt outside
    EXPECT_EQ(gridHitTest(frames, {225, 93}), 1);
    EXPECT_EQ(gridHitTest(frames, {175, 125}), -1);
    EXPECT_EQ(gridHoverFrame(GridMode::apps, QRectF(0, 0, 100, 100)), QRectF(8, 8, 84, 84));
    EXPECT_EQ(gridHoverFrame(GridMode::row, QRectF(0, 0, 100, 100)), QRectF(0, 0, 100, 100));
}
