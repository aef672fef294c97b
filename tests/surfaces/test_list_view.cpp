// The list view: its panel geometry, scrolling, row texts, search hint,
// mouse regions, and renders in dark and light written as PNGs to look at.
#include "surfaces/ListLayout.h"
#include "surfaces/ListSwitcherView.h"

#include "platform/Dispatch.h"
#include "render/layers/Renderer.h"

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

using namespace bq;

namespace {

// The image and icon of a made-up card take their colours from this table by index modulo 6, so
// the divisor in windowCard must follow if the table grows or shrinks.
const QColor kColors[] = {QColor(220, 60, 50),  QColor(50, 160, 80),  QColor(50, 90, 220),
                          QColor(230, 180, 40), QColor(150, 60, 200), QColor(40, 190, 200)};

// Stands in for a window photo or an app icon. The plain form gets a darker band along its upper
// edge, 83 pixels high for a 1000 pixel image, so an upside-down picture is obvious in the PNGs.
// The rounded form is inset by 8 on every side and leaves its corners transparent.
QImage solid(int w, int h, QColor c, bool rounded = false) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before painting. The rounded form
    // starts transparent because its shape does not reach the edges.
    img.fill(rounded ? QColor(Qt::transparent) : c);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (rounded) {
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(8, 8, w - 16, h - 16), w / 5.0, h / 5.0);
    } else {
        p.fillRect(QRect(0, 0, w, std::max(1, h / 12)), c.darker(160));
    }
    return img;
}

// The index alone decides a card's looks, so runs are repeatable. Titles repeat after four cards:
// cards 0 and 4 are both "App 0" and differ by their detail. An empty detail is replaced by the
// generated one.
SurfaceCard windowCard(int i, QString detail = {}) {
    SurfaceCard card;
    card.content =
        CardContent{solid(1600, 1000, kColors[i % 6]), std::nullopt, 0, QSizeF(1600, 1000), true, false};
    card.title = QStringLiteral("App %1").arg(i % 4);
    card.detail = detail.isEmpty()
                      ? QStringLiteral("Document %1.txt  \u00B7  ~/work/project-%2").arg(i).arg(i % 3)
                      : detail;
    // The offset of 2 gives the icon another colour than the window image, which keeps the two
    // apart in a render.
    card.appIcon = solid(128, 128, kColors[(i + 2) % 6], true);
    if (i % 5 == 3)
        card.badge = CardBadge::onDesktop(2);
    // This test comes second, so it wins when both hold: card 18 has remainder 3 by 5 and 4 by 7
    // and ends up minimized. Cards 3 and 4 get one badge each, so a list of five shows both kinds.
    if (i % 7 == 4)
        card.badge = CardBadge::of(CardBadge::Kind::minimized);
    return card;
}

std::vector<SurfaceCard> cards(int n) {
    std::vector<SurfaceCard> v;
    for (int i = 0; i < n; ++i)
        v.push_back(windowCard(i));
    return v;
}

// Puts the images beside the test executable. It needs a live QCoreApplication for the path, and
// mkpath also succeeds when the folder is already there.
QString pngDir() {
    QString dir = QCoreApplication::applicationDirPath() + "/png";
    QDir().mkpath(dir);
    return dir;
}

class ListViewTest : public ::testing::Test {
protected:
    // Time in these tests moves only through clock.advance, so the caret's blinking can be checked
    // without waiting. The clock is declared before the scoped object because that one is built
    // from it, and members are destroyed in reverse order.
    VirtualDispatch clock;
    ScopedDispatch scoped{clock};

    // The default size equals the 1440 by 900 bounds of the geometry cases, which lets the tests
    // below rely on the same row counts. Events are processed after show so that the pending
    // resize and show events are handled before a test presents cards.
    std::unique_ptr<ListSwitcherView> makeView(QSize size = QSize(1440, 900)) {
        auto view = std::make_unique<ListSwitcherView>();
        view->resize(size);
        view->show();
        QApplication::processEvents();
        return view;
    }
};

} // namespace

