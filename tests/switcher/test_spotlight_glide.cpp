// The hover buttons' table, the window spotlight's rules and motion, and the
// pointer glide, on the virtual clock and the sim desktop.
#include "SwitcherFixture.h"

#include "platform/sim/SimInput.h"
#include "platform/sim/SimScreenCapture.h"
#include "surfaces/GridSwitcherView.h"
#include "switcher/CardButtonActions.h"
#include "switcher/PointerGlide.h"
#include "switcher/WindowSpotlight.h"
#include "windows/WindowCapture.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>

using namespace bq;

namespace {

using A = CardButtons::Action;
using K = WindowInfo::Kind;
// Runs the rule functions through tables of cases, then steps the spotlight and the pointer glide
// through time on a virtual clock. The spotlight's capture function is replaced so that a test
// chooses when a picture arrives, and the glide is judged by the moves recorded in the simulated
// input. Tests play the user by writing that input's pointer directly. The last tests run the
// whole controller from SwitcherFixture and check that the spotlight keeps up with the selection.
constexpr auto none = std::nullopt;

// The default bounds lie fully inside the 1920 by 1080 screen used below, so an item is rejected
// only for what a case changes.
SwitchItem windowItem(K kind, QRectF bounds = {100, 100, 800, 600}) {
    SwitchItem item;
    item.app = RunningApp{};
    item.app->pid = 7;
    WindowInfo w;
    w.id = 42;
    w.pid = 7;
    w.kind = kind;
    w.bounds = bounds;
    item.window = w;
    return item;
}

} // namespace

// An empty slot means that one button is missing, while an empty optional means the card has no
// buttons at all. Without trust an app keeps hide and quit, and a window keeps only quit.
TEST(CardButtonTable, ActionsByItemKindAndTrust) {
    SwitchItem app;
    app.app = RunningApp{};
    SwitchItem recent;
    recent.recent = RecentApp{};
    // Built from a visible window, so the case shows that the tab decides and not the window's
    // kind.
    SwitchItem tab = windowItem(K::visible);
    tab.tab = TabInfo{};
    struct Case {
        SwitchItem item;
        bool trusted;
        std::optional<CardButtons::Actions> actions;
    } cases[] = {
        {app, true, CardButtons::Actions{A::closeFront, A::hide, A::fullScreen, A::quit}},
        {app, false, CardButtons::Actions{none, A::hide, none, A::quit}},
        {windowItem(K::visible), false, CardButtons::Actions{none, none, none, A::quit}},
        {windowItem(K::visible), true, CardButtons::Actions{A::close, A::minimize, A::fullScreen, A::quit}},
        {windowItem(K::otherDesktop), true, CardButtons::Actions{none, none, A::fullScreen, A::quit}},
        {windowItem(K::fullScreen), true, CardButtons::Actions{none, none, A::fullScreen, A::quit}},
        {windowItem(K::minimized), true, CardButtons::Actions{A::close, A::restore, A::fullScreen, A::quit}},
        {windowItem(K::hidden), true, CardButtons::Actions{A::close, A::unhide, A::fullScreen, A::quit}},
        {tab, true, std::nullopt}, // its window's buttons would act on every tab
        {recent, true, std::nullopt},
        {SwitchItem{}, true, std::nullopt},
    };
    int row = 0;
    for (const Case& c : cases)
        EXPECT_EQ(cardButtonActions(c.item, c.trusted), c.actions) << "row " << row++;
    EXPECT_EQ(itemActionFor(A::closeFront), SwitcherController::ItemAction::closeFront);
}

