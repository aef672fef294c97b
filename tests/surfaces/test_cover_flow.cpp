// The cover-flow and shelf layouts: the geometry tables, the card layer,
// the row's spring on the virtual clock, clicks and hover on the projected
// cards, and the drawing itself (PNGs in png/ to look at).
#include "surfaces/CoverFlowView.h"
#include "surfaces/GridSwitcherView.h"
#include "surfaces/SurfaceFactory.h"

#include "Views3dCards.h"
#include "platform/Dispatch.h"
#include "render/layers/Layer.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace bq;
using namespace bq::views3d;

namespace {

StyleParameters coverStyle(LayoutStyle layout = LayoutStyle::coverFlow) {
    return StyleParameters::defaults(layout);
}

// The virtual clock is a member ahead of the scope that installs it, so it is built first and
// destroyed last. Views are locals of the test bodies and therefore go before both. Time moves
// only when a test advances the clock, which makes frame counts exact.
class CoverFlowTest : public ::testing::Test {
protected:
    VirtualDispatch clock;
    ScopedDispatch scoped{clock};

    // The clock starts away from zero because coverFlowFrameTime treats a previous time of 0 as
    // "no frame yet".
    void SetUp() override { clock.setNow(100); }

    // Showing the view and draining the event queue delivers the pending resize and show events,
    // so the view has its real size before a test calls present. The caller owns the view, and
    // destroying it in mid-glide is allowed.
    std::unique_ptr<CoverFlowView> makeView(CoverFlowMode mode, QSize size = QSize(1440, 900)) {
        auto view = std::make_unique<CoverFlowView>(mode);
        view->resize(size);
        view->show();
        QApplication::processEvents();
        return view;
    }

    // Advances one display-link frame: the row moves once per refresh of the screen.
    void frame() { clock.advance(1.0 / screenRefreshRate()); }
};

} // namespace

// Boxes for windows keep a width of 1.6 times the height: 360 / 1.6 = 225, and 192 / 1.6 = 120.
// Sizes are whole points, so the capped width of 620 gives 387 and not 387.5. Without windows the
// box is square.
TEST(CoverFlowLayout, CardBoxesFollowTheBoundsModeAndCaps) {
    struct Case {
        CoverFlowMode mode;
        QSizeF bounds;
        bool windows;
        QSizeF box;
    } cases[] = {
        {CoverFlowMode::flow, {1440, 900}, true, {403, 252}},
        {CoverFlowMode::shelf, {1440, 900}, true, {360, 225}},
        {CoverFlowMode::flow, {1440, 900}, false, {249, 249}},
        {CoverFlowMode::flow, {1000, 300}, true, {192, 120}},  // height-limited
        {CoverFlowMode::flow, {2560, 1440}, true, {620, 387}}, // width capped at 620
    };
    for (const Case& c : cases)
        EXPECT_EQ(coverFlowCardBox(c.mode, c.bounds, c.windows, 1), c.box)
            << c.bounds.width() << "x" << c.bounds.height();
}

// The raw distance i - position is folded back into the ring. In flow the row spreads both ways:
// with 5 cards at position 0, card 3 becomes 3 - 5 = -2. On the shelf it runs one way from the
// selected card: with 4 cards at position 1, card 0 becomes -1 + 4 = 3.
TEST(CoverFlowLayout, OffsetsWrapRoundTheRow) {
    struct Case {
        CoverFlowMode mode;
        int n;
        double position;
        std::vector<double> offsets;
    } cases[] = {
        {CoverFlowMode::flow, 5, 0, {0, 1, 2, -2, -1}},
        {CoverFlowMode::flow, 6, 0, {0, 1, 2, 3, -2, -1}}, // the extra card goes right
        {CoverFlowMode::flow, 2, 1, {-1, 0}},              // two cards never wrap in flow
        {CoverFlowMode::shelf, 2, 1, {1, 0}},              // ... but do on the shelf
        {CoverFlowMode::shelf, 4, 1, {3, 0, 1, 2}},
        {CoverFlowMode::flow, 1, 0, {0}},
    };
    // Each offsets list must hold n entries, since the inner loop indexes it by card number.
    for (const Case& c : cases)
        for (int i = 0; i < c.n; ++i)
            EXPECT_DOUBLE_EQ(coverFlowOffset(c.mode, c.n, i - c.position), c.offsets[size_t(i)])
                << "n " << c.n << " card " << i;
    // A card fades out over the last half place before the seam.
    EXPECT_DOUBLE_EQ(coverFlowSeamFade(CoverFlowMode::flow, 5, 2.0), 1.0);
    // With 5 cards the seam lies at 2.5, so the fade starts at 2.0 and is half done at 2.25: (2.5
    // - 2.25) / 0.5 = 0.5.
    EXPECT_DOUBLE_EQ(coverFlowSeamFade(CoverFlowMode::flow, 5, 2.25), 0.5);
    // Two cards in flow have no seam because they never wrap. Half of their ring is 1.0, so the
    // fade rule for larger rows would make this neighbour invisible.
    EXPECT_DOUBLE_EQ(coverFlowSeamFade(CoverFlowMode::flow, 2, 1.0), 1.0);
}

