/*
 * Checks the parts a switcher's cards are built from, mostly with tables of inputs and exact
 * results: card pictures, fitted sizes, badges, titles, glass and launcher labels. Small solid
 * pictures made in the tests stand in for icons and windows, so single pixels can be read back and
 * compared. The glass tests draw the same scene in two ways and limit how far the results may
 * differ. Simulated stores and a recording surface take the place of the desktop. The
 * application's standard defaults are shared state, which the test that replaces them sets back
 * before its own store goes away.
 */
#include "cards/Badges.h"
#include "cards/CardPictures.h"
#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimLauncherBadges.h"
#include "render/layers/Renderer.h"
#include "surfaces/CardTitles.h"
#include "surfaces/DockBadges.h"
#include "surfaces/Glass.h"
#include "surfaces/SwitcherSurface.h"
#include "tests/support/RecordingSurface.h"
#include "tests/support/TestPictures.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace bq;

namespace {

QImage solid(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

// An icon with `emptyRows` transparent rows at the bottom.
QImage liftedIcon(int side, int emptyRows) {
    // For a side of 512 and 20 empty rows, rows 0 to 491 are red and 492 to 511 are clear.
    QImage img = solid(side, side, Qt::transparent);
    QPainter p(&img);
    p.fillRect(0, 0, side, side - emptyRows, Qt::red);
    return img;
}

} // namespace

TEST(CardPictures, BottomInset) {
    // A picture with nothing visible has an inset of 0, not 1, so an empty icon is not moved by
    // its whole height. A null picture gives 0 as well.
    EXPECT_EQ(measureBottomInset(solid(64, 64, Qt::transparent)), 0);
    EXPECT_DOUBLE_EQ(measureBottomInset(liftedIcon(512, 20)), 20.0 / 512);
    EXPECT_EQ(measureBottomInset(QImage()), 0);
    // Alpha 24 still counts as empty and 25 as visible. An opaque pixel in column 1 goes unseen
    // while columns 0 and 2 are looked at, so the measure samples columns instead of reading each
    // one.
    struct Case {
        int alpha, column;
        bool seen;
    } cases[] = {{24, 0, false}, {25, 0, true}, {255, 1, false}, {255, 2, true}};
    for (auto c : cases) {
        QImage img = solid(8, 10, Qt::transparent);
        // The image holds premultiplied colour, so the pixel is premultiplied before it is stored.
        // When this pixel in the last row is not seen, only row 0 is left and 9 of 10 rows count
        // as empty.
        img.setPixel(c.column, 9, qPremultiply(qRgba(255, 255, 255, c.alpha)));
        img.setPixel(0, 0, qRgba(255, 255, 255, 255)); // the top row is always visible
        EXPECT_DOUBLE_EQ(measureBottomInset(img), c.seen ? 0.0 : 0.9) << c.alpha << "," << c.column;
    }
}

TEST(CardPictures, ReflectionSizesAndFade) {
    // The reflection is half as wide, and its height is 42 % of half the picture's: 2000 gives
    // 420, and 250 gives 52.5, rounded to 53. Neither side falls below 1, so 2 by 3 becomes 1 by
    // 1.
    struct Case {
        QSize in, out;
    } cases[] = {{{1, 1}, {1, 1}}, {{3000, 2000}, {1500, 420}}, {{2, 3}, {1, 1}}, {{400, 250}, {200, 53}}};
    for (auto c : cases)
        EXPECT_EQ(makeReflection(solid(c.in.width(), c.in.height(), Qt::white), 0).size(), c.out)
            << c.in.width();
    EXPECT_TRUE(makeReflection(QImage(), 0).isNull());
    // Half transparent at the card, nothing at the far end; the mirrored bottom row comes first.
    QImage img = solid(200, 200, Qt::white);
    // The temporary painter is gone at the end of this statement, so the drawing is complete
    // before the reflection reads it.
    QPainter(&img).fillRect(0, 190, 200, 10, Qt::red);
    QImage r = makeReflection(img, 0);
    EXPECT_NEAR(qAlpha(r.pixel(50, 0)), 128, 3);
    // Pixels read from a premultiplied image carry no more red than alpha, so about 128 is the
    // most to expect here. Green at 0 proves that the red bottom rows come first, since the white
    // above them would add green.
    EXPECT_GT(qRed(r.pixel(50, 0)), 100);
    EXPECT_EQ(qGreen(r.pixel(50, 0)), 0);
    EXPECT_LT(qAlpha(r.pixel(50, r.height() - 1)), 5);
    // A fully transparent icon gives a transparent reflection and no inset.
    auto card = makeIconCard(solid(64, 64, Qt::transparent), 64);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->bottomInset, 0);
    EXPECT_FALSE(card->isFramed);
}

