// The tiles layout and the small 3D scene it stands in: geometry tables,
// the spin rule on the virtual clock, the caches, idle and rest, pointer
// queries on projected slabs, and the drawing (PNGs in png/ to look at).
#include "surfaces/SurfaceFactory.h"
#include "surfaces/TileSwitcherView.h"
#include "surfaces/TilesLayout.h"

#include "Views3dCards.h"
#include "platform/Dispatch.h"
#include "render/scene/SceneRenderer.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace bq;
using namespace bq::views3d;

namespace {

// Checks the tiles layout from plain geometry functions up to whole rendered pictures. The layout
// and scene tests call free functions, while TilesTest drives a TileSwitcherView on a virtual
// clock: present builds the tiles, select sets their new states at once, and advancing the clock
// lets the animations catch up. Tests therefore read state() for where a move ends and pass
// clock.now() where the moment matters. Pointer tests first project a slab's centre to the screen,
// so they follow the camera instead of relying on fixed coordinates.
constexpr double kPi = 3.14159265358979323846;

StyleParameters tilesStyle() {
    return StyleParameters::defaults(LayoutStyle::tiles); // glass, reflection 0, angle 40
}

class TilesTest : public ::testing::Test {
protected:
    // Declared before scoped, which is built from it; members are destroyed in reverse order, so
    // scoped ends while the clock still exists.
    VirtualDispatch clock;
    ScopedDispatch scoped{clock};

    void SetUp() override { clock.setNow(100); }

    // The view has its size and has handled its pending show events before a test calls present. A
    // size too small to build anything can be passed on purpose.
    std::unique_ptr<TileSwitcherView> makeView(QSize size = QSize(1440, 900)) {
        auto view = std::make_unique<TileSwitcherView>();
        view->resize(size);
        view->show();
        QApplication::processEvents();
        return view;
    }

    // Where tile i's slab centre lands on screen.
    static QPointF tileCentre(const TileSwitcherView& view, int i, double time) {
        // The slab hangs as the first child under the tile's holder. Its own origin is mapped to
        // the world at the given time, so a point taken during a move is stale once the clock
        // advances.
        const SceneNode& slab = *view.holder(i).children().front();
        return projectPoint(view.scene().camera, QSizeF(view.width(), view.height()),
                            slab.worldTransform(time).mapPoint({0, 0, 0}))
            .point;
    }
};

// One slab, red faces and green sides, turned by `degrees`, drawn alone.
QImage drawSlab(double degrees) {
    Scene scene;
    scene.camera.fieldOfView = 24;
    scene.camera.position = {0, 0, 12};
    auto node = SceneNode::make();
    auto slab = std::make_shared<Slab>();
    slab->width = 3;
    slab->height = 2;
    slab->depth = 0.6;
    slab->cornerRadius = 0.1;
    QImage red(64, 64, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    slab->texture = red;
    slab->sideColor = Qt::green;
    node->slab = slab;
    NodeState s;
    // The angle is stored in radians: 60 degrees becomes 60 * pi / 180 = 1.047.
    s.euler.y = degrees * kPi / 180;
    node->setState(s);
    scene.root->addChild(node);
    return renderScene(scene, QSizeF(400, 300), 1, 0).image;
}

// Counts nearly opaque pixels whose three channels each lie less than 30 from the wanted colour.
// That leaves room for slight differences in tone, yet pure red and pure green are 255 apart in
// two channels, so no pixel can count for both. Edge pixels blended with a clear background drop
// out by their alpha.
int countPixels(const QImage& img, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const QColor want(colour);
            if (c.alpha() > 250 && std::abs(c.red() - want.red()) < 30 &&
                std::abs(c.green() - want.green()) < 30 && std::abs(c.blue() - want.blue()) < 30)
                ++n;
        }
    return n;
}

} // namespace

// In the two height-limited rows the box is 0.32 of the bounds' height: 160 of 500 and 288 of 900.
// In the first row 198 stays below that 288, so the width decides there.
TEST(TilesLayout, CardSizes) {
    struct Case {
        QSizeF bounds;
        bool windows;
        QSizeF box;
    } cases[] = {
        {{1440, 900}, true, {316, 198}},
        {{1440, 900}, false, {72, 72}},
        {{1440, 500}, true, {256, 160}}, // height-limited
        {{3000, 900}, true, {460, 288}}, // width capped, then height-limited
    };
    for (const Case& c : cases)
        EXPECT_EQ(tileCardSize(c.bounds, c.windows, 1), c.box)
            << c.bounds.width() << "x" << c.bounds.height();
}