// The anchor is negative when the selected card stands left of the middle. More cards to its right
// push it further left to balance the row, but 30 cards stop at -404. A single card has nothing to
// balance and stays at 0.
TEST(CoverFlowLayout, ShelfAnchorCentresTheRowUntilTheLeftMarginStopsIt) {
    StyleParameters s = coverStyle(LayoutStyle::shelf); // angle 55
    EXPECT_EQ(shelfAnchor(5, 1440, 360, s), -274);
    EXPECT_EQ(shelfAnchor(30, 1440, 360, s), -404);
    EXPECT_EQ(shelfAnchor(1, 1440, 360, s), 0);
}

// The result is optional, and an empty one means that no spotlight is drawn. Only the clear and
// blur rows may be dereferenced. On a clear background the strength depends on the other
// arguments: 0.88 in place of 0.22, or a width of 30, leaves no spotlight.
TEST(CoverFlowLayout, SpotlightStrengthByBackground) {
    EXPECT_NEAR(*spotlightAlpha(BackgroundStyle::clear, 0.22, 1440), 0.846, 0.001);
    EXPECT_DOUBLE_EQ(*spotlightAlpha(BackgroundStyle::blur, 0.22, 1440), 0.18);
    EXPECT_FALSE(spotlightAlpha(BackgroundStyle::glass, 0.22, 1440));
    EXPECT_FALSE(spotlightAlpha(BackgroundStyle::dark, 0.22, 1440));
    EXPECT_FALSE(spotlightAlpha(BackgroundStyle::clear, 0.88, 1440));
    EXPECT_FALSE(spotlightAlpha(BackgroundStyle::clear, 0.22, 30));
}

