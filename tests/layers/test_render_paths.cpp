// The renderer's fast paths against the slow, plain ones they replace: the
// direct perspective blit against QPainter, shared shadow pictures against a
// straight blur, and sublayers drawn one by one against a flattened group.
#include "platform/Dispatch.h"
#include "render/layers/Backdrop.h"
#include "render/layers/Blur.h"
#include "render/layers/Layer.h"
#include "render/layers/PerspectiveBlit.h"
#include "render/layers/RenderCache.h"
#include "render/layers/Renderer.h"
#include "render/layers/Transform3D.h"
#include "tests/support/TestPictures.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

using namespace bq;

namespace {

QImage pattern(int w, int h) {
    return bq::testpictures::gradientPicture(w, h);
}

int channelDiff(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// Largest channel difference over the pixels of `a` and `b` for which
// `include(x, y)` holds.
template <typename F> int maxDiff(const QImage& a, const QImage& b, F include) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (include(x, y))
                worst = std::max(worst, channelDiff(a.pixel(x, y), b.pixel(x, y)));
    return worst;
}

LayerPtr rootOf(double w, double h) {
    auto root = Layer::make();
    root->setAnchorPoint({0, 0});
    root->setBounds(QRectF(0, 0, w, h));
    return root;
}

// A still layer of one colour (none for a holder) at `frame` on top of `parent`.
LayerPtr plainLayer(Layer& parent, const QRectF& frame, const QColor& colour = Qt::transparent) {
    auto layer = Layer::make();
    layer->setActionsDisabled(true);
    layer->setBackgroundColor(colour);
    layer->setFrame(frame);
    parent.addSublayer(layer);
    return layer;
}

// A full-view holder (1000 x 800) around one red 50 x 50 card at (100, 100).
std::pair<LayerPtr, LayerPtr> viewWithCardInHolder() {
    auto root = rootOf(1000, 800);
    auto holder = Layer::make();
    holder->setActionsDisabled(true);
    holder->setFrame(QRectF(0, 0, 1000, 800));
    root->addSublayer(holder);
    auto card = Layer::make();
    card->setActionsDisabled(true);
    card->setBackgroundColor(Qt::red);
    card->setFrame(QRectF(100, 100, 50, 50));
    holder->addSublayer(card);
    return {root, holder};
}

// A 400 x 200 view on a dark background with a holder at `x` of two
// shadowed, rounded picture cards and a title.
LayerPtr viewWithCardsAndTitle(double x, LayerPtr& holder) {
    auto root = rootOf(400, 200);
    root->setBackgroundColor(QColor(30, 30, 30));
    holder = Layer::make();
    holder->setActionsDisabled(true);
    holder->setFrame(QRectF(x, 0, 400, 200));
    for (double left : {30.0, 220.0}) {
        auto card = Layer::make();
        card->setActionsDisabled(true);
        card->setFrame(QRectF(left, 50, 150, 100));
        card->setContents(pattern(300, 200));
        card->setCornerRadius(8);
        card->setMasksToBounds(true);
        card->setShadowOpacity(0.6);
        card->setShadowRadius(6);
        holder->addSublayer(card);
    }
    auto label = TextLayer::make();
    label->setFrame(QRectF(100, 10, 200, 24));
    label->setText(QStringLiteral("Mail — XTerm"), QFont(), Qt::white);
    holder->addSublayer(label);
    root->addSublayer(holder);
    return root;
}

// Draws into `shown`, frame by frame from `from` to `to` at 60 Hz, only what
// each frame changes since `painted`, as a view does.
void repaintChanges(const Layer& view, QImage& shown, DrawnTree& painted, double from, double to) {
    for (double t = from; t < to; t += 1.0 / 60) {
        const DrawnTree now = DrawnTree::of(view, t, 1, shown.height());
        QPainter p(&shown);
        for (const QRect& r : now.changedSince(painted)) {
            RenderOptions o;
            o.time = t;
            o.clip = r;
            renderInto(p, view, o, shown.height());
        }
        painted = now;
    }
}

} // namespace