TEST(SpotlightRules, ShowsOnlyTheVisibleSelectedWindowInFlatLayouts) {
    const SwitchItem visible = windowItem(K::visible);
    const SwitchItem minimized = windowItem(K::minimized);
    // Tall enough at 600, so the width of 40 alone rules it out.
    const SwitchItem tiny = windowItem(K::visible, {100, 100, 40, 600});
    const SwitchItem offScreen = windowItem(K::visible, {3000, 100, 800, 600});
    SwitchItem tab = windowItem(K::visible);
    tab.tab = TabInfo{};
    // Builds a fresh context that passes every rule. Each case then changes what it names, and
    // nothing carries over to the next case. The context only points at the selected item, so the
    // items above must outlive it.
    auto base = [&] {
        SpotlightContext c;
        c.layout = LayoutStyle::row;
        c.background = BackgroundStyle::glass;
        c.panelVisible = true;
        c.windowMode = true;
        c.selected = &visible;
        c.screen = QRectF(0, 0, 1920, 1080);
        return c;
    };
    struct Case {
        const char* what;
        std::function<void(SpotlightContext&)> change;
        bool shows;
    } cases[] = {
        {"row over glass", [](SpotlightContext&) {}, true},
        {"list over clear",
         [](SpotlightContext& c) {
             c.layout = LayoutStyle::list;
             c.background = BackgroundStyle::clear;
         },
         true},
        {"apps", [](SpotlightContext& c) { c.layout = LayoutStyle::apps; }, true},
        {"coverFlow", [](SpotlightContext& c) { c.layout = LayoutStyle::coverFlow; }, false},
        {"grid", [](SpotlightContext& c) { c.layout = LayoutStyle::magneticGrid; }, false},
        {"blur", [](SpotlightContext& c) { c.background = BackgroundStyle::blur; }, false},
        {"dark", [](SpotlightContext& c) { c.background = BackgroundStyle::dark; }, false},
        {"setting off", [](SpotlightContext& c) { c.highlightWindow = false; }, false},
        {"panel hidden", [](SpotlightContext& c) { c.panelVisible = false; }, false},
        {"apps only", [](SpotlightContext& c) { c.windowMode = false; }, false},
        {"no selection", [](SpotlightContext& c) { c.selected = nullptr; }, false},
        {"minimized", [&](SpotlightContext& c) { c.selected = &minimized; }, false},
        {"a tab of a visible window", [&](SpotlightContext& c) { c.selected = &tab; }, false},
        {"private", [](SpotlightContext& c) { c.isPrivate = true; }, false},
        {"40 wide", [&](SpotlightContext& c) { c.selected = &tiny; }, false},
        {"off the screen", [&](SpotlightContext& c) { c.selected = &offScreen; }, false},
        {"no screen", [](SpotlightContext& c) { c.screen.reset(); }, false},
    };
    for (const Case& c : cases) {
        SpotlightContext ctx = base();
        c.change(ctx);
        EXPECT_EQ(spotlightTarget(ctx).has_value(), c.shows) << c.what;
    }
    // At scale 2 the window is 8000 by 5000 px. The width comes down to 3200, a factor of 0.4, and
    // the height follows to 2000, so the shape is kept. The second size is below the limit and
    // passes unchanged.
    EXPECT_EQ(spotlightCaptureSize(QSizeF(4000, 2500), 2), QSize(3200, 2000));
    EXPECT_EQ(spotlightCaptureSize(QSizeF(800, 600), 1), QSize(800, 600));
}

