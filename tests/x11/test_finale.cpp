// The tour's finale and the permission guide's pictures on the real
// desktop: the finale film's frames and stills, the finale reaching its
// "Get Started" button, and the guide card's three pictures.
#include "support/XDesktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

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
    Result r = runProgram(binary(), {"--welcome", "--finale-film", dir}, {}, 40);
    ASSERT_EQ(r.status, 0) << r.err;
    // On a 1x screen the doubled size is an upscale, and the film says so.
    EXPECT_NE(r.err.find("upscaled"), std::string::npos) << r.err;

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
    ASSERT_TRUE(waitFor(
        [&] {
            for (xcb_window_t w : desk.clientList())
                if (desk.windowPID(w) == pid && desk.title(w) == "Welcome to Brisquander")
                    tour = w;
            return tour.has_value();
        },
        15));
    QElapsedTimer since;
    since.start();
    // While the dark tile stands behind the cube, the footer shows no button...
    auto darkTile = [](const QImage& img) {
        int n = 0;
        for (int y = 150; y < 300 && y < img.height(); ++y)
            for (int x = 370; x < 510 && x < img.width(); ++x)
                n += qGray(img.pixel(x, y)) < 40;
        return n;
    };
    int buttonWithTile = -1;
    ASSERT_TRUE(waitFor(
        [&] {
            const QImage img = windowPixels(desk, *tour);
            if (darkTile(img) < 2000)
                return false;
            buttonWithTile = buttonPixels(img);
            return true;
        },
        15));
    EXPECT_EQ(buttonWithTile, 0);
    // ...and "Get Started" comes once the logo has settled: 1.2 s to the
    // finale, then its last cue at 4.75 s.
    ASSERT_TRUE(waitFor([&] { return buttonPixels(windowPixels(desk, *tour)) > 200; }, 15));
    EXPECT_GT(since.elapsed(), 5000);
    EXPECT_LT(since.elapsed(), 12000);
}

TEST(GuideShots, ThreePhasesNamedAfterThePath) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    Result r = runProgram(binary(), {"--guide-shot", out.filePath("shot")}, {}, 30);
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

    r = runProgram(binary(), {"--guide-shot", out.filePath("a.b.png")}, {}, 30);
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
    Result r = runProgram(binary(), {"--guide-shot", out.filePath("plain/shot.png")}, {}, 30);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("guide-shot"), std::string::npos) << r.err;
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"plain"});
}

} // namespace
