// The tour's finale and the permission guide's pictures on the real
// desktop: the finale film's frames and stills, the finale reaching its
// "Get Started" button, and the guide card's three pictures.
#include "support/SwitchSession.h"
#include "support/XDesktop.h"

#include "onboarding/GuideCard.h"
#include "onboarding/PermissionGuide.h"
#include "platform/Dispatch.h"
#include "platform/Permissions.h"
#include "platform/Workspace.h"
#include "platform/x11/X11Backend.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace bq;
using namespace bq::xtest;

namespace {

QString binary() {
    return qEnvironmentVariable("BQ_BINARY");
}

// The screen's pixels over a window (no compositor: the root holds what is shown).
QImage windowPixels(XDesktop& desk, xcb_window_t w) {
    auto* geo = xcb_get_geometry_reply(desk.conn(), xcb_get_geometry(desk.conn(), w), nullptr);
    if (!geo)
        return {};
    auto* at = xcb_translate_coordinates_reply(
        desk.conn(), xcb_translate_coordinates(desk.conn(), w, desk.root(), 0, 0), nullptr);
    const int width = geo->width, height = geo->height;
    free(geo);
    if (!at)
        return {};
    const int x = at->dst_x, y = at->dst_y;
    free(at);
    auto* img =
        xcb_get_image_reply(desk.conn(),
                            xcb_get_image(desk.conn(), XCB_IMAGE_FORMAT_Z_PIXMAP, desk.root(), int16_t(x),
                                          int16_t(y), uint16_t(width), uint16_t(height), ~0u),
                            nullptr);
    if (!img)
        return {};
    QImage out(xcb_get_image_data(img), width, height, width * 4, QImage::Format_RGB32);
    QImage copy = out.copy();
    free(img);
    return copy;
}

// Pixels of the footer's pill button (the accent blue) in the tour window's
// lower right corner.
int buttonPixels(const QImage& tour) {
    int n = 0;
    for (int y = std::max(0, tour.height() - 90); y < tour.height(); ++y)
        for (int x = std::max(0, tour.width() - 300); x < tour.width(); ++x) {
            const QRgb c = tour.pixel(x, y);
            if (qRed(c) < 40 && qAbs(qGreen(c) - 122) < 30 && qBlue(c) > 220)
                ++n;
        }
    return n;
}

TEST(Finale, TheFilmWritesEveryFrameAndBothStills) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString dir = out.filePath("film");
    Result r = runProgram(binary(), {"--welcome", "--finale-film", dir});
    ASSERT_EQ(r.status, 0) << r.err;
    // The film prints nothing, even when its doubled frames are upscaled.
    EXPECT_EQ(r.err.find("finale film"), std::string::npos) << r.err;

    const QStringList frames = QDir(dir).entryList({"finale-*ms.jpg"}, QDir::Files, QDir::Name);
    ASSERT_GT(frames.size(), 40); // 6.05 s at most one every 0.07 s: up to 87
    const QRegularExpression name("^finale-(\\d{3,})-(\\d{4,})ms\\.jpg$");
    int lastMs = -1;
    for (int i = 0; i < frames.size(); ++i) {
        const QRegularExpressionMatch m = name.match(frames[i]);
        ASSERT_TRUE(m.hasMatch()) << frames[i].toStdString();
        EXPECT_EQ(m.captured(1).toInt(), i) << "no index is skipped";
        const int ms = m.captured(2).toInt();
        // Frames keep to their 0.07 s slots from the start: a late one is
        // followed at once, never early.
        EXPECT_GE(ms, i * 70 - 1) << frames[i].toStdString();
        EXPECT_GT(ms, lastMs) << frames[i].toStdString();
        EXPECT_LT(ms, 6050);
        lastMs = ms;
    }
    const QImage first(QDir(dir).filePath(frames.first()));
    EXPECT_EQ(first.size(), QSize(1760, 1240)) << "twice the 880 x 620 window";

    const QImage cube(QDir(dir).filePath("finale-cube.png")), end(QDir(dir).filePath("finale-end.png"));
    ASSERT_FALSE(cube.isNull());
    ASSERT_FALSE(end.isNull());
    // The cube still shows the logo's light front face with its dark
    // command glyph over the dark tile; the end shows the app's own icon
    // and the closing words, the tile gone.
    auto darkShare = [](const QImage& img, QRect r) {
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                dark += qGray(img.pixel(x, y)) < 60;
        return double(dark) / (r.width() * r.height());
    };
    const QRect tile(880 - 200, 456 - 200, 400, 400); // about the 220 pt tile at 2x, centred on (440, 228)
    EXPECT_GT(darkShare(cube, tile), 0.2);
    EXPECT_LT(darkShare(end, tile), 0.05);
    const QRect words(880 - 400, 760, 800, 180);
    EXPECT_GT(darkShare(end, words), 0.01) << "the title is there";
}

