// The row, grid and apps views drawn for real: renders checked where a wrong
// layout would show (and written as PNGs to look at), the selection spring,
// picture updates and the mouse.
#include "surfaces/GridLayout.h"
#include "surfaces/GridSwitcherView.h"
#include "surfaces/SurfaceFactory.h"

#include "platform/Dispatch.h"
#include "render/layers/Renderer.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

using namespace bq;

namespace {

// Every pair differs by more than 40 in at least one channel, the default tolerance of near(), so
// a tile that shows another card's picture fails the colour checks.
const QColor kPictureColors[] = {QColor(220, 60, 50),  QColor(50, 160, 80),  QColor(50, 90, 220),
                                 QColor(230, 180, 40), QColor(150, 60, 200), QColor(40, 190, 200)};

// A window picture: a solid body with a darker title strip at the top.
CardContent windowPicture(int w, int h, QColor color) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(color);
    QPainter p(&img);
    // The strip is at least one pixel high, even for a 10 x 10 picture where h / 12 is 0. It stays
    // far from the centre, where the tests sample the body colour.
    p.fillRect(QRect(0, 0, w, std::max(1, h / 12)), color.darker(160));
    p.end();
    CardContent c;
    c.image = img;
    c.size = QSizeF(w, h);
    c.isFramed = true;
    return c;
}