// A target is a place on an endless line, not a card index, so the row can keep turning in one
// direction without jumping back. From 7 in a ring of 5 the row shows card 2, so card 3 is one
// step on, at 8. Rows that do not wrap clamp the requested card to the last one instead.
TEST(CoverFlowLayout, SelectTakesTheShortestWayRoundOrClamps) {
    struct Case {
        CoverFlowMode mode;
        int n;
        double from;
        int k;
        double target;
    } cases[] = {
        {CoverFlowMode::flow, 5, 0, 4, -1}, // one place left, not four right
        {CoverFlowMode::flow, 4, 0, 2, 2},  // a tie goes forward
        {CoverFlowMode::flow, 4, 3, 0, 4},
        {CoverFlowMode::flow, 2, 0, 1, 1},
        {CoverFlowMode::flow, 2, 0, 5, 1}, // no wrap: clamped
        {CoverFlowMode::shelf, 2, 1, 0, 2},
        {CoverFlowMode::flow, 5, 7, 3, 8}, // the target keeps growing round the ring
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(coverFlowSelectTarget(c.mode, c.n, c.from, c.k), c.target)
            << "n " << c.n << " from " << c.from << " to " << c.k;
    // This is the way back from a place on the line to a card. The remainder has to be made
    // non-negative: -1 % 5 is -1 in C++, while the card wanted is 4.
    EXPECT_EQ(coverFlowIndexFor(-1, 5), 4);
    EXPECT_EQ(coverFlowIndexFor(8, 5), 3);
}

// The step function updates position and velocity in place and returns true on the step that comes
// to rest. The first step is checked against fixed numbers so that a change of stiffness or
// damping shows up here before it shows in the frame counts.
TEST(CoverFlowLayout, SpringTraceAndFrameTimeClamps) {
    double p = 0, v = 0;
    EXPECT_FALSE(coverFlowSpringStep(p, v, 1, 1.0 / 120, Motion::standard));
    EXPECT_NEAR(v, 4.821, 0.001);
    EXPECT_NEAR(p, 0.027, 0.001);
    int frames = 1;
    // The step that returns true ends the loop without being counted, hence frames + 1 below: 53
    // steps at 120 Hz, about 0.44 s.
    while (!coverFlowSpringStep(p, v, 1, 1.0 / 120, Motion::standard))
        ++frames;
    EXPECT_EQ(frames + 1, 53);
    // Exact comparison is intended: the last step snaps to the target and clears the velocity, so
    // no residue is left to build up over many selections.
    EXPECT_EQ(p, 1.0);
    EXPECT_EQ(v, 0.0);

    // The arguments are the previous time, the current time and the nominal frame. A stall of 0.5
    // s counts as 1/30 s, so the row does not leap after a hang, and a gap of 1 ms is raised to
    // 1/240 s.
    EXPECT_DOUBLE_EQ(coverFlowFrameTime(0, 5, 1.0 / 120), 1.0 / 120); // first frame: nominal
    EXPECT_DOUBLE_EQ(coverFlowFrameTime(5, 5.5, 1.0 / 120), 1.0 / 30);
    EXPECT_DOUBLE_EQ(coverFlowFrameTime(5, 5.001, 1.0 / 120), 1.0 / 240);
}

TEST(CoverFlowLayout, QuadContainsEitherWindingAndEdges) {
    // Corners run top left, top right, bottom right, bottom left with y pointing up, the same
    // order that cardQuad returns. The reversed copy matters because a test on the sign of the
    // cross products must not depend on the winding.
    const std::array<QPointF, 4> cw{QPointF(0, 10), QPointF(10, 10), QPointF(10, 0), QPointF(0, 0)};
    const std::array<QPointF, 4> ccw{cw[3], cw[2], cw[1], cw[0]};
    for (const auto& q : {cw, ccw}) {
        EXPECT_TRUE(quadContains(q, {5, 5}));
        EXPECT_TRUE(quadContains(q, {10, 5})); // on an edge
        EXPECT_FALSE(quadContains(q, {11, 5}));
    }
}

// The picture keeps the height of the box and takes its width from the aspect ratio, limited to
// between 0.6 and 1.9. At 1.9 the width is 225 * 1.9 = 427.5, stored as 427, and centring it gives
// (360 - 427.5) / 2 = -33.75, rounded down to -34.
TEST(CardLayer, PictureRectanglesRadiiAndIconSizes) {
    struct Case {
        QSize pixels;
        QRectF rect;
    } cases[] = {
        {{1600, 1000}, {0, 0, 360, 225}},
        {{3000, 1000}, {-34, 0, 427, 225}}, // aspect 1.9, wider than the box
        {{500, 1000}, {112, 0, 135, 225}},  // aspect 0.6
        {{10, 1}, {-34, 0, 427, 225}},      // a 1-pixel-high picture counts as 1 high
    };
    for (const Case& c : cases)
        EXPECT_EQ(framedPictureRect(c.pixels, {360, 225}), c.rect) << c.pixels.width();
    EXPECT_EQ(framedCornerRadius(360), 7);
    EXPECT_EQ(framedCornerRadius(192), 6);
    // The icon grows with the card up to a limit: cards of 240 and of 400 both get 34.
    EXPECT_EQ(cardIconSide(120), 18);
    EXPECT_EQ(cardIconSide(100), 16);
    EXPECT_EQ(cardIconSide(240), 34);
    EXPECT_EQ(cardIconSide(400), 34);
}

// One layer is configured again and again for different kinds of card. Each configure must
// therefore set every part's visibility afresh, or a part shown for the previous card would
// remain.
TEST(CardLayer, PartsShownPerKindOfCard) {
    CardLayer layer;
    SurfaceCard window = windowCard(0);
    window.badge = CardBadge::onDesktop(2);
    // The reflection strength is just above the cut-off. The same card at exactly 0.001 further
    // down loses its reflection.
    layer.configure(window, {360, 225}, 0.0011);
    EXPECT_TRUE(layer.isFramed());
    EXPECT_FALSE(layer.reflection->isHidden());
    EXPECT_FALSE(layer.icon->isHidden());
    EXPECT_FALSE(layer.badge->isHidden());
    // The badge is 22 points square and sits 7 points in from the right and top edges, which is
    // where 29 comes from. Layer coordinates have y pointing up.
    EXPECT_EQ(layer.badge->frame(), QRectF(360 - 29, 225 - 29, 22, 22));
    // The reflection is 0.42 * 225 = 94.5 high and its top edge lies at y = -2, leaving a gap of 2
    // points under the card.
    EXPECT_EQ(layer.reflection->frame(), QRectF(0, -2 - 0.42 * 225, 360, 0.42 * 225));
    layer.configure(window, {360, 225}, 0.001);
    EXPECT_TRUE(layer.reflection->isHidden());

    // A placeholder has no picture of the window yet, so the shade stands in and the small icon is
    // left out. The badge is still shown.
    SurfaceCard placeholder = window;
    placeholder.content->isPlaceholder = true;
    layer.configure(placeholder, {360, 225}, 0.4);
    EXPECT_FALSE(layer.shade->isHidden());
    EXPECT_FALSE(layer.badge->isHidden());
    EXPECT_TRUE(layer.icon->isHidden());

    // An app icon card is its own artwork: it gets no frame, shade, small icon or rounded
    // clipping, and even a card that carries a badge does not show it.
    SurfaceCard icon = appCard(1);
    icon.badge = CardBadge::of(CardBadge::Kind::hidden);
    icon.content->size = QSizeF(200, 200);
    layer.configure(icon, {249, 249}, 0.4);
    EXPECT_FALSE(layer.isFramed());
    EXPECT_TRUE(layer.shade->isHidden());
    EXPECT_TRUE(layer.icon->isHidden());
    EXPECT_TRUE(layer.badge->isHidden());
    EXPECT_EQ(layer.artwork->cornerRadius(), 0);
    EXPECT_FALSE(layer.artwork->masksToBounds());
    // The inset is a fraction of the icon's height, so an inset of 0.1 on this 200-point icon
    // would put the picture at y = -20.
    EXPECT_NEAR(layer.picture().y(), -icon.content->bottomInset * 200, 1e-9); // hangs below the floor

    // A card without content must clear what the icon card before it left in the layer.
    layer.configure(SurfaceCard{}, {249, 249}, 0.4);
    EXPECT_TRUE(layer.artwork->isHidden());
    EXPECT_TRUE(layer.reflection->isHidden());
}

// Three presents on one view: an index past the end, a negative index, and an empty row. The
// selection is clamped each time, and the empty row must also drop the glass and hit areas of the
// row before it.
TEST_F(CoverFlowTest, PresentLaysOutFloorLabelSelectionAndGlass) {
    auto view = makeView(CoverFlowMode::flow);
    StyleParameters s = coverStyle();
    view->present(windowCards(5), 7, CardMode::windows, s, Appearance::dark, 1);
    EXPECT_EQ(view->box(), QSizeF(403, 252));
    EXPECT_EQ(view->target, 4); // clamped
    // 450 is half of the view's height, so the floor is floor(450 - 75.6) = 374. The search field
    // then starts 34 points above the card tops, at 374 + 252 + 34 = 660.
    EXPECT_EQ(view->floorY(), std::floor(450 - 252 * 0.3));
    ASSERT_TRUE(view->searchFieldBottom());
    EXPECT_EQ(*view->searchFieldBottom(), 252 + view->floorY() + 34);
    EXPECT_FALSE(view->glassBounds()); // blur background: no stage glass
    EXPECT_FALSE(view->spotlight().isHidden());

    // Glass without reflection: the caption sits 10 pt under the floor.
    s.background = BackgroundStyle::glass;
    s.reflection = 0;
    view->present(windowCards(5), -1, CardMode::windows, s, Appearance::dark, 1);
    EXPECT_EQ(view->target, 0);
    // With y pointing up, QRectF::bottom() is the larger y and therefore the visually upper edge
    // of the caption.
    EXPECT_EQ(view->label().frame().bottom(), std::floor(view->floorY() - 10));
    ASSERT_TRUE(view->glassBounds());
    // The glass reaches 1.45 card widths to each side of the middle, about 1169 points in all.
    EXPECT_NEAR(view->glassBounds()->width(), 2 * 403 * 1.45, 1);
    EXPECT_TRUE(view->spotlight().isHidden());

    view->present({}, 3, CardMode::windows, s, Appearance::dark, 1);
    EXPECT_EQ(view->target, 0);
    EXPECT_FALSE(view->glassBounds());
    EXPECT_TRUE(view->hitAreas().empty());
}

// Read from the right, the carousel and the shelf are mirror images: the
// next card on the left, the shelf's selected card and its caption on the right.
TEST_F(CoverFlowTest, RightToLeftRunsTheCarouselAndTheShelfTheOtherWay) {
    struct Case {
        CoverFlowMode mode;
        LayoutStyle style;
        const char* picture;
    };
    for (const Case& c : {Case{CoverFlowMode::flow, LayoutStyle::coverFlow, "coverflow-rtl"},
                          Case{CoverFlowMode::shelf, LayoutStyle::shelf, "shelf-rtl"}}) {
        SCOPED_TRACE(c.picture);
        auto ltr = makeView(c.mode);
        auto rtl = makeView(c.mode);
        // The direction is set before the first present, so the row is laid out mirrored from the
        // start.
        rtl->setLayoutDirection(Qt::RightToLeft);
        for (CoverFlowView* v : {ltr.get(), rtl.get()})
            v->present(windowCards(5), 1, CardMode::windows, coverStyle(c.style), Appearance::dark, 1);
        // Returns a null rectangle when the card has no hit area, which the assertion in the loop
        // below turns into a clear failure.
        auto area = [](const CoverFlowView& v, int index) {
            for (const auto& a : v.hitAreas())
                if (a.index == index)
                    return a.rect;
            return QRectF();
        };
        const double mid = 1440 / 2.0;
        // The selected card and the two after it are compared. Mirroring is about the middle at
        // 720: a centre at 900 from left to right has to appear at 540 from right to left.
        for (int i : {1, 2, 3}) {
            const QRectF l = area(*ltr, i), r = area(*rtl, i);
            ASSERT_FALSE(r.isNull()) << "card " << i;
            EXPECT_NEAR(r.center().x() - mid, mid - l.center().x(), 0.5) << "card " << i;
        }
        EXPECT_LT(area(*rtl, 2).center().x(), area(*rtl, 1).center().x()) << "the next card is on the left";
        // The caption is placed on whole points.
        EXPECT_NEAR(rtl->label().frame().center().x() - mid, mid - ltr->label().frame().center().x(), 2);
        // Both views must agree on having glass before either optional is read.
        ASSERT_EQ(ltr->glassBounds().has_value(), rtl->glassBounds().has_value());
        if (ltr->glassBounds()) {
            EXPECT_NEAR(rtl->glassBounds()->right(), 1440 - ltr->glassBounds()->left(), 0.5);
        }
        for (bool dark : {true, false}) {
            rtl->present(windowCards(5), 1, CardMode::windows, coverStyle(c.style),
                         dark ? Appearance::dark : Appearance::light, 1);
            // A second of virtual time passes before the picture is taken, more than the row needs
            // to settle.
            clock.advance(1);
            saveComposite(*rtl, QString(c.picture) + (dark ? "-dark" : "-light"), clock.now(), dark);
        }
    }
}

// At 30 points wide nothing can be laid out, so present only keeps the cards, the selection and
// the style. The view reports no cards and an invalid size until a resize makes room, and then the
// kept data is laid out without a second present.
TEST_F(CoverFlowTest, ATooSmallViewDrawsOnItsFirstUsableLayout) {
    auto view = makeView(CoverFlowMode::shelf, QSize(30, 900));
    view->present(windowCards(5), 2, CardMode::windows, coverStyle(LayoutStyle::shelf), Appearance::dark, 1);
    EXPECT_EQ(view->presentedSize(), QSizeF());
    EXPECT_EQ(view->count(), 0);
    view->resize(1440, 900);
    QApplication::processEvents();
    EXPECT_EQ(view->presentedSize(), QSizeF(1440, 900));
    EXPECT_EQ(view->count(), 5);
    EXPECT_EQ(view->target, 2);
    // The same value as shelfAnchor gives for 5 cards of 360 in 1440 points.
    EXPECT_EQ(view->anchorX(), -274);
}

TEST_F(CoverFlowTest, TheRowGlidesOnTheClockAndRestsOnTheTarget) {
    auto view = makeView(CoverFlowMode::flow);
    view->present(windowCards(9), 0, CardMode::windows, coverStyle(), Appearance::dark, 1);
    // The display link is created by the first glide, not by present.
    EXPECT_FALSE(view->hasDisplayLink());
    view->select(1);
    EXPECT_TRUE(view->isGliding());
    // The velocity and frame counts below hold for 60 Hz only, so another rate stops the test
    // here.
    ASSERT_EQ(screenRefreshRate(), 60) << "the test desktop's screen";
    // Half a frame of a 120 Hz clock is not yet a frame.
    clock.advance(1.0 / 120);
    EXPECT_EQ(view->velocity, 0);
    clock.advance(1.0 / 120);
    EXPECT_NEAR(view->velocity, 7.984, 0.01); // one 60 Hz step of the spring
    // No hover buttons while the row moves.
    EXPECT_FALSE(view->cardHover(QPointF(720, view->floorY() + 100)));
    // Counting starts at 1 for the step already taken above. The limit of 200 keeps a row that
    // never settles from hanging the test.
    int frames = 1;
    while (view->isGliding() && frames < 200) {
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 28);
    EXPECT_EQ(view->position, 1.0);
    // Settled: the link is paused and an idle row costs no frames.
    EXPECT_FALSE(view->isGliding());

    // Going round: from card 0 of 9 to card 8 is one step left.
    view->select(0);
    // One second is more than twice the 28 frames a single step needs, so the row is at rest
    // before the next selection.
    clock.advance(1);
    view->select(8);
    EXPECT_EQ(view->target, -1);
    clock.advance(1);
    // The position stays at -1 and is not rewritten to 8. It is turned into a card index only
    // where one is needed.
    EXPECT_EQ(view->position, -1);

    // The exit freezes the row.
    view->select(2);
    // One frame puts the row in motion, so that the exit interrupts a real glide.
    frame();
    view->animateExit();
    const double frozen = view->position;
    clock.advance(0.5);
    EXPECT_EQ(view->position, frozen);
    EXPECT_NE(view->stage().animation("exit"), nullptr);
    // Entering has to remove the exit animation from the stage, since the same view can be shown
    // again.
    view->animateEnter();
    EXPECT_EQ(view->stage().animation("exit"), nullptr);
}

TEST_F(CoverFlowTest, ReduceMotionJumpsWithoutALink) {
    auto view = makeView(CoverFlowMode::flow);
    view->present(windowCards(5), 0, CardMode::windows, coverStyle(), Appearance::dark, 1);
    view->setReduceMotion(true);
    view->select(3);
    // Card 3 of 5 is three steps right or two steps left of card 0, so the shortest way ends at
    // -2, reached at once.
    EXPECT_EQ(view->position, -2);
    EXPECT_FALSE(view->hasDisplayLink());
}

// The view is destroyed while its row is still gliding, and the clock that drives the frames
// outlives it. Its link must be unregistered by the destructor.
TEST_F(CoverFlowTest, ADiscardedViewTakesItsDisplayLinkWithIt) {
    auto view = makeView(CoverFlowMode::flow);
    view->present(windowCards(5), 0, CardMode::windows, coverStyle(), Appearance::dark, 1);
    view->select(2);
    frame();
    view.reset();
    clock.advance(1); // a frame for a gone view would crash here
    SUCCEED();
}

TEST_F(CoverFlowTest, ClicksHitTheFrontCardAndSecondaryClicksOnlyCards) {
    auto view = makeView(CoverFlowMode::flow);
    view->present(windowCards(5), 0, CardMode::windows, coverStyle(), Appearance::dark, 1);
    std::vector<int> clicks, menus;
    int background = 0;
    view->onCardClick = [&](int i) { clicks.push_back(i); };
    view->onMenu = [&](int i, const SurfaceMouseEvent&) { menus.push_back(i); };
    view->onBackgroundClick = [&] { ++background; };

    // The areas are front-most first; the selected card is drawn over its neighbours.
    ASSERT_GE(view->hitAreas().size(), 3u);
    // Hit testing takes the first area that contains the point, so this order decides who gets a
    // click where cards overlap.
    EXPECT_EQ(view->hitAreas()[0].index, 0);
    const QRectF centre = view->hitAreas()[0].rect;
    const auto right = std::find_if(view->hitAreas().begin(), view->hitAreas().end(),
                                    [](const CoverFlowView::HitArea& a) { return a.index == 1; });
    ASSERT_NE(right, view->hitAreas().end());
    const QRectF overlap = centre.intersected(right->rect);
    ASSERT_FALSE(overlap.isEmpty());
    view->primaryClick(overlap.center());
    // Two points inside the right edge of card 1, beyond the part that the centre card covers.
    view->primaryClick(QPointF(right->rect.right() - 2, right->rect.center().y()));
    // Layer coordinates count up from the bottom: the card tops are near 374 + 252 = 626, so y =
    // 860 is empty background above them.
    view->primaryClick(QPointF(720, 860));
    // A secondary click on the background must report neither a menu nor a background click, which
    // is why the count below stays at 1.
    view->secondaryClick(QPointF(720, 860), QPoint());
    view->secondaryClick(centre.center(), QPoint());
    EXPECT_EQ(clicks, (std::vector<int>{0, 1}));
    EXPECT_EQ(background, 1);
    EXPECT_EQ(menus, (std::vector<int>{0}));

    // A passive picture lets the mouse through.
    view->acceptsMouse = false;
    // Mouse events use widget coordinates with y pointing down, so the point is converted before a
    // real event is built.
    const QPointF w = view->toWidget(centre.center());
    QMouseEvent press(QEvent::MouseButtonPress, w, view->mapToGlobal(w), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view.get(), &press);
    EXPECT_EQ(clicks.size(), 2u);
    // A new mouse event starts out accepted, so the view has to ignore it explicitly. Only then
    // does Qt offer it to the parent widget.
    EXPECT_FALSE(press.isAccepted());
}

TEST_F(CoverFlowTest, HoverFindsTheCardUnderThePointAndLeavesRoomForCardsInFront) {
    auto view = makeView(CoverFlowMode::flow);
    view->present(windowCards(5), 0, CardMode::windows, coverStyle(), Appearance::dark, 1);
    // Corner 0 is the top left, 1 the top right and 3 the bottom left, so corner 3 lies on the
    // floor and corners 0 and 1 span the width.
    const auto q0 = view->cardQuad(0);
    // The facing card's quad is its upright picture on the floor.
    EXPECT_NEAR(q0[3].y(), view->floorY(), 0.5);
    EXPECT_NEAR(q0[1].x() - q0[0].x(), 403, 0.5);
    auto hover = view->cardHover(QPointF((q0[0].x() + q0[1].x()) / 2, view->floorY() + 100));
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->index, 0);
    EXPECT_EQ(hover->placement, CardHover::Placement::corner);
    EXPECT_NEAR(hover->frame.width(), 403, 0.5);

    // The right neighbour peeks out from under the centre card: its buttons
    // go on the part the centre card leaves free.
    const auto q1 = view->cardQuad(1);
    // Halfway between the right edges of the two cards, so the point is on card 1 and clear of
    // card 0.
    const QPointF sliver((q0[1].x() + q1[1].x()) / 2, view->floorY() + 100);
    hover = view->cardHover(sliver);
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->index, 1);
    EXPECT_GE(hover->frame.left(), q0[1].x() - 0.5);
    EXPECT_FALSE(view->cardHover(QPointF(10, 10)));
}