// In a ring the offset is the shorter signed way from the selection. With 6 tiles and tile 0
// selected, tile 4 is 4 steps ahead or 2 back, hence -2; tile 3 is equally far both ways and takes
// the positive side. With 4 tiles the offset is simply the index minus the selection.
TEST(TilesLayout, OffsetsCloseIntoARingFromFiveTiles) {
    struct Case {
        int n, selection;
        std::vector<int> offsets;
    } cases[] = {
        {6, 0, {0, 1, 2, 3, -2, -1}}, {5, 2, {-2, -1, 0, 1, 2}}, {4, 0, {0, 1, 2, 3}}, // no ring below five
    };
    for (const Case& c : cases)
        for (int i = 0; i < c.n; ++i)
            EXPECT_EQ(tileOffset(i, c.selection, c.n), c.offsets[size_t(i)]) << "n " << c.n << " tile " << i;
}

// One tile needs a half width of 186; 2 or 3 tiles need 341.28 more, which is 1.08 times the card
// width of 316. The same step again for 4 tiles would give 868.56, beyond half of the 1440 wide
// view, so the result stops at 680, which is 40 short of that half.
TEST(TilesLayout, GlassHalfWidthSlabSizesAndShapeKeys) {
    EXPECT_DOUBLE_EQ(tileGlassHalfWidth(1, 316, 1440, 1), 186);
    EXPECT_NEAR(tileGlassHalfWidth(2, 316, 1440, 1), 527.28, 1e-9);
    EXPECT_NEAR(tileGlassHalfWidth(3, 316, 1440, 1), 527.28, 1e-9);
    EXPECT_DOUBLE_EQ(tileGlassHalfWidth(4, 316, 1440, 1), 680);

    // Divided by the unit 99, the box is 3.192 by 2. A picture 1.6 times as wide as high fills the
    // width and takes 3.192 / 1.6 = 1.995 of the height.
    const QSizeF wide = tileSlabSize({316, 198}, 99, true, {1600, 1000});
    EXPECT_NEAR(wide.width(), 3.192, 0.001);
    EXPECT_NEAR(wide.height(), 1.995, 0.001);
    // Here the height is the limit: 2 * 1000 / 1600 = 1.25 wide.
    const QSizeF tall = tileSlabSize({316, 198}, 99, true, {1000, 1600});
    EXPECT_NEAR(tall.width(), 1.25, 0.001);
    EXPECT_NEAR(tall.height(), 2, 0.001);
    // An icon slab ignores the picture's aspect and fills its box: 72 / 36 = 2 both ways.
    EXPECT_EQ(tileSlabSize({72, 72}, 36, false, {1600, 1000}), QSizeF(2, 2));

    // Sizes appear in the key as quarter units, so 3 by 2 reads 12x8. The letter at the end keeps
    // a window slab and an icon slab of equal size apart.
    EXPECT_EQ(tileShapeKey(false, 3, 2), "12x8w");
    EXPECT_EQ(tileShapeKey(true, 2, 2), "8x8i");
    const Slab icon = tileSlabShape(true, 2, 2);
    EXPECT_DOUBLE_EQ(icon.cornerRadius, 0.62);
    EXPECT_DOUBLE_EQ(icon.depth, 0.1);
}