// In these rectangles y grows upwards, so QRectF's bottom(), which is y plus height, is the upper
// edge on screen. In the first case the panel spans 259 to 695 and the list ends at 629, leaving
// 66 above the rows. The panel's centre lies 3% of the height above the middle: 477 of 900, and
// 265 of 500.
TEST(ListLayout, PanelListAndPictureAreaOfTheFourCases) {
    struct Case {
        QSizeF bounds;
        int count;
        double size;
        QRectF panel, list, picture;
        QSizeF box;
        int visible;
    } cases[] = {
        {{1440, 900}, 5, 1, {220, 259, 1000, 436}, {230, 269, 400, 360}, {650, 325, 548, 294}, {548, 294}, 7},
        {{1440, 900},
         20,
         1,
         {220, 177, 1000, 600},
         {230, 187, 400, 524},
         {650, 243, 548, 458},
         {548, 458},
         10},
        {{800, 500}, 5, 1, {112, 95, 576, 340}, {122, 105, 300, 264}, {442, 161, 224, 198}, {224, 198}, 5},
        {{1440, 900},
         5,
         0.6,
         {420, 314, 600, 326},
         {430, 324, 300, 250},
         {750, 380, 248, 184},
         {248, 184},
         5},
    };
    for (const Case& c : cases) {
        const ListGeometry g = listGeometry(c.bounds, c.count, c.size);
        EXPECT_EQ(g.panel, c.panel) << c.bounds.width() << " " << c.count;
        EXPECT_EQ(g.list, c.list) << c.bounds.width() << " " << c.count;
        EXPECT_EQ(g.pictureArea, c.picture) << c.bounds.width() << " " << c.count;
        // In these cases the box for the picture is simply the size of the picture area.
        EXPECT_EQ(listCardBox(g), c.box);
        // Rows are 50 high and only whole ones count: a list 360 high holds 7, one of 524 holds
        // 10, and one of 264 holds 5.
        EXPECT_EQ(listVisibleRows(g.list), c.visible);
    }
}

TEST(ListLayout, SmallBoundsNeverGiveNegativeFrames) {
    // The fixed insets, such as the 66 above the list, exceed the whole height of the smallest
    // bounds. Plain subtraction would give negative sizes, so the layout has to clamp them.
    for (QSizeF b : {QSizeF(416, 208), QSizeF(300, 150), QSizeF(120, 60), QSizeF(40, 40)}) {
        const ListGeometry g = listGeometry(b, 12, 1);
        for (const QRectF& r : {g.panel, g.list, g.pictureArea}) {
            EXPECT_GE(r.width(), 0) << b.width() << "x" << b.height();
            EXPECT_GE(r.height(), 0) << b.width() << "x" << b.height();
        }
        EXPECT_LE(g.list.right(), g.panel.right()) << "the list stays in the panel";
        // Scrolling works with this count, so even a list too low for a whole row must report one.
        EXPECT_GE(listVisibleRows(g.list), 1);
    }
}

TEST(ListLayout, FirstVisibleMovesOnlyAsFarAsNeeded) {
    // Row 9 has to become the last of 7 visible rows, so the first is 9 - 7 + 1 = 3. Going back to
    // row 2 then makes it the first row, while row 5 already lies within 3 to 9.
    int first = listFirstVisible(0, 9, 20, 7);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(listFirstVisible(first, 2, 20, 7), 2);
    EXPECT_EQ(listFirstVisible(first, 5, 20, 7), 3) << "a visible row does not scroll";
    // With 8 rows and 7 visible, the first row can be at most 1, whatever the old position was. A
    // start left over from a longer list is thus pulled back and leaves no blank rows at the end.
    for (int sel = 0; sel < 8; ++sel)
        for (int start = 0; start < 8; ++start)
            EXPECT_LE(listFirstVisible(start, sel, 8, 7), 1);
}

TEST(ListLayout, RowTextsPutTheWindowTitleOnTop) {
    SurfaceCard c;
    c.title = "Preview";
    c.detail = "Report.pdf  \u00B7  Desktop 2";
    // The detail is split at its first separator. The leading part becomes the upper text, and the
    // app's name takes its place in front of the rest.
    auto [t, s] = listRowTexts(c, true);
    EXPECT_EQ(t, "Report.pdf");
    EXPECT_EQ(s, "Preview  \u00B7  Desktop 2");

    c.detail = "Preview";
    // A window named like its app would show the same word twice, so the second text is absent
    // here. With more detail after the name, as in the next case, only that remainder goes below.
    std::tie(t, s) = listRowTexts(c, true);
    EXPECT_EQ(t, "Preview");
    EXPECT_FALSE(s);

    c.detail = "Preview  \u00B7  Desktop 2";
    std::tie(t, s) = listRowTexts(c, true);
    EXPECT_EQ(t, "Preview");
    EXPECT_EQ(s, "Desktop 2");

    c.detail = "Report.pdf";
    std::tie(t, s) = listRowTexts(c, false);
    EXPECT_EQ(t, "Preview") << "apps show their name";
    EXPECT_FALSE(s);

    c.badge = CardBadge::of(CardBadge::Kind::recent);
    c.detail = "Quit 5 minutes ago";
    // With the recent badge the detail is a status and not a window title, so the name stays on
    // top even though window titles are asked for.
    std::tie(t, s) = listRowTexts(c, true);
    EXPECT_EQ(t, "Preview");
    EXPECT_EQ(s, "Quit 5 minutes ago");
}