TEST(CardPictures, PlaceholderAndTabCardSizes) {
    QImage icon = solid(64, 64, Qt::green);
    struct Case {
        // The size is in points and the scale in pixels per point. The longer side is limited to
        // 1000 pixels: 400 by 250 at 3 would be 1200 by 750 and becomes 1000 by 625. A side that
        // rounds to no pixel, a NaN or a scale of 0 gives no card.
        double w, h, scale;
        QSize px; // empty = no picture
    } cases[] = {
        {400, 250, 2, {800, 500}},
        {400, 250, 3, {1000, 625}},
        {0.2, 100, 2, {}},
        {100, 0.1, 1, {}},
        {std::numeric_limits<double>::quiet_NaN(), 10, 1, {}},
        {100, 100, 0, {}},
    };
    for (auto c : cases) {
        auto p = makePlaceholderCard(icon, c.w, c.h, c.scale);
        EXPECT_EQ(p.has_value(), !c.px.isEmpty()) << c.w << "x" << c.h;
        if (!p)
            continue;
        EXPECT_EQ(p->image.size(), c.px);
        EXPECT_TRUE(p->isFramed && p->isPlaceholder);
        // The limit lowers only the pixel count; the card still reports the size in points it was
        // asked for.
        EXPECT_EQ(p->size, QSizeF(c.w, c.h));
    }
    // The 210 px icon of an 800 x 500 plate sits in its middle.
    auto p = makePlaceholderCard(icon, 400, 250, 2);
    EXPECT_EQ(QColor(p->image.pixel(400, 250)), QColor(Qt::green));
    // Half of the icon's 210 pixels is 105, so 106 to the left of the middle is plate and 104 is
    // icon.
    EXPECT_EQ(QColor(p->image.pixel(400 - 106, 250)).red(), 43); // grey 0.17 just outside
    EXPECT_EQ(QColor(p->image.pixel(400 - 104, 250)), QColor(Qt::green));
    // Tab cards are capped at 720 px and take any title, even empty or right-to-left.
    for (QString t : {QString(), QStringLiteral("שלום עולם"), QString(5000, QLatin1Char('x'))}) {
        auto tab = makeLabeledCard(icon, t, 400, 250, 3);
        ASSERT_TRUE(tab);
        // At a scale of 3 the card would be 1200 by 750; limiting the width to 720 multiplies both
        // sides by 0.6.
        EXPECT_EQ(tab->image.size(), QSize(720, 450));
    }
    EXPECT_FALSE(makeLabeledCard(icon, QStringLiteral("x"), 0.1, 10, 1));
}