TEST(Spotlight, FadesInMovesAndFadesOutOnTheClock) {
    VirtualDispatch clock;
    ScopedDispatch scoped(clock);
    QWidget host;
    host.resize(1920, 1080);
    // A Qt child widget counts as visible only while its parent is shown, so the view checks below
    // need this.
    host.show();
    WindowSpotlight spot(&host);
    std::vector<std::pair<uint32_t, QSize>> asked;
    std::function<void(QImage)> deliver;
    // Records the request and keeps the callback instead of answering, which lets the test look at
    // the state before a picture exists. Only the latest callback is kept.
    spot.capture = [&](uint32_t id, QSize px, std::function<void(QImage)> done, std::function<bool()>) {
        asked.push_back({id, px});
        deliver = std::move(done);
    };
    const QRectF screen(0, 0, 1920, 1080);
    spot.show(1, screen, 1, std::nullopt, true, QRectF(100, 100, 800, 600));
    EXPECT_TRUE(spot.visible());
    EXPECT_TRUE(spot.view().isVisible());
    EXPECT_TRUE(spot.picture().isHidden()) << "no picture yet: the ring alone";
    // The window's bottom edge is at 700 measured downwards, so measured upwards it is at 1080 -
    // 700 = 380, and 4 less for the ring gives 376. Both sides grow by 8.
    EXPECT_EQ(spot.ring().frame(), QRectF(96, 1080 - 700 - 4, 808, 608)) << "4 pt outside, y up";
    // Partway through the fade. The wide limits leave the exact curve free, and 0.1 s later the
    // opacity must be exactly 1.
    clock.advance(0.08);
    const double half = spot.stage().presentation(clock.now()).opacity;
    EXPECT_GT(half, 0.2);
    EXPECT_LT(half, 0.8);
    clock.advance(0.1);
    EXPECT_EQ(spot.stage().presentation(clock.now()).opacity, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].second, QSize(800, 600));
    QImage shot(800, 600, QImage::Format_RGB32);
    shot.fill(Qt::red);
    deliver(shot);
    EXPECT_FALSE(spot.picture().isHidden());

    // To another window: the ring slides over 0.34 s.
    spot.show(2, screen, 1, std::nullopt, true, QRectF(1000, 200, 600, 400));
    clock.advance(0.17);
    // The position is the ring's centre, so the slide runs from x = 500 (100 + 800 / 2) to x =
    // 1300 (1000 + 600 / 2).
    const QPointF mid = spot.ring().presentation(clock.now()).position;
    EXPECT_GT(mid.x(), 500);
    EXPECT_LT(mid.x(), 1300);
    clock.advance(0.2);
    // After 0.37 s the slide is over, and what is drawn must equal the position that was set.
    EXPECT_EQ(spot.ring().presentation(clock.now()).position, spot.ring().position());

    // Back to the first: its picture is reused, no new capture.
    spot.show(1, screen, 1, std::nullopt, true, QRectF(100, 100, 800, 600));
    // Two requests in all, one for each window; the return to window 1 adds none.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_FALSE(spot.picture().isHidden());

    spot.hide(false); // a cancel: fades in 0.12 s
    // visible() turns false as soon as hide is called, while the view stays on screen until the
    // fade ends.
    EXPECT_FALSE(spot.visible());
    EXPECT_TRUE(spot.view().isVisible());
    clock.advance(0.2);
    EXPECT_FALSE(spot.view().isVisible());

    spot.show(1, screen, 1, std::nullopt, true, QRectF(100, 100, 800, 600));
    spot.hide(true); // a commit: at once
    // Checked without moving the clock, so no fade may be pending here.
    EXPECT_FALSE(spot.view().isVisible());
    spot.clearCaptures();
    EXPECT_EQ(spot.captureCount(), 0u);
}

TEST(PointerGlideRules, DelaysByKind) {
    EXPECT_EQ(pointerFollowDelay(K::visible), 0.04);
    EXPECT_EQ(pointerFollowDelay(K::otherDesktop), 0.7);
    EXPECT_EQ(pointerFollowDelay(K::fullScreen), 0.7);
    EXPECT_EQ(pointerFollowDelay(K::minimized), 0.45);
    EXPECT_EQ(pointerFollowDelay(K::hidden), 0.45);
    // The target is centred across and 45% of the way down: 1000 + 400 / 2 = 1200 and 500 + 300 *
    // 0.45 = 635.
    EXPECT_EQ(pointerTarget(QRectF(1000, 500, 400, 300)), QPointF(1200, 635));
    const std::vector<QRectF> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // The right screen ends at 1920 + 1280 = 3200, and the last position inside it is 3199.
    EXPECT_EQ(clampToScreens(QPointF(3500, 500), screens), QPointF(3199, 500));
    // A y of 1050 would fit the left screen, but at x = 2500 the right one applies, and it is only
    // 1024 high.
    EXPECT_EQ(clampToScreens(QPointF(2500, 1050), screens), QPointF(2500, 1023));
    EXPECT_EQ(clampToScreens(QPointF(100, 100), screens), QPointF(100, 100));
}