TEST(Finale, GetStartedAppearsOnceTheAnimationHasSettled) {
    XDesktop desk;
    const int64_t pid = desk.start(binary(), {"--welcome", "--finale"});
    ASSERT_GT(pid, 0);
    std::optional<xcb_window_t> tour;
    ASSERT_TRUE(waitFor([&] {
        for (xcb_window_t w : desk.clientList())
            if (desk.windowPID(w) == pid && desk.title(w) == "Welcome to Brisquander")
                tour = w;
        return tour.has_value();
    }));
    // While the dark tile stands behind the cube, the footer shows no button...
    auto darkTile = [](const QImage& img) {
        int n = 0;
        for (int y = 150; y < 300 && y < img.height(); ++y)
            for (int x = 370; x < 510 && x < img.width(); ++x)
                n += qGray(img.pixel(x, y)) < 40;
        return n;
    };
    int buttonWithTile = -1;
    ASSERT_TRUE(waitFor([&] {
        const QImage img = windowPixels(desk, *tour);
        if (darkTile(img) < 2000)
            return false;
        buttonWithTile = buttonPixels(img);
        return true;
    }));
    EXPECT_EQ(buttonWithTile, 0);
    // ...and "Get Started" comes once the logo has settled and the tile has gone.
    ASSERT_TRUE(waitFor([&] {
        const QImage img = windowPixels(desk, *tour);
        return buttonPixels(img) > 200 && darkTile(img) < 2000;
    }));
}