// The tint moves the edge colour 0.28 of the way to white: blue's red channel goes from 0 to 0.28,
// while its blue channel is already full and stays at 1. White has nowhere to go and stays white.
TEST(TilesLayout, EdgeTintLightensTheEdgeColour) {
    QImage blue(100, 60, QImage::Format_ARGB32_Premultiplied);
    blue.fill(QColor(0, 0, 255));
    const QColor tint = *tileEdgeTint(blue);
    EXPECT_NEAR(tint.redF(), 0.28, 0.01);
    EXPECT_NEAR(tint.blueF(), 1.0, 0.01);
    QImage white(100, 60, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    EXPECT_NEAR(tileEdgeTint(white)->redF(), 1.0, 0.01);
    // An empty image has no edge to take a colour from, so the result is empty; test it before
    // dereferencing unless the image is known to have pixels.
    EXPECT_FALSE(tileEdgeTint(QImage()));
    const QImage texture = tileIconTexture(iconImage(0));
    EXPECT_EQ(texture.size(), QSize(512, 512));
    EXPECT_EQ(texture.pixelColor(2, 2), QColor(Qt::white)); // the margin falls outside: white
}

// Seen head on from the centre line, the front face covers the sides even in perspective, so not
// one green pixel may appear. At 60 degrees, leaving perspective aside, the face narrows to 3 *
// cos 60 = 1.5 and the side shows 0.6 * sin 60 = 0.52. The counts are loose lower limits, not
// expected areas.
TEST(Scene, AFaceOnSlabShowsNoSideAndATurnedOneShowsABand) {
    const QImage faceOn = drawSlab(0);
    EXPECT_GT(countPixels(faceOn, qRgb(255, 0, 0)), 1000);
    EXPECT_EQ(countPixels(faceOn, qRgb(0, 255, 0)), 0);
    const QImage turned = drawSlab(60);
    EXPECT_GT(countPixels(turned, qRgb(255, 0, 0)), 500);
    EXPECT_GT(countPixels(turned, qRgb(0, 255, 0)), 300);
    turned.save(pngPath("scene-slab-60"));
}

TEST(Scene, HitTestTakesTheNearestVisibleSlab) {
    Scene scene;
    scene.camera.position = {0, 0, 10};
    auto make = [&](double z, double opacity) {
        auto node = SceneNode::make();
        node->slab = std::make_shared<Slab>();
        NodeState s;
        s.position = {0, 0, z};
        s.opacity = opacity;
        node->setState(s);
        scene.root->addChild(node);
        return node;
    };
    // Both slabs lie on the line through the view's centre, (200, 150), at distances of 12 and 10
    // from the camera, so only depth can decide between them.
    auto back = make(-2, 1);
    auto front = make(0, 1);
    const QSizeF view(400, 300);
    EXPECT_EQ(hitTestScene(scene, view, {200, 150}, 0), front.get());
    // setState takes a whole state, so the current one is copied first to keep the position. At
    // opacity 0 the slab no longer counts as hit and the one behind it is found.
    NodeState s = front->state();
    s.opacity = 0;
    front->setState(s);
    EXPECT_EQ(hitTestScene(scene, view, {200, 150}, 0), back.get());
    EXPECT_EQ(hitTestScene(scene, view, {5, 5}, 0), nullptr);
    EXPECT_GT(projectedBounds(scene, *back, view, 0).width(), 10);
}

TEST_F(TilesTest, PresentBuildsTilesCameraCaptionAndStage) {
    auto view = makeView();
    std::vector<SurfaceCard> cards = windowCards(3);
    view->present(cards, 0, CardMode::windows, tilesStyle(), Appearance::dark, 1);
    EXPECT_EQ(view->box(), QSizeF(316, 198));
    // The unit is half the box height, 198 / 2 = 99, so a slab as high as the box measures 2
    // units.
    EXPECT_EQ(view->unit(), 99);
    ASSERT_TRUE(view->glassHalfWidth());
    EXPECT_NEAR(*view->glassHalfWidth(), 527.28, 1e-6);
    // On glass the third tile lies beyond the glass: invisible, and it takes no click.
    EXPECT_EQ(view->holder(1).state().opacity, 1);
    EXPECT_EQ(view->holder(2).state().opacity, 0);
    // The invisible tile still has its place in the row, and the clicks below aim exactly there:
    // they must pass through to the background.
    EXPECT_NEAR(view->holder(2).state().position.x, 5.24, 0.01);
    int clicked = -1, background = 0;
    view->onCardClick = [&](int i) { clicked = i; };
    view->onBackgroundClick = [&] { ++background; };
    view->primaryClick(tileCentre(*view, 2, clock.now()));
    EXPECT_EQ(clicked, -1);
    EXPECT_EQ(background, 1);
    EXPECT_FALSE(view->cardHover(tileCentre(*view, 2, clock.now())));
    view->primaryClick(tileCentre(*view, 1, clock.now()));
    EXPECT_EQ(clicked, 1);
    auto hover = view->cardHover(tileCentre(*view, 0, clock.now()));
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->index, 0);
    EXPECT_GT(hover->frame.width(), 300);
    // The stage glass holds the visible tiles and the caption.
    ASSERT_TRUE(view->glassBounds());
    EXPECT_TRUE(view->glassBounds()->contains(tileCentre(*view, 1, clock.now())));
    // The y axis points up here, so QRectF::top(), the smallest y, is the lower edge on screen:
    // the glass reaches below the caption.
    EXPECT_LT(view->glassBounds()->top(), view->label().frame().top());
    EXPECT_EQ(TileSwitcherView::styleTimings().size(), 4u);
    EXPECT_TRUE(TileSwitcherView::styleTimings()[0].startsWith("wake "));

    // Too small: nothing is built until the first usable layout.
    auto small = makeView(QSize(30, 900));
    small->present(cards, 1, CardMode::windows, tilesStyle(), Appearance::dark, 1);
    EXPECT_EQ(small->presentedSize(), QSizeF());
    // The resize event builds the tiles from the cards and the selection that the earlier present
    // call left behind.
    small->resize(1440, 900);
    QApplication::processEvents();
    EXPECT_EQ(small->presentedSize(), QSizeF(1440, 900));
    EXPECT_EQ(small->selection(), 1);
}