// A query that is not empty gives a match count whether or not the field is active. With an empty
// query the count is ignored and the active flag decides between the prompt to press Space and no
// text.
TEST(ListLayout, SearchHints) {
    struct Case {
        QString query;
        int matches;
        bool active;
        QString hint;
    } cases[] = {
        {"x", 0, true, "No matches"},      {"x", 1, true, "1 result"}, {"x", 12, false, "12 results"},
        {"", 3, false, "Space to search"}, {"", 3, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listSearchHint(c.query, c.matches, c.active), c.hint) << c.query.toStdString() << c.matches;
}

TEST(ListLayout, FitKeepsTheAspectInsideTheBox) {
    // Height is the limit here: 294 * 1.6 = 470.4, rounded to 470. In the next case width is the
    // limit, 548 / 4 = 137, and in the last 294 * 0.3 = 88.2 gives 88.
    EXPECT_EQ(listFitCardSize(1.6, 548, 294), QSizeF(470, 294));
    EXPECT_EQ(listFitCardSize(10, 548, 294), QSizeF(548, 137)) << "aspect clamped to 4";
    EXPECT_EQ(listFitCardSize(0.1, 548, 294), QSizeF(88, 294)) << "aspect clamped to 0.3";
}

TEST_F(ListViewTest, PresentScrollsHighlightsAndDrawsThePicture) {
    auto view = makeView();
    view->present(cards(20), 9, CardMode::windows, StyleParameters::defaults(LayoutStyle::list),
                  Appearance::dark, 1);
    EXPECT_EQ(view->firstVisible(), 0); // 10 rows visible: row 9 fits
    EXPECT_FALSE(view->highlight().isHidden());
    EXPECT_EQ(view->highlight().frame().height(), 46);
    EXPECT_FALSE(view->picture().isHidden());
    const QRectF A = view->geometry().pictureArea;
    const QRectF pic = view->picture().frame();
    // As y grows upwards, equal upper ends mean that the photo touches the top of its area and
    // spare height stays below it.
    EXPECT_EQ(pic.top() + pic.height(), A.bottom()) << "photo top-aligned";
    EXPECT_NEAR(pic.center().x(), A.center().x(), 1);
    EXPECT_EQ(view->picture().cornerRadius(), 12);

    view->select(15);
    // Ten rows fit, so row 15 becomes the last one with 15 - 10 + 1 = 6 as the first. Selecting
    // row 2 afterwards scrolls back just far enough to make it the first.
    EXPECT_EQ(view->firstVisible(), 6);
    view->select(2);
    EXPECT_EQ(view->firstVisible(), 2);
    view->select(99); // ignored
    EXPECT_EQ(view->selection(), 2);
}

// Read from the right: the list on the right of the picture, each row's
// icon at its right end and its texts aligned to the right.
TEST_F(ListViewTest, RightToLeftMirrorsThePanel) {
    auto ltr = makeView();
    auto rtl = makeView();
    // The direction is set before present, so the cards are laid out mirrored from the start.
    rtl->setLayoutDirection(Qt::RightToLeft);
    for (ListSwitcherView* v : {ltr.get(), rtl.get()})
        v->present(cards(5), 1, CardMode::windows, StyleParameters::defaults(LayoutStyle::list),
                   Appearance::dark, 1);
    const ListGeometry &l = ltr->geometry(), &r = rtl->geometry();
    EXPECT_EQ(r.panel, l.panel);
    EXPECT_GT(r.list.left(), r.pictureArea.left());
    EXPECT_NEAR(r.list.left() - r.panel.left(), l.panel.right() - l.list.right(), 0.01);
    const double lw = r.list.width();
    // Icon frames are relative to their row, so they mirror across the list's width and not across
    // the panel.
    EXPECT_EQ(rtl->row(0).icon->frame().right(), lw - ltr->row(0).icon->frame().left());
    EXPECT_EQ(rtl->row(0).title->string().alignment, TextAlignment::right);
    EXPECT_NEAR(rtl->picture().frame().center().x(), r.pictureArea.center().x(), 1);
    // The search band too: the query at the right, aligned right, the hint at the left.
    for (ListSwitcherView* v : {ltr.get(), rtl.get()})
        v->showSearch("fire", "Search", 2, true);
    // Mirroring about the panel's centre turns x into this sum minus x. For a panel from 220 to
    // 1220 the sum is 1440, so a text starting at 272 on the left must end at 1168 on the right.
    const double across = l.panel.left() + l.panel.right();
    for (const auto& [left, right] : {std::pair{&ltr->searchText(), &rtl->searchText()},
                                      std::pair{&ltr->searchHint(), &rtl->searchHint()}})
        EXPECT_NEAR(right->frame().right(), across - left->frame().left(), 0.01);
    EXPECT_NEAR(rtl->caret().frame().right(), across - ltr->caret().frame().left(), 0.01);
    EXPECT_NEAR(rtl->searchText().frame().right(), r.panel.right() - 52, 0.01);
    EXPECT_NEAR(rtl->searchHint().frame().left(), r.panel.left() + 22, 0.01);
    EXPECT_EQ(rtl->searchText().string().alignment, TextAlignment::right);
    EXPECT_EQ(rtl->searchHint().string().alignment, TextAlignment::left);
    for (bool dark : {true, false}) {
        rtl->present(cards(5), 1, CardMode::windows, StyleParameters::defaults(LayoutStyle::list),
                     dark ? Appearance::dark : Appearance::light, 1);
        rtl->showSearch("fire", "Search", 2, true);
        render(*rtl->rootLayer(), clock.now(), 1)
            .save(pngDir() + (dark ? "/list-rtl-dark.png" : "/list-rtl-light.png"));
    }
}

TEST_F(ListViewTest, EmptyListAndPlaceholders) {
    auto view = makeView();
    // An index past the end of an empty list must fall back to 0, with neither highlight nor
    // picture left showing.
    view->present({}, 5, CardMode::windows, StyleParameters::defaults(LayoutStyle::list), Appearance::dark,
                  1);
    EXPECT_EQ(view->selection(), 0);
    EXPECT_TRUE(view->highlight().isHidden());
    EXPECT_TRUE(view->picture().isHidden());
    EXPECT_EQ(view->geometry().panel.height(), 436) << "sized for one row, at least 380 + 56";

    std::vector<SurfaceCard> v = cards(3);
    v[1].content->isPlaceholder = true;
    view->present(v, 1, CardMode::windows, StyleParameters::defaults(LayoutStyle::list), Appearance::dark, 1);
    const QRectF A = view->geometry().pictureArea;
    // A placeholder is a square of 42% of the area's shorter side, rounded up: in an area of 548
    // by 294 that is 123.48, so 124. Unlike a photo it is centred in height too, and it casts no
    // shadow.
    const double side = std::ceil(std::min(A.width(), A.height()) * 0.42);
    EXPECT_NEAR(view->picture().frame().width(), side, 1);
    EXPECT_NEAR(view->picture().frame().center().x(), A.center().x(), 1);
    EXPECT_NEAR(view->picture().frame().center().y(), A.center().y(), 1);
    EXPECT_EQ(view->pictureShadow().shadowOpacity(), 0);
}

TEST_F(ListViewTest, ClicksOnRowsMarginAndOutside) {
    auto view = makeView();
    view->present(cards(5), 0, CardMode::windows, StyleParameters::defaults(LayoutStyle::list),
                  Appearance::dark, 1);
    std::vector<int> clicked;
    int background = 0;
    view->onCardClick = [&](int i) { clicked.push_back(i); };
    view->onBackgroundClick = [&] { ++background; };
    const QRectF l = view->geometry().list, p = view->geometry().panel;
    // Rows count down from the list's upper edge, l.bottom(). Row 1 covers 50 to 100 below it, so
    // 75 is its middle.
    view->primaryClick(QPointF(l.center().x(), l.bottom() - 75)); // second row
    EXPECT_EQ(clicked, std::vector<int>{1});
    // Five rows take 250, so 270 below the upper edge is still in the list but under the last
    // card.
    view->primaryClick(QPointF(l.center().x(), l.bottom() - 5 * 50 - 20)); // below the last row
    view->primaryClick(QPointF(p.left() + 4, p.center().y()));             // the panel's margin
    view->primaryClick(view->geometry().pictureArea.center());
    EXPECT_EQ(clicked.size(), 1u);
    EXPECT_EQ(background, 0) << "inside the panel nothing cancels";
    view->primaryClick(QPointF(p.left() - 10, p.center().y()));
    EXPECT_EQ(background, 1);

    auto hover = view->cardHover(QPointF(l.center().x(), l.bottom() - 75));
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->index, 1);
    EXPECT_EQ(hover->frame, QRectF(l.left(), l.bottom() - 100, l.width(), 50));
    EXPECT_EQ(hover->placement, CardHover::Placement::rowEnd);
    EXPECT_FALSE(view->cardHover(QPointF(p.left() - 10, p.center().y())));
}

