#include "platform/Dispatch.h"
#include "render/layers/Animation.h"
#include "render/layers/DisplayLink.h"
#include "render/layers/Layer.h"
#include "render/layers/Renderer.h"
#include "render/layers/Transaction.h"
#include "render/layers/Transform3D.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <limits>

using namespace bq;

namespace {

constexpr double kPi = 3.14159265358979323846;

LayerPtr rootOf(double w, double h) {
    auto root = Layer::make();
    root->setAnchorPoint({0, 0});
    root->setBounds(QRectF(0, 0, w, h));
    return root;
}

LayerPtr plate(const QRectF& frame, QColor c) {
    auto l = Layer::make();
    l->setFrame(frame);
    l->setBackgroundColor(c);
    return l;
}

// Pixel at layer point (x, y) of a y-up tree rendered at scale 1.
QColor at(const QImage& img, double x, double y) {
    return QColor::fromRgba(img.pixel(int(x), img.height() - 1 - int(y)));
}

struct Clock {
    VirtualDispatch dispatch;
    ScopedDispatch scope{dispatch};
};

} // namespace

TEST(Transform3D, FollowsTheRowVectorConvention) {
    // A quarter turn about y takes +x away from the viewer (-z), as CA does.
    Point3 p = Transform3D::rotation(kPi / 2, 0, 1, 0).mapPoint({1, 0, 0});
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.z, -1, 1e-12);
    // Rotating a translation turns first, in the layer's own coordinates.
    Transform3D t = Transform3D::translation(100, 0, 0).rotated(kPi / 2, 0, 0, 1);
    Point3 q = t.mapPoint({1, 0, 0});
    EXPECT_NEAR(q.x, 100, 1e-9);
    EXPECT_NEAR(q.y, 1, 1e-9);
    // Perspective: a point 100 behind the plane with the eye at 400 shrinks by 400/500.
    Point3 r = (Transform3D::translation(0, 0, -100) * Transform3D::perspective(400)).mapPoint({50, 20, 0});
    EXPECT_NEAR(r.x, 40, 1e-9);
    EXPECT_NEAR(r.y, 16, 1e-9);
    // The flattened plane map agrees with the full product for z = 0.
    Transform3D m = Transform3D::rotation(0.7, 0, 1, 0) * Transform3D::translation(30, 5, -40) *
                    Transform3D::perspective(900);
    QPointF f = m.flattened().map(QPointF(12, 34));
    Point3 full = m.mapPoint({12, 34, 0});
    EXPECT_NEAR(f.x(), full.x, 1e-9);
    EXPECT_NEAR(f.y(), full.y, 1e-9);
    EXPECT_TRUE(Transform3D::rotation(0, 0, 0, 0).isIdentity());
}

TEST(TimingFunction, NamedCurves) {
    struct Case {
        TimingFunction f;
        double t, expected;
    } cases[] = {
        {TimingFunction::linear(), 0.3, 0.3},
        {TimingFunction::easeInEaseOut(), 0.5, 0.5},
        {TimingFunction::easeIn(), 0.5, 0.3153},
        {TimingFunction::easeOut(), 0.5, 0.6847},
        {TimingFunction::easeIn(), -1, 0},
        {TimingFunction::easeIn(), std::numeric_limits<double>::quiet_NaN(), 0},
        {TimingFunction::bezier(0.25, 0.8, 0.25, 1), 2, 1},
    };
    for (auto& c : cases)
        EXPECT_NEAR(c.f.value(c.t), c.expected, 2e-3) << c.t;
    // A fast-out curve is well ahead at a quarter of the time.
    EXPECT_GT(TimingFunction::bezier(0.25, 0.8, 0.25, 1).value(0.25), 0.6);
}