TEST(CardPictures, DownscaledImage) {
    // Target sides are rounded to whole pixels but stay at least 1: 0.4 gives 1, 40.4 gives 40 and
    // 9.6 gives 10. Each side is taken as asked, without keeping the picture's aspect ratio.
    EXPECT_EQ(downscaledImage(solid(100, 100, Qt::red), 0.4, 0.4).size(), QSize(1, 1));
    EXPECT_EQ(downscaledImage(solid(100, 50, Qt::red), 40.4, 9.6).size(), QSize(40, 10));
    EXPECT_TRUE(downscaledImage(QImage(), 10, 10).isNull());
    // The source is an ordinary premultiplied picture smaller than the target; only the format of
    // the result is checked here.
    EXPECT_EQ(downscaledImage(solid(10, 10, Qt::red), 20, 20).format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(SwitcherSurface, FittedSizes) {
    // Cards are fitted to a height of 100. The wide window keeps its full 300 although that is
    // more than 2.2 times the height. The narrow one would be 50 wide, is raised to 0.6 of the
    // height, 60, and so grows to 120 high.
    struct Case {
        QSizeF content;
        QSizeF size;
        double scale;
    } grid[] = {
        {{1600, 1000}, {160, 100}, 0.1},
        {{3000, 1000}, {300, 100}, 0.1},
        {{500, 1000}, {60, 120}, 0.12},
        {{0, 0}, {100, 100}, 100}, // sides of 1 or less count as 1: a square H tall
    };
    for (auto c : grid) {
        FittedSize f = fittedCardSize(c.content, 100, 0.6, 2.2);
        EXPECT_NEAR(f.size.width(), c.size.width(), 1e-9) << c.content.width();
        EXPECT_NEAR(f.size.height(), c.size.height(), 1e-9) << c.content.width();
        EXPECT_NEAR(f.scale, c.scale, 1e-9);
    }
    // The default fit stays inside the box: the scale is the smaller of 200 / 1600 = 0.125 and 140
    // / 1000 = 0.14. Content without a size gives an empty card here instead of a square.
    EXPECT_EQ(defaultFittedCardSize({1600, 1000}, {200, 140}), (FittedSize{QSizeF(200, 125), 0.125}));
    EXPECT_EQ(defaultFittedCardSize({0, 0}, {200, 140}).size, QSizeF(0, 0));
    // For a NaN width and a negative height only a finite scale is asked for, so that no NaN
    // spreads into a layout.
    FittedSize bad = fittedCardSize({std::numeric_limits<double>::quiet_NaN(), 10}, -5, 0.6, 2.2);
    EXPECT_TRUE(std::isfinite(bad.scale));
}

TEST(SwitcherSurface, RecordingSurfaceRecordsTheCallOrder) {
    RecordingSurface s;
    s.cardSizeValue = {300, 200};
    StyleParameters style;
    EXPECT_EQ(s.cardSize(CardMode::windows, style, 3), QSizeF(300, 200));
    // The selection of 7 is clamped to 2, the last of three cards, but the recorded call keeps the
    // 7 as it was passed. A test can thus check both what was asked and what resulted.
    s.present(std::vector<SurfaceCard>(3), 7, CardMode::windows, style, Appearance::dark, 2);
    EXPECT_EQ(s.selection, 2); // clamped as a view would
    s.setTitle(QStringLiteral("Files"), QStringLiteral("Home"), false);
    s.select(1);
    s.updateCard(9, CardContent{}); // out of range: recorded, ignored
    s.animateEnter();
    EXPECT_EQ(s.calls,
              (QStringList{"cardSize(window,3)", "present(3,7,window,dark,2)", "setTitle(Files|Home,still)",
                           "select(1)", "updateCard(9)", "animateEnter"}));
    // With no cards at all the selection settles at 0, also for an index of -1.
    s.present({}, -1, CardMode::apps, style, Appearance::light, 1);
    EXPECT_EQ(s.selection, 0);
}

TEST(Badges, CacheKeysAndImages) {
    struct Case {
        CardBadge badge;
        const char* key;
    } cases[] = {{CardBadge::onDesktop(12), "desk12"},
                 {CardBadge::of(CardBadge::Kind::minimized), "min"},
                 {CardBadge::of(CardBadge::Kind::hidden), "hidden"},
                 {CardBadge::of(CardBadge::Kind::fullScreen), "full"},
                 {CardBadge::of(CardBadge::Kind::tab), "tab"},
                 {CardBadge::of(CardBadge::Kind::recent), "recent"},
                 {CardBadge::of(CardBadge::Kind::privateWindow), "private"}};
    for (auto& c : cases) {
        EXPECT_EQ(c.badge.cacheKey(), QString::fromLatin1(c.key));
        auto a = badgeImage(c.badge), b = badgeImage(c.badge);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->size(), QSize(44, 44));
        // Copies of a QImage that share their data have the same cacheKey, so equal keys mean the
        // second call did not draw the badge again.
        EXPECT_EQ(a->cacheKey(), b->cacheKey()); // the same cached image
        // A dark disc with a white glyph in its middle, transparent corners.
        EXPECT_EQ(qAlpha(a->pixel(1, 1)), 0);
        int white = 0;
        // Counts bright pixels in the middle 20 by 20 of the 44 by 44 picture. The disc is dark,
        // so more than ten of them can only come from the glyph.
        for (int y = 12; y < 32; ++y)
            for (int x = 12; x < 32; ++x)
                white += qRed(a->pixel(x, y)) > 200;
        EXPECT_GT(white, 10) << c.key;
    }
    EXPECT_EQ(CardBadge::onDesktop(2), CardBadge::onDesktop(2));
    EXPECT_FALSE(CardBadge::onDesktop(2) == CardBadge::onDesktop(3));
    // The number matters only for the desktop badge: a tab badge with 7 equals one made without a
    // number.
    EXPECT_EQ(CardBadge::of(CardBadge::Kind::tab), (CardBadge{CardBadge::Kind::tab, 7}));
}

TEST(Badges, PillLabelsAndGeometry) {
    EXPECT_EQ(pillLabel(QStringLiteral("1234")), QStringLiteral("1234"));
    // Up to four characters are kept whole; a longer label becomes its first three and an
    // ellipsis.
    EXPECT_EQ(pillLabel(QStringLiteral("12345")), QStringLiteral("123…"));
    // Each of these emoji takes four UTF-16 units, 16 in all, so counting `size()` would wrongly
    // shorten the label.
    EXPECT_EQ(pillLabel(QStringLiteral("👍🏽👍🏽👍🏽👍🏽")),
              QStringLiteral("👍🏽👍🏽👍🏽👍🏽")); // characters, not code units
    QRectF icon = iconPillRect(QStringLiteral("3"), 512);
    // The pill is 0.3 of the icon's side high and at least as wide, so a single digit does not
    // make it narrower than a circle.
    EXPECT_NEAR(icon.height(), 153.6, 1e-9);
    EXPECT_GE(icon.width(), 153.6);
    QRectF tile = badgedIconPillRect(QStringLiteral("3"), 512);
    // On a badged icon the pill is 0.24 of the side high. Its upper right corner lies at 0.925 of
    // the side, 38.4 from both edges.
    EXPECT_NEAR(tile.height(), 122.88, 1e-9);
    // Top-right corner at (473.6, 473.6) counted from the lower-left.
    EXPECT_NEAR(tile.right(), 473.6, 1e-9);
    // The rectangle is y down, so the distance from the lower edge is 512 minus its top.
    EXPECT_NEAR(512 - tile.top(), 473.6, 1e-9);
    QImage badged = badgedIconImage(solid(512, 512, Qt::blue), QStringLiteral("7"));
    EXPECT_EQ(badged.size(), QSize(512, 512));
    // The sample is taken 30 pixels left of the middle, where the digit does not cover the pill.
    // The icon itself is pure blue, so a high red value can only come from the pill.
    QColor inPill(badged.pixel(int(tile.center().x()) - 30, int(tile.center().y())));
    EXPECT_GT(inPill.red(), 200);
    EXPECT_TRUE(badgedIconImage(QImage(), QStringLiteral("1")).isNull());
}

TEST(CardTitles, TruncationModes) {
    // One unit per character makes the cuts easy to follow.
    auto width = [](const QString& s) { return double(s.size()); };
    // In the start and end modes even a text that just fits is shortened: "hello world" is 11 wide
    // and at a limit of 11 still loses a letter to the ellipsis. The ellipsis counts as one, and a
    // space next to it is dropped, so a result may be narrower than the limit. When no cut fits,
    // the text comes back unchanged.
    struct Case {
        TitleCut cut;
        QString text;
        double maxWidth;
        QString expected;
    } cases[] = {
        {TitleCut::middle, "abcdefgh", 3, "abcdefgh"}, // 8 characters: never shortened
        {TitleCut::middle, "abcdefghij", 10, "abcd…eghij"},
        {TitleCut::middle, "abcdefghij", 9, "abcd…ghij"},
        {TitleCut::middle, "abcdefghij", 5, "abcdefghij"}, // nothing fits: unchanged
        {TitleCut::start, "hello world", 11, "…ello world"},
        {TitleCut::start, "hello world", 10, "…llo world"},
        {TitleCut::start, "hello world", 6, "…world"}, // "… world" trimmed
        {TitleCut::end, "hello world", 11, "hello worl…"},
        {TitleCut::end, "hello world", 6, "hello…"}, // "hello …" trimmed
        {TitleCut::end, "abcd", 1, "abcd"},
    };
    for (auto& c : cases)
        EXPECT_EQ(truncatedTitle(c.text, c.cut, width, c.maxWidth), c.expected) << c.text.toStdString();
    // A huge title is cut in linear time and still follows the same rule.
    QString huge(200000, QLatin1Char('x'));
    QString cut = truncatedTitle(huge, TitleCut::middle, width, 40);
    EXPECT_EQ(cut.size(), 40);
    // The 40 places are split into 19 characters, the ellipsis and 20 characters, so an uneven
    // rest goes to the end of the title.
    EXPECT_EQ(cut.indexOf(QStringLiteral("…")), 19);
}

TEST(CardTitles, ATitleOfAnyLengthIsCutInLogarithmicallyManyMeasures) {
    // The lengths include 2048, an exact power of two, and a title barely longer than the limit,
    // where a search by halving is easily off by one.
    for (int n : {12, 300, 1000, 2048, 200000}) {
        for (TitleCut cut : {TitleCut::middle, TitleCut::start, TitleCut::end}) {
            int measures = 0;
            auto width = [&](const QString& s) {
                ++measures;
                return double(s.size());
            };
            const QString cutTitle = truncatedTitle(QString(n, QLatin1Char('x')), cut, width, 10);
            // The title has no spaces, so nothing is trimmed and each mode fills the 10 places
            // exactly.
            EXPECT_EQ(cutTitle.size(), 10) << n;
            // The bound allows two searches by halving and two extra measures: 10 for 12
            // characters and 38 for 200000. Measuring at each possible cut would pass it at once.
            EXPECT_LE(measures, 2 + 2 * int(std::ceil(std::log2(n)))) << n << " characters, cut " << int(cut);
        }
    }
}

TEST(CardTitles, CaptionSizesAndLines) {
    // The third argument picks the look: true gives nearly opaque white text, and false below
    // gives black.
    AttributedText one =
        titleAttributes(QStringLiteral("Files"), QStringLiteral("Files"), true, 400, TitleCut::middle);
    EXPECT_EQ(one.plainText(), QStringLiteral("Files")); // detail equal to primary: one line
    EXPECT_EQ(one.runs[0].font.pixelSize(), 15);
    EXPECT_EQ(one.runs[0].color, QColor::fromRgbF(1, 1, 1, 0.95));
    AttributedText two =
        titleAttributes(QStringLiteral("Files"), QStringLiteral("Home"), false, 400, TitleCut::middle);
    ASSERT_EQ(two.runs.size(), 2u);
    // Both lines are one text: the detail run starts with the line break, so code that reads a run
    // must expect it.
    EXPECT_EQ(two.runs[1].text, QStringLiteral("\nHome"));
    EXPECT_EQ(two.runs[1].font.pixelSize(), 14);
    EXPECT_EQ(two.runs[1].color, QColor::fromRgbF(0, 0, 0, 0.6));
    EXPECT_EQ(two.alignment, TextAlignment::center);
    EXPECT_EQ(two.lineSpacing, 2);
    // Too wide at every size: 11 and 10, and the wider line shortened.
    QString longTitle(300, QLatin1Char('m'));
    // 300 letters do not fit into 200 at any size, so the fonts drop to the smallest pair first
    // and only then is the detail cut.
    AttributedText small = titleAttributes(QStringLiteral("App"), longTitle, true, 200, TitleCut::middle);
    EXPECT_EQ(small.runs[0].font.pixelSize(), 11);
    EXPECT_EQ(small.runs[1].font.pixelSize(), 10);
    EXPECT_TRUE(small.runs[1].text.contains(QStringLiteral("…")));
    // Nothing is checked about the result; a width of 0 or NaN and an empty title must only be
    // survived.
    EXPECT_NO_FATAL_FAILURE(titleAttributes(QString(), std::nullopt, true, 0, TitleCut::middle));
    EXPECT_NO_FATAL_FAILURE(titleAttributes(QStringLiteral("x"), QStringLiteral("y"), true,
                                            std::numeric_limits<double>::quiet_NaN(), TitleCut::end));
}

TEST(Glass, TintAmountAndStyle) {
    // A string counts only if the whole of it is a number: a leading space, trailing letters or an
    // empty one fall back to 0.5. A stored `true` falls back too instead of being read as 1. Of
    // the amounts tested, 0.1 gives the clear style and 0.2 the regular one.
    struct Case {
        std::optional<QVariant> stored;
        double tint;
        GlassStyle style;
    } cases[] = {
        {QVariant(0.1), 0.1, GlassStyle::clear},
        {QVariant(QStringLiteral("0.1")), 0.1, GlassStyle::clear},
        {QVariant(QStringLiteral(" 0.1")), 0.5, GlassStyle::regular},
        {QVariant(QStringLiteral("0.1abc")), 0.5, GlassStyle::regular},
        {QVariant(QString()), 0.5, GlassStyle::regular},
        {QVariant(0.2), 0.2, GlassStyle::regular},
        {std::nullopt, 0.5, GlassStyle::regular},
        {QVariant(true), 0.5, GlassStyle::regular},
    };
    for (auto& c : cases) {
        double t = glassTintAmountFrom(c.stored);
        EXPECT_DOUBLE_EQ(t, c.tint);
        EXPECT_EQ(glassStyleForTint(t), c.style);
    }
}

TEST(Glass, TintAmountComesFromTheDefaultsStore) {
    // Stored as JSON: numbers and strings keep their type, anything else reads as unreadable.
    sim::SimDefaults store;
    // An unset key gives no value at all, which is kept apart from a value that cannot be read.
    EXPECT_FALSE(storedGlassTint(store));
    store.setValue(QStringLiteral("NSGlassTintAmount"), 0.1);
    EXPECT_EQ(storedGlassTint(store), QVariant(0.1));
    store.setValue(QStringLiteral("NSGlassTintAmount"), QStringLiteral("0.15"));
    EXPECT_EQ(storedGlassTint(store), QVariant(QStringLiteral("0.15")));
    store.setValue(QStringLiteral("NSGlassTintAmount"), true);
    EXPECT_DOUBLE_EQ(glassTintAmountFrom(storedGlassTint(store)), 0.5);
    // Without a source of its own the glass reads the application's store, afresh.
    Defaults::installStandard(&store);
    store.setValue(QStringLiteral("NSGlassTintAmount"), 0.1);
    // The glass is made without a parent, so the unique_ptr has to own it.
    std::unique_ptr<GlassView> clear(makeGlassBackground(GlassMaterial::hudWindow, 10));
    EXPECT_EQ(clear->glass().style(), GlassStyle::clear);
    store.remove(QStringLiteral("NSGlassTintAmount"));
    // The glass is asked to read the store again after the value is removed; it then returns to
    // the regular style, the one for the default of 0.5.
    refreshGlassStyle(clear.get());
    EXPECT_EQ(clear->glass().style(), GlassStyle::regular);
    // The store is a local variable, so it must be taken out as the standard one before the test
    // returns. Otherwise later tests would read a destroyed object.
    Defaults::installStandard(nullptr);
}

TEST(Glass, PopInScalesAboutTheCentre) {
    auto l = Layer::make();
    l->setBounds(QRectF(0, 0, 200, 100));
    // The anchor is the middle of the lower edge, so a plain scale would grow from there. The
    // animation has to make up for this to keep the centre in place.
    l->setAnchorPoint({0.5, 0});
    popIn(*l, 0.985, 2);
    auto* a = dynamic_cast<const SpringAnimation*>(l->animation("enter"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->keyPath, "transform");
    // It ends once a corner (1.5 % of half the diagonal, at 2 pixels a
    // point) is within half a pixel of its place.
    const double travel = 0.015 * std::hypot(200, 100) / 2 * 2;
    EXPECT_NEAR(a->duration, a->settlingDurationOver(travel), 1e-12);
    EXPECT_LE(std::abs(a->progress(a->duration) - 1) * travel, 0.5);
    // A duration that is much too long would pass the check above. This one shows that 5 ms
    // earlier the corner is still almost half a pixel away.
    EXPECT_GT(std::abs(a->progress(a->duration - 0.005) - 1) * travel, 0.45);
    // With mass 1 and stiffness 900, a damping of 2 · √900 = 60 is critical: the spring settles as
    // fast as it can without overshooting.
    EXPECT_EQ(a->mass, 1);
    EXPECT_EQ(a->stiffness, 900);
    EXPECT_EQ(a->damping, 60);
    Transform3D from = std::get<Transform3D>(*a->from);
    // The centre (100, 50 from the bottom-middle anchor: (0, 50)) stays put.
    Point3 c = from.mapPoint({0, 50, 0});
    EXPECT_NEAR(c.x, 0, 1e-9);
    EXPECT_NEAR(c.y, 50, 1e-9);
    Point3 corner = from.mapPoint({100, 100, 0});
    // The corner is 100 from the centre line, and 100 · 0.985 = 98.5.
    EXPECT_NEAR(corner.x, 98.5, 1e-9);
    EXPECT_TRUE(l->transform().isIdentity()); // the model is untouched
}

namespace {
// The largest difference of any colour channel between two pictures of one size.
int worstChannelDifference(const QImage& one, const QImage& other) {
    // Alpha is left out of the comparison; both callers pass copies of an RGB32 screen, which is
    // opaque. The loops run over the first picture's size, so the second must not be smaller.
    int worst = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    return worst;
}
} // namespace

TEST(Glass, DrawnPieceByPieceAsAViewRepaintsIt) {
    // A view repaints a frame's changed rectangles one at a time over what
    // lies under them: the glass's kept picture lands where the whole frame
    // has it, inside each rectangle only, faded as the layer is.
    const QImage screen = bq::testpictures::gradientPicture(320, 200).convertToFormat(QImage::Format_RGB32);
    auto root = Layer::make();
    root->setAnchorPoint({0, 0});
    root->setBounds(QRectF(0, 0, 320, 200));
    auto glass = GlassLayer::make(GlassMaterial::popover, 20);
    // The left edge lies on half a pixel, so the repainted pieces must also agree where the edge
    // is blended.
    glass->setFrame(QRectF(30.5, 40, 250, 120));
    glass->setDark(true);
    root->addSublayer(glass);
    // The frame over the screen, or only the rectangle `clip` of it.
    auto frame = [&](QImage& target, const QRect& clip) {
        // The root has no contents of its own, so only the glass is drawn over what `target`
        // already holds. An empty `clip` means the whole frame.
        QPainter p(&target);
        RenderOptions o;
        o.backdrop = &screen;
        o.backdropRect = QRectF(0, 0, 320, 200);
        o.clip = clip;
        renderInto(p, *root, o, 200);
    };
    for (double opacity : {1.0, 0.6}) {
        glass->setOpacity(opacity);
        QImage whole = screen.copy();
        frame(whole, QRect());
        QImage pieces = screen.copy();
        // The rectangles do not overlap. At an opacity of 0.6 a pixel painted twice would get the
        // glass twice and no longer match the whole frame.
        const QRect rects[] = {QRect(0, 0, 120, 90), QRect(150, 60, 170, 40), QRect(60, 140, 200, 60)};
        for (const QRect& r : rects)
            frame(pieces, r);
        int wrong = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                const bool inside = std::any_of(std::begin(rects), std::end(rects),
                                                [&](const QRect& r) { return r.contains(x, y); });
                // Inside a rectangle the pixel must equal the whole frame exactly; outside it the
                // screen must be untouched, which catches drawing past the clip.
                const QRgb want = inside ? whole.pixel(x, y) : screen.pixel(x, y);
                wrong += pieces.pixel(x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << "opacity " << opacity;
    }
    // The kept picture is drawn in bands of rows: no seam between them.
    // Turned by a hair the glass is drawn straight, in one piece.
    glass->setOpacity(1);
    QImage kept = screen.copy(), straight = screen.copy();
    frame(kept, QRect());
    // A turn of 1e-7 radians moves a point 320 pixels away by about 0.00003 pixels. That cannot be
    // seen, but it is enough to leave the kept picture unused.
    glass->setTransform(Transform3D::rotation(1e-7, 0, 0, 1));
    frame(straight, QRect());
    EXPECT_LE(worstChannelDifference(kept, straight), 3);
}

TEST(Glass, KeptDrawingMatchesTheRoundedPathOne) {
    // The kept picture fills the straight rows as rectangles and only the
    // corner rows along the path; turned by a hair the glass is drawn along
    // the path in one piece. Sizes and radii from a small pill to a tall
    // panel, a radius past half the height, none at all.
    struct Case {
        QRectF frame;
        double radius;
    };
    // The odd ones matter most: a radius of 24 on a height of 30 is past half of it, 0 has no
    // corner rows at all, and 0.6 rounds less than one pixel.
    const Case cases[] = {{{30, 40, 250, 120}, 20}, {{7, 3, 300, 190}, 32},  {{12, 20, 61, 41}, 41 * 0.18},
                          {{40, 60, 200, 30}, 24},  {{100, 10, 80, 170}, 0}, {{20, 150, 280, 44}, 7.5},
                          {{3, 5, 314, 190}, 0.6}};
    const QImage screen = bq::testpictures::gradientPicture(320, 200).convertToFormat(QImage::Format_RGB32);
    for (const Case& c : cases)
        for (bool dark : {true, false})
            for (bool blurred : {true, false}) {
                // The layers are built anew for each combination, because the turn applied for the
                // second drawing would otherwise stay on the glass for the next first one.
                auto root = Layer::make();
                root->setAnchorPoint({0, 0});
                root->setBounds(QRectF(0, 0, 320, 200));
                auto glass = GlassLayer::make(GlassMaterial::popover, c.radius);
                glass->setFrame(c.frame);
                glass->setDark(dark);
                root->addSublayer(glass);
                auto frame = [&] {
                    QImage target = screen.copy();
                    QPainter p(&target);
                    RenderOptions o;
                    // Without a backdrop the glass has nothing to blur and is drawn solid, so both
                    // ways of filling it are compared.
                    if (blurred) {
                        o.backdrop = &screen;
                        o.backdropRect = QRectF(0, 0, 320, 200);
                    }
                    renderInto(p, *root, o, 200);
                    return target;
                };
                const QImage kept = frame();
                glass->setTransform(Transform3D::rotation(1e-7, 0, 0, 1));
                const QImage along = frame();
                // The two ways may round blended edge pixels differently, so a difference of 2 in
                // a channel is allowed, but no more.
                EXPECT_LE(worstChannelDifference(kept, along), 2)
                    << c.frame.width() << "x" << c.frame.height() << " radius " << c.radius
                    << (dark ? " dark" : " light") << (blurred ? " blurred" : " solid");
            }
}

namespace {
// Adds nothing to RecordingSurface but a name; the using line passes on its constructors, so it
// can be made with a parent widget.
class GlassBoundsSurface : public RecordingSurface {
public:
    using RecordingSurface::RecordingSurface;
};
} // namespace

TEST(Glass, StageGlassPlacement) {
    QWidget panel;
    panel.resize(1000, 600);
    GlassBoundsSurface surface(&panel);
    surface.setGeometry(0, 0, 1000, 600);
    GlassView* glass = makeGlassBackground(GlassMaterial::popover, 32, &panel);
    StyleParameters style;
    style.background = BackgroundStyle::glass;
    surface.glass = QRectF(100, 50, 600, 300); // y up
    placeStageGlass(glass, surface, style, true);
    EXPECT_FALSE(glass->isHidden());
    // The bounds are y up and end at 50 + 300 = 350, and widget geometry is y down, so the top is
    // 600 - 350 = 250.
    EXPECT_EQ(glass->geometry(), QRect(100, 600 - 350, 600, 300));
    EXPECT_EQ(glass->glass().cornerRadius(), 32); // taller than 32 / 0.18
    surface.glass = QRectF(100, 50, 600, 100);
    placeStageGlass(glass, surface, style, true);
    // The radius is 0.18 of the height, at most the 32 that is used here: 300 would give 54 and is
    // limited, 100 gives 18.
    EXPECT_EQ(glass->glass().cornerRadius(), 18);
    EXPECT_EQ(glass->glass().dark(), std::optional<bool>(true));
    // One case for each reason to hide the glass: a style without glass, a view that asks for
    // none, and bounds only 40 wide.
    struct Hide {
        BackgroundStyle bg;
        std::optional<QRectF> bounds;
    } hides[] = {{BackgroundStyle::blur, QRectF(0, 0, 500, 300)},
                 {BackgroundStyle::glass, std::nullopt},
                 {BackgroundStyle::glass, QRectF(0, 0, 40, 300)}};
    for (auto& h : hides) {
        // Shown again before each case, so a glass left hidden by the case before cannot make this
        // one pass.
        glass->show();
        style.background = h.bg;
        surface.glass = h.bounds;
        placeStageGlass(glass, surface, style, false);
        EXPECT_TRUE(glass->isHidden());
    }
    // Moving to the current frame does nothing; a plain widget keeps its look.
    QRect before = glass->geometry();
    // Turns the widget's geometry back to y up, the reverse of the flip checked above.
    setFrameInstantly(
        glass, QRectF(before.x(), 600 - before.y() - before.height(), before.width(), before.height()));
    EXPECT_EQ(glass->geometry(), before);
    QWidget plain;
    // These two calls have no check of their own: a widget that is not glass, and null, must
    // simply be accepted.
    setGlassCornerRadius(&plain, 10);
    setGlassCornerRadius(nullptr, 10);
}

TEST(DockBadges, TableAndSummary) {
    // A missing source reads as "no dock", while a source without labels below reports 0 labelled.
    EXPECT_EQ(dumpDockBadges(nullptr), QStringLiteral("no dock"));
    EXPECT_TRUE(dockBadgeLabels(nullptr).empty());
    SimLauncherBadges sim;
    EXPECT_EQ(dumpDockBadges(&sim), QStringLiteral("launcher: 0 labelled"));
    sim.setLabel(QStringLiteral("org.gnome.Evolution"), QStringLiteral("12"));
    sim.setLabel(QStringLiteral("firefox"), QStringLiteral("3"));
    sim.setLabel(QStringLiteral("firefox"), QStringLiteral("4")); // the later label wins
    // An empty label means no badge, so this entry is not counted and the table keeps two.
    sim.setLabel(QStringLiteral("gone"), QString());
    auto t = dockBadgeLabels(&sim);
    // The size is checked first, since looking up a missing key with `[]` could add an entry to
    // the table.
    EXPECT_EQ(t.size(), 2u);
    EXPECT_EQ(t[QStringLiteral("firefox")], QStringLiteral("4"));
    // The summary is sorted by name: firefox comes first although it was set second.
    EXPECT_EQ(dumpDockBadges(&sim),
              QStringLiteral("launcher: 2 labelled (firefox=4, org.gnome.Evolution=12)"));
    // The labels are still set, but a source that is not listening is reported like a missing one,
    // so old counts are not shown as current.
    sim.setListening(false);
    EXPECT_EQ(dumpDockBadges(&sim), QStringLiteral("no dock"));
}