TEST_F(ListViewTest, SearchFieldShowsPromptHintAndCaret) {
    auto view = makeView();
    view->present(cards(5), 0, CardMode::windows, StyleParameters::defaults(LayoutStyle::list),
                  Appearance::dark, 2);
    // The view is presented at scale 2, where half a point is exactly one device pixel.
    EXPECT_EQ(view->divider().frame().height(), 0.5);
    EXPECT_EQ(view->searchHint().string().plainText(), "Space to search");
    EXPECT_TRUE(view->caret().isHidden());
    EXPECT_GE(view->searchHint().frame().width(), 260);

    view->showSearch("", "Search windows and apps", 5, true);
    EXPECT_EQ(view->searchHint().string().plainText(), "");
    EXPECT_FALSE(view->caret().isHidden());
    // With an empty query the caret stands at the start of the text, in front of the prompt and
    // not after it.
    EXPECT_EQ(view->caret().frame().left(), view->searchText().frame().left());
    // The caret blinks: off a little after half of its 1.05 s period, on again after it.
    clock.advance(0.6);
    EXPECT_EQ(view->caret().opacity(), 0);
    // This makes 1.1 s in total, just past the full period of 1.05 s, so the caret is in the lit
    // half of its second cycle.
    clock.advance(0.5);
    EXPECT_EQ(view->caret().opacity(), 1);

    view->showSearch("term", "Search windows and apps", 1, true);
    EXPECT_EQ(view->searchHint().string().plainText(), "1 result");
    // Once there is a query the caret follows the typed text, so it has to move right by more than
    // a trivial offset.
    EXPECT_GT(view->caret().frame().left(), view->searchText().frame().left() + 20);
    view->showSearch("term", "Search windows and apps", 0, false);
    EXPECT_EQ(view->searchHint().string().plainText(), "No matches");
    EXPECT_TRUE(view->caret().isHidden());
}