TEST(SpringAnimation, SettlesWithinItsSettlingDuration) {
    struct Case {
        double mass, stiffness, damping;
        double lo, hi; // expected settling duration, seconds
    } cases[] = {
        {1, 900, 60, 0.29, 0.33}, // the entrance spring: critically damped, (1 + 30t) e^-30t = 0.001
        {1, 100, 20, 0.88, 0.95}, // critical at w0 = 10
        {1, 300, 10, 0.5, 1.5},   // underdamped: overshoots, then rings down
        {1, 100, 60, 1.5, 4.5},   // overdamped: slow creep
    };
    for (auto& c : cases) {
        auto s = SpringAnimation::make("opacity", 0.0, 1.0, c.mass, c.stiffness, c.damping);
        double d = s->settlingDuration();
        EXPECT_GE(d, c.lo) << c.stiffness << "/" << c.damping;
        EXPECT_LE(d, c.hi) << c.stiffness << "/" << c.damping;
        EXPECT_DOUBLE_EQ(s->duration, d);
        for (double t = d; t < d + 2; t += 0.01)
            EXPECT_NEAR(s->progress(t), 1, 1e-3) << t;
        EXPECT_GT(std::fabs(s->progress(d - 0.01) - 1), 5e-4);
    }
    // Settling within a coarser share: the first time after which the spring
    // stays inside it; over a move of so many pixels, within half of one.
    struct Within {
        double stiffness, damping, within;
    } coarser[] = {{900, 60, 0.043}, {380, 30, 0.015}, {300, 10, 0.05}};
    for (auto& c : coarser) {
        auto s = SpringAnimation::make("opacity", 0.0, 1.0, 1, c.stiffness, c.damping);
        const double d = s->settlingDuration(c.within);
        EXPECT_LT(d, s->settlingDuration()) << c.stiffness;
        for (double t = d; t < d + 2; t += 0.005)
            EXPECT_LE(std::fabs(s->progress(t) - 1), c.within) << c.stiffness << " at " << t;
        EXPECT_GT(std::fabs(s->progress(d - 0.002) - 1), c.within * 0.9) << c.stiffness;
        EXPECT_DOUBLE_EQ(s->settlingDurationOver(0.5 / c.within), d);
    }
    // The entrance over a 1527 x 314 panel ends after about 4 of its 14 frames.
    auto entrance = SpringAnimation::make("opacity", 0.0, 1.0, 1, 900, 60);
    EXPECT_NEAR(entrance->settlingDurationOver(0.015 * std::hypot(1527, 314) / 2), 0.16, 0.01);
    // A move too short to see, or not a number, is not lengthened past the usual.
    EXPECT_EQ(entrance->settlingDurationOver(0.2), 0);
    EXPECT_DOUBLE_EQ(entrance->settlingDurationOver(1e6), entrance->settlingDuration());
    EXPECT_DOUBLE_EQ(entrance->settlingDurationOver(std::nan("")), entrance->settlingDuration());
    auto under = SpringAnimation::make("opacity", 0.0, 1.0, 1, 300, 10);
    double peak = 0;
    for (double t = 0; t < 1; t += 0.001)
        peak = std::max(peak, under->progress(t));
    EXPECT_GT(peak, 1.2);
    // Unusable parameters neither hang nor produce NaN.
    auto bad = SpringAnimation::make("opacity", 0.0, 1.0, 0, -1, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(bad->settlingDuration(), 0);
    EXPECT_EQ(bad->progress(0.1), 1);
}

TEST(Layer, ImplicitAnimationsOnlyInsideTransactions) {
    Clock clock;
    auto l = Layer::make();
    l->setPosition({0, 0});
    l->setPosition({100, 0}); // no transaction: at once
    EXPECT_EQ(l->presentation(clock.dispatch.now()).position, QPointF(100, 0));
    {
        Transaction tx;
        tx.setAnimationDuration(1);
        tx.setTimingFunction(TimingFunction::linear());
        l->setPosition({200, 0});
        l->setOpacity(0);
    }
    EXPECT_EQ(l->position(), QPointF(200, 0)); // the model changes at once
    double t0 = clock.dispatch.now();
    EXPECT_NEAR(l->presentation(t0 + 0.25).position.x(), 125, 1e-4);
    EXPECT_NEAR(l->presentation(t0 + 0.5).opacity, 0.5, 1e-4);
    EXPECT_NEAR(l->presentation(t0 + 2).position.x(), 200, 1e-9);
    {
        Transaction tx;
        tx.setDisableActions(true);
        l->setPosition({300, 0});
    }
    // The running animation now heads for the new model value.
    EXPECT_NEAR(l->presentation(t0 + 0.5).position.x(), 200, 1e-4);
    EXPECT_EQ(l->presentation(t0 + 2).position, QPointF(300, 0));
    auto quiet = Layer::make();
    quiet->setActionsDisabled(true);
    {
        Transaction tx;
        quiet->setOpacity(0.2);
    }
    EXPECT_TRUE(quiet->animationKeys().empty());
}

TEST(Layer, TransactionCompletionAndFillForwards) {
    Clock clock;
    auto l = Layer::make();
    int done = 0;
    {
        Transaction tx;
        tx.setAnimationDuration(0.2);
        tx.setCompletion([&] { ++done; });
        l->setOpacity(0.5);
    }
    auto exit = BasicAnimation::make("transform", Transform3D::identity(), Transform3D::scale(0.98, 0.98, 1),
                                     0.08, TimingFunction::easeIn());
    exit->fillForwards = true;
    exit->removedOnCompletion = false;
    l->addAnimation(std::move(exit), "exit");
    clock.dispatch.advance(0.1);
    l->pruneAnimations(clock.dispatch.now());
    EXPECT_EQ(done, 0);
    clock.dispatch.advance(0.15);
    l->pruneAnimations(clock.dispatch.now());
    clock.dispatch.runPending();
    EXPECT_EQ(done, 1);
    // The exit shrink stays applied after it ends, until removed.
    EXPECT_DOUBLE_EQ(l->presentation(clock.dispatch.now() + 5).transform.m11, 0.98);
    EXPECT_FALSE(l->hasRunningAnimations(clock.dispatch.now()));
    l->removeAnimation("exit");
    EXPECT_DOUBLE_EQ(l->presentation(clock.dispatch.now()).transform.m11, 1);
}

TEST(Layer, KeyframesAndSubKeyPaths) {
    Clock clock;
    auto l = Layer::make();
    auto k = std::make_unique<KeyframeAnimation>();
    k->keyPath = "opacity";
    k->values = {0.0, 1.0, 0.5};
    k->keyTimes = {0, 0.25, 1};
    k->duration = 1;
    l->addAnimation(std::move(k), "pulse");
    double t0 = clock.dispatch.now();
    EXPECT_NEAR(l->presentation(t0 + 0.125).opacity, 0.5, 1e-9);
    EXPECT_NEAR(l->presentation(t0 + 0.25).opacity, 1, 1e-9);
    EXPECT_NEAR(l->presentation(t0 + 0.625).opacity, 0.75, 1e-9);
    l->addAnimation(BasicAnimation::make("transform.scale", 1.0, 2.0, 1), "grow");
    EXPECT_NEAR(l->presentation(t0 + 0.5).transform.m22, 1.5, 1e-9);
    EXPECT_NEAR(std::get<double>(l->presentedValue("transform.scale", t0 + 0.5)), 1.5, 1e-9);
}

TEST(DisplayLink, TicksOnTheVirtualClockWhileRunning) {
    Clock clock;
    std::vector<double> stamps;
    DisplayLink link([&](double t, double) { stamps.push_back(t); }, 120);
    clock.dispatch.advance(0.1);
    EXPECT_TRUE(stamps.empty()); // created paused
    link.setPaused(false);
    clock.dispatch.advance(0.1);
    EXPECT_NEAR(double(stamps.size()), 12, 1);
    ASSERT_GE(stamps.size(), 2u);
    EXPECT_NEAR(stamps[1] - stamps[0], 1.0 / 120, 1e-9);
    link.setPaused(true);
    size_t n = stamps.size();
    clock.dispatch.advance(0.1);
    EXPECT_EQ(stamps.size(), n);
}

TEST(Renderer, GeometryIsYUpAndSublayersStackByZ) {
    auto root = rootOf(100, 80);
    root->setBackgroundColor(Qt::white);
    auto low = plate(QRectF(10, 0, 30, 20), Qt::red); // at the bottom edge
    auto front = plate(QRectF(20, 10, 30, 20), Qt::blue);
    auto back = plate(QRectF(20, 10, 30, 20), Qt::green);
    front->setZPosition(1);
    root->addSublayer(low);
    root->addSublayer(front);
    root->addSublayer(back); // added last but lower z
    auto hidden = plate(QRectF(60, 40, 20, 20), Qt::black);
    hidden->setHidden(true);
    root->addSublayer(hidden);
    QImage img = render(*root, 0, 1);
    ASSERT_EQ(img.size(), QSize(100, 80));
    EXPECT_EQ(at(img, 12, 2), QColor(Qt::red));
    EXPECT_EQ(QColor::fromRgba(img.pixel(12, 2)), QColor(Qt::white)); // top of the image stays white
    EXPECT_EQ(at(img, 35, 20), QColor(Qt::blue));
    EXPECT_EQ(at(img, 70, 50), QColor(Qt::white));
    // Scale 2 doubles the picture; bad scales fall back to 1.
    EXPECT_EQ(render(*root, 0, 2).size(), QSize(200, 160));
    EXPECT_EQ(render(*root, 0, 0).size(), QSize(100, 80));
    EXPECT_EQ(render(*root, 0, std::numeric_limits<double>::quiet_NaN()).size(), QSize(100, 80));
}

TEST(Renderer, PerspectiveTurnsShowTheNearEdgeTaller) {
    // A card turned about its vertical axis on a stage with perspective:
    // a negative turn brings its right edge toward the viewer, drawn taller.
    auto root = rootOf(400, 300);
    auto stage = Layer::make();
    stage->setFrame(QRectF(0, 0, 400, 300));
    stage->setSublayerTransform(Transform3D::perspective(3.6 * 200));
    root->addSublayer(stage);
    auto card = plate(QRectF(0, 0, 200, 120), Qt::red);
    card->setAnchorPoint({0.5, 0});
    card->setPosition({200, 90});
    card->setTransform(Transform3D::rotation(-50 * kPi / 180, 0, 1, 0));
    stage->addSublayer(card);
    QImage img = render(*root, 0, 1);
    auto columnHeight = [&](int x) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            n += QColor::fromRgba(img.pixel(x, y)).red() > 128;
        return n;
    };
    int minX = 400, maxX = 0;
    for (int x = 0; x < 400; ++x)
        if (columnHeight(x) > 0)
            minX = std::min(minX, x), maxX = std::max(maxX, x);
    ASSERT_LT(minX, maxX);
    // Turned by 50 degrees the card is much narrower than 200.
    EXPECT_LT(maxX - minX, 160);
    EXPECT_GT(columnHeight(maxX - 2), columnHeight(minX + 2) + 10);
    // With an affine stage both edges are equally tall.
    stage->setSublayerTransform(Transform3D::identity());
    img = render(*root, 0, 1);
    minX = 400, maxX = 0;
    for (int x = 0; x < 400; ++x)
        if (columnHeight(x) > 0)
            minX = std::min(minX, x), maxX = std::max(maxX, x);
    EXPECT_NEAR(columnHeight(minX + 2), columnHeight(maxX - 2), 1);
    // A layer behind the eye is skipped, not drawn inverted.
    card->setTransform(Transform3D::translation(0, 0, 2000));
    stage->setSublayerTransform(Transform3D::perspective(720));
    img = render(*root, 0, 1);
    EXPECT_EQ(columnHeight(200), 0);
}