TEST_F(CoverFlowTest, PictureUpdatesKeepTheBoxAndFitIconsOnTheFloor) {
    auto view = makeView(CoverFlowMode::flow);
    std::vector<SurfaceCard> cards = windowCards(3);
    cards[1].content = makeIconCard(iconImage(1), 256); // an icon card among windows
    view->present(cards, 0, CardMode::windows, coverStyle(), Appearance::dark, 1);
    const QSizeF box = view->box();
    // The square icon fits inside the 1.6:1 box instead of spilling over it.
    EXPECT_LE(view->card(1).picture().width(), box.width());
    EXPECT_NEAR(view->card(1).picture().height(), box.height(), 0.5);

    // An icon card that arrives later keeps that box (its own size is zero).
    view->updateCard(2, *makeIconCard(iconImage(2), 256));
    EXPECT_NEAR(view->card(2).picture().height(), box.height(), 0.5);
    EXPECT_FALSE(view->card(2).isFramed());
    // Out of range: ignored.
    view->updateCard(3, windowContent(100, 100, 0));
    view->updateCard(-1, windowContent(100, 100, 0));
    EXPECT_EQ(view->count(), 3);
}

TEST(CoverFlowFactory, CoverFlowShelfAndTilesGetTheirOwnViews) {
    std::unique_ptr<SwitcherSurface> flow(makeSurface(LayoutStyle::coverFlow));
    std::unique_ptr<SwitcherSurface> shelf(makeSurface(LayoutStyle::shelf));
    // The assertions on the dynamic casts come first because the static casts below are valid only
    // once the type is known.
    ASSERT_NE(dynamic_cast<CoverFlowView*>(flow.get()), nullptr);
    ASSERT_NE(dynamic_cast<CoverFlowView*>(shelf.get()), nullptr);
    EXPECT_EQ(static_cast<CoverFlowView*>(flow.get())->mode(), CoverFlowMode::flow);
    EXPECT_EQ(static_cast<CoverFlowView*>(shelf.get())->mode(), CoverFlowMode::shelf);
    EXPECT_FALSE(flow->clickCommits());
    EXPECT_EQ(flow->rowStep(), 1);
}