// A spin takes a whole turn, 2 * pi, off the stored angle of both tiles, and later moves don't add
// it back: tile 1 still carries its -2 * pi after the plain move to tile 2. An expected angle is
// therefore the resting angle plus the turns made so far.
TEST_F(TilesTest, ASingleStepAfterAPauseSpinsTheTwoTilesInvolved) {
    auto view = makeView();
    view->present(windowCards(6), 0, CardMode::windows, tilesStyle(), Appearance::dark, 1);
    auto turn = [&](int i) { return view->holder(i).state().euler.y; };
    const double deg40 = 40 * kPi / 180;
    clock.advance(0.5);
    view->select(1); // 0.5 s after the last move: the two tiles make a full extra turn
    EXPECT_NEAR(turn(1), -2 * kPi, 1e-9);
    EXPECT_NEAR(turn(0), deg40 - 2 * kPi, 1e-9);
    clock.advance(0.2);
    view->select(2); // 0.2 s later: a plain move
    EXPECT_NEAR(turn(2), 0, 1e-9);
    EXPECT_NEAR(turn(1), deg40 - 2 * kPi, 1e-9);
    // Longer than the pause that brought the spin above, so only the length of the jump can
    // prevent one here.
    clock.advance(1);
    view->select(4); // a jump of two never spins
    EXPECT_NEAR(turn(4), 0, 1e-9);
    EXPECT_NEAR(turn(2), deg40, 1e-9);

    // Round the ring from the first tile to the last: one step left, and the
    // tile crossing from one end to the other jumps.
    view->present(windowCards(6), 0, CardMode::windows, tilesStyle(), Appearance::dark, 1);
    clock.advance(0.1);
    view->select(5);
    // With tile 0 selected, tile 3 stood at offset 3, the right end. One step further would be 4,
    // which wraps to -2 at the left end; sliding there would cross the whole row, so the tile is
    // placed without animation. Tile 4 only goes from -2 to -1 and does animate.
    EXPECT_EQ(tileOffset(3, 5, 6), -2);
    EXPECT_FALSE(view->holder(3).isAnimating(clock.now()));
    EXPECT_TRUE(view->holder(4).isAnimating(clock.now()));
}

// Four tiles form no ring, so going from tile 0 to tile 3 shifts each offset by 3, and all the
// holders take their places without animation. The step back from 3 to 2 shifts them by one, and
// then all of them animate.
TEST_F(TilesTest, WithoutARingAFarMoveJumpsTheWholeRow) {
    auto view = makeView();
    StyleParameters s = tilesStyle();
    s.background = BackgroundStyle::blur;
    view->present(windowCards(4), 0, CardMode::windows, s, Appearance::dark, 1);
    clock.advance(0.1);
    view->select(3);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(view->holder(i).isAnimating(clock.now())) << i;
    clock.advance(1);
    view->select(2);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(view->holder(i).isAnimating(clock.now())) << i;
}