TEST(GuideShots, ThreePhasesNamedAfterThePath) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    Result r = runProgram(binary(), {"--guide-shot", out.filePath("shot")});
    ASSERT_EQ(r.status, 0) << r.err;
    const QImage waiting(out.filePath("shot")), granted(out.filePath("shot.granted.png")),
        relaunch(out.filePath("shot.relaunch.png"));
    ASSERT_FALSE(waiting.isNull());
    ASSERT_FALSE(granted.isNull());
    ASSERT_FALSE(relaunch.isNull());
    for (const QImage* img : {&waiting, &granted, &relaunch}) {
        EXPECT_EQ(img->width(), 262);
        EXPECT_TRUE(img->hasAlphaChannel());
    }
    // Waiting has two lines and the link; relaunch one line and a button;
    // granted only the word.
    EXPECT_GT(waiting.height(), relaunch.height());
    EXPECT_GT(relaunch.height(), granted.height());
    // The granted card's check mark: a green disc where the icon is.
    int green = 0;
    for (int y = 0; y < granted.height(); ++y)
        for (int x = 0; x < granted.width(); ++x) {
            const QRgb c = granted.pixel(x, y);
            green += qGreen(c) > 180 && qRed(c) < 90 && qBlue(c) < 120;
        }
    EXPECT_GT(green, 300);

    r = runProgram(binary(), {"--guide-shot", out.filePath("a.b.png")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(QFile::exists(out.filePath("a.b.png")));
    EXPECT_TRUE(QFile::exists(out.filePath("a.b.granted.png")));
    EXPECT_TRUE(QFile::exists(out.filePath("a.b.relaunch.png")));
}

TEST(GuideShots, AnUnwritableFolderWritesNothingAndFails) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // A folder no one can write into, even a user who may write anywhere:
    // its name is taken by a plain file.
    QFile plain(out.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    Result r = runProgram(binary(), {"--guide-shot", out.filePath("plain/shot.png")});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("guide-shot"), std::string::npos) << r.err;
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"plain"});
    // The name of one of its pictures taken by a folder: the shot cannot
    // write it and fails.
    QDir(out.path()).mkdir("taken.granted.png");
    r = runProgram(binary(), {"--guide-shot", out.filePath("taken.png")});
    EXPECT_NE(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

// X11 gates nothing, so a stand-in refuses: the guide's own panel then
// stands beside a real window of a real program, as it would beside a
// settings program.
class Refusing : public Permissions {
public:
    bool preflightScreenCapture() override { return screen; }
    bool requestScreenCapture() override { return screen; }
    bool accessibilityTrusted() override { return access; }
    bool requestAccessibility(bool) override { return access; }
    bool screen = false, access = false;
};

bool viewable(XDesktop& desk, xcb_window_t w) {
    auto* a =
        xcb_get_window_attributes_reply(desk.conn(), xcb_get_window_attributes(desk.conn(), w), nullptr);
    const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    free(a);
    return shown;
}

// Position in the root's stacking order (higher: nearer the front) of the
// top-level window holding `w`.
int stackingIndex(XDesktop& desk, xcb_window_t w) {
    auto* tree = xcb_query_tree_reply(desk.conn(), xcb_query_tree(desk.conn(), desk.root()), nullptr);
    if (!tree)
        return -1;
    // Climb to the root's child (the manager's frame, or the window itself).
    xcb_window_t top = w;
    for (;;) {
        auto* t = xcb_query_tree_reply(desk.conn(), xcb_query_tree(desk.conn(), top), nullptr);
        if (!t)
            break;
        const xcb_window_t parent = t->parent;
        free(t);
        if (parent == desk.root() || parent == XCB_NONE)
            break;
        top = parent;
    }
    const xcb_window_t* kids = xcb_query_tree_children(tree);
    int at = -1;
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        if (kids[i] == top)
            at = i;
    free(tree);
    return at;
}

QRect rootRect(XDesktop& desk, xcb_window_t w) {
    auto* geo = xcb_get_geometry_reply(desk.conn(), xcb_get_geometry(desk.conn(), w), nullptr);
    auto* at = xcb_translate_coordinates_reply(
        desk.conn(), xcb_translate_coordinates(desk.conn(), w, desk.root(), 0, 0), nullptr);
    QRect r;
    if (geo && at)
        r = QRect(at->dst_x, at->dst_y, geo->width, geo->height);
    free(geo);
    free(at);
    return r;
}

TEST(GuidePanel, StandsBesideTheWindowAboveItOnEveryDesktopWithoutTakingFocus) {
    XDesktop desk;
    std::string error;
    auto backend = x11::X11Backend::create(&error, nullptr, x11::X11Backend::Scope::windowModel);
    ASSERT_TRUE(backend) << error;
    backend->startEvents();
    const std::optional<xcb_window_t> settings = desk.startXterm("guide-settings", "GuideSettings");
    ASSERT_TRUE(settings);
    desk.activate(*settings);
    ASSERT_TRUE(waitFor([&] { return desk.activeWindow() == *settings; }));

    Refusing refusing;
    PermissionGuide guide;
    PermissionGuide::Services services;
    services.permissions = &refusing;
    services.workspace = backend->workspace.get();
    services.windowServer = backend->windowServer.get();
    // The program as the desktop names it (its desktop entry, else its class).
    std::optional<RunningApp> program;
    ASSERT_TRUE(spinUntil([&] {
        program = backend->workspace->application(int32_t(desk.windowPID(*settings).value_or(0)));
        return program && !program->desktopID.isEmpty();
    }));
    services.settingsApp = program->desktopID;
    guide.setServices(services);
    guide.begin({PermissionGuide::Kind::accessibility});
    EXPECT_FALSE(guide.openedSettings()) << "the program was running already";
    ASSERT_TRUE(spinUntil([&] { return guide.panel() && guide.panel()->isVisible(); }));
    const xcb_window_t panel = xcb_window_t(guide.panel()->winId());

    const QRect beside = rootRect(desk, *settings);
    ASSERT_TRUE(spinUntil([&] { return rootRect(desk, panel).left() == beside.right() + 1 + 14; }))
        << rootRect(desk, panel).left() << " vs " << beside.right();
    EXPECT_NEAR(rootRect(desk, panel).center().y(), beside.center().y(), 2);
    EXPECT_EQ(rootRect(desk, panel).width(), GuideCard::cardWidth);
    // A floating card: not one of the managed windows, above the settings
    // window, and the focus stays where it was.
    const std::vector<xcb_window_t> managed = desk.clientList();
    EXPECT_EQ(std::count(managed.begin(), managed.end(), panel), 0);
    EXPECT_GT(stackingIndex(desk, panel), stackingIndex(desk, *settings));
    EXPECT_EQ(desk.activeWindow(), *settings);

    // With the window on every desktop, the card follows to another desktop.
    desk.setDesktop(*settings, 0xFFFFFFFF);
    desk.setCurrentDesktop(1);
    ASSERT_TRUE(waitFor([&] { return desk.currentDesktop() == 1u; }));
    // The guide's ticks find the window on this desktop too.
    const double switchedAt = Dispatch::time();
    ASSERT_TRUE(spinUntil([&] { return guide.lastSeenSettings() > switchedAt + 0.3; }));
    EXPECT_TRUE(viewable(desk, panel));
    EXPECT_TRUE(guide.panel());

    // The grant: a check mark, then the run ends and leaves the program open.
    refusing.access = true;
    ASSERT_TRUE(spinUntil([&] { return guide.phase() == PermissionGuide::Phase::granted; }));
    ASSERT_TRUE(spinUntil([&] { return !guide.panel(); }));
    EXPECT_TRUE(backend->workspace->application(int32_t(*desk.windowPID(*settings))));
    desk.setCurrentDesktop(0);
}

} // namespace
