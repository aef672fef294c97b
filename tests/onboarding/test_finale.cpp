// The logo animation's timeline, its cues and stop, its pictures, the
// finale page's cues and the films' names, on a virtual clock.
#include "onboarding/FinaleFilm.h"
#include "onboarding/FinalePage.h"
#include "onboarding/LogoAssembly.h"
#include "onboarding/LogoChoreography.h"
#include "onboarding/OnboardingModel.h"
#include "platform/Dispatch.h"
#include "platform/sim/SimDefaults.h"
#include "platform/sim/SimDesktop.h"
#include "platform/sim/SimTrackpadSettings.h"
#include "preferences/Preferences.h"
#include "render/scene/SceneRenderer.h"
#include "tests/onboarding/TourDesktop.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace bq {
namespace {

using Kind = LogoChoreography::Kind;
// Node angles are in radians while the tests write degrees, so 19 * kDeg is about 0.3316.
constexpr double kDeg = 3.14159265358979323846 / 180;

// One flat colour lets a single sampled pixel identify a picture. The format is premultiplied, so
// a half-transparent colour is stored already scaled by its alpha.
QImage solid(QColor c) {
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

TEST(LogoTimeline, StartsInvisibleBelowAndBehindWithTheNetShifted) {
    LogoChoreography logo({solid(Qt::red)}, 30);
    logo.pose(0);
    const NodeState cube = logo.cube->state();
    EXPECT_FLOAT_EQ(cube.position.x, -1);
    EXPECT_FLOAT_EQ(cube.position.y, 0);
    EXPECT_FLOAT_EQ(cube.position.z, 1);
    EXPECT_DOUBLE_EQ(cube.euler.x, 0);
    EXPECT_DOUBLE_EQ(cube.euler.y, 0);
    // Indexed by the integer value of a face's kind, so the order of the rows must follow that
    // enum. Kinds 2 and 5 share the same offset, as they share a hinge angle in the settled pose.
    const Point3 rest[6] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};
    ASSERT_EQ(logo.faces.size(), 6u);
    for (const auto& f : logo.faces) {
        SCOPED_TRACE(int(f.kind));
        const NodeState h = f.holder->state();
        EXPECT_DOUBLE_EQ(h.opacity, 0);
        EXPECT_NEAR(h.position.x, rest[int(f.kind)].x, 1e-6);
        // The start pose is the rest place moved 0.45 down and 1.6 back. The face of kind 1,
        // resting at y 1 and z 0, therefore starts at y 0.55 and z -1.6.
        EXPECT_NEAR(h.position.y, rest[int(f.kind)].y - 0.45, 1e-6);
        EXPECT_NEAR(h.position.z, rest[int(f.kind)].z - 1.6, 1e-6);
        EXPECT_DOUBLE_EQ(h.euler.x, -0.5);
        EXPECT_EQ(f.skin->state().opacity, 0); // hidden
        if (f.hinge) {
            EXPECT_DOUBLE_EQ(f.hinge->state().euler.x, 0);
            EXPECT_DOUBLE_EQ(f.hinge->state().euler.y, 0);
        }
    }
    EXPECT_FALSE(logo.faces[0].hinge); // the front folds on nothing
}

TEST(LogoTimeline, FromFourPointFifteenTheCubeRestsAsTheLogo) {
    LogoChoreography logo({}, 30);
    // Flattens the whole pose into one list so that two times can be compared index by index. A
    // face without a hinge adds two values fewer, which keeps the indices aligned as long as the
    // hinges themselves don't change between the times.
    auto snapshot = [&](double t) {
        logo.pose(t);
        std::vector<double> v;
        const NodeState c = logo.cube->state();
        v.insert(v.end(), {c.position.x, c.position.y, c.position.z, c.euler.x, c.euler.y});
        for (const auto& f : logo.faces) {
            const NodeState h = f.holder->state();
            v.insert(v.end(), {h.position.x, h.position.y, h.position.z, h.euler.x, h.opacity,
                               f.skin->state().opacity, f.tile->slab->depth});
            if (f.hinge)
                v.insert(v.end(), {f.hinge->state().euler.x, f.hinge->state().euler.y});
        }
        return v;
    };
    const std::vector<double> settled = snapshot(4.15);
    // The last time is far beyond the animation's stop, so a frame drawn late must give the
    // settled pose and not run past it.
    for (double t : {4.6, 5.5, 60.0}) {
        const std::vector<double> later = snapshot(t);
        ASSERT_EQ(later.size(), settled.size());
        for (size_t i = 0; i < later.size(); ++i)
            EXPECT_NEAR(later[i], settled[i], 1e-9) << "t " << t << " value " << i;
    }
    logo.pose(4.15);
    const NodeState c = logo.cube->state();
    EXPECT_NEAR(c.position.x, 0, 1e-6);
    EXPECT_NEAR(c.position.z, 0, 1e-6);
    EXPECT_NEAR(c.euler.x, 19 * kDeg, 1e-6);
    // The turn is kept as a running angle and not wrapped: -387 degrees is one full turn plus -27.
    // It looks the same as -27, but a wrapped value would fail here and would lose the spin on the
    // way to rest.
    EXPECT_NEAR(c.euler.y, -387 * kDeg, 1e-6);
    // Degrees about x and y, again indexed by kind. Each side folds a quarter turn about one axis,
    // and the front row stays at zero.
    const double hinge[6][2] = {{0, 0}, {-90, 0}, {0, 90}, {90, 0}, {0, -90}, {0, 90}};
    for (const auto& f : logo.faces) {
        SCOPED_TRACE(int(f.kind));
        EXPECT_EQ(f.skin->state().opacity, 1);
        EXPECT_NEAR(f.tile->slab->depth, 0.012, 1e-9); // a tenth of the tile's depth
        EXPECT_EQ(f.side.rgb(), logoInk().rgb());
        EXPECT_EQ(f.inside.rgb(), logoInk().rgb());
        // Equal addresses prove that the texture shares the pixels of logoFace and is not a
        // blended copy. constBits is needed for this, because bits() on a shared QImage would
        // detach it and give a new address.
        EXPECT_EQ(f.skin->slab->texture.constBits(), f.logoFace.constBits()); // the whole face, opaque
        if (f.hinge) {
            EXPECT_NEAR(f.hinge->state().euler.x, hinge[int(f.kind)][0] * kDeg, 1e-9);
            EXPECT_NEAR(f.hinge->state().euler.y, hinge[int(f.kind)][1] * kDeg, 1e-9);
        }
    }
}

TEST(LogoTimeline, FewerIconsRepeatFromTheStart) {
    const QColor colours[3] = {QColor(200, 20, 20), QColor(20, 200, 20), QColor(20, 20, 200)};
    LogoChoreography logo({solid(colours[0]), solid(colours[1]), solid(colours[2])}, 30);
    for (const auto& f : logo.faces) {
        // Pictures are dealt by the face's order and not by its kind: with three icons, order 4
        // takes 4 % 3 = 1, the second colour. The centre is sampled to stay clear of whatever
        // happens at the edges.
        const QColor centre = f.picture.pixelColor(f.picture.width() / 2, f.picture.height() / 2);
        EXPECT_EQ(centre.rgb(), colours[int(f.order) % 3].rgb()) << "face " << int(f.kind);
    }
}

// Work sent to the main queue waits in the virtual clock until a test runs it. The clock is
// declared before the scope that refers to it, so it is built first and destroyed last.
class LogoClock : public ::testing::Test {
protected:
    LogoClock() : scope(clock) {}
    VirtualDispatch clock;
    ScopedDispatch scope;
};

TEST_F(LogoClock, AJumpingTickSendsEveryCueOnceInOrder) {
    LogoChoreography logo({}, 30);
    std::vector<FinaleCue> got;
    logo.onCue = [&](FinaleCue c) { got.push_back(c); };
    // The first tick only sets the origin. Later ticks count from it, so 1003 means 3 s and 1005
    // means 5 s.
    logo.tick(1000.0); // the first frame is time 0, whatever the renderer's clock says
    EXPECT_EQ(finaleClock.load(), 0);
    logo.tick(1003.0);
    clock.runPending();
    EXPECT_TRUE(got.empty());
    logo.tick(1005.0); // from 3 s straight past 4.75 s
    EXPECT_TRUE(got.empty()) << "cues reach the page later, on the main queue";
    clock.runPending();
    EXPECT_EQ(got,
              (std::vector<FinaleCue>{FinaleCue::tile, FinaleCue::icon, FinaleCue::words, FinaleCue::ready}));
    // At 5.2 s all four cue times are still in the past, so this fails if a tick sends what is due
    // without remembering what it has sent.
    logo.tick(1005.2);
    clock.runPending();
    EXPECT_EQ(got.size(), 4u);
    EXPECT_NEAR(finaleClock.load(), 5.2, 1e-9);
}

TEST_F(LogoClock, AHeldClockStandsStillThereAndGoesOnFromThere) {
    LogoChoreography logo({}, 30);
    std::vector<FinaleCue> got;
    logo.onCue = [&](FinaleCue c) { got.push_back(c); };
    // The hold is global state shared by every animation in the process, which is why this test
    // puts infinity back below. Left at 4.1, it would stop the animations of later tests there.
    finaleHold.store(4.1);
    logo.tick(10.0);
    logo.tick(15.0); // a busy machine's late frame, past the hold and two cues
    clock.runPending();
    // Five seconds have passed since the first tick, but the time is cut to exactly 4.1, and the
    // cues are judged by that cut time. Only the tile is due by then.
    EXPECT_EQ(finaleClock.load(), 4.1);
    EXPECT_EQ(got, std::vector<FinaleCue>{FinaleCue::tile});
    finaleHold.store(std::numeric_limits<double>::infinity());
    // The clock goes on by the time since the last tick, 4.1 + 0.2 = 4.3. Counting from the first
    // tick would give 5.2 and release the words and ready cues at once.
    logo.tick(15.2);
    clock.runPending();
    EXPECT_NEAR(finaleClock.load(), 4.3, 1e-9);
    EXPECT_EQ(got, (std::vector<FinaleCue>{FinaleCue::tile, FinaleCue::icon}));
}

TEST_F(LogoClock, StopsOnceOnTheFirstTickPastTheEnd) {
    LogoChoreography logo({}, 30);
    int stops = 0;
    logo.onStop = [&] { ++stops; };
    logo.tick(0);
    // The comparison with the end is strict: a tick at exactly stopAfter still draws, and 5.46 is
    // the first one past it. The tick at 5.47 then checks that a stopped animation does not queue
    // a second stop.
    logo.tick(LogoChoreography::stopAfter); // the end itself is still a frame
    clock.runPending();
    EXPECT_FALSE(logo.stopped);
    EXPECT_EQ(stops, 0);
    logo.tick(5.46);
    logo.tick(5.47);
    clock.runPending();
    EXPECT_TRUE(logo.stopped);
    EXPECT_EQ(stops, 1);
}

TEST_F(LogoClock, CuesOfAGoneAnimationGoNowhere) {
    int cues = 0;
    {
        LogoChoreography logo({}, 30);
        logo.onCue = [&](FinaleCue) { ++cues; };
        logo.tick(0);
        // The cues are queued here, and the animation is destroyed before the queue runs. The
        // queued work must notice that its owner is gone, or it would call onCue on a dead object.
        logo.tick(5);
    }
    clock.runPending();
    EXPECT_EQ(cues, 0);
}

TEST(LogoPictures, RampColoursAndRim) {
    const QImage& ramp = wipeRamp();
    ASSERT_EQ(ramp.size(), QSize(256, 1));
    EXPECT_EQ(qAlpha(ramp.pixel(0, 0)), 255);
    // Pixel x stands for x / 255 of the way along: 96 is 0.376, just before 38 %, and 159 is
    // 0.624, just after 62 %. Pixel 120, at 0.47, lies in the soft edge.
    EXPECT_EQ(qAlpha(ramp.pixel(96, 0)), 255); // opaque up to 38 %
    EXPECT_EQ(qAlpha(ramp.pixel(159, 0)), 0);  // clear from 62 %
    EXPECT_GT(qAlpha(ramp.pixel(120, 0)), 0);  // a smooth edge between
    EXPECT_LT(qAlpha(ramp.pixel(120, 0)), 255);

    // Fractions outside 0 to 1 are clamped, so -1 gives the first colour and 2 the second.
    EXPECT_EQ(blendColor(Qt::red, Qt::blue, -1).rgb(), QColor(Qt::red).rgb());
    EXPECT_EQ(blendColor(Qt::red, Qt::blue, 2).rgb(), QColor(Qt::blue).rgb());

    // A black icon still gets a visible grey rim. In 8 bits 0.28 becomes 71 / 255 = 0.278, hence
    // the tolerance.
    const QColor black = rimColor(solid(Qt::black));
    EXPECT_NEAR(black.redF(), 0.28, 0.005);
    EXPECT_NEAR(black.blueF(), 0.28, 0.005);
    EXPECT_EQ(rimColor(solid(Qt::white)).rgb(), QColor(Qt::white).rgb());

    const QImage glyph = commandGlyphImage();
    ASSERT_FALSE(glyph.isNull());
    // Cropped to its opaque part: every edge row and column touches it.
    auto rowHas = [&](int y) {
        // Alpha 25 is about a tenth of full, so a row holding only fainter antialiasing counts as
        // empty.
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(glyph.pixel(x, y)) >= 25)
                return true;
        return false;
    };
    auto columnHas = [&](int x) {
        for (int y = 0; y < glyph.height(); ++y)
            if (qAlpha(glyph.pixel(x, y)) >= 25)
                return true;
        return false;
    };
    EXPECT_TRUE(rowHas(0) && rowHas(glyph.height() - 1) && columnHas(0) && columnHas(glyph.width() - 1));