// What the user sees: written as PNGs, and the facts a wrong drawing would break.
TEST_F(CoverFlowTest, DrawsCardsInPerspectiveWithReflectionsAndCaption) {
    // Two modes, three row lengths and two appearances give twelve pictures, from a row with few
    // neighbours to one with far more cards than fit side by side.
    for (CoverFlowMode mode : {CoverFlowMode::flow, CoverFlowMode::shelf})
        for (int n : {3, 9, 30})
            for (bool dark : {true, false}) {
                auto view = makeView(mode);
                const LayoutStyle layout =
                    mode == CoverFlowMode::flow ? LayoutStyle::coverFlow : LayoutStyle::shelf;
                std::vector<SurfaceCard> cards = windowCards(n);
                cards[1].badge = CardBadge::onDesktop(2);
                view->setTitle("App 1", QString("Window 1 — a long document title"), false);
                view->present(cards, 1, CardMode::windows, coverStyle(layout),
                              dark ? Appearance::dark : Appearance::light, 1);
                const QString name = QString("cover-%1-%2-%3")
                                         .arg(mode == CoverFlowMode::flow ? "flow" : "shelf")
                                         .arg(n)
                                         .arg(dark ? "dark" : "light");
                // Rendered at scale 1, so a layer point and an image pixel are the same size and
                // the samples below need no scaling.
                QImage img = render(*view->rootLayer(), clock.now(), 1);
                saveComposite(*view, name, clock.now(), dark);
                // Images count rows from the top and layers from the bottom: y = 0 is the last
                // row, 899 in an image 900 high.
                auto at = [&](QPointF p) {
                    return img.pixelColor(int(p.x()), img.height() - 1 - int(p.y()));
                };
                // The selected card faces the viewer with its own picture.
                const auto q = view->cardQuad(1);
                const QPointF mid((q[0].x() + q[1].x()) / 2, view->floorY() + view->box().height() * 0.45);
                const QColor c = at(mid);
                // The hue is compared with a tolerance of 12, which is enough to tell this card's
                // picture from another card's without depending on exact colours.
                EXPECT_NEAR(c.hue(), hue(1).hue(), 12) << name.toStdString();
                // Its reflection shows under the floor, fainter.
                const QColor r = at(QPointF(mid.x(), view->floorY() - 12));
                EXPECT_GT(r.alpha(), 40) << name.toStdString();
                EXPECT_LT(r.alpha(), c.alpha()) << name.toStdString();
                // Side cards turn away: their projected width is less than the box.
                const auto side = view->cardQuad(2);
                // The absolute value keeps the check independent of which way the card's corners
                // run on screen.
                EXPECT_LT(std::abs(side[1].x() - side[0].x()), view->box().width() * 0.8)
                    << name.toStdString();
                EXPECT_EQ(view->label().string().plainText(), "App 1\nWindow 1 — a long document title");
            }
}