TEST(Renderer, GroupOpacityCornersShadowsAndMasks) {
    auto root = rootOf(200, 200);
    root->setBackgroundColor(Qt::white);
    // Group opacity: an opaque child over its opaque parent fades as one.
    auto group = plate(QRectF(10, 10, 60, 60), Qt::black);
    group->addSublayer(plate(QRectF(0, 0, 60, 60), Qt::black));
    group->setOpacity(0.5);
    root->addSublayer(group);
    // Rounded, clipped contents: the corner shows the background.
    QImage red(50, 50, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    auto pic = Layer::make();
    pic->setFrame(QRectF(100, 10, 80, 80));
    pic->setContents(red);
    pic->setCornerRadius(20);
    pic->setMasksToBounds(true);
    root->addSublayer(pic);
    // A shadow falls below its plate (y up: negative offset).
    auto card = plate(QRectF(20, 120, 60, 50), Qt::blue);
    card->setShadowOpacity(1);
    card->setShadowRadius(4);
    card->setShadowOffset({0, -8});
    root->addSublayer(card);
    // A mask layer cuts its owner: only the left half shows.
    auto masked = plate(QRectF(110, 120, 60, 50), Qt::green);
    masked->setMask(plate(QRectF(0, 0, 30, 50), Qt::black));
    root->addSublayer(masked);

    QImage img = render(*root, 0, 1);
    EXPECT_NEAR(at(img, 40, 40).red(), 128, 3); // not 64: one group, not two layers
    EXPECT_EQ(at(img, 140, 50), QColor(Qt::red));
    EXPECT_EQ(at(img, 101, 11), QColor(Qt::white));
    EXPECT_LT(at(img, 50, 116).red(), 200); // shadow below the card
    EXPECT_GT(at(img, 50, 178).red(), 250); // nothing above it
    EXPECT_EQ(at(img, 120, 140), QColor(Qt::green));
    EXPECT_EQ(at(img, 160, 140), QColor(Qt::white));
}

TEST(Renderer, TextAndRadialGradientDraw) {
    auto root = rootOf(200, 100);
    auto glow = GradientLayer::make();
    glow->setType(GradientLayer::Type::radial);
    glow->setFrame(QRectF(0, 0, 200, 100));
    glow->setColors({QColor(255, 255, 255, 255), QColor(255, 255, 255, 0)});
    glow->setStartPoint({0.5, 0.5});
    glow->setEndPoint({0.8, 0.9});
    root->addSublayer(glow);
    QImage img = render(*root, 0, 1);
    EXPECT_GT(at(img, 100, 50).alpha(), 240);
    EXPECT_LT(at(img, 100 + 55, 50).alpha(), 40);
    EXPECT_EQ(at(img, 2, 2).alpha(), 0);

    auto text = TextLayer::make();
    text->setFrame(QRectF(0, 0, 200, 40));
    QFont f;
    f.setPixelSize(20);
    // Empty, right-to-left and very long strings all draw without trouble.
    for (QString s : {QString(), QStringLiteral("مرحبا بالعالم"), QString(20000, QLatin1Char('W'))}) {
        text->setText(s, f, Qt::black);
        render(*text, 0, 1);
    }
    text->setText(QStringLiteral("Hello"), f, Qt::black);
    auto host = rootOf(200, 40);
    host->addSublayer(text);
    QImage t = render(*host, 0, 1);
    int inked = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            inked += qAlpha(t.pixel(x, y)) > 128;
    EXPECT_GT(inked, 50);
}

TEST(Renderer, FlattenedPicturesFollowChanges) {
    // A 3D card is cached flattened; a change inside it must show.
    auto root = rootOf(200, 200);
    auto stage = Layer::make();
    stage->setFrame(QRectF(0, 0, 200, 200));
    stage->setSublayerTransform(Transform3D::perspective(500));
    root->addSublayer(stage);
    auto card = plate(QRectF(50, 50, 100, 100), Qt::red);
    card->setTransform(Transform3D::rotation(0.3, 0, 1, 0));
    stage->addSublayer(card);
    auto inner = plate(QRectF(0, 0, 100, 100), Qt::red);
    card->addSublayer(inner);
    EXPECT_EQ(at(render(*root, 0, 1), 100, 100), QColor(Qt::red));
    inner->setBackgroundColor(Qt::blue);
    EXPECT_EQ(at(render(*root, 0, 1), 100, 100), QColor(Qt::blue));
}

TEST(Renderer, FadeTransitionCrossFades) {
    Clock clock;
    auto root = rootOf(50, 50);
    auto l = plate(QRectF(0, 0, 50, 50), Qt::black);
    root->addSublayer(l);
    {
        Transaction tx;
        tx.setDisableActions(true);
        l->addAnimation(FadeTransition::make(0.2, TimingFunction::linear()), "title");
        l->setBackgroundColor(Qt::white);
    }
    double t0 = clock.dispatch.now();
    EXPECT_NEAR(at(render(*root, t0 + 0.1, 1), 25, 25).red(), 128, 30);
    EXPECT_EQ(at(render(*root, t0 + 0.3, 1), 25, 25), QColor(Qt::white));
}

TEST(Layer, BadValuesAreIgnored) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto l = Layer::make();
    l->setFrame(QRectF(1, 2, 3, 4));
    l->setPosition({nan, 0});
    l->setBounds(QRectF(0, 0, nan, 5));
    l->setOpacity(nan);
    l->setCornerRadius(-5);
    l->setTransform(Transform3D::translation(nan, 0, 0));
    EXPECT_EQ(l->frame(), QRectF(1, 2, 3, 4));
    EXPECT_EQ(l->opacity(), 1);
    EXPECT_EQ(l->cornerRadius(), 0);
    EXPECT_TRUE(l->transform().isIdentity());
    l->setContents(QImage()); // a null picture draws nothing
    EXPECT_EQ(render(*l, 0, 1).size(), QSize(3, 4));
}