TEST_F(TilesTest, TheSceneDrawsOnlyWhileSomethingMovesAndRestsWhenHidden) {
    auto view = makeView();
    view->present(windowCards(6), 0, CardMode::windows, tilesStyle(), Appearance::dark, 1);
    EXPECT_TRUE(view->sceneView()->isPlaying());
    // The opening move takes 0.3 s and the scene goes on drawing for 0.12 s after it; the last
    // 0.01 s steps past that end.
    clock.advance(0.3 + 0.12 + 0.01);
    EXPECT_FALSE(view->sceneView()->isPlaying());
    const int still = view->sceneView()->framesDrawn();
    // 0.43 s at 60 Hz comes to about 25 frames, so a limit of 20 leaves some slack.
    EXPECT_GT(still, 20); // a frame per screen refresh (60 Hz here) for 0.43 s
    clock.advance(5);
    EXPECT_EQ(view->sceneView()->framesDrawn(), still); // at rest: no frames
    StyleParameters snappy = tilesStyle();
    snappy.motion = Motion::snappy;
    view->present(windowCards(6), 0, CardMode::windows, snappy, Appearance::dark, 1);
    // Lets the opening end and also gives the pause without which the next step would not spin.
    clock.advance(1);
    view->select(1); // a spin lasts 0.72 / 1.35 s
    // 0.72 / 1.35 = 0.533 s of spin plus the 0.12 s tail ends at 0.653 s. The two checks stand on
    // either side of it, at 0.643 and 0.663.
    clock.advance(0.72 / 1.35 + 0.12 - 0.01);
    EXPECT_TRUE(view->sceneView()->isPlaying());
    clock.advance(0.02);
    EXPECT_FALSE(view->sceneView()->isPlaying());

    EXPECT_EQ(view->debugSummary(), "resting=false attached=true playing=false views=2");
    view->animateExit();
    view->rest();
    EXPECT_EQ(view->debugSummary(), "resting=true attached=false playing=false views=1");
    // The point is the centre of the 1440 by 900 view, where a tile would otherwise stand; at rest
    // the answer is -1, for no tile.
    EXPECT_EQ(view->tileAt(QPointF(720, 450)), -1);
    view->present(windowCards(6), 2, CardMode::windows, tilesStyle(), Appearance::dark, 1);
    EXPECT_TRUE(view->debugSummary().startsWith("resting=false attached=true"));
    // The exit was started before the rest, and the view is now in use again, so no trace of that
    // animation may remain on the layer.
    EXPECT_EQ(view->rootLayer()->sublayers().front()->animation("exit"), nullptr);
}

TEST_F(TilesTest, IconTexturesAreSharedByImageAndBadgeLabel) {
    auto view = makeView();
    std::vector<SurfaceCard> cards{appCard(0), appCard(0), appCard(0)};
    // Copies of a QImage share their data, so all three cards carry the same picture and only the
    // badge can tell them apart.
    const QImage shared = iconImage(7);
    for (SurfaceCard& c : cards)
        c.bareIcon = shared;
    cards[0].dockBadge = cards[1].dockBadge = QString("3");
    cards[2].dockBadge = QString("4");
    // The cache is static and can already hold textures from other tests, so only its growth is
    // checked: labels 3, 3 and 4 on one picture make two new entries.
    const size_t before = TileSwitcherView::textureCacheSize();
    view->present(cards, 0, CardMode::apps, tilesStyle(), Appearance::dark, 1);
    EXPECT_EQ(TileSwitcherView::textureCacheSize(), before + 2);
    EXPECT_EQ(view->slabSize(0), QSizeF(2, 2));
    EXPECT_LE(TileSwitcherView::shapeCacheSize(), 25u);
    // A capture arriving for a tile rebuilds that slab with the picture's aspect.
    view->present(windowCards(3), 0, CardMode::windows, tilesStyle(), Appearance::dark, 1);
    view->updateCard(0, windowContent(1000, 1600, 0));
    EXPECT_NEAR(view->slabSize(0).width(), 1.25, 0.001);
    view->updateCard(3, windowContent(1000, 1600, 0)); // out of range: ignored
}