QImage appIcon(QColor color) {
    QImage img(128, 128, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the area around the rounded square must be cleared
    // first.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(color);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 8, 112, 112), 26, 26);
    p.end();
    return img;
}

// The icon takes the colour two places after the picture's, so the two can be told apart in a
// render. The index must not be negative, since it goes straight into the colour table.
SurfaceCard windowCard(int w, int h, int i) {
    SurfaceCard card;
    card.content = windowPicture(w, h, kPictureColors[i % 6]);
    card.title = QString("App %1").arg(i);
    card.detail = QString("Window %1").arg(i);
    card.icon = appIcon(kPictureColors[(i + 2) % 6]);
    return card;
}

// Leaves `content` unset, so in a row of windows this card also serves as one without a picture.
SurfaceCard appCard(int i, int count) {
    SurfaceCard card;
    card.title = QString("App %1").arg(i);
    card.appIcon = appIcon(kPictureColors[i % 6]);
    card.count = count;
    return card;
}

// The folder sits beside the test program. mkpath also succeeds when it already exists, so each
// render can call this.
QString pngDir() {
    QString dir = QCoreApplication::applicationDirPath() + "/png";
    QDir().mkpath(dir);
    return dir;
}

// Runs each test on a virtual clock: animations move only when the test advances it, so the checks
// at a given moment do not depend on how fast the machine is.
class GridViewTest : public ::testing::Test {
protected:
    VirtualDispatch clock;
    // Declared after `clock` because it is built from it; members are destroyed in reverse order,
    // so the clock outlives it.
    ScopedDispatch scoped{clock};

    // The view is sized and shown, and its events are processed, before it is returned. Without
    // that, present() could meet a view that has not had its real size yet.
    std::unique_ptr<GridSwitcherView> makeView(GridSwitcherView::Mode mode, QSize size = QSize(1280, 800)) {
        auto view = std::make_unique<GridSwitcherView>(mode);
        view->resize(size);
        view->show();
        QApplication::processEvents();
        return view;
    }

    QImage renderView(const GridSwitcherView& view, const char* name) {
        // Rendering at the clock's time shows springs and fades as they stand at that moment.
        // Scale 1 makes one pixel one point, which at() relies on.
        QImage img = render(*view.rootLayer(), clock.now(), 1);
        img.save(pngDir() + "/" + name + ".png");
        return img;
    }

    // The pixel at a layer point (y up) of a scale-1 render.
    static QColor at(const QImage& img, QPointF p) {
        // Layer y grows upwards and image rows grow downwards: in an image 800 high, y = 0 reads
        // row 799. The point must lie inside the image, as y = 800 would give row -1.
        return img.pixelColor(int(p.x()), img.height() - 1 - int(p.y()));
    }
};

StyleParameters styleWith(BackgroundStyle bg, double dim) {
    StyleParameters s;
    s.background = bg;
    s.dim = dim;
    return s;
}

// Compares each colour channel by itself and ignores alpha, so checks on transparency read
// alphaF() directly.
bool near(QColor a, QColor b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

TEST_F(GridViewTest, RowModeDrawsPicturesOnAPanelWithThePlateBehindTheSelection) {
    auto view = makeView(GridSwitcherView::Mode::row);
    // The aspects are 1.6, 1, 3 and 0.5; the last two lie outside the allowed range, so their
    // tiles must be clamped.
    std::vector<SurfaceCard> cards{windowCard(1600, 1000, 0), windowCard(1000, 1000, 1),
                                   windowCard(3000, 1000, 2), windowCard(500, 1000, 3)};
    cards[1].badge = CardBadge::onDesktop(2);
    cards.push_back(SurfaceCard{}); // nothing known yet: an empty tile
    cards.back().title = "Empty";
    view->setTitle("App 2", QString("Window 2"), false);
    view->present(cards, 2, CardMode::windows, styleWith(BackgroundStyle::glass, 0.3), Appearance::dark, 1);
    QImage img = renderView(*view, "grid-row");

    // Fatal, because the lines below index the frames and would read past the end if one were
    // missing.
    ASSERT_EQ(view->frames().size(), 5u);
    // A step equal to the card count means that all five tiles share one row.
    EXPECT_EQ(view->rowStep(), 5);
    // Each tile shows its own picture at its centre.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(near(at(img, view->frames()[i].center()), kPictureColors[i])) << "tile " << i;
    // Wide and tall pictures were clamped to 2.2 and 0.6.
    EXPECT_NEAR(view->frames()[2].width() / view->frames()[2].height(), 2.2, 0.02);
    EXPECT_NEAR(view->frames()[3].width() / view->frames()[3].height(), 0.6, 0.02);
    // The panel wraps the tiles and the caption space; outside it is the dimmed screen.
    const QRectF panel = view->panelFrame();
    ASSERT_NE(view->panel(), nullptr);
    EXPECT_FALSE(view->panel()->isHidden());
    EXPECT_EQ(view->panel()->frame(), panel);
    for (const QRectF& f : view->frames())
        EXPECT_TRUE(panel.contains(f));
    // A point 20 pt left of the panel meets nothing but the dim, so its alpha is the 0.3 passed in
    // the style.
    const QColor outside = at(img, QPointF(panel.left() - 20, panel.center().y()));
    EXPECT_NEAR(outside.alphaF(), 0.3, 0.02);
    EXPECT_GT(at(img, QPointF(panel.left() + 8, panel.center().y())).alphaF(), 0.5);
    // The plate sits 9 pt around the selected tile: lighter there than around another tile.
    const QRectF sel = view->frames()[2], other = view->frames()[0];
    EXPECT_EQ(view->highlight().frame(), sel.adjusted(-9, -9, 9, 9));
    // With y growing upwards, top() is the smaller y and so the tile's lower edge. 4 pt below it
    // is still within the plate's 9 pt margin.
    QColor plate = at(img, QPointF(sel.center().x(), sel.top() - 4));
    QColor bare = at(img, QPointF(other.center().x(), other.top() - 4));
    // Both samples lie on the panel at the same distance from a tile, so the plate accounts for
    // the difference in lightness.
    EXPECT_GT(plate.lightness(), bare.lightness() + 10);
    // The caption lies inside the panel's caption space, under the tiles.
    const QRectF caption = view->label().frame();
    EXPECT_TRUE(panel.contains(caption));
    // In layer coordinates bottom() is the caption's upper edge and top() the tile's lower edge,
    // so this says the caption ends below the tile.
    EXPECT_LT(caption.bottom(), sel.top());
    EXPECT_EQ(view->label().string().plainText(), "App 2\nWindow 2");
    // The desktop badge is shown on the framed picture only.
    EXPECT_FALSE(view->tile(1).badge->isHidden());
    EXPECT_TRUE(view->tile(0).badge->isHidden());
    ASSERT_TRUE(view->searchFieldBottom());
    // y + height is the panel's upper edge on screen, and the search field starts 22 pt above it.
    EXPECT_EQ(*view->searchFieldBottom(), panel.y() + panel.height() + 22); // just above the panel
}

// What the row says it hides must be opaque in every look, over a blurred
// screen or without one, and stay so while the cards pop in: the spotlight
// under it is not drawn there.
TEST_F(GridViewTest, RowHidesWhatLiesUnderTheMiddleOfItsGlass) {
    QImage screen(1280, 800, QImage::Format_ARGB32_Premultiplied);
    screen.fill(QColor(30, 120, 200));
    // The temporary painter ends with this statement, so the image is finished before it is used
    // as a backdrop.
    QPainter(&screen).fillRect(QRect(0, 0, 640, 800), QColor(250, 250, 250));
    struct Case {
        BackgroundStyle background;
        Appearance appearance;
        bool blurred;
    };
    for (const Case& c : {Case{BackgroundStyle::clear, Appearance::dark, true},
                          Case{BackgroundStyle::clear, Appearance::light, true},
                          Case{BackgroundStyle::glass, Appearance::light, false},
                          Case{BackgroundStyle::glass, Appearance::dark, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << int(c.background) << " " << int(c.appearance) << " " << c.blurred);
        auto view = makeView(GridSwitcherView::Mode::row);
        std::vector<SurfaceCard> cards;
        for (int i = 0; i < 4; ++i)
            cards.push_back(windowCard(1600, 1000, i));
        // The dim is 0, so it cannot be what makes the pixels under test opaque.
        view->present(cards, 1, CardMode::windows, styleWith(c.background, 0), c.appearance, 1);
        view->animateEnter();
        // Taken just after the entrance starts, since the promise must already hold in the first
        // frame.
        const QRegion hidden = view->opaqueRegion();
        ASSERT_FALSE(hidden.isEmpty());
        // The region is in widget coordinates with y downwards, so the panel's layer frame has to
        // be converted before the two are compared.
        EXPECT_TRUE(view->toWidgetRect(view->panelFrame()).contains(hidden.boundingRect()));
        // The first frame, an early moment of the entrance and a late one. The times go into the
        // render options, so the clock itself stays where it is.
        for (double t : {0.0, 0.03, 1.0}) {
            RenderOptions o;
            o.time = clock.now() + t;
            o.backdrop = c.blurred ? &screen : nullptr;
            o.backdropRect = QRectF(screen.rect());
            const QImage img = render(*view->rootLayer(), o);
            int seen = 0;
            // right() and bottom() of an integer QRect are the last pixel inside it, hence `<=`.
            // Counting gives one failure per render instead of one for each pixel.
            for (const QRect& r : hidden)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        seen += qAlpha(img.pixel(x, y)) == 255 ? 0 : 1;
            EXPECT_EQ(seen, 0) << "pixels not opaque at " << t;
        }
        EXPECT_EQ(view->opaqueRegion(), hidden);
    }
    EXPECT_TRUE(makeView(GridSwitcherView::Mode::grid)->opaqueRegion().isEmpty()); // no glass
}

// Read from the right (Hebrew, Arabic): the row and the grid mirror, the
// first card on the right, the icon in the picture's lower-right corner.
TEST_F(GridViewTest, RightToLeftMirrorsTheRowAndTheGrid) {
    for (GridSwitcherView::Mode mode : {GridSwitcherView::Mode::row, GridSwitcherView::Mode::grid}) {
        SCOPED_TRACE(int(mode));
        auto ltr = makeView(mode);
        auto rtl = makeView(mode);
        // Set before present(), so that the first layout is already mirrored.
        rtl->setLayoutDirection(Qt::RightToLeft);
        std::vector<SurfaceCard> cards;
        // The widths fall from 1600 to 800 while the height stays, so the tiles differ. With equal
        // tiles, a layout that was not mirrored could match by symmetry.
        for (int i = 0; i < 9; ++i)
            cards.push_back(windowCard(1600 - 100 * i, 1000, i));
        for (GridSwitcherView* v : {ltr.get(), rtl.get()})
            v->present(cards, 1, CardMode::windows, styleWith(BackgroundStyle::glass, 0.3), Appearance::dark,
                       1);
        renderView(*rtl, mode == GridSwitcherView::Mode::row ? "grid-row-rtl" : "grid-grid-rtl");
        ASSERT_EQ(rtl->frames().size(), cards.size());
        EXPECT_GT(rtl->frames()[0].left(), rtl->frames()[1].right()) << "the first card is on the right";
        for (size_t i = 0; i < cards.size(); ++i) {
            const QRectF l = ltr->frames()[i], r = rtl->frames()[i];
            // Mirroring swaps the edges about the view's width of 1280: a tile from 100 to 300
            // lands on 980 to 1180, so its new left edge is 1280 - 300.
            EXPECT_DOUBLE_EQ(r.left(), 1280 - l.right()) << "card " << i;
            EXPECT_EQ(r.y(), l.y()) << "card " << i;
        }
        // The icon's frame is relative to its own tile, so it is compared with half the tile's
        // width and not with a place on the screen.
        EXPECT_GT(rtl->tile(0).icon->frame().left(), rtl->frames()[0].width() / 2);
        EXPECT_EQ(rtl->highlight().frame(), mirroredRect(ltr->highlight().frame(), 1280));
    }
}

TEST_F(GridViewTest, GridModeHasNoPanelAndIsRaised) {
    auto view = makeView(GridSwitcherView::Mode::grid);
    std::vector<SurfaceCard> cards;
    for (int i = 0; i < 6; ++i)
        cards.push_back(windowCard(1440, 900, i));
    view->present(cards, 0, CardMode::windows, styleWith(BackgroundStyle::dark, 0.6), Appearance::light, 1);
    QImage img = renderView(*view, "grid-grid");

    // The grid has no panel object at all, unlike the row, which keeps one and hides it when there
    // are no cards.
    EXPECT_EQ(view->panel(), nullptr);
    ASSERT_EQ(view->frames().size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(near(at(img, view->frames()[i].center()), kPictureColors[i])) << "tile " << i;
    // Between two tiles of a row there is only the dimmed screen.
    const QRectF a = view->frames()[0], b = view->frames()[1];
    // The sample below is the midpoint between the two tiles, which is a gap only if they share a
    // row.
    ASSERT_EQ(a.y(), b.y());
    QColor gap = at(img, QPointF((a.right() + b.left()) / 2, a.center().y()));
    EXPECT_LT(gap.lightness(), 10); // black dim and tile shadows, no glass tint
    EXPECT_LT(gap.alphaF(), 0.9);
    // The block is lifted 24 pt above the centre.
    QRectF u;
    for (const QRectF& f : view->frames())
        u = u.isNull() ? f : u.united(f);
    // The view is 800 high and y grows upwards, so a raised block has its centre above 400.
    EXPECT_NEAR(u.center().y(), 400 + 24, 1);
    EXPECT_EQ(view->highlight().frame(), a.adjusted(-10, -10, 10, 10));
}

TEST_F(GridViewTest, AppsModeShowsSquareIconsWithCountBubbles) {
    auto view = makeView(GridSwitcherView::Mode::apps);
    std::vector<SurfaceCard> cards{appCard(0, 1), appCard(1, 3), appCard(2, 12), appCard(3, 150)};
    cards[1].content = windowPicture(3000, 1000, Qt::white); // apps never show pictures
    // The Dock badge label takes the upper right corner, so this card's count bubble has to move
    // to the bottom.
    cards[2].dockBadge = "5";
    view->setTitle("App 1", std::nullopt, false);
    view->present(cards, 1, CardMode::apps, styleWith(BackgroundStyle::glass, 0), Appearance::dark, 1);
    QImage img = renderView(*view, "grid-apps");

    for (int i = 0; i < 4; ++i) {
        const QRectF f = view->frames()[i];
        EXPECT_EQ(f.width(), f.height()) << "tile " << i;
        EXPECT_TRUE(near(at(img, f.center()), kPictureColors[i])) << "tile " << i;
        EXPECT_TRUE(view->tile(i).picture->isHidden());
    }
    // No bubble for one window; bubbles at the top right, or the bottom right
    // under a Dock badge label.
    EXPECT_TRUE(view->tile(0).count->isHidden());
    EXPECT_FALSE(view->tile(1).count->isHidden());
    // Bubble frames are relative to the tile with y upwards: this one starts in the upper half,
    // while the next has a negative y and hangs over the lower edge.
    EXPECT_GT(view->tile(1).count->frame().y(), view->frames()[1].height() / 2);
    EXPECT_LT(view->tile(2).count->frame().y(), 0);
    const QRectF bubble = view->tile(1).count->frame().translated(view->frames()[1].topLeft());
    // The bubble is translated to view coordinates first, and the sample is 5 pt right of its
    // centre to keep off the digit.
    EXPECT_TRUE(near(at(img, bubble.center() + QPointF(5, 0)), QColor(46, 46, 46), 30));
    // The plate holds the icon and the caption under it; the caption follows it.
    const QRectF f = view->frames()[1];
    // The sides are inset by 2 % and each is rounded outwards to a whole point, and 20 pt for the
    // caption is added below. A 100 pt tile at x = 100 gives a plate at x = 102, 96 wide and 116
    // high.
    EXPECT_EQ(view->highlight().frame(),
              QRectF(std::floor(f.x() + 0.02 * f.width()), f.y() - 20,
                     std::ceil(f.x() + 0.98 * f.width()) - std::floor(f.x() + 0.02 * f.width()),
                     std::ceil(0.96 * f.width() + 20)));
    EXPECT_NEAR(view->label().frame().center().x(), view->highlight().frame().center().x(), 1);
    // A title without detail leaves no second line and no trailing line break.
    EXPECT_EQ(view->label().string().plainText(), "App 1");
}

TEST_F(GridViewTest, CountBubblesAreCachedPerCount) {
    auto two = GridSwitcherView::countBubbleImage(2);
    ASSERT_TRUE(two);
    // Twice the 19 pt bubble of the layout, so it stays sharp on a screen of scale 2.
    EXPECT_EQ(two->size(), QSize(38, 38));
    // Equal cache keys mean that both images share the same pixel data, so the second call did not
    // draw again.
    EXPECT_EQ(GridSwitcherView::countBubbleImage(2)->cacheKey(), two->cacheKey());
    EXPECT_NE(GridSwitcherView::countBubbleImage(150)->cacheKey(), two->cacheKey());
    // 150 and 100 both read "99+".
    EXPECT_EQ(GridSwitcherView::countBubbleImage(150)->pixelColor(19, 19),
              GridSwitcherView::countBubbleImage(100)->pixelColor(19, 19));
}

TEST_F(GridViewTest, ClicksReportTheCardOrTheBackground) {
    auto view = makeView(GridSwitcherView::Mode::row);
    view->present({windowCard(1600, 1000, 0), windowCard(1600, 1000, 1)}, 0, CardMode::windows,
                  StyleParameters{}, Appearance::dark, 1);
    std::vector<int> clicked, menus;
    int background = 0, scrolls = 0;
    view->onCardClick = [&](int i) { clicked.push_back(i); };
    view->onBackgroundClick = [&] { ++background; };
    view->onMenu = [&](int i, const SurfaceMouseEvent&) { menus.push_back(i); };
    view->onScroll = [&](const SurfaceScrollEvent& e) {
        ++scrolls;
        // This runs inside the callback, so the count of scrolls checked below is what proves it
        // ran at all.
        EXPECT_GT(e.delta.y(), 0); // away from the user is up
    };
    const QRectF f1 = view->frames()[1];

    // Takes a layer point and converts it to widget coordinates. sendEvent delivers at once, so
    // the callbacks have run when this returns.
    auto press = [&](QPointF layerPoint, Qt::MouseButton button) {
        QPointF w = view->toWidget(layerPoint);
        QMouseEvent e(QEvent::MouseButtonPress, w, view->mapToGlobal(w), button, button, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &e);
    };
    press(f1.center(), Qt::LeftButton);
    // A tile can be hit up to 8 pt outside its frame, so 5 pt still counts as card 1.
    press(QPointF(f1.right() + 5, f1.center().y()), Qt::LeftButton); // still the tile
    press(QPointF(10, 10), Qt::LeftButton);
    press(f1.center(), Qt::RightButton);
    press(QPointF(10, 10), Qt::RightButton); // no menu on the background
    // The pixel delta is empty and only the angle delta is given, as from a wheel with notches.
    QWheelEvent wheel(view->toWidget(f1.center()), view->mapToGlobal(view->toWidget(f1.center())), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.get(), &wheel);

    // The two left presses on and beside card 1; the right press went to the menu and must not
    // count as a click.
    EXPECT_EQ(clicked, (std::vector<int>{1, 1}));
    EXPECT_EQ(background, 1);
    EXPECT_EQ(menus, std::vector<int>{1});
    EXPECT_EQ(scrolls, 1);

    // A passive picture lets every click through.
    view->acceptsMouse = false;
    press(f1.center(), Qt::LeftButton);
    press(QPointF(10, 10), Qt::LeftButton);
    // Both counts are unchanged, although one press hit a card and the other the background.
    EXPECT_EQ(clicked.size(), 2u);
    EXPECT_EQ(background, 1);
}

TEST_F(GridViewTest, HoverNamesTheCardAndWhereItsButtonsGo) {
    auto row = makeView(GridSwitcherView::Mode::row);
    row->present({windowCard(1600, 1000, 0)}, 0, CardMode::windows, StyleParameters{}, Appearance::dark, 1);
    auto hover = row->cardHover(row->frames()[0].center());
    ASSERT_TRUE(hover);
    EXPECT_EQ(*hover, (CardHover{0, row->frames()[0], CardHover::Placement::corner}));
    EXPECT_FALSE(row->cardHover(QPointF(5, 5)));

    auto apps = makeView(GridSwitcherView::Mode::apps);
    apps->present({appCard(0, 2)}, 0, CardMode::apps, StyleParameters{}, Appearance::dark, 1);
    const QRectF f = apps->frames()[0];
    auto icon = apps->cardHover(f.center());
    ASSERT_TRUE(icon);
    // The frame is 8 % smaller on each side than the tile, so that buttons sit on the visible
    // icon: a 100 pt tile gives 84 pt.
    EXPECT_EQ(icon->frame,
              f.adjusted(0.08 * f.width(), 0.08 * f.height(), -0.08 * f.width(), -0.08 * f.height()));
}

TEST_F(GridViewTest, SelectionPlateSpringsToTheNewTile) {
    auto view = makeView(GridSwitcherView::Mode::row);
    std::vector<SurfaceCard> cards;
    for (int i = 0; i < 4; ++i)
        cards.push_back(windowCard(1600, 1000, i));
    view->present(cards, 0, CardMode::windows, StyleParameters{}, Appearance::dark, 1);
    const QRectF from = view->highlight().frame();
    // The plate reaches 9 pt beyond the tile on each side in row mode.
    const QRectF to = view->frames()[3].adjusted(-9, -9, 9, 9);

    view->select(3);
    EXPECT_EQ(view->selection(), 3);
    EXPECT_EQ(view->highlight().frame(), to); // the model jumps, the picture springs
    // The pointer is kept to prove later that the same animation is still in place.
    const Animation* spring = view->highlight().animation("position");
    ASSERT_NE(spring, nullptr);
    // No time has passed since select(), so the drawn plate is still at the first tile.
    EXPECT_NEAR(view->highlight().presentation(clock.now()).position.x(), from.center().x(), 0.5);
    clock.advance(0.08);
    const double mid = view->highlight().presentation(clock.now()).position.x();
    // After 0.08 s the plate is on its way: clearly off the start but not yet at the target.
    EXPECT_GT(mid, from.center().x() + 10);
    EXPECT_LT(mid, to.center().x());

    // The same index again does not restart the spring; an index outside does nothing.
    view->select(3);
    view->select(9);
    view->select(-1);
    // The same pointer shows that none of the three calls replaced the running spring, so the
    // movement does not stutter.
    EXPECT_EQ(view->highlight().animation("position"), spring);
    EXPECT_EQ(view->selection(), 3);

    // Two seconds give the spring time to settle on the last tile.
    clock.advance(2);
    EXPECT_NEAR(view->highlight().presentation(clock.now()).position.x(), to.center().x(), 0.5);
    renderView(*view, "grid-row-selected-3");

    // With reduced motion the plate jumps.
    view->setReduceMotion(true);
    view->select(0);
    // No animation is added, so the drawn position equals the model at once, without advancing the
    // clock.
    EXPECT_EQ(view->highlight().animation("position"), nullptr);
    EXPECT_NEAR(view->highlight().presentation(clock.now()).position.x(), from.center().x(), 0.5);
}

TEST_F(GridViewTest, NewPictureCrossFadesAndRelayoutsOnlyWhenItsShapeChanges) {
    auto view = makeView(GridSwitcherView::Mode::row);
    SurfaceCard placeholder = windowCard(1600, 1000, 0);
    placeholder.content->isPlaceholder = true;
    view->present({placeholder, windowCard(1600, 1000, 1)}, 0, CardMode::windows, StyleParameters{},
                  Appearance::dark, 1);
    const std::vector<QRectF> before = view->frames();
    EXPECT_TRUE(view->tile(0).icon->isHidden()); // the plate shows the icon already

    // Same shape: the frames stay, the picture fades in.
    view->updateCard(1, windowPicture(1600, 1000, kPictureColors[4]));
    EXPECT_EQ(view->frames(), before);
    EXPECT_NE(view->tile(1).layer->animation("contents"), nullptr);

    // A square capture replaces the 1.6 placeholder: everything is laid out again.
    view->updateCard(0, windowPicture(1000, 1000, kPictureColors[2]));
    EXPECT_NEAR(view->frames()[0].width(), view->frames()[0].height(), 1);
    // The second card's picture did not change shape, but the first tile got narrower and the row
    // is centred, so this one moves too.
    EXPECT_NE(view->frames()[1], before[1]);
    EXPECT_FALSE(view->tile(0).icon->isHidden());
    // Lets the fade end before the pixels are read; earlier the centre could be a blend of the old
    // and new pictures.
    clock.advance(1);
    QImage img = renderView(*view, "grid-row-updated");
    EXPECT_TRUE(near(at(img, view->frames()[0].center()), kPictureColors[2]));
    EXPECT_TRUE(near(at(img, view->frames()[1].center()), kPictureColors[4]));

    // Index 7 is outside the two cards, so neither the count nor the layout may change.
    view->updateCard(7, windowPicture(10, 10, Qt::white)); // ignored
    EXPECT_EQ(view->frames().size(), 2u);
}

TEST_F(GridViewTest, LiveFramesShowOnPictureTilesOnly) {
    auto view = makeView(GridSwitcherView::Mode::row);
    SurfaceCard iconOnly;
    iconOnly.appIcon = appIcon(kPictureColors[3]);
    view->present({windowCard(1600, 1000, 0), iconOnly}, 0, CardMode::windows, StyleParameters{},
                  Appearance::dark, 1);
    QImage frame(160, 100, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);

    view->showLiveFrame(0, frame, std::nullopt);
    // The same cache key shows that the frame is displayed as it was given, without a copy of its
    // pixels.
    EXPECT_EQ(view->tile(0).picture->contents().cacheKey(), frame.cacheKey());
    view->showLiveFrame(1, frame, std::nullopt); // icon-only tile
    EXPECT_TRUE(view->tile(1).picture->contents().isNull());
    // An index past the last card must be ignored; the test passes here if the call simply
    // returns.
    view->showLiveFrame(5, frame, std::nullopt);

    // The stored picture comes back with the next presentation.
    view->present({windowCard(1600, 1000, 0), iconOnly}, 0, CardMode::windows, StyleParameters{},
                  Appearance::dark, 1);
    // A live frame only replaces what the tile shows and is not stored with the card, so
    // presenting again brings back the card's own picture.
    EXPECT_NE(view->tile(0).picture->contents().cacheKey(), frame.cacheKey());
}

TEST_F(GridViewTest, PresentClampsSelectionAndSurvivesBadInput) {
    auto view = makeView(GridSwitcherView::Mode::row);
    std::vector<SurfaceCard> three{windowCard(800, 600, 0), windowCard(800, 600, 1), windowCard(800, 600, 2)};
    view->present(three, 7, CardMode::windows, StyleParameters{}, Appearance::dark, 1);
    // An index past the end selects the last card, and a negative one the first.
    EXPECT_EQ(view->selection(), 2);
    view->present(three, -1, CardMode::windows, StyleParameters{}, Appearance::dark, 1);
    EXPECT_EQ(view->selection(), 0);

    // No cards: nothing drawn, the plate and panel hidden, the pool kept.
    view->present({}, 3, CardMode::windows, StyleParameters{}, Appearance::dark, 1);
    // With no cards there is no last index to clamp to, so the selection falls back to 0.
    EXPECT_EQ(view->selection(), 0);
    EXPECT_TRUE(view->highlight().isHidden());
    EXPECT_TRUE(view->panel()->isHidden());
    EXPECT_TRUE(view->tile(0).layer->isHidden());
    // The three tiles are hidden and kept for reuse, which is why tile(0) can still be read with
    // no cards.
    EXPECT_EQ(view->tilePoolSize(), 3u);
    EXPECT_FALSE(view->cardHover(QPointF(640, 400)));

    // 200 cards, some without pictures, all on screen.
    std::vector<SurfaceCard> many;
    // Every third card, 67 of the 200, has only an icon; the widths of the others grow with the
    // index, so the aspects differ as well.
    for (int i = 0; i < 200; ++i)
        many.push_back(i % 3 ? windowCard(1600 + i, 1000, i) : appCard(i, 2));
    view->present(many, 150, CardMode::windows, StyleParameters{}, Appearance::dark, 1);
    const QRectF screen(0, 0, 1280, 800);
    for (const QRectF& f : view->frames())
        EXPECT_TRUE(screen.contains(f));
    EXPECT_TRUE(screen.contains(view->panelFrame()));
    renderView(*view, "grid-row-200");
}

TEST_F(GridViewTest, PresentBeforeTheRealSizeDrawsOnTheNextLayout) {
    // A view 30 pt wide is taken as not yet having its real size: present() keeps the cards but
    // lays nothing out.
    auto view = makeView(GridSwitcherView::Mode::row, QSize(30, 600));
    view->present({windowCard(1600, 1000, 0)}, 0, CardMode::windows, StyleParameters{}, Appearance::dark, 1);
    EXPECT_EQ(view->presentedSize(), QSizeF());
    EXPECT_TRUE(view->frames().empty());

    view->resize(1280, 800);
    // Delivers the resize, which must lay out the kept cards without a second call to present().
    QApplication::processEvents();
    EXPECT_EQ(view->presentedSize(), QSizeF(1280, 800));
    ASSERT_EQ(view->frames().size(), 1u);
    // A single tile is centred in the new width: 1280 / 2 = 640.
    EXPECT_NEAR(view->frames()[0].center().x(), 640, 1);
}

TEST(SurfaceFactory, PicksTheGridViewModeForEachLayout) {
    struct Case {
        LayoutStyle layout;
        GridSwitcherView::Mode mode;
    } cases[] = {
        {LayoutStyle::row, GridSwitcherView::Mode::row},
        {LayoutStyle::magneticGrid, GridSwitcherView::Mode::grid},
        {LayoutStyle::apps, GridSwitcherView::Mode::apps},
    };
    // Each layout is asked for twice, to show that the factory makes a new surface per call and
    // does not hand out a shared one.
    for (const Case& c : cases) {
        std::unique_ptr<SwitcherSurface> a(makeSurface(c.layout));
        std::unique_ptr<SwitcherSurface> b(makeSurface(c.layout));
        // The cast gives null for any other kind of surface, and the fatal check below then stops
        // the test before the pointer is used.
        auto* grid = dynamic_cast<GridSwitcherView*>(a.get());
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->mode(), c.mode);
        EXPECT_NE(a.get(), b.get());
        EXPECT_TRUE(grid->clickCommits());
    }
}