TEST_F(ListViewTest, RendersInDarkAndLight) {
    for (bool dark : {true, false})
        for (int n : {3, 9, 30}) {
            auto view = makeView();
            StyleParameters style = StyleParameters::defaults(LayoutStyle::list);
            std::vector<SurfaceCard> v = cards(n);
            // The huge unbroken word forces the row to shorten its text. Card 0 is in view for 3
            // and 9 cards; with 30 the selection is card 15, which scrolls it out.
            v[0].detail = QString(5000, QChar('W')) + " a very long title that must be shortened";
            view->setTitle(v[n / 2].title, v[n / 2].detail, false);
            view->present(v, n / 2, CardMode::windows, style, dark ? Appearance::dark : Appearance::light, 1);
            EXPECT_EQ(view->glass().material(), GlassMaterial::hudWindow) << "the HUD glass in both looks";
            if (n == 9)
                view->showSearch("doc", "Search windows and apps", n, true);
            clock.advance(0.5);
            // The layers are rendered on their own and only then drawn over a gradient that stands
            // in for a desktop. The untouched image is kept because the alpha test below would
            // mean nothing on the opaque gradient.
            QImage layers = render(*view->rootLayer(), clock.now(), 1);
            QImage img(layers.size(), QImage::Format_ARGB32_Premultiplied);
            QPainter p(&img);
            QLinearGradient g(0, 0, img.width(), img.height());
            g.setColorAt(0, dark ? QColor(30, 50, 80) : QColor(190, 210, 235));
            g.setColorAt(1, dark ? QColor(70, 30, 60) : QColor(235, 215, 200));
            p.fillRect(img.rect(), g);
            p.drawImage(0, 0, layers);
            p.end();
            img.save(QStringLiteral("%1/list-%2-%3.png").arg(pngDir(), dark ? "dark" : "light").arg(n));
            // The selected row's highlight is the accent colour.
            const QRectF hl = view->highlight().frame();
            ASSERT_FALSE(view->highlight().isHidden());
            const QRectF l = view->geometry().list;
            // The row on screen is counted from the first visible one: with 30 cards, selection 15
            // and first row 6 give row 9.
            const int row = view->selection() - view->firstVisible();
            const QPointF inRow(l.left() + l.width() - 8, l.bottom() - row * 50 - 25);
            // Image rows count downwards while layer coordinates go up, so y is flipped: 554 in an
            // image 900 high is pixel row 345. The render scale of 1 lets points serve as pixels.
            const QColor c = layers.pixelColor(int(inRow.x()), layers.height() - 1 - int(inRow.y()));
            EXPECT_GT(c.alphaF(), 0.8) << n << hl.width();
        }
}