class GlideTest : public ::testing::Test {
protected:
    VirtualDispatch clock;
    ScopedDispatch scoped{clock};
    sim::SimInput input;
    std::vector<QRectF> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    // The glide gets the screens through a function, so it is declared after the list and the
    // input it uses.
    PointerGlide glide{input, [this] { return screens; }};
};

TEST_F(GlideTest, GlidesAlongAnEaseOutIn016Seconds) {
    input.pointer = QPointF(0, 0);
    glide.glide(QRectF(1000, 500, 400, 300), {.otherScreenOnly = false, .animate = true});
    clock.advance(0.045); // the last tick ran at 5/120 s
    ASSERT_FALSE(input.pointerMoves.empty());
    const QPointF at = input.pointerMoves.back();
    // The share of the way covered after five ticks: 0.0417 / 0.16 is about 0.26, and 1 - 0.74
    // cubed is about 0.595, which puts x near 715 of 1200.
    const double eased = 1 - std::pow(1 - (5.0 / 120) / 0.16, 3);
    EXPECT_NEAR(at.x(), 1200 * eased, 0.5);
    EXPECT_NEAR(at.y(), 635 * eased, 0.5);
    // Leaves the pointer where the glide last put it, so that it isn't taken for a user's motion.
    input.pointer = at;
    clock.advance(0.2);
    EXPECT_EQ(input.pointerMoves.back(), QPointF(1200, 635));
    EXPECT_FALSE(glide.gliding());
}

TEST_F(GlideTest, NoMoveForSmallFramesOrAPointerAlreadyInside) {
    input.pointer = QPointF(0, 0);
    // Only 30 wide, so the frame is refused although it is 600 high.
    glide.glide(QRectF(100, 100, 30, 600), {.otherScreenOnly = false, .animate = false});
    input.pointer = QPointF(200, 200);
    // The pointer at 200, 200 is already within 100 to 500 across and 100 to 400 down.
    glide.glide(QRectF(100, 100, 400, 300), {.otherScreenOnly = false, .animate = false});
    EXPECT_TRUE(input.pointerMoves.empty());
    // Other screens only: the same screen moves nothing, another one does.
    input.pointer = QPointF(10, 10);
    glide.glide(QRectF(1000, 500, 400, 300), {.otherScreenOnly = true, .animate = false});
    EXPECT_TRUE(input.pointerMoves.empty());
    // The target's x of 2200 is past 1920, on the second screen, while the pointer is on the
    // first. The move is recorded without the clock moving.
    glide.glide(QRectF(2000, 100, 400, 300), {.otherScreenOnly = true, .animate = false});
    ASSERT_EQ(input.pointerMoves.size(), 1u);
    EXPECT_EQ(input.pointerMoves[0], QPointF(2200, 235)) << "a jump without animation";
}

TEST_F(GlideTest, AUserMotionEndsTheGlideAndANewGlideReplacesIt) {
    input.pointer = QPointF(0, 0);
    glide.glide(QRectF(1000, 500, 400, 300), {.otherScreenOnly = false, .animate = true});
    clock.advance(0.03);
    // Far from the line between 0, 0 and 1200, 635, so it can't be mistaken for a step of the
    // glide.
    input.pointer = QPointF(50, 900); // the user moves the mouse
    const size_t moves = input.pointerMoves.size();
    clock.advance(0.2);
    EXPECT_LE(input.pointerMoves.size(), moves + 0) << "the glide gave up";
    EXPECT_FALSE(glide.gliding());

    glide.glide(QRectF(1000, 500, 400, 300), {.otherScreenOnly = false, .animate = true});
    clock.advance(0.05);
    input.pointer = input.pointerMoves.back();
    glide.glide(QRectF(100, 100, 200, 200),
                {.otherScreenOnly = false, .animate = true}); // starts from where the pointer is now
    input.pointer = input.pointerMoves.back();
    clock.advance(0.3);
    // The second frame's target: 100 + 200 / 2 = 200 and 100 + 200 * 0.45 = 190.
    EXPECT_EQ(input.pointerMoves.back(), QPointF(200, 190));
}