// Read from the right, the row is the mirror image: the next tile on the left.
TEST_F(TilesTest, RightToLeftStandsTheNextTileOnTheLeft) {
    auto ltr = makeView();
    auto rtl = makeView();
    rtl->setLayoutDirection(Qt::RightToLeft);
    for (TileSwitcherView* v : {ltr.get(), rtl.get()})
        v->present(windowCards(5), 1, CardMode::windows, tilesStyle(), Appearance::dark, 1);
    clock.advance(1);
    const double mid = 1440 / 2.0;
    // With tile 1 selected, tiles 0, 1 and 2 stand at offsets -1, 0 and 1. Mirroring about the
    // middle, 720, would turn an x of 900 into 540.
    for (int i : {0, 1, 2}) {
        const QPointF l = tileCentre(*ltr, i, clock.now()), r = tileCentre(*rtl, i, clock.now());
        EXPECT_NEAR(r.x() - mid, mid - l.x(), 0.5) << "tile " << i;
        EXPECT_NEAR(r.y(), l.y(), 0.5) << "tile " << i;
    }
    EXPECT_LT(tileCentre(*rtl, 2, clock.now()).x(), mid) << "the next tile is on the left";
    EXPECT_GT(tileCentre(*rtl, 0, clock.now()).x(), mid) << "the first tile is on the right";
    for (bool dark : {true, false}) {
        rtl->setTitle("App 1", QString("Window 1"), false);
        rtl->present(windowCards(5), 1, CardMode::windows, tilesStyle(),
                     dark ? Appearance::dark : Appearance::light, 1);
        clock.advance(1);
        saveComposite(*rtl, dark ? "tiles-rtl-dark" : "tiles-rtl-light", clock.now(), dark);
    }
}

TEST(TilesFactory, TilesGetTheirOwnView) {
    std::unique_ptr<SwitcherSurface> view(makeSurface(LayoutStyle::tiles));
    // dynamic_cast also gives null for a null pointer, so this assertion covers both a missing
    // view and one of the wrong type before the view is used.
    ASSERT_NE(dynamic_cast<TileSwitcherView*>(view.get()), nullptr);
    EXPECT_TRUE(view->clickCommits());
    EXPECT_EQ(view->rowStep(), 1);
}

TEST_F(TilesTest, DrawsSlabsOnTheFloorWithCaption) {
    for (int n : {3, 9, 30})
        for (bool dark : {true, false})
            for (bool windows : {true, false}) {
                auto view = makeView();
                std::vector<SurfaceCard> cards;
                // Every third window card (2, 5, 8 and so on) gets 1000 instead of 1600, so that
                // slabs of different shapes stand in one row.
                for (int i = 0; i < n; ++i)
                    cards.push_back(windows ? windowCard(i, i % 3 == 2 ? 1000 : 1600, 1000) : appCard(i));
                if (!windows)
                    cards[1].dockBadge = QString("12");
                StyleParameters s = tilesStyle();
                s.reflection = windows ? 0.5 : 0; // once with the floor's reflection
                view->setTitle("App 1", QString("Window 1"), false);
                view->present(cards, 1, windows ? CardMode::windows : CardMode::apps, s,
                              dark ? Appearance::dark : Appearance::light, 1);
                clock.advance(0.5); // the scene settles and stops drawing
                const QString name = QString("tiles-%1-%2-%3")
                                         .arg(windows ? "windows" : "apps")
                                         .arg(n)
                                         .arg(dark ? "dark" : "light");
                QImage img = render(*view->rootLayer(), clock.now(), 1);
                saveComposite(*view, name, clock.now(), dark);
                const QPointF c = tileCentre(*view, 1, clock.now());
                // The projected point counts y upwards and image rows count downwards: in a
                // picture 900 high, a y of 450 reads row 449.
                const QColor at = img.pixelColor(int(c.x()), img.height() - 1 - int(c.y()));
                // A window slab must show the hue of card 1 at its centre, within 12 degrees. For
                // an app icon only an almost opaque pixel is required.
                if (windows)
                    EXPECT_NEAR(at.hue(), hue(1).hue(), 12) << name.toStdString();
                else
                    EXPECT_GT(at.alpha(), 250) << name.toStdString();
                EXPECT_EQ(view->label().string().plainText(), "App 1\nWindow 1");
            }
}