    // The path is centred on the origin and spans -1 to 1. The point at 0.855, 0.855 is inside,
    // while 0.99, 0.99 lies within the square but outside the rounded corner.
    const QPainterPath outline = squirclePath(2);
    EXPECT_EQ(outline.elementCount(), 241); // 240 points and the close
    EXPECT_TRUE(outline.contains(QPointF(0.95, 0.95) * 0.9));
    EXPECT_FALSE(outline.contains(QPointF(0.99, 0.99)));
}

// The frames the page shows: drawn at 880 x 456 as the finale page sizes it.
TEST(LogoFrames, TransparentAtFirstThenTheLogoFacesTheViewer) {
    LogoAssembly assembly({}, 456, 220, {});
    assembly.setViewport(QSizeF(880, 456), 1);
    assembly.renderAt(0);
    const SceneFrame& first = assembly.frame();
    // The renderer may hand back no image at all for an invisible scene, which counts as
    // transparent too.
    if (!first.image.isNull()) {
        for (int y = 0; y < first.image.height(); ++y)
            for (int x = 0; x < first.image.width(); ++x)
                ASSERT_EQ(qAlpha(first.image.pixel(x, y)), 0) << x << "," << y;
    }

    assembly.renderAt(4.5);
    const SceneFrame& f = assembly.frame();
    ASSERT_FALSE(f.image.isNull());
    // A point of the front face off its glyph: a fifth in from its left edge,
    // half way down, where the gradient is half way between its colours.
    LogoChoreography& logo = assembly.choreography();
    const Transform3D world = logo.faces[0].holder->worldTransform(0);
    // The face spans -1 to 1, so x -0.6 is 0.4 of 2, a fifth, from the left edge.
    const Point3 at = world.mapPoint({-0.6, 0, 0});
    const Projected p = projectPoint(logo.scene.camera, QSizeF(880, 456), at);
    // Projected points have y going up while image rows go down, so the row is measured from the
    // rectangle's bottom, its largest y. With a rectangle from y 100 to 300, a point at y 250
    // falls on row 50. The viewport's scale of 1 makes points and pixels equal.
    const QPointF px(p.point.x() - f.rect.left(), f.rect.bottom() - p.point.y());
    const QColor c = f.image.pixelColor(int(px.x()), int(px.y()));
    // The midpoints are 235 for red and 239 for blue. The tolerance of 14 leaves room for shading
    // and for the exact pixel hit.
    EXPECT_NEAR(c.red(), (0xF5 + 0xE2) / 2, 14);
    EXPECT_NEAR(c.blue(), (0xF8 + 0xE6) / 2, 14);
    EXPECT_EQ(c.alpha(), 255);

    // The settled cube spans about 107 pt across.
    int left = f.image.width(), right = -1;
    for (int y = 0; y < f.image.height(); ++y)
        for (int x = 0; x < f.image.width(); ++x)
            if (qAlpha(f.image.pixel(x, y)) > 128) {
                // With no solid pixel, left stays at the width and right at -1, so the span comes
                // out negative and the check below fails.
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_NEAR(right - left + 1, 107, 6);
}

class FinaleRun : public TourDesktop {
protected:
    // The services point into the fixture, so a model built from them must not outlive the test
    // body.
    OnboardingServices services() { return desktopServices(); }
};

TEST_F(FinaleRun, CuesRevealTheLayersOnceAndMakeTheFinaleReady) {
    OnboardingModel model(services());
    FinalePage page(model);
    EXPECT_EQ(page.tileLayer()->opacity(), 0);
    EXPECT_EQ(page.iconLayer()->opacity(), 0);
    // The words are built when their cue arrives and not with the page. A repeated cue could
    // therefore add them twice, which the count of 2 below rules out.
    EXPECT_TRUE(page.wordsLayer()->sublayers().empty());
    EXPECT_EQ(page.logoLayer()->opacity(), 1);

    page.handle(FinaleCue::tile);
    EXPECT_TRUE(page.cues().tile);
    EXPECT_EQ(page.tileLayer()->opacity(), 1);
    page.handle(FinaleCue::icon);
    page.handle(FinaleCue::words);
    EXPECT_FALSE(model.finaleReady());
    EXPECT_EQ(page.wordsLayer()->sublayers().size(), 2u); // the title and the line
    page.handle(FinaleCue::words);                        // again: nothing new
    EXPECT_EQ(page.wordsLayer()->sublayers().size(), 2u);
    page.handle(FinaleCue::ready);
    EXPECT_TRUE(model.finaleReady());
    EXPECT_TRUE(page.cues().settled);
    // Only the icon and the words stay; the tile and the logo fade but keep their place.
    EXPECT_EQ(page.iconLayer()->opacity(), 1);
    EXPECT_EQ(page.tileLayer()->opacity(), 0);
    EXPECT_EQ(page.logoLayer()->opacity(), 0);
    // A 220 pt square centred at x 440, the middle of 880, and at y 620 - 228 = 392. Its lower y
    // is 392 - 110 = 282.
    EXPECT_EQ(page.iconLayer()->frame(), QRectF(330, 620 - 228 - 110, 220, 220));
    EXPECT_EQ(page.line(),
              QStringLiteral("Hold Alt and tap Tab anywhere. Brisquander waits in the panel's tray."));
}

TEST_F(FinaleRun, TheAnimationDrivesThePageToReady) {
    OnboardingModel model(services());
    FinalePage page(model);
    page.logo().play();
    // The virtual clock drives the frames. At 4.7 s the ready cue is still ahead, at 4.9 s it has
    // passed, and at 5.9 s the animation is beyond its stop.
    clock.advance(4.7);
    EXPECT_TRUE(page.cues().words);
    EXPECT_FALSE(model.finaleReady());
    clock.advance(0.2);
    EXPECT_TRUE(model.finaleReady());
    clock.advance(1);
    EXPECT_FALSE(page.logo().isPlaying()) << "the finished finale costs no drawing";
}

TEST_F(FinaleRun, TheTilesShowTheFirstSixApps) {
    {
        // Without a workspace the model has no apps, and the result must be an empty list rather
        // than six blank pictures.
        OnboardingServices none;
        none.defaults = &defaults;
        OnboardingModel empty(none);
        EXPECT_TRUE(finaleIcons(empty).empty());
    }
    for (int i = 0; i < 8; ++i) {
        sim::SimApp& app =
            desktop.addApp(100 + i, QStringLiteral("App %1").arg(i), QStringLiteral("app%1").arg(i));
        app.icon = solid(QColor(20 * i, 100, 200));
    }
    OnboardingModel model(services());
    model.loadApps();
    ASSERT_GE(model.apps().size(), 8u);
    const std::vector<QImage> icons = finaleIcons(model);
    ASSERT_EQ(icons.size(), 6u);
    // Equal cache keys mean the same image data, so the icons are passed on without scaling or
    // conversion. They are compared with the model's list because the model decides the order.
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(icons[i].cacheKey(), model.apps()[i].icon.cacheKey());
}

TEST(FinaleFilmNames, FramesAndOptions) {
    // Milliseconds are cut and not rounded: 0.0049 s is 4.9 ms and gives 0004. The widths are
    // minimums, so frame 1234 keeps all its digits.
    EXPECT_EQ(FinaleFilms::frameName("finale", 0, 0.0049), QStringLiteral("finale-000-0004ms.jpg"));
    EXPECT_EQ(FinaleFilms::frameName("open", 1234, 12.3456), QStringLiteral("open-1234-12345ms.jpg"));
    // When an option is repeated the first value wins, and an option at the end with no value
    // after it counts as absent.
    EXPECT_EQ(FinaleFilms::finaleFilmDirectory({"--welcome", "--finale-film", "a", "--finale-film", "b"}),
              std::optional<QString>("a"));
    EXPECT_FALSE(FinaleFilms::finaleFilmDirectory({"--welcome", "--finale-film"}));
    EXPECT_FALSE(FinaleFilms::openingFilmDirectory({"--opening-film"}));

    QTemporaryDir dir;
    // The alpha of 128 matters: PNG must keep it, while JPEG has no alpha channel and the write
    // must still succeed.
    const QImage picture = solid(QColor(10, 200, 30, 128));
    ASSERT_TRUE(writeImage(picture, dir.filePath("a.png")));
    ASSERT_TRUE(writeImage(picture, dir.filePath("a.jpg")));
    EXPECT_TRUE(QImage(dir.filePath("a.png")).hasAlphaChannel());
    QFile png(dir.filePath("a.png")), jpg(dir.filePath("a.jpg"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly) && jpg.open(QIODevice::ReadOnly));
    // A PNG file starts with the byte 0x89 followed by the letters PNG.
    EXPECT_TRUE(png.read(4).endsWith("PNG"));
    EXPECT_TRUE(jpg.read(2) == QByteArray("\xFF\xD8", 2)); // JPEG
    // A missing parent folder is reported as failure and not created.
    EXPECT_FALSE(writeImage(picture, dir.filePath("missing/b.png")));
}

TEST_F(FinaleRun, TheFinaleOptionJumpsThereOnceAndYieldsToTheFilm) {
    OnboardingModel model(services());
    {
        FinaleFilms films({"--welcome", "--finale", "--finale-film", "/nonexistent/x"}, model, nullptr);
        films.quit = [] {};
        films.windowShown(nullptr);
        clock.advance(FinaleFilms::finaleDelay + 0.01);
        // Only the film's own advance starts the finale (after its wait).
        EXPECT_FALSE(model.finale());
        // This flag belongs to the process and not to one object. It must still be unset here, or
        // the second half of the test could not start the finale.
        EXPECT_FALSE(FinaleFilms::finaleStarted());
    }
    model.setStep(OnboardingModel::Step::welcome);
    FinaleFilms films({"--welcome", "--finale"}, model, nullptr);
    films.windowShown(nullptr);
    // Showing the window leaves the welcome page at once; the finale itself follows only after
    // finaleDelay.
    EXPECT_EQ(model.step(), OnboardingModel::Step::look);
    EXPECT_FALSE(model.finale());
    clock.advance(FinaleFilms::finaleDelay + 0.01);
    EXPECT_TRUE(model.finale());
    EXPECT_TRUE(FinaleFilms::finaleStarted());
    // Resets the model but not the process-wide flag, so showing the window again must leave the
    // finale off.
    model.resetFinale();
    films.windowShown(nullptr); // once per process
    clock.advance(2);
    EXPECT_FALSE(model.finale());
}

TEST_F(FinaleRun, TheStillsShowTheCubesMomentAndTheEndHoweverSlowThePictures) {
    QTemporaryDir dir;
    OnboardingModel model(services());
    FinalePage page(model);
    FinaleFilms films({"--finale-film", dir.path()}, model, &desktop.permissions);
    bool quit = false;
    films.quit = [&] { quit = true; };
    // A busy machine: every picture takes a third of a second, so the
    // animation's frames come late and far apart. Each picture notes the
    // animation's time it shows.
    films.snap = [&](QWidget*, double) {
        QImage picture = solid(Qt::red);
        // The text is saved inside the PNG and read back from the file. Seventeen significant
        // digits restore a double exactly, which the equality check on the cube's time depends on.
        picture.setText("time", QString::number(finaleClock.load(), 'g', 17));
        clock.setNow(clock.now() + 0.33);
        return picture;
    };
    QWidget window;
    window.show();
    QCoreApplication::processEvents();
    // The finale page shows as the film starts.
    Dispatch::afterDetached(FinaleFilms::lookWait, [&] { page.logo().play(); });
    films.windowShown(&window);
    // At most 20000 steps of 0.01 s, 200 s of virtual time, so a film that doesn't end fails the
    // assertion below instead of hanging the run.
    for (int i = 0; i < 20000 && !quit; ++i)
        clock.advance(0.01);
    ASSERT_TRUE(quit) << "the film ended";
    auto shown = [&](const char* still) {
        return QImage(dir.filePath(QString::fromLatin1(still))).text("time").toDouble();
    };
    // Exact equality is possible only because the film holds the animation's clock at cubeTime.
    // With frames at least 0.33 s apart, a free clock would most likely step over that moment.
    EXPECT_EQ(shown("finale-cube.png"), FinaleFilms::cubeTime);
    EXPECT_GT(shown("finale-end.png"), LogoChoreography::stopAfter);
    EXPECT_EQ(finaleHold.load(), std::numeric_limits<double>::infinity()) << "the clock is free again";
}

TEST_F(FinaleRun, WithoutTheCaptureGrantTheFilmsWriteNothingAndQuit) {
    desktop.screenRecordingGranted = false;
    QTemporaryDir dir;
    OnboardingModel model(services());
    const QString finale = dir.filePath("finale"), opening = dir.filePath("opening");
    FinaleFilms films({"--finale-film", finale, "--opening-film", opening}, model, &desktop.permissions);
    int quits = 0;
    films.quit = [&] { ++quits; };
    int pictures = 0;
    films.snap = [&](QWidget*, double) {
        ++pictures;
        return solid(Qt::red);
    };
    // Checks made while the model and films were being set up are subtracted, so only the search
    // itself is counted.
    const int preflights = desktop.screenCapturePreflights;
    QWidget window;
    films.windowShown(&window);
    clock.advance(1);
    // The opening film's search waits between tries rather than spinning.
    const int tries = desktop.screenCapturePreflights - preflights;
    // Between 10 and 1000 tries in one virtual second puts the wait between tries at roughly 1 to
    // 100 ms.
    EXPECT_GT(tries, 10);
    EXPECT_LT(tries, 1000);
    clock.advance(3);
    EXPECT_EQ(quits, 2); // the opening film after 2 s, the finale film after its 2.2 s wait
    EXPECT_EQ(pictures, 0);
    // isEmpty is also true for a folder that does not exist, so this holds whether or not the film
    // created it.
    EXPECT_TRUE(QDir(finale).isEmpty());
    EXPECT_TRUE(QDir(opening).isEmpty());
}

} // namespace
} // namespace bq