TEST_F(GlideTest, FollowWaitsForTheWindowAndAGoneWindowMovesNothing) {
    input.pointer = QPointF(0, 0);
    WindowInfo w;
    w.id = 5;
    w.kind = K::minimized;
    std::optional<QRectF> bounds = QRectF(1000, 500, 400, 300);
    // The bounds come from a function, so follow can look them up when the delay ends. A minimized
    // window waits 0.45 s, hence no move at 0.44 s and one at 0.46 s.
    glide.follow(w, PointerFollow::always, false, [&](uint32_t) { return bounds; });
    clock.advance(0.44);
    EXPECT_TRUE(input.pointerMoves.empty());
    clock.advance(0.02);
    ASSERT_EQ(input.pointerMoves.size(), 1u);
    EXPECT_EQ(input.pointerMoves[0], QPointF(1200, 635));

    // Puts the pointer outside the frame again, so that the missing bounds are the reason for no
    // move.
    input.pointer = QPointF(0, 0);
    bounds.reset(); // closed meanwhile
    glide.follow(w, PointerFollow::always, false, [&](uint32_t) { return bounds; });
    clock.advance(1);
    EXPECT_EQ(input.pointerMoves.size(), 1u);

    // The bounds are available and the pointer is outside them, so only the setting holds the move
    // back. The count stays at the 1 from the first follow.
    glide.follow(w, PointerFollow::never, false, [&](uint32_t) { return QRectF(1000, 500, 400, 300); });
    clock.advance(1);
    EXPECT_EQ(input.pointerMoves.size(), 1u);
}

// The switcher wiring: the spotlight follows a held switch and goes at once on commit.
struct SpotlightSwitch : test::SwitcherFixture {};

TEST_F(SpotlightSwitch, ShownWhileOpenGoneAtOnceOnCommit) {
    prefs.setLayout(LayoutStyle::row);
    pressHeld();
    clock.advance(0.1);
    ASSERT_TRUE(ctl->isVisible());
    ASSERT_NE(ctl->spotlight(), nullptr);
    // Compared with the controller's own selection rather than a fixed id, and again after Tab, so
    // the spotlight must follow the selection.
    EXPECT_EQ(ctl->spotlight()->current(), ctl->items()[size_t(ctl->selection())].window->id);
    key(KeyCode::Tab, "\t");
    EXPECT_EQ(ctl->spotlight()->current(), ctl->items()[size_t(ctl->selection())].window->id);
    release();
    // The clock has not moved since the release, so a fading spotlight would fail here.
    EXPECT_FALSE(ctl->spotlight()->visible());
    EXPECT_FALSE(ctl->spotlight()->view().isVisible());
}

TEST_F(SpotlightSwitch, TheSelectedWindowsOwnPictureIsReadyWhenItShows) {
    prefs.setLayout(LayoutStyle::row);
    sim::SimScreenCapture capture;
    capture.scale = 1;
    capture.syncFrom(desk);
    WindowCapture cards(capture, desk.permissions);
    windowCapture = &cards;
    // Builds the controller again, now that windowCapture points at the local capture.
    makeController();
    pressHeld();
    // Stops 0.01 s before the panel is due, to catch the time when the picture is taken but
    // nothing is shown.
    clock.advance(prefs.showDelay() - 0.01);
    ASSERT_FALSE(ctl->isVisible());
    EXPECT_EQ(ctl->spotlight()->captureCount(), 1u) << "taken before the panel shows";
    clock.advance(0.02);
    ASSERT_TRUE(ctl->isVisible());
    EXPECT_EQ(ctl->spotlight()->current(), ctl->items()[size_t(ctl->selection())].window->id);
    EXPECT_EQ(ctl->spotlight()->picture().animation("contents"), nullptr)
        << "shown at once, not faded to from the card's picture";
    release();
    // The controller belongs to the fixture and would outlive the local captures, so it is
    // destroyed first and the pointer to them is cleared.
    ctl.reset();
    windowCapture = nullptr;
}