TEST_F(CoverFlowTest, EdgedCardsKeepAWhiteWindowApartFromAWhitePage) {
    // The plain run is the control: it shows that the same samples stay white when nothing is
    // drawn at the edge, so the edged run measures the edge and shadow alone.
    for (bool edged : {false, true}) {
        auto view = makeView(CoverFlowMode::flow);
        view->edgedCards = edged;
        std::vector<SurfaceCard> cards = windowCards(1); // alone: no neighbour beside it
        for (SurfaceCard& c : cards) {
            // With a white picture and no icon, any darker pixel near the card can come only from
            // the edge or its shadow.
            c.content->image.fill(Qt::white);
            c.icon.reset();
        }
        StyleParameters style = coverStyle();
        // A clear background leaves the area round the card transparent, so the page colour shows
        // through.
        style.background = BackgroundStyle::clear;
        view->present(cards, 0, CardMode::windows, style, Appearance::light, 1);
        QImage img = render(*view->rootLayer(), clock.now(), 1);
        // Over a white page, as the tour shows it.
        QImage page(img.size(), QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::white);
        // The painter is a temporary that ends with the statement, so the page is free to be saved
        // and sampled afterwards.
        QPainter(&page).drawImage(0, 0, img);
        QImage darkPage(img.size(), QImage::Format_ARGB32_Premultiplied);
        darkPage.fill(QColor(30, 30, 32));
        QPainter(&darkPage).drawImage(0, 0, img);
        const QString name = edged ? "cover-edged" : "cover-plain";
        page.save(pngPath(name + "-light"));
        darkPage.save(pngPath(name + "-dark"));
        const auto q = view->cardQuad(0);
        const double y = view->floorY() + view->box().height() * 0.5;
        auto at = [&](double x) { return page.pixelColor(int(x), page.height() - 1 - int(y)); };
        const double left = std::min(q[0].x(), q[1].x());
        // One sample is 3 points outside the card for the shadow, the other half a point inside it
        // for the edge line. Pure white has a lightness of 255, so the limits of 250 and 252
        // separate a visible tint from rounding.
        const int outside = at(left - 3).lightness(), edge = at(left + 0.5).lightness();
        if (edged) {
            EXPECT_LT(outside, 250) << "a shadow beside the card";
            EXPECT_LT(edge, 250) << "an edge on the card";
        } else {
            EXPECT_GT(outside, 252);
            EXPECT_GT(edge, 252) << "without an edge the card melts into the page";
        }
    }
}