TEST(PerspectiveBlit, MatchesQPainterThroughAffineAndPerspectiveMaps) {
    const QImage src = pattern(120, 80);
    struct Case {
        const char* name;
        QTransform map;
        double opacity;
        QImage::Format target;
    };
    const QTransform rotated = bq::testpictures::turnedMap(100.4, 20.3, 17, 0.8, 1.3);
    const Case cases[] = {
        {"scaled, at a sub-pixel offset", QTransform(1.25, 0, 0, 0.9, 30.37, 41.6), 1.0,
         QImage::Format_ARGB32_Premultiplied},
        {"rotated and scaled, faded", rotated, 0.55, QImage::Format_ARGB32_Premultiplied},
        {"perspective", QTransform(1.1, 0.12, 0.0012, -0.05, 0.9, 0.0004, 40, 30, 1), 1.0,
         QImage::Format_ARGB32_Premultiplied},
        {"perspective onto an opaque target", QTransform(0.7, -0.1, -0.0015, 0.1, 1.0, 0, 90, 60, 1), 0.8,
         QImage::Format_RGB32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage base(260, 220, c.target);
        base.fill(QColor(40, 160, 60, c.target == QImage::Format_RGB32 ? 255 : 120));
        QImage ref = base.copy(), fast = base.copy();
        {
            QPainter p(&ref);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setOpacity(c.opacity);
            p.setTransform(c.map);
            p.drawImage(0, 0, src);
        }
        ASSERT_TRUE(blitImage(fast, fast.rect(), src, c.map, c.opacity));
        // Inside the picture the two agree to rounding; near its outline
        // they anti-alias a little differently.
        const QPolygonF outline = c.map.map(QPolygonF(QRectF(0, 0, src.width(), src.height())));
        QPainterPath inner;
        inner.addPolygon(outline);
        QPainterPathStroker band;
        band.setWidth(5);
        const QPainterPath edge = band.createStroke(inner);
        auto near = [&](int x, int y) { return edge.contains(QPointF(x + 0.5, y + 0.5)); };
        EXPECT_LE(maxDiff(ref, fast, [&](int x, int y) { return !near(x, y); }), 4);
        EXPECT_LE(maxDiff(ref, fast, near), 140);
    }
}

TEST(PerspectiveBlit, RefusesWhatItCannotDrawAndKeepsToTheClip) {
    const QImage src = pattern(40, 40);
    QImage target(100, 100, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    // A corner behind the eye: the caller draws another way.
    EXPECT_FALSE(blitImage(target, target.rect(), src, QTransform(1, 0, -0.05, 0, 1, 0, 0, 0, 1), 1));
    EXPECT_FALSE(blitImage(target, target.rect(), src, QTransform(0, 0, 0, 0, 0, 0, 0, 0, 1), 1));
    QImage rgb888(100, 100, QImage::Format_RGB888);
    EXPECT_FALSE(blitImage(rgb888, rgb888.rect(), src, QTransform(), 1));
    // Only the clip changes.
    ASSERT_TRUE(blitImage(target, QRect(0, 0, 20, 100), src, QTransform::fromTranslate(10, 10), 1));
    EXPECT_GT(qAlpha(target.pixel(15, 20)), 250);
    EXPECT_EQ(target.pixel(30, 20), 0u);
    // A uniform picture draws like the same picture sampled.
    QImage plain(30, 20, QImage::Format_ARGB32_Premultiplied);
    plain.fill(QColor(10, 20, 200, 200));
    QImage a(80, 80, QImage::Format_ARGB32_Premultiplied), b;
    a.fill(QColor(200, 200, 200));
    b = a.copy();
    const QTransform tilt(0.9, 0.2, 0.001, -0.1, 1.1, 0, 12.5, 9.25, 1);
    ASSERT_TRUE(blitImage(a, a.rect(), plain, tilt, 0.6, false));
    ASSERT_TRUE(blitImage(b, b.rect(), plain, tilt, 0.6, true));
    EXPECT_LE(maxDiff(a, b, [](int, int) { return true; }), 2);
}

TEST(PerspectiveBlit, StrongForeshorteningSamplesOnlyThePicture) {
    // The picture sits inside a larger buffer whose border is a colour it
    // does not have: any sample from outside the picture shows up in green.
    constexpr int w = 60, h = 40, pad = 8, full = w + 2 * pad;
    std::vector<uint32_t> buffer(size_t(full) * (h + 2 * pad), 0xff00ff00u);
    for (int y = 0; y < h; ++y)
        std::fill_n(buffer.begin() + (y + pad) * full + pad, w, 0xffff0000u);
    const QImage src(reinterpret_cast<const uchar*>(&buffer[pad * full + pad]), w, h, full * 4,
                     QImage::Format_ARGB32_Premultiplied);
    // Cards turned steeply away, where the source points of a row crowd
    // towards its far end.
    const QTransform maps[] = {
        QTransform(1.29808, -0.0318405, 0.0187978, 0.0485084, 1.31232, -0.00192703, 68.5999, 108.672, 1),
        QTransform(1.06132, -0.0488298, 0.0110544, 0.149081, 1.40768, -0.00773349, 68.5705, 114.521, 1),
        QTransform(0.66968, -0.0733405, 0.00496764, 0.282275, 1.22599, 0.00256115, 74.3248, 121.518, 1),
    };
    for (const QTransform& map : maps) {
        SCOPED_TRACE(map.m13());
        QImage target(300, 300, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::transparent);
        ASSERT_TRUE(blitImage(target, target.rect(), src, map, 1.0));
        int strays = 0, drawn = 0;
        for (int y = 0; y < target.height(); ++y)
            for (int x = 0; x < target.width(); ++x) {
                strays += qGreen(target.pixel(x, y)) > 8;
                drawn += qAlpha(target.pixel(x, y)) > 250;
            }
        EXPECT_EQ(strays, 0);
        EXPECT_GT(drawn, 200); // and the picture is drawn
    }
}

TEST(Renderer, SharedShadowsDrawLikeAStraightBlur) {
    struct Case {
        const char* name;
        QSizeF size;
        double radius;
        double sigma;
        bool ellipse;
    };
    const Case cases[] = {
        {"small blur, rounded", QSizeF(120, 60), 6, 2, false},
        {"tile-sized blur, rounded, stretched", QSizeF(190, 88), 10, 8, false},
        {"wide blur, square corners", QSizeF(150, 100), 0, 18, false},
        {"any other path", QSizeF(120, 70), 0, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double margin = 4 * c.sigma + 10;
        const QSizeF total(c.size.width() + 2 * margin, c.size.height() + 2 * margin);
        auto root = rootOf(total.width(), total.height());
        root->setBackgroundColor(Qt::white);
        auto card = Layer::make();
        card->setFrame(QRectF(QPointF(margin, margin), c.size));
        QPainterPath shape;
        const QRectF local(QPointF(0, 0), c.size);
        if (c.ellipse)
            shape.addEllipse(local);
        else if (c.radius > 0)
            shape.addRoundedRect(local, c.radius, c.radius);
        else
            shape.addRect(local);
        card->setShadowPath(shape);
        card->setShadowOpacity(0.8);
        card->setShadowRadius(c.sigma);
        card->setShadowOffset({0, 0});
        root->addSublayer(card);
        const QImage got = render(*root, 0, 1);

        // The same shadow blurred whole at full resolution.
        QImage alpha(got.size(), QImage::Format_ARGB32_Premultiplied);
        alpha.fill(Qt::transparent);
        {
            QPainter p(&alpha);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(margin, margin);
            p.fillPath(shape, Qt::black);
        }
        blurImage(alpha, c.sigma);
        QImage want(got.size(), QImage::Format_ARGB32_Premultiplied);
        want.fill(Qt::white);
        {
            QPainter p(&want);
            p.setOpacity(0.8);
            p.drawImage(0, 0, alpha);
        }
        EXPECT_LE(maxDiff(got, want, [](int, int) { return true; }), 6);
    }
}

// The glass over a blurred screen is opaque only if the blur keeps the
// screen opaque; views leave the desktop under it undrawn on that promise.
TEST(Blur, AnOpaqueScreenStaysOpaqueAndAPlainOneUnchanged) {
    const QImage screen = pattern(320, 180).convertToFormat(QImage::Format_RGB32);
    for (const double radius : {3.0, 12.0, 42.0})
        for (const int reduction : {1, 8}) {
            SCOPED_TRACE(testing::Message() << "radius " << radius << ", reduction " << reduction);
            const auto backdrop = Backdrop::make(screen, QRectF(0, 0, 320, 180), radius, 1.35, reduction);
            ASSERT_TRUE(backdrop);
            int seeThrough = 0;
            for (int y = 0; y < backdrop->image.height(); ++y)
                for (int x = 0; x < backdrop->image.width(); ++x)
                    seeThrough += qAlpha(backdrop->image.pixel(x, y)) != 255;
            EXPECT_EQ(seeThrough, 0);
        }
    QImage plain(64, 48, QImage::Format_ARGB32_Premultiplied);
    plain.fill(QColor(120, 130, 140));
    blurImage(plain, 6);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            ASSERT_EQ(plain.pixel(x, y), qRgb(120, 130, 140)) << x << ", " << y;
}

TEST(Renderer, LayersOfOneShadowShapeShareOnePicture) {
    auto root = rootOf(400, 200);
    auto make = [&](double x, QColor color) {
        auto l = Layer::make();
        l->setFrame(QRectF(x, 40, 100, 80));
        l->setBackgroundColor(Qt::white);
        l->setCornerRadius(8);
        l->setShadowOpacity(0.5);
        l->setShadowRadius(6);
        l->setShadowColor(color);
        root->addSublayer(l);
        return l;
    };
    auto a = make(10, Qt::black), b = make(150, Qt::black), c = make(280, Qt::red);
    render(*root, 0, 1);
    EXPECT_FALSE(a->renderCache().shadow.isNull());
    EXPECT_EQ(a->renderCache().shadow.cacheKey(), b->renderCache().shadow.cacheKey());
    EXPECT_NE(a->renderCache().shadow.cacheKey(), c->renderCache().shadow.cacheKey());
}

TEST(Renderer, ShadowColourAlphaCountsOnce) {
    // A half-transparent black shadow at full opacity darkens white to half
    // grey in its core, not to three quarters.
    auto root = rootOf(200, 200);
    root->setBackgroundColor(Qt::white);
    auto card = Layer::make();
    card->setFrame(QRectF(50, 120, 100, 60));
    card->setBackgroundColor(Qt::white);
    card->setShadowOpacity(1);
    card->setShadowRadius(2);
    card->setShadowColor(QColor(0, 0, 0, 128));
    card->setShadowOffset({0, -100}); // y up: well below the card
    root->addSublayer(card);
    const QImage img = render(*root, 0, 1);
    // The shadow's core lies 100 pt below the card: rows 120...180 from the top.
    EXPECT_NEAR(QColor(img.pixel(100, 150)).red(), 127, 4);
}

TEST(Renderer, PerspectiveHolderDrawsItsSublayersLikeItsFlattenedPicture) {
    // A card turned in perspective that only holds sublayers: its sublayers
    // are drawn (and cached) one by one. Masking to bounds forces the same
    // card through one flattened picture, which must look the same.
    auto build = [](bool flattened, LayerPtr& shade, LayerPtr& art) {
        auto root = rootOf(300, 200);
        root->setBackgroundColor(QColor(20, 20, 20));
        auto stage = Layer::make();
        stage->setFrame(QRectF(0, 0, 300, 200));
        stage->setSublayerTransform(Transform3D::perspective(500));
        root->addSublayer(stage);
        auto card = Layer::make();
        card->setFrame(QRectF(80, 50, 140, 100));
        card->setTransform(Transform3D::rotation(0.6, 0, 1, 0));
        card->setMasksToBounds(flattened);
        stage->addSublayer(card);
        art = Layer::make();
        art->setFrame(QRectF(0, 0, 140, 100));
        art->setContents(pattern(280, 200));
        card->addSublayer(art);
        shade = Layer::make();
        shade->setFrame(QRectF(0, 0, 140, 100));
        shade->setBackgroundColor(Qt::black);
        shade->setOpacity(0.3);
        card->addSublayer(shade);
        return root;
    };
    LayerPtr shade, art, flatShade, flatArt;
    auto root = build(false, shade, art);
    auto flatRoot = build(true, flatShade, flatArt);
    const QImage got = render(*root, 0, 1), want = render(*flatRoot, 0, 1);
    int differing = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            differing += channelDiff(got.pixel(x, y), want.pixel(x, y)) > 6;
    EXPECT_LT(differing, 400); // the outline only: about its length
    EXPECT_LE(channelDiff(got.pixel(150, 100), want.pixel(150, 100)), 3);

    // Fading one sublayer keeps the other's cached picture.
    const qint64 before = art->renderCache().flat.cacheKey();
    shade->setOpacity(0.1);
    const QImage lighter = render(*root, 0, 1);
    EXPECT_EQ(art->renderCache().flat.cacheKey(), before);
    EXPECT_GT(qRed(lighter.pixel(150, 100)) + qBlue(lighter.pixel(150, 100)),
              qRed(got.pixel(150, 100)) + qBlue(got.pixel(150, 100)));
}

TEST(Renderer, ClippedGroupCutsOnlyItsRoundedCorners) {
    auto root = rootOf(200, 200);
    root->setBackgroundColor(Qt::white);
    auto group = Layer::make();
    group->setFrame(QRectF(20, 20, 160, 160));
    group->setMasksToBounds(true);
    group->setCornerRadius(30);
    root->addSublayer(group);
    auto fill = Layer::make();
    fill->setFrame(QRectF(-20, -20, 200, 200)); // overhangs the group on every side
    fill->setBackgroundColor(Qt::blue);
    group->addSublayer(fill);
    const QImage img = render(*root, 0, 1);
    auto at = [&](int x, int y) { return QColor::fromRgba(img.pixel(x, img.height() - 1 - y)); };
    EXPECT_EQ(at(22, 22), QColor(Qt::white));   // cut corner
    EXPECT_EQ(at(177, 177), QColor(Qt::white)); // the opposite one
    EXPECT_EQ(at(10, 100), QColor(Qt::white));  // outside the bounds
    EXPECT_EQ(at(100, 100), QColor(Qt::blue));
    EXPECT_EQ(at(21, 100), QColor(Qt::blue)); // an edge between corners
    EXPECT_EQ(at(100, 178), QColor(Qt::blue));
    EXPECT_EQ(at(32, 32), QColor(Qt::blue)); // just inside the curve
}

TEST(PerspectiveBlit, RoundedShapeMatchesAFilledPathWithThePictureAsBrush) {
    const QImage src = pattern(120, 80);
    struct Case {
        const char* name;
        QTransform map;
        BlitShape shape;
        double opacity;
    };
    const QTransform rotated = bq::testpictures::turnedMap(110.2, 15.7, 11, 1, 1);
    const Case cases[] = {
        // (The raster engine snaps a brush moved by a pure translation to
        // whole pixels, and wraps it round past its edges: the shapes keep
        // clear of both.)
        {"unscaled, outline at sub-pixel places",
         QTransform::fromTranslate(30, 41),
         {QRectF(2.4, 2.3, 115.2, 75.5), 9, 9},
         1.0},
        {"cropped and scaled, faded",
         QTransform(1.4, 0, 0, 1.2, 12.25, 20.5),
         {QRectF(10, 6, 90.5, 60), 6, 7},
         0.6},
        {"rotated, square corners", rotated, {QRectF(4, 4, 110, 70), 0, 0}, 1.0},
        {"rotated, round corners", rotated, {QRectF(4, 4, 110, 70), 14, 14}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage ref(260, 220, QImage::Format_ARGB32_Premultiplied);
        ref.fill(QColor(40, 160, 60, 120));
        QImage fast = ref.copy();
        QPainterPath outline;
        outline.addRoundedRect(c.shape.rect, c.shape.rx, c.shape.ry);
        {
            QPainter p(&ref);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setOpacity(c.opacity);
            p.setTransform(c.map);
            p.setPen(Qt::NoPen);
            p.setBrush(QBrush(src));
            p.drawPath(outline);
        }
        ASSERT_TRUE(blitImage(fast, fast.rect(), src, c.map, c.opacity, c.shape));
        QPainterPathStroker band;
        band.setWidth(4);
        const QPainterPath edge = c.map.map(band.createStroke(outline));
        auto near = [&](int x, int y) { return edge.contains(QPointF(x + 0.5, y + 0.5)); };
        EXPECT_LE(maxDiff(ref, fast, [&](int x, int y) { return !near(x, y); }), 4);
        EXPECT_LE(maxDiff(ref, fast, near), 40);
    }
    // Perspective is left to the caller.
    QImage target(100, 100, QImage::Format_ARGB32_Premultiplied);
    EXPECT_FALSE(blitImage(target, target.rect(), src, QTransform(1, 0, 0.001, 0, 1, 0, 0, 0, 1), 1,
                           BlitShape{QRectF(0, 0, 120, 80), 4, 4}));
}

TEST(PerspectiveBlit, RoundedFillMatchesAFilledOrStrokedPath) {
    struct Case {
        const char* name;
        QRectF rect;
        double radius;
        QColor colour;
        double border; // 0: filled
        QImage::Format format;
    };
    const Case cases[] = {
        {"square, fractional edges, translucent", QRectF(10.3, 12.6, 140.5, 90.2), 0,
         QColor(20, 40, 200, 150), 0, QImage::Format_ARGB32_Premultiplied},
        {"rounded, opaque, on an opaque target", QRectF(20.5, 15.25, 200, 120), 14, QColor(240, 200, 10), 0,
         QImage::Format_RGB32},
        {"radius past half the height", QRectF(8, 30.5, 230, 40), 50, QColor(200, 30, 30, 200), 0,
         QImage::Format_ARGB32_Premultiplied},
        {"rounded border", QRectF(12.5, 10.5, 220, 150), 18, QColor(0, 120, 255, 230), 3,
         QImage::Format_ARGB32_Premultiplied},
        {"border wider than the inner radius", QRectF(30, 20, 150, 100), 6, QColor(250, 250, 250, 180), 5,
         QImage::Format_RGB32},
        // Large enough to be shared out in bands.
        {"large rounded fill", QRectF(1.5, 2.5, 700, 420), 30, QColor(60, 60, 60, 90), 0,
         QImage::Format_ARGB32_Premultiplied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage ref(720, 440, c.format);
        ref.fill(QColor(40, 160, 60, c.format == QImage::Format_RGB32 ? 255 : 120));
        QImage fast = ref.copy();
        const double radius = std::min({c.radius, c.rect.width() / 2, c.rect.height() / 2});
        QPainterPath outline;
        {
            QPainter p(&ref);
            p.setRenderHint(QPainter::Antialiasing);
            if (c.border > 0) {
                const double h = c.border / 2;
                QPen pen(c.colour, c.border);
                pen.setJoinStyle(Qt::MiterJoin);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                outline.addRoundedRect(c.rect.adjusted(h, h, -h, -h), std::max(0.0, radius - h),
                                       std::max(0.0, radius - h));
                p.drawPath(outline);
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(c.colour);
                outline.addRoundedRect(c.rect, radius, radius);
                p.drawPath(outline);
            }
        }
        std::optional<RoundedRect> hole;
        if (c.border > 0)
            hole = RoundedRect{c.rect.adjusted(c.border, c.border, -c.border, -c.border),
                               std::max(0.0, radius - c.border)};
        ASSERT_TRUE(fillRoundedRect(fast, fast.rect(), RoundedRect{c.rect, radius},
                                    qPremultiply(c.colour.rgba()), hole));
        QPainterPathStroker band;
        band.setWidth(3);
        QPainterPath edges = band.createStroke(outline);
        if (c.border > 0) {
            QPainterPath inner, outer;
            outer.addRoundedRect(c.rect, radius, radius);
            inner.addRoundedRect(hole->rect, hole->radius, hole->radius);
            edges = band.createStroke(outer).united(band.createStroke(inner));
        }
        auto near = [&](int x, int y) { return edges.contains(QPointF(x + 0.5, y + 0.5)); };
        EXPECT_LE(maxDiff(ref, fast, [&](int x, int y) { return !near(x, y); }), 1);
        EXPECT_LE(maxDiff(ref, fast, near), 40);
    }
    // Only the clip changes, and a target it cannot write is refused.
    QImage target(60, 60, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    ASSERT_TRUE(fillRoundedRect(target, QRect(0, 0, 30, 60), {QRectF(5, 5, 50, 50), 8}, 0xff102030u));
    EXPECT_EQ(target.pixel(20, 30), 0xff102030u);
    EXPECT_EQ(target.pixel(40, 30), 0u);
    QImage rgb888(60, 60, QImage::Format_RGB888);
    EXPECT_FALSE(fillRoundedRect(rgb888, rgb888.rect(), {QRectF(5, 5, 50, 50), 8}, 0xff102030u));
}

TEST(PerspectiveBlit, OpaquePictureDrawsLikeItsPremultipliedCopy) {
    QImage opaque = pattern(90, 60).convertToFormat(QImage::Format_RGB32);
    const QImage premultiplied = opaque.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage a(200, 160, QImage::Format_ARGB32_Premultiplied);
    a.fill(QColor(200, 200, 200, 100));
    QImage b = a.copy();
    const QTransform map(1.3, 0.1, -0.05, 1.2, 20.25, 11.5);
    ASSERT_TRUE(blitImage(a, a.rect(), opaque, map, 0.8, BlitShape{QRectF(0, 0, 90, 60), 8, 8}));
    ASSERT_TRUE(blitImage(b, b.rect(), premultiplied, map, 0.8, BlitShape{QRectF(0, 0, 90, 60), 8, 8}));
    EXPECT_EQ(a, b);
    ASSERT_TRUE(blendImage(a, a.rect(), opaque, QPoint(3, 4), 0.5));
    ASSERT_TRUE(blendImage(b, b.rect(), premultiplied, QPoint(3, 4), 0.5));
    EXPECT_EQ(a, b);
}

TEST(PerspectiveBlit, OpaqueRunsCopiedGiveTheBlendsPixels) {
    // A rounded, anti-aliased plate (opaque inside, soft at its corners and
    // edges) with a translucent stripe across it: each row's longest opaque
    // run is copied, the rest blended, at any place and clip.
    QImage plate(120, 70, QImage::Format_ARGB32_Premultiplied);
    plate.fill(Qt::transparent);
    {
        QPainter p(&plate);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(pattern(120, 70)));
        p.drawRoundedRect(QRectF(0.5, 0.5, 119, 69), 16, 16);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(50, 0, 6, 70), QColor(255, 255, 255, 90));
    }
    const RowRuns runs = opaqueRunsOf(plate);
    ASSERT_EQ(runs.size(), size_t(plate.height()));
    EXPECT_EQ(runs[35], std::make_pair(56, 118)) << "the longer side of the stripe, inside the soft edge";
    EXPECT_GT(runs[0].first, runs[0].second) << "the half-covered top row has none";
    struct Case {
        const char* name;
        QImage::Format target;
        QPoint at;
        QRect clip;
        double opacity;
    };
    for (const Case& c : {Case{"whole", QImage::Format_ARGB32_Premultiplied, QPoint(10, 12), QRect(), 1},
                          Case{"clipped through the runs", QImage::Format_ARGB32_Premultiplied,
                               QPoint(10, 12), QRect(40, 20, 37, 30), 1},
                          Case{"off the target's edges", QImage::Format_RGB32, QPoint(-30, 100), QRect(), 1},
                          Case{"faded", QImage::Format_ARGB32_Premultiplied, QPoint(5, 5), QRect(), 0.6}}) {
        SCOPED_TRACE(c.name);
        QImage a(150, 140, c.target);
        a.fill(QColor(40, 90, 160, 180));
        QImage b = a.copy();
        const QRect clip = c.clip.isNull() ? a.rect() : c.clip;
        ASSERT_TRUE(blendImage(a, clip, plate, c.at, c.opacity));
        ASSERT_TRUE(blendImage(b, clip, plate, c.at, c.opacity, &runs));
        EXPECT_EQ(a, b);
    }
}

TEST(Renderer, LargeClippedGroupDrawsInBandsLikeInOne) {
    // A big clipped group of shadowed, rounded pictures (drawn in bands on
    // several threads) against the same group with an empty draw function,
    // which keeps it on one painter.
    auto build = [](bool oneThread) {
        auto root = rootOf(900, 700);
        root->setBackgroundColor(QColor(30, 40, 60));
        auto group = Layer::make();
        group->setFrame(QRectF(10, 10, 880, 680));
        group->setMasksToBounds(true);
        group->setCornerRadius(12);
        if (oneThread)
            group->setDrawFunction([](QPainter&, const QRectF&, const DrawEnv&) {});
        root->addSublayer(group);
        for (int i = 0; i < 24; ++i) {
            auto tile = Layer::make();
            tile->setFrame(QRectF(20 + (i % 6) * 140.3, 15 + (i / 6) * 166.6, 120, 140));
            tile->setShadowColor(Qt::black);
            tile->setShadowOpacity(0.5);
            tile->setShadowRadius(6);
            tile->setShadowOffset(QPointF(0, -3));
            auto pic = Layer::make();
            pic->setFrame(QRectF(0, 0, 120, 140));
            pic->setContents(pattern(130 + i, 150));
            pic->setContentsGravity(ContentsGravity::resizeAspectFill);
            pic->setMasksToBounds(true);
            pic->setCornerRadius(7);
            tile->addSublayer(pic);
            group->addSublayer(tile);
        }
        return root;
    };
    const QImage banded = render(*build(false), 0, 1), single = render(*build(true), 0, 1);
    EXPECT_LE(maxDiff(banded, single, [](int, int) { return true; }), 1);
}

TEST(DrawnTree, TheUnionOfManyRectanglesIsTheOneQRegionGives) {
    // The repaint region is built in one sweep; it must be the region that
    // uniting the rectangles one by one gives, in QRegion's own form, so
    // that the views' later region arithmetic works on it.
    std::vector<QRect> grid, stack;
    uint32_t seed = 7;
    auto next = [&seed](int n) { return int((seed = seed * 1103515245 + 12345) >> 16) % n; };
    for (int i = 0; i < 400; ++i) // cards in rows, now and a frame before
        grid.emplace_back(20 + (i % 20) * 64 + next(3), 30 + (i / 20) * 44 + next(3), 61 + next(3), 40);
    for (int i = 0; i < 300; ++i) // overlapping cards of many heights
        stack.emplace_back(100 + 2 * i, 300 - next(150), 300, 200 + next(300));
    const std::vector<std::pair<const char*, std::vector<QRect>>> cases = {
        {"none", {}},
        {"one", {QRect(3, 4, 5, 6)}},
        {"empty ones", {QRect(0, 0, 0, 5), QRect(10, 10, 4, 4), QRect(2, 2, 5, -1)}},
        {"apart", {QRect(0, 0, 10, 10), QRect(50, 60, 10, 10)}},
        {"overlapping", {QRect(0, 0, 10, 10), QRect(5, 5, 10, 10)}},
        {"side by side", {QRect(0, 0, 10, 10), QRect(10, 0, 10, 10), QRect(20, 2, 3, 3)}},
        {"one under another", {QRect(0, 0, 10, 10), QRect(0, 10, 10, 10), QRect(0, 25, 10, 5)}},
        {"nested and repeated", {QRect(0, 0, 100, 100), QRect(10, 10, 5, 5), QRect(0, 0, 100, 100)}},
        {"negative", {QRect(-50, -40, 30, 30), QRect(-30, -20, 60, 10)}},
        {"a hole", {QRect(0, 0, 30, 10), QRect(0, 20, 30, 10), QRect(0, 0, 10, 30), QRect(20, 0, 10, 30)}},
        {"grid", grid},
        {"stack", stack},
    };
    for (const auto& [name, rects] : cases) {
        QRegion want;
        for (const QRect& r : rects)
            want |= r;
        const QRegion got = unionOfRects(rects);
        EXPECT_TRUE((got ^ want).isEmpty()) << name;
        EXPECT_EQ(got.rectCount(), want.rectCount()) << name;
        EXPECT_EQ(got.boundingRect(), want.boundingRect()) << name;
        const QRect cut(7, 7, 300, 200);
        EXPECT_TRUE(((got & cut) ^ (want & cut)).isEmpty()) << name;
    }
}

TEST(DrawnTree, EveryPixelATreeChangeAltersIsInTheChangedRegion) {
    // A row of overlapping cards, each with a mark: after each change the
    // region must hold every pixel a full drawing shows differently, and
    // only the few cards the change touches.
    struct Case {
        const char* name;
        std::function<void(Layer& row, std::vector<LayerPtr>& cards)> change;
    };
    const std::vector<Case> cases = {
        {"a card moves",
         [](Layer&, auto& cards) {
             cards[3]->setPosition({400, 60});
         }},
        {"a mark changes colour",
         [](Layer&, auto& cards) { cards[5]->sublayers()[0]->setBackgroundColor(Qt::green); }},
        {"a card is raised", [](Layer&, auto& cards) { cards[2]->setZPosition(1); }},
        {"a card is removed", [](Layer&, auto& cards) { cards[4]->removeFromSuperlayer(); }},
        {"a card is hidden", [](Layer&, auto& cards) { cards[1]->setHidden(true); }},
        {"a card is added",
         [](Layer& row, auto&) {
             row.insertSublayer(plainLayer(row, QRectF(200, 10, 30, 30), Qt::yellow), 2);
         }},
        {"a card is replaced",
         [](Layer& row, auto& cards) {
             auto card = plainLayer(row, cards[6]->frame(), Qt::cyan);
             cards[6]->removeFromSuperlayer();
             row.insertSublayer(card, 6);
         }},
        {"two cards swap places in the stack",
         [](Layer& row, auto& cards) { row.insertSublayerBelow(cards[7], cards[6].get()); }},
        {"a card fades", [](Layer&, auto& cards) { cards[0]->setOpacity(0.4); }},
        {"a card gets a shadow",
         [](Layer&, auto& cards) {
             cards[8]->setShadowOpacity(0.8);
             cards[8]->setShadowRadius(4);
         }},
    };
    for (const Case& c : cases) {
        auto root = rootOf(600, 120);
        root->setBackgroundColor(Qt::black);
        auto row = plainLayer(*root, QRectF(0, 0, 600, 120));
        std::vector<LayerPtr> cards;
        for (int i = 0; i < 10; ++i) {
            cards.push_back(
                plainLayer(*row, QRectF(20 + i * 50, 30, 70, 60), QColor::fromHsv(i * 36, 200, 220)));
            plainLayer(*cards.back(), QRectF(5, 5, 20, 10), Qt::white);
        }
        const QImage before = render(*root, 10, 1);
        const DrawnTree drawn = DrawnTree::of(*root, 10, 1, 120);
        c.change(*row, cards);
        const QImage after = render(*root, 10, 1);
        const QRegion changed = DrawnTree::of(*root, 10, 1, 120).changedSince(drawn);
        int missed = 0, differing = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 600; ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ++differing;
                    missed += !changed.contains(QPoint(x, y));
                }
        EXPECT_GT(differing, 0) << c.name;
        EXPECT_EQ(missed, 0) << c.name;
        EXPECT_LT(changed.boundingRect().width(), 300) << c.name << ": only the cards it touches";
    }
}

TEST(Renderer, ALayerAnimatedDeepBelowIsDrawnWhereItIsNowInAClippedFrame) {
    // The rectangle a subtree covers is kept from frame to frame while
    // nothing in it animates; an animation two levels down, even one that
    // starts later or on a sublayer not yet seen, must not leave a clipped
    // frame culling the subtree by where it was.
    struct Case {
        const char* name;
        std::function<void(Layer& card, double t0)> animate;
    };
    const std::vector<Case> cases = {
        {"a mark moves",
         [](Layer& card, double t0) {
             card.sublayers()[0]->setPosition({330, 130});
             auto move = BasicAnimation::make("position", QPointF(30, 30), QPointF(330, 130), 0.5);
             move->beginTime = t0;
             card.sublayers()[0]->addAnimation(std::move(move), "move");
         }},
        {"a mark moves later",
         [](Layer& card, double t0) {
             auto move = BasicAnimation::make("position", QPointF(330, 130), QPointF(330, 130), 1);
             move->beginTime = t0 + 0.3;
             card.sublayers()[0]->addAnimation(std::move(move), "move");
         }},
        {"a hidden mark fades in later",
         [](Layer& card, double t0) {
             auto mark = plainLayer(card, QRectF(320, 120, 20, 20), Qt::green);
             mark->setOpacity(0);
             auto fade = BasicAnimation::make("opacity", 1.0, 1.0, 1);
             fade->beginTime = t0 + 0.3;
             mark->addAnimation(std::move(fade), "fade");
         }},
    };
    for (const Case& c : cases) {
        auto root = rootOf(400, 200);
        root->setBackgroundColor(Qt::black);
        auto holder = plainLayer(*root, QRectF(0, 0, 400, 200));
        auto card = plainLayer(*holder, QRectF(0, 0, 400, 200));
        plainLayer(*card, QRectF(20, 20, 20, 20), Qt::white);
        const QRect around(300, 50, 60, 50); // device pixels around (320..340, 120..140) y up
        const auto clippedAt = [&](double t) {
            QImage clipped(400, 200, QImage::Format_ARGB32_Premultiplied);
            clipped.fill(Qt::black);
            QPainter p(&clipped);
            RenderOptions o;
            o.time = t;
            o.clip = around;
            renderInto(p, *root, o, 200);
            return clipped;
        };
        clippedAt(9);
        const double t0 = 10;
        c.animate(*card, t0);
        clippedAt(t0 + 0.1);
        const QImage clipped = clippedAt(t0 + 0.6);
        const QImage whole = render(*root, t0 + 0.6, 1);
        EXPECT_EQ(maxDiff(clipped, whole, [&](int x, int y) { return around.contains(x, y); }), 0) << c.name;
        EXPECT_NE(whole.pixel(330, 70), qRgb(0, 0, 0)) << c.name << ": the mark is there";
    }
}

TEST(DrawnTree, HoldersThatDrawNothingLeaveOnlyTheirSublayersChanged) {
    // A full-view holder around a moving card: what changes is the card's
    // old and new place, not the whole view, while a holder that clips its
    // sublayers still counts with its bounds.
    auto [root, holder] = viewWithCardInHolder();
    const DrawnTree before = DrawnTree::of(*root, 0, 1, 800);
    holder->setTransform(Transform3D::translation(20, 0, 0));
    const QRect changed = DrawnTree::of(*root, 0, 1, 800).changedSince(before).boundingRect();
    EXPECT_GE(changed.left(), 95);
    EXPECT_LE(changed.right(), 175);
    EXPECT_LT(changed.width(), 100);

    holder->setMasksToBounds(true);
    const DrawnTree clipped = DrawnTree::of(*root, 0, 1, 800);
    holder->setBounds(QRectF(0, 0, 500, 800));
    EXPECT_GE(DrawnTree::of(*root, 0, 1, 800).changedSince(clipped).boundingRect().width(), 500);
}

TEST(DrawnTree, TheFrameAfterAHoldersAnimationEndsRedrawsItsSublayers) {
    // A holder springs its card into place; the tail of the move is under a
    // quarter pixel, so the last frame of the spring stands unless the
    // resting frame is drawn again.
    auto [root, holder] = viewWithCardInHolder();
    const double t0 = Dispatch::time();
    holder->addAnimation(BasicAnimation::make("transform", Transform3D::translation(2, 0, 0),
                                              Transform3D::identity(), 1, TimingFunction::linear()),
                         "enter");
    const DrawnTree tail = DrawnTree::of(*root, t0 + 0.95, 1, 800); // 0.1 px from rest
    const QRect changed = DrawnTree::of(*root, t0 + 2, 1, 800).changedSince(tail).boundingRect();
    EXPECT_TRUE(changed.contains(QRect(100, 800 - 150, 50, 50))) << "the card is drawn at rest";
    EXPECT_LT(changed.width(), 100) << "only the card";
}

TEST(DrawnTree, ACardNarrowedAsItCrossFadesLeavesNothingWhereItsOldPictureWas) {
    // A new picture of another shape fades in as its card narrows: the old
    // picture is drawn from the card's new corner at its old width, past
    // the card's new edge, and that strip must be repainted once it is gone.
    auto root = rootOf(400, 200);
    root->setBackgroundColor(Qt::black);
    auto card = Layer::make();
    card->setActionsDisabled(true);
    card->setBackgroundColor(Qt::white);
    card->setFrame(QRectF(100, 50, 200, 100));
    root->addSublayer(card);
    QImage shown = render(*root, 10, 1);
    DrawnTree painted = DrawnTree::of(*root, 10, 1, 200);
    auto fade = FadeTransition::make(0.3, TimingFunction::linear());
    fade->beginTime = 10;
    card->addAnimation(std::move(fade), "contents");
    card->setFrame(QRectF(100, 50, 150, 100));
    repaintChanges(*root, shown, painted, 10, 10.6);
    EXPECT_EQ(maxDiff(shown, render(*root, 11, 1), [](int, int) { return true; }), 0);
}

TEST(Renderer, GroupPictureOfFractionalSizeIsDrawnPixelForPixel) {
    // Columns one pixel wide in a half-faded group whose subtree is not a
    // whole number of pixels wide: the group's picture must land one to one,
    // not be squeezed into the fraction (which would blur the columns).
    auto root = rootOf(120, 20);
    auto group = Layer::make();
    group->setActionsDisabled(true);
    group->setFrame(QRectF(0, 0, 120, 20));
    group->setOpacity(0.5);
    root->addSublayer(group);
    for (int x = 0; x < 50; ++x) {
        auto column = Layer::make();
        column->setActionsDisabled(true);
        column->setBackgroundColor(Qt::white);
        column->setFrame(QRectF(2 * x, 0, 1, 20));
        group->addSublayer(column);
    }
    auto tail = Layer::make(); // the fraction
    tail->setActionsDisabled(true);
    tail->setBackgroundColor(Qt::white);
    tail->setFrame(QRectF(100, 0, 0.5, 20));
    group->addSublayer(tail);
    RenderOptions o;
    o.clearColor = Qt::black;
    const QImage img = render(*root, o);
    for (int x = 0; x < 100; ++x)
        EXPECT_LE(channelDiff(img.pixel(x, 10), x % 2 ? qRgb(0, 0, 0) : qRgb(128, 128, 128)), 2)
            << "column " << x;
}

TEST(Renderer, ShadowLeftOutUnderItsCoverChangesNoPixel) {
    // A card's shadow under its opaque picture: leaving out the covered
    // middle must look exactly like drawing it all, opaque or faded (where
    // the picture lets the shadow through and nothing may be left out).
    for (double opacity : {1.0, 0.5}) {
        auto draw = [&](bool cover) {
            auto root = rootOf(160, 120);
            auto card = Layer::make();
            card->setActionsDisabled(true);
            card->setFrame(QRectF(30.5, 20.25, 100, 80));
            card->setOpacity(opacity);
            card->setShadowOpacity(0.8);
            card->setShadowRadius(8);
            card->setShadowOffset(QPointF(0, -4));
            const QRectF local(0, 0, 100, 80);
            card->setShadowPath(roundedPath(local, 6));
            if (cover)
                card->setShadowCoveredRect(local.adjusted(6, 6, -6, -6));
            auto picture = Layer::make();
            picture->setActionsDisabled(true);
            picture->setFrame(local);
            picture->setCornerRadius(6);
            picture->setMasksToBounds(true);
            picture->setContents(pattern(100, 80));
            card->addSublayer(picture);
            root->addSublayer(card);
            RenderOptions o;
            o.clearColor = Qt::white;
            return render(*root, o);
        };
        const QImage whole = draw(false), covered = draw(true);
        EXPECT_EQ(maxDiff(whole, covered, [](int, int) { return true; }), 0) << "opacity " << opacity;
    }
}

TEST(Renderer, ShadowScaledByAHairIsDrawnUnscaledAboutItsCentre) {
    // An entrance scales the cards by 1.5 % at most: a soft shadow is then
    // blended unscaled (the same pixels, moved by whole pixels) and follows
    // its card's centre outward or inward with the scale.
    auto draw = [](double scale, double cardX) {
        auto root = rootOf(400, 180);
        auto holder = Layer::make();
        holder->setActionsDisabled(true);
        holder->setFrame(QRectF(0, 0, 400, 180));
        holder->setTransform(
            Transform3D::translation(0, 0, 0).scaled(scale, scale, 1)); // about the holder's centre
        auto card = Layer::make();
        card->setActionsDisabled(true);
        card->setFrame(QRectF(cardX, 45.25, 120, 90));
        card->setShadowOpacity(0.9);
        card->setShadowRadius(10);
        card->setShadowOffset(QPointF(0, -6));
        card->setShadowPath(roundedPath(QRectF(0, 0, 120, 90), 8));
        holder->addSublayer(card);
        root->addSublayer(holder);
        RenderOptions o;
        o.clearColor = Qt::white;
        return render(*root, o);
    };
    // The whole-pixel move (dx, dy) that makes `b` equal `a`, if any.
    auto shiftBetween = [](const QImage& a, const QImage& b) -> std::optional<QPoint> {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                bool same = true;
                for (int y = 4; same && y < a.height() - 4; ++y)
                    for (int x = 4; same && x < a.width() - 4; ++x)
                        same = a.pixel(x, y) == b.pixel(x + dx, y + dy);
                if (same)
                    return QPoint(dx, dy);
            }
        return std::nullopt;
    };
    struct Case {
        double scale, cardX;
        int sign; // which way the shadow moves along x
    };
    for (const Case& c : {Case{1.014, 270.5, 1}, Case{0.986, 270.5, -1}, Case{1.014, 10.5, -1}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " card at " << c.cardX);
        const std::optional<QPoint> moved = shiftBetween(draw(1.0, c.cardX), draw(c.scale, c.cardX));
        ASSERT_TRUE(moved.has_value()) << "resampled, not moved";
        EXPECT_EQ(moved->x() > 0 ? 1 : moved->x() < 0 ? -1 : 0, c.sign);
    }
    // A larger scale is resampled.
    EXPECT_FALSE(shiftBetween(draw(1.0, 270.5), draw(1.05, 270.5)).has_value());
}

TEST(PerspectiveBlit, WideVectorsDrawTheSameAsTwoPixelsAtATime) {
    struct Case {
        const char* name;
        QTransform map;
        double opacity;
        QImage::Format target;
        bool translucent;
        QSize picture = QSize(150, 100), canvas = QSize(260, 220);
        std::optional<BlitShape> shape = std::nullopt;
    };
    const QTransform turned = bq::testpictures::turnedMap(60.3, 12.7, 17, 1.3, 0.9);
    const Case cases[] = {
        {"entrance scale", QTransform(0.987, 0, 0, 0.987, 10.3, 8.6), 1.0,
         QImage::Format_ARGB32_Premultiplied, false},
        {"turned, faded", turned, 0.55, QImage::Format_ARGB32_Premultiplied, true},
        {"perspective, opaque target", QTransform(0.9, 0.15, 0.0009, -0.1, 1.05, 0.0004, 20.5, 15.25, 1), 1.0,
         QImage::Format_RGB32, true},
        {"scaled up, translucent picture", QTransform(2.3, 0, 0, 1.7, -5.5, 3.25), 1.0,
         QImage::Format_ARGB32_Premultiplied, true},
        // Only scaled and moved, each row blended down once and then across.
        {"entrance scale, translucent, faded", QTransform(0.985, 0, 0, 0.985, 12.6, 7.3), 0.7,
         QImage::Format_ARGB32_Premultiplied, true},
        {"mirrored onto an opaque target", QTransform(-0.99, 0, 0, 1.02, 170.4, 20.2), 1.0,
         QImage::Format_RGB32, true},
        {"upside down, faded", QTransform(1.01, 0, 0, -0.98, 30.2, 140.7), 0.4,
         QImage::Format_ARGB32_Premultiplied, true},
        {"halved", QTransform(0.5, 0, 0, 0.5, 40.3, 30.6), 1.0, QImage::Format_ARGB32_Premultiplied, true},
        {"moved by a fraction of a pixel", QTransform::fromTranslate(20.3, 10.8), 1.0,
         QImage::Format_ARGB32_Premultiplied, true},
        {"large enough to be shared out", QTransform(0.992, 0, 0, 0.992, 9.4, 6.1), 1.0,
         QImage::Format_ARGB32_Premultiplied, true, QSize(1160, 920), QSize(1180, 940)},
        // A card's rounded picture: its corner rows span less than the others.
        {"rounded card, scaled up a hair", QTransform(1.016, 0, 0, 1.011, 20.4, 15.7), 1.0,
         QImage::Format_ARGB32_Premultiplied, false, QSize(150, 100), QSize(260, 220),
         BlitShape{QRectF(0, 0, 150, 100), 8, 8}},
        {"rounded inset, mirrored, faded", QTransform(-1.125, 0, 0, 1.125, 200.3, 10.2), 0.6,
         QImage::Format_RGB32, true, QSize(150, 100), QSize(260, 220),
         BlitShape{QRectF(10.5, 6.25, 120, 80), 14, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage src = pattern(c.picture.width(), c.picture.height());
        if (c.translucent) {
            // Clear gaps and soft alpha, as cards and shadows have.
            QPainter p(&src);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(QRect(20, 0, 15, src.height()), Qt::transparent);
            p.fillRect(QRect(60, 30, 50, 40), QColor(20, 200, 90, 90));
            // Clear rows, and rows clear on either side (a row of cards
            // above a shorter one, a title): what the rows' drawn runs skip.
            // Their edges fall on every place within a step of eight pixels.
            p.fillRect(QRect(0, 0, src.width(), 6), Qt::transparent);
            for (int y = src.height() / 2; y < src.height(); ++y) {
                p.fillRect(QRect(0, y, 12 + y % 8, 1), Qt::transparent);
                p.fillRect(QRect(src.width() - 30 - y % 8, y, 30 + y % 8, 1), Qt::transparent);
            }
        }
        QImage base(c.canvas, c.target);
        base.fill(QColor(200, 180, 40, c.target == QImage::Format_RGB32 ? 255 : 140));
        QImage two = base.copy(), four = base.copy(), skipping = base.copy();
        auto draw = [&](QImage& target) {
            return c.shape ? blitImage(target, target.rect(), src, c.map, c.opacity, *c.shape)
                           : blitImage(target, target.rect(), src, c.map, c.opacity);
        };
        const bool was = setWideSampling(false);
        ASSERT_TRUE(draw(two));
        setWideSampling(true);
        ASSERT_TRUE(draw(four));
        const RowRuns runs = drawnRunsOf(src);
        if (!c.shape) {
            ASSERT_TRUE(blitImage(skipping, skipping.rect(), src, c.map, c.opacity, false, &runs));
        }
        setWideSampling(was);
        EXPECT_NE(two, base) << "drew nothing";
        EXPECT_TRUE(two == four) << "largest difference "
                                 << maxDiff(two, four, [](int, int) { return true; });
        if (!c.shape) {
            EXPECT_TRUE(skipping == four) << "leaving out the clear runs: largest difference "
                                          << maxDiff(skipping, four, [](int, int) { return true; });
        }
    }
}

TEST(Renderer, OpaquePictureCopiedStraightIntoThePaintersImage) {
    const QImage picture = pattern(60, 40).convertToFormat(QImage::Format_RGB32);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage target(100, 80, format);
        target.fill(Qt::black);
        QImage expected = target.copy();
        {
            QPainter e(&expected);
            e.setCompositionMode(QPainter::CompositionMode_Source);
            e.drawImage(7, 5, picture);
        }
        QPainter p(&target);
        p.translate(7, 5);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        ASSERT_TRUE(copyOpaqueInto(p, picture));
        p.end();
        EXPECT_TRUE(target == expected);
    }
    {
        // What is to be skipped (device pixels) keeps its pixels.
        QImage target(100, 80, QImage::Format_RGB32);
        target.fill(Qt::black);
        QPainter p(&target);
        p.translate(7, 5);
        const QRect skip(20, 10, 30, 20);
        ASSERT_TRUE(copyOpaqueInto(p, picture, QRegion(skip)));
        p.end();
        for (QPoint at : {QPoint(20, 10), QPoint(49, 29), QPoint(35, 20)})
            EXPECT_EQ(target.pixel(at), QColor(Qt::black).rgb()) << at.x() << "," << at.y();
        for (QPoint at : {QPoint(19, 10), QPoint(50, 29), QPoint(7, 5), QPoint(66, 44)})
            EXPECT_EQ(target.pixel(at), picture.pixel(at - QPoint(7, 5))) << at.x() << "," << at.y();
    }
    // Scaled, clipped or not opaque: left to the painter.
    QImage target(100, 80, QImage::Format_RGB32);
    QPainter p(&target);
    p.scale(2, 2);
    EXPECT_FALSE(copyOpaqueInto(p, picture));
    p.resetTransform();
    p.setClipRect(QRect(0, 0, 10, 10));
    EXPECT_FALSE(copyOpaqueInto(p, picture));
    p.setClipping(false);
    EXPECT_FALSE(copyOpaqueInto(p, pattern(60, 40)));
}

TEST(Renderer, SubtreeThatOnlyMovesIsDrawnOnceAsOnePicture) {
    // An entrance scales a holder of cards. From its first frame the
    // holder is drawn once into one picture that is only placed on later
    // frames, and looks like its cards resampled one by one.
    auto build = [](bool animated, double at, LayerPtr& holder) {
        auto root = viewWithCardsAndTitle(0, holder);
        auto grow = BasicAnimation::make("transform.scale", 0.95, 1.0, 1);
        grow->beginTime = 10;
        if (animated)
            holder->addAnimation(std::move(grow), "enter");
        else
            holder->setTransform(Transform3D::identity().scaled(0.95 + 0.05 * at, 0.95 + 0.05 * at, 1));
        return root;
    };
    LayerPtr moving, still;
    auto root = build(true, 0, moving);
    render(*root, 10.2, 1);
    ASSERT_FALSE(moving->renderCache().flat.isNull()) << "the first frame already makes the picture";
    const qint64 picture = moving->renderCache().flat.cacheKey();
    const QImage got = render(*root, 10.4, 1);
    render(*root, 10.6, 1);
    EXPECT_EQ(moving->renderCache().flat.cacheKey(), picture) << "drawn once, then only placed";

    auto reference = build(false, 0.4, still);
    const QImage want = render(*reference, 0, 1);
    // Above the label (which is resampled once more) only the rounded
    // corners' edge pixels differ.
    int differing = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < got.width(); ++x)
            differing += channelDiff(got.pixel(x, y), want.pixel(x, y)) > 24;
    EXPECT_LT(differing, 40);
    double sum = 0;
    for (int y = 60; y < 140; ++y)
        for (int x = 50; x < 170; ++x)
            sum += channelDiff(got.pixel(x, y), want.pixel(x, y));
    EXPECT_LT(sum / (80 * 120), 2) << "inside a card, on the mean";

    // Repainting only what each frame changes, as a view does, ends on
    // the exact still picture.
    LayerPtr again;
    auto view = build(true, 0, again);
    QImage shown = render(*view, 10, 1);
    DrawnTree painted = DrawnTree::of(*view, 10, 1, 200);
    repaintChanges(*view, shown, painted, 10 + 1.0 / 60, 11.2);
    EXPECT_EQ(maxDiff(shown, render(*view, 12, 1), [](int, int) { return true; }), 0);

    // After a new picture in one card, a paint that reaches only a corner
    // of the moving holder draws that corner piece by piece, as the whole
    // frame would show it; the next whole frame makes the picture anew.
    LayerPtr cornered;
    auto part = build(true, 0, cornered);
    render(*part, 10.2, 1);
    const qint64 before = cornered->renderCache().flat.cacheKey();
    cornered->sublayers()[0]->setContents(pattern(200, 100));
    QImage corner = render(*part, 10.2, 1);
    const QImage whole = render(*part, 10.3, 1);
    const qint64 remade = cornered->renderCache().flat.cacheKey();
    EXPECT_NE(remade, before);
    cornered->sublayers()[1]->setContents(pattern(200, 100));
    {
        QPainter p(&corner);
        RenderOptions o;
        o.time = 10.3;
        o.clip = QRect(20, 40, 90, 50);
        renderInto(p, *part, o, 200);
    }
    EXPECT_EQ(cornered->renderCache().flat.cacheKey(), remade)
        << "the stale picture is not remade for a corner";
    int unlike = 0;
    for (int y = 40; y < 90; ++y)
        for (int x = 20; x < 110; ++x)
            unlike += channelDiff(corner.pixel(x, y), whole.pixel(x, y)) > 24;
    EXPECT_LT(unlike, 20) << "only edge pixels differ from the whole frame's";
    render(*part, 10.4, 1);
    EXPECT_NE(cornered->renderCache().flat.cacheKey(), remade);

    // A change inside the moving subtree draws it piece by piece again.
    auto fade = BasicAnimation::make("opacity", 1.0, 0.5, 1);
    fade->beginTime = 10.65;
    moving->sublayers()[0]->addAnimation(std::move(fade), "fade");
    const qint64 kept = moving->renderCache().flat.cacheKey();
    render(*root, 10.7, 1);
    EXPECT_EQ(moving->renderCache().flat.cacheKey(), kept);
}

TEST(Renderer, TheFrameAfterAMoveEndsPlacesItsKeptPictureWhereItLandsOnWholePixels) {
    // An entrance ends: the frame after it shows the holder at rest. Where
    // its picture then lands unscaled on whole pixels and nothing in it
    // changed, the kept picture is placed (drawn twice over the background,
    // a shadow's levels may round apart by one); otherwise the pieces are
    // drawn, exactly as a holder that never moved.
    auto build = [](double x, bool animated, LayerPtr& holder) {
        auto root = viewWithCardsAndTitle(x, holder);
        if (animated) {
            auto grow = BasicAnimation::make("transform.scale", 0.95, 1.0, 0.5);
            grow->beginTime = 10;
            holder->addAnimation(std::move(grow), "enter");
        }
        return root;
    };
    struct Case {
        const char* name;
        double x;
        bool changedAfter;
        bool placed;
        int within;
    };
    for (const Case& c : {Case{"at rest on whole pixels", 0, false, true, 1},
                          Case{"at rest between pixels", 0.5, false, false, 0},
                          Case{"a card changed after the move", 0, true, false, 0}}) {
        SCOPED_TRACE(c.name);
        LayerPtr holder, still;
        auto root = build(c.x, true, holder);
        render(*root, 10.2, 1);
        ASSERT_FALSE(holder->renderCache().flat.isNull()) << "the move makes one picture";
        // As a view's frame clock does once the move ended.
        root->pruneAnimations(10.6);
        auto reference = build(c.x, false, still);
        if (c.changedAfter)
            for (const LayerPtr& h : {holder, still})
                h->sublayers()[1]->setBackgroundColor(Qt::blue);
        // A mark in the kept picture shows whether it was placed.
        QImage& kept = holder->renderCache().flat;
        const QRgb mark = qRgb(255, 0, 255);
        kept.setPixel(kept.width() / 2, kept.height() / 2, mark);
        const QImage got = render(*root, 10.6, 1);
        int marks = 0;
        for (int y = 0; y < got.height(); ++y)
            for (int x = 0; x < got.width(); ++x)
                marks += got.pixel(x, y) == mark;
        EXPECT_EQ(marks, c.placed ? 1 : 0);
        const QImage want = render(*reference, 10.6, 1);
        EXPECT_LE(maxDiff(got, want, [&](int x, int y) { return got.pixel(x, y) != mark; }), c.within);
    }
}

namespace {
// Premultiplied pixels of every opacity, from a fixed seed.
QImage translucentNoise(int w, int h) {
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    uint32_t seed = 12345;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            const int a = int(seed >> 24), c = a ? int((seed >> 8) & 0xff) % (a + 1) : 0;
            picture.setPixel(x, y, qRgba(c, c / 2, a - c / 3, a));
        }
    return picture;
}
} // namespace

TEST(Blur, SaturationMovesColoursFromTheirGreyAndKeepsThemPremultiplied) {
    // Translucent and opaque pixels, a row not a whole number of pairs: each
    // channel goes `amount` times as far from the pixel's Rec. 709 grey,
    // within the fixed point's rounding, clamped to [0, alpha]; alpha stays.
    const QImage translucent = translucentNoise(5, 4);
    const QImage opaque = translucent.convertToFormat(QImage::Format_RGB32)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const auto& [name, picture] : {std::pair{"translucent", translucent}, std::pair{"opaque", opaque}})
        for (const double amount : {0.0, 1.35, 3.0}) {
            SCOPED_TRACE(testing::Message() << name << ", amount " << amount);
            QImage saturated = picture;
            saturateImage(saturated, amount);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb p = picture.pixel(x, y), got = saturated.pixel(x, y);
                    const double grey = 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p);
                    auto want = [&](int c) {
                        return std::clamp(grey + amount * (c - grey), 0.0, double(qAlpha(p)));
                    };
                    EXPECT_EQ(qAlpha(got), qAlpha(p)) << x << ", " << y;
                    EXPECT_NEAR(qRed(got), want(qRed(p)), 1.5) << x << ", " << y;
                    EXPECT_NEAR(qGreen(got), want(qGreen(p)), 1.5) << x << ", " << y;
                    EXPECT_NEAR(qBlue(got), want(qBlue(p)), 1.5) << x << ", " << y;
                }
        }
}

TEST(Blur, AMirroredPictureBlursToTheMirroredBlur) {
    // The blur's boxes are symmetric and clamp at the edges alike, so a
    // mirrored picture blurs to exactly the mirrored blur; with an odd number
    // of rows, mirroring also hands each row to another of the blur's ways
    // through (rows in pairs, the last alone); the widest boxes take sums
    // too large for short lanes.
    const QImage picture = translucentNoise(37, 23);
    for (double sigma : {1.3, 5.25, 20.0, 150.0})
        for (bool across : {false, true}) {
            SCOPED_TRACE(testing::Message() << "sigma " << sigma << (across ? " across" : " up and down"));
            QImage blurred = picture;
            blurImage(blurred, sigma);
            QImage mirrored = picture.mirrored(across, !across);
            blurImage(mirrored, sigma);
            EXPECT_TRUE(mirrored == blurred.mirrored(across, !across));
        }
}
