// Window pictures and the live stream on the real desktop: covered windows
// come out whole, batches arrive complete, unmapped or closed windows give
// no picture, and a stream follows its window and ends with it.
#include "platform/Dispatch.h"
#include "platform/x11/X11Backend.h"
#include "support/ScreenPixels.h"
#include "support/SwitchSession.h"
#include "support/XDesktop.h"
#include "windows/LivePreview.h"
#include "windows/WindowCapture.h"

#include <gtest/gtest.h>

#include <xcb/composite.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <map>

using namespace bq;
using namespace bq::x11;
using bq::xtest::XDesktop;

namespace {

struct Census {
    int white = 0, dark = 0, red = 0, other = 0;
};
Census census(const QImage& img) {
    Census c;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QColor p = img.pixelColor(x, y);
            if (p.red() > 200 && p.green() > 200 && p.blue() > 200)
                c.white++;
            else if (p.red() < 60 && p.green() < 60 && p.blue() < 60)
                c.dark++;
            else if (p.red() > 200 && p.green() < 60 && p.blue() < 60)
                c.red++;
            else
                c.other++;
        }
    return c;
}

class X11Capture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        backend = X11Backend::create(&error);
        ASSERT_TRUE(backend) << error;
        backend->startEvents();
        ASSERT_TRUE(backend->screenCapture);
        ASSERT_TRUE(backend->screenCapture->redirected()) << "Xvfb runs with Composite";
        windows = std::make_unique<WindowCapture>(*backend->screenCapture, *backend->permissions);
    }
    void TearDown() override { windows.reset(); }

    // A white xterm showing `lines` rows of X at `geometry`.
    std::optional<xcb_window_t> textXterm(const QString& title, const QString& geometry, int lines) {
        QString script = QStringLiteral("for i in $(seq %1); do echo XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX; done; "
                                        "sleep 600")
                             .arg(lines);
        int64_t pid = desk.start("xterm", {"-T", title, "-geometry", geometry, "-bg", "white", "-fg", "black",
                                           "-e", "sh", "-c", script});
        return pid ? desk.waitForWindowOf(pid) : std::nullopt;
    }
    // A white xterm at `geometry` showing `rows` rows of X, then ten more
    // once the file `flag` appears.
    std::optional<xcb_window_t> growingXterm(const char* title, const char* geometry, int rows,
                                             const QString& flag) {
        const QString script =
            QStringLiteral("for i in $(seq %1); do echo XXXXXXXXXXXXXXXXXXXXXXXX; done; "
                           "while [ ! -e '%2' ]; do sleep 0.05; done; "
                           "for i in $(seq 10); do echo XXXXXXXXXXXXXXXXXXXXXXXX; done; sleep 600")
                .arg(rows)
                .arg(flag);
        const int64_t pid = desk.start("xterm", {"-T", title, "-geometry", geometry, "-bg", "white", "-fg",
                                                 "black", "-e", "sh", "-c", script});
        return pid ? desk.waitForWindowOf(pid) : std::nullopt;
    }
    CapturableWindow find(xcb_window_t w) {
        CapturableWindow out;
        bq::xtest::spinUntil([&] {
            auto list = backend->screenCapture->shareableWindows(false);
            for (auto& c : list.value_or(std::vector<CapturableWindow>{}))
                if (c.id == w && c.onScreen) {
                    out = c;
                    return true;
                }
            return false;
        });
        return out;
    }
    // What the screen shows over `r` (root coordinates).
    QImage screen(QRect r) {
        auto* reply = xcb_get_image_reply(desk.conn(),
                                          xcb_get_image(desk.conn(), XCB_IMAGE_FORMAT_Z_PIXMAP, desk.root(),
                                                        r.x(), r.y(), r.width(), r.height(), ~0u),
                                          nullptr);
        if (!reply)
            return {};
        QImage img(xcb_get_image_data(reply), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32);
        QImage copy = img.copy();
        free(reply);
        return copy;
    }

    XDesktop desk;
    std::unique_ptr<X11Backend> backend;
    std::unique_ptr<WindowCapture> windows;
};

TEST_F(X11Capture, ACoveredWindowShowsItsOwnText) {
    auto below = textXterm("covered", "60x12+0+0", 10);
    ASSERT_TRUE(below);
    CapturableWindow w = find(*below);
    ASSERT_GT(w.frame.width(), 100);
    // Wait until xterm has drawn its text.
    ASSERT_TRUE(bq::xtest::spinUntil(
        [&] { return census(windows->captureImage(w, w.frame.width(), w.frame.height())).dark > 500; }));

    int64_t coverPID =
        desk.start("xterm", {"-T", "cover", "-geometry", "100x40+0+0", "-bg", "red", "-e", "sleep", "600"});
    auto cover = desk.waitForWindowOf(coverPID);
    ASSERT_TRUE(cover);
    const QRect area = w.frame.toRect().adjusted(10, 10, -10, -10);
    ASSERT_TRUE(bq::xtest::spinUntil([&] {
        Census c = census(screen(area));
        return c.red > c.white * 10;
    })) << "the red xterm covers the white one on screen";

    QImage picture = windows->captureImage(w, w.frame.width(), w.frame.height());
    ASSERT_EQ(picture.size(), w.frame.size().toSize());
    Census c = census(picture);
    EXPECT_EQ(c.red, 0) << "nothing of the covering window";
    EXPECT_GT(c.white, c.dark) << "the white background";
    EXPECT_GT(c.dark, 500) << "and the text, not black";
    EXPECT_LT(c.dark, picture.width() * picture.height() / 2);

    // Card-sized, the same picture, reduced.
    QImage card = windows->capture(w, QSizeF(w.frame.width() / 4, w.frame.height() / 4));
    EXPECT_EQ(card.size(), (w.frame.size() / 4).toSize());
    EXPECT_EQ(census(card).red, 0);
}

// Whether the server keeps `window` in off-screen storage: only a
// redirected window has a pixmap to name.
bool redirectedWindow(xcb_connection_t* c, xcb_window_t window) {
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_generic_error_t* error =
        xcb_request_check(c, xcb_composite_name_window_pixmap_checked(c, window, pixmap));
    if (error) {
        std::free(error);
        return false;
    }
    xcb_free_pixmap(c, pixmap);
    return true;
}

TEST_F(X11Capture, OverrideRedirectWindowsAreLeftOutOfTheRedirect) {
    // Such a window (a menu, the switcher's own panel) is never captured: the
    // server would only copy each of its frames a second time.
    auto managed = textXterm("managed", "40x10+0+0", 2);
    ASSERT_TRUE(managed);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t popup = xcb_generate_id(c);
    const uint32_t values[] = {screen->white_pixel, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, popup, screen->root, 50, 50, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, popup);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // a round trip
    ASSERT_TRUE(redirectedWindow(c, popup)) << "redirected as it appears, with every top-level window";
    EXPECT_TRUE(bq::xtest::spinUntil([&] {
        backend->screenCapture->shareableWindows(false); // the capture takes its events
        return !redirectedWindow(c, popup);
    })) << "awaited: the override-redirect window out of the redirect";
    // The managed window's frame, the top-level window the redirect holds.
    xcb_window_t top = find(*managed).id;
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr);
        ASSERT_TRUE(tree);
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == screen->root)
            break;
        top = parent;
    }
    EXPECT_TRUE(redirectedWindow(c, top)) << "a managed window stays redirected";
    xcb_destroy_window(c, popup);
    xcb_disconnect(c);
}

TEST_F(X11Capture, AnUnchangedWindowIsReadOnceUntilItChanges) {
    const QString flag =
        QDir::temp().filePath(QStringLiteral("bq-capture-%1").arg(QCoreApplication::applicationPid()));
    QFile::remove(flag);
    auto xterm = growingXterm("kept", "60x24+0+0", 10, flag);
    ASSERT_TRUE(xterm);
    CapturableWindow w = find(*xterm);
    const double width = w.frame.width(), height = w.frame.height();
    // Drawn when two reads in a row agree (the second is the kept picture).
    QImage first;
    ASSERT_TRUE(bq::xtest::spinUntil([&] {
        first = windows->captureImage(w, width, height);
        return census(first).dark > 100 &&
               windows->captureImage(w, width, height).cacheKey() == first.cacheKey();
    }));
    EXPECT_EQ(windows->captureImage(w, width, height).cacheKey(), first.cacheKey()) << "not read again";

    QFile(flag).open(QIODevice::WriteOnly);
    ASSERT_TRUE(bq::xtest::spinUntil([&] {
        return census(windows->captureImage(w, width, height)).dark > census(first).dark * 3 / 2;
    })) << "the new rows show: the change was seen";
    QFile::remove(flag);
}

// The switcher's panel covers the screen; as it goes, the server reports
// every window it uncovers as damaged. That is no change of theirs: their
// pictures stay, while a window whose focus changed, or that draws anew
// afterwards, is read again.
TEST_F(X11Capture, WhatAPanelUncoversIsNoChangeButFocusAndLaterDrawingAre) {
    const QString flag =
        QDir::temp().filePath(QStringLiteral("bq-uncover-%1").arg(QCoreApplication::applicationPid()));
    QFile::remove(flag);
    auto xterm = growingXterm("uncovered", "60x24+40+40", 4, flag);
    ASSERT_TRUE(xterm);
    auto other = desk.startXterm("other");
    ASSERT_TRUE(other);
    CapturableWindow w = find(*xterm);
    find(*other);
    const QSize size(w.frame.width() / 2, w.frame.height() / 2);
    ScreenCapture& capture = *backend->screenCapture;
    // Kept once two reads in a row agree and the text is there.
    QImage kept;
    auto settledPicture = [&] {
        return bq::xtest::spinUntil([&] {
            kept = capture.captureImage(w, size);
            const Census text = census(kept);
            return text.dark + text.other > 50 && capture.captureImage(w, size).cacheKey() == kept.cacheKey();
        });
    };
    ASSERT_TRUE(settledPicture());

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    auto roundTrip = [&] { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); };
    const xcb_window_t panel = xcb_generate_id(c);
    const uint32_t values[] = {screen->black_pixel, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, panel, screen->root, 0, 0, screen->width_in_pixels,
                      screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    auto coverAndUncover = [&] {
        xcb_map_window(c, panel);
        roundTrip();
        EXPECT_EQ(capture.captureImage(w, size).cacheKey(), kept.cacheKey()) << "covering is no change";
        capture.expectUncovering();
        xcb_unmap_window(c, panel);
        roundTrip();
        EXPECT_TRUE(capture.settleUncovered()) << "the unmapping was seen";
    };
    coverAndUncover();
    EXPECT_EQ(capture.captureImage(w, size).cacheKey(), kept.cacheKey()) << "uncovering is no change";

    // The focus moves to the window as the panel goes: read again.
    xcb_map_window(c, panel);
    roundTrip();
    desk.activate(*xterm);
    capture.expectUncovering();
    xcb_unmap_window(c, panel);
    roundTrip();
    EXPECT_TRUE(bq::xtest::spinUntil([&] { return capture.settleUncovered(); }));
    EXPECT_TRUE(bq::xtest::spinUntil([&] {
        return capture.captureImage(w, size).cacheKey() != kept.cacheKey();
    })) << "awaited: the window read again after gaining the focus";
    ASSERT_TRUE(settledPicture());

    // Once uncovered, later drawing is still seen.
    coverAndUncover();
    QFile(flag).open(QIODevice::WriteOnly);
    EXPECT_TRUE(bq::xtest::spinUntil([&] {
        return census(capture.captureImage(w, size)).white < census(kept).white * 19 / 20;
    })) << "awaited: the new rows in the picture";
    QFile::remove(flag);
    xcb_destroy_window(c, panel);
    xcb_disconnect(c);
}

TEST(UncoveringRun, TakesEachWindowsFirstReportInsideTheAreaForAFewMilliseconds) {
    // Many windows uncovered at once are reported over a few milliseconds
    // of server time, across its clock's ticks.
    struct Report {
        uint32_t window;
        QRect area;
        uint32_t time;
        bool uncovering;
    };
    const QRect panel(0, 0, 1920, 1080);
    const uint32_t t = 0xfffffffe; // the server's clock wraps in the middle
    const Report reports[] = {
        {1, QRect(30, 40, 484, 316), t, true},
        {2, QRect(60, 60, 484, 316), t + 1, true},
        {3, QRect(90, 80, 484, 316), t + 3, true},
        {1, QRect(30, 40, 484, 316), t + 3, false},    // drawn again since
        {4, QRect(1800, 900, 300, 300), t + 4, false}, // reaching out of the area
        {5, QRect(0, 0, 10, 10), t + UncoveringRun::kWithin + 1, false},
        {6, QRect(0, 0, 10, 10), t + 2, false}, // the run has ended
    };
    UncoveringRun run;
    run.begin(panel);
    for (const Report& r : reports) {
        SCOPED_TRACE(r.window);
        EXPECT_EQ(run.takes(r.window, r.area, r.time), r.uncovering);
    }
    run.begin(panel);
    run.end();
    EXPECT_FALSE(run.takes(1, QRect(30, 40, 10, 10), t)) << "another event ends it";
}

// Beneath many windows the server takes some milliseconds to report all
// that a panel uncovers: the whole run is still no change.
TEST_F(X11Capture, WhatAPanelUncoversOverManyWindowsIsNoChange) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    std::vector<xcb_window_t> ids;
    for (int i = 0; i < 80; ++i) {
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t background = 0x204060u + uint32_t(i) * 0x020301u;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, (i % 16) * 90, (i / 16) * 150, 400, 300,
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL,
                          &background);
        xcb_map_window(c, w);
        ids.push_back(w);
    }
    xcb_flush(c);
    ScreenCapture& capture = *backend->screenCapture;
    std::vector<CapturableWindow> shown;
    for (xcb_window_t id : ids) {
        shown.push_back(find(id));
        ASSERT_EQ(shown.back().id, id) << "awaited: window " << id << " managed and shown";
    }
    auto pictures = [&] {
        std::vector<qint64> keys;
        for (const CapturableWindow& w : shown)
            keys.push_back(
                capture.captureImage(w, QSize(w.frame.width() / 2, w.frame.height() / 2)).cacheKey());
        return keys;
    };
    // Kept once two reads of them all agree (the focus has settled).
    std::vector<qint64> kept;
    ASSERT_TRUE(bq::xtest::spinUntil([&] {
        kept = pictures();
        return pictures() == kept;
    })) << "awaited: a kept picture of every window";

    const xcb_window_t panel = xcb_generate_id(c);
    const uint32_t values[] = {screen->black_pixel, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, panel, screen->root, 0, 0, screen->width_in_pixels,
                      screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    auto roundTrip = [&] { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); };
    xcb_map_window(c, panel);
    roundTrip();
    capture.expectUncovering();
    xcb_unmap_window(c, panel);
    roundTrip();
    EXPECT_TRUE(bq::xtest::spinUntil([&] { return capture.settleUncovered(); }));
    const std::vector<qint64> after = pictures();
    int readAgain = 0;
    for (size_t i = 0; i < kept.size(); ++i)
        readAgain += after[i] != kept[i];
    EXPECT_EQ(readAgain, 0) << "of " << kept.size() << " uncovered windows";
    xcb_disconnect(c);
}

// The server leaves the pad byte of 24-bit pixels at 0; a picture must not
// carry that as alpha, or a letterboxed card or a live frame turns see-through.
TEST_F(X11Capture, PicturesAreOpaque) {
    auto xterm = textXterm("opaque", "40x8+300+300", 4);
    ASSERT_TRUE(xterm);
    CapturableWindow w = find(*xterm);
    auto rawAlphaMin = [](const QImage& img) {
        int least = 255;
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                least = std::min(least, int(line[x] >> 24));
        }
        return least;
    };
    for (bool shm : {true, false}) {
        SCOPED_TRACE(shm ? "MIT-SHM" : "GetImage");
        backend->screenCapture->setShmEnabled(shm);
        QImage window = backend->screenCapture->grab(*xterm);
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(rawAlphaMin(window), 255);
        // Fitted into a wider box: the picture part stays opaque.
        QImage fitted = scaledToFit(window, QSize(window.width() * 2, window.height()));
        EXPECT_EQ(qAlpha(fitted.pixel(fitted.width() / 2, fitted.height() / 2)), 255);
        // A card-sized picture, scaled as it is read: opaque all over too.
        QImage card = backend->screenCapture->captureImage(w, window.size() / 2);
        ASSERT_EQ(card.size(), window.size() / 2);
        EXPECT_EQ(rawAlphaMin(card), 255);
        QImage screen = backend->screenCapture->captureScreenArea(QRect(250, 250, 600, 400));
        ASSERT_EQ(screen.size(), QSize(600, 400));
        EXPECT_EQ(rawAlphaMin(screen), 255);
        // The screen read shows what is on screen there: the white terminal.
        const QPoint inside = w.frame.toRect().center() - QPoint(250, 250);
        EXPECT_GT(qGray(screen.pixel(inside)), 200);
    }
}

TEST_F(X11Capture, AScreenPictureStillHeldIsNeverWrittenAgain) {
    // Screen reads reuse the last picture once nobody holds it: one still
    // held must keep what it showed while later reads see the change.
    auto xterm = desk.startXterm(QStringLiteral("held screen"));
    ASSERT_TRUE(xterm);
    const QPoint centre = find(*xterm).frame.toRect().center();
    const QRect screenArea(0, 0, 1920, 1080);
    auto read = [&] { return backend->screenCapture->captureScreenArea(screenArea); };
    QImage first = read();
    ASSERT_FALSE(first.isNull());
    const QImage kept = first.copy();
    ASSERT_GT(qGray(first.pixel(centre)), 200); // the white terminal
    desk.minimize(*xterm);
    QImage later;
    ASSERT_TRUE(bq::xtest::waitFor([&] {
        later = read();
        return later.pixel(centre) != kept.pixel(centre);
    }));
    EXPECT_TRUE(first == kept);
    // Let go, the next reads show the screen as a screenshot does.
    first = QImage();
    later = QImage();
    ASSERT_TRUE(bq::xtest::waitFor([&] {
        const QImage ours = read(), shot = bq::xtest::rootImage(desk.conn(), desk.root());
        return !ours.isNull() && ours.size() == shot.size() && ours == shot.convertToFormat(ours.format());
    }));
}

TEST_F(X11Capture, ABatchOfTwentyWindowsArrivesComplete) {
    std::vector<CaptureRequest> requests;
    for (int i = 0; i < 20; ++i) {
        auto w = desk.startXterm(QStringLiteral("batch %1").arg(i));
        ASSERT_TRUE(w);
        requests.push_back({*w, {240, 160}, {120, 80}});
    }
    for (auto& r : requests)
        find(r.id);
    auto batch = [&] {
        std::map<uint32_t, CardContent> got;
        int deliveries = 0;
        std::optional<bool> finished;
        windows->captureCards(
            false, requests,
            [&](uint32_t id, const CardContent& c) {
                EXPECT_TRUE(QThread::currentThread() == QCoreApplication::instance()->thread());
                got[id] = c;
                deliveries++;
            },
            [&](bool ok) { finished = ok; });
        EXPECT_TRUE(bq::xtest::spinUntil([&] { return finished.has_value(); }));
        EXPECT_TRUE(finished.value_or(false));
        EXPECT_EQ(deliveries, 20);
        EXPECT_EQ(got.size(), 20u);
        for (auto& [id, c] : got) {
            EXPECT_EQ(c.image.size(), QSize(240, 160)) << id;
            EXPECT_EQ(c.size, QSizeF(120, 80));
            EXPECT_TRUE(c.isFramed);
            EXPECT_TRUE(c.reflection && !c.reflection->isNull());
            EXPECT_GT(census(c.image).white, 240 * 160 / 2) << "xterm's white background, covered or not";
        }
        return got;
    };
    // Again over the same windows, whole each time; once they have stopped
    // drawing (they may still have been when first read), from the pictures
    // kept of them.
    auto last = batch();
    EXPECT_TRUE(bq::xtest::spinUntil([&] {
        const auto next = batch();
        const bool same = std::all_of(next.begin(), next.end(), [&](const auto& entry) {
            return last.count(entry.first) &&
                   last.at(entry.first).image.cacheKey() == entry.second.image.cacheKey();
        });
        last = next;
        return same;
    })) << "awaited: a batch handing out the pictures of the one before";
}

TEST_F(X11Capture, MinimizedAndClosedWindowsGiveNoPicture) {
    auto kept = desk.startXterm("kept");
    auto minimized = desk.startXterm("minimized");
    int64_t closingPID = desk.start("xterm", {"-T", "closing", "-e", "sleep", "600"});
    auto closing = desk.waitForWindowOf(closingPID);
    ASSERT_TRUE(kept && minimized && closing);
    find(*kept);
    CapturableWindow gone = find(*closing);
    CapturableWindow iconic = find(*minimized);
    // Read before: a kept picture must not outlive the window's showing.
    ASSERT_FALSE(windows->captureImage(iconic, 200, 100).isNull());
    desk.minimize(*minimized);
    ASSERT_TRUE(xtest::waitFor([&] { return desk.isIconic(*minimized); }));
    desk.stop(closingPID);
    ASSERT_TRUE(xtest::waitFor([&] {
        auto l = desk.clientList();
        return std::find(l.begin(), l.end(), *closing) == l.end();
    }));

    EXPECT_TRUE(windows->captureImage(iconic, 200, 100).isNull());
    EXPECT_TRUE(windows->captureImage(gone, 200, 100).isNull());
    EXPECT_TRUE(windows->capture(*closing, QSizeF(200, 100)).isNull());
    EXPECT_FALSE(windows->capture(*kept, QSizeF(200, 100)).isNull());

    // One window looked up is what the list says of it; an unlisted one (the
    // root) is not there.
    ScreenCapture& capture = *backend->screenCapture;
    const auto list = capture.shareableWindows(false).value_or(std::vector<CapturableWindow>{});
    struct Case {
        uint32_t id;
        bool onScreenOnly, found;
    };
    for (const Case& c :
         {Case{*kept, true, true}, Case{*minimized, false, true}, Case{*minimized, true, false},
          Case{*closing, false, false}, Case{desk.root(), false, false}}) {
        SCOPED_TRACE(c.id);
        const auto one = capture.shareableWindow(c.id, c.onScreenOnly);
        ASSERT_EQ(one.has_value(), c.found);
        if (!one)
            continue;
        auto listed = std::find_if(list.begin(), list.end(), [&](const auto& w) { return w.id == c.id; });
        ASSERT_NE(listed, list.end());
        EXPECT_EQ(one->frame, listed->frame);
        EXPECT_EQ(one->pid, listed->pid);
        EXPECT_EQ(one->onScreen, listed->onScreen);
    }

    std::vector<uint32_t> delivered;
    std::optional<bool> finished;
    windows->captureCards(
        true,
        {{*kept, {200, 120}, {100, 60}},
         {*minimized, {200, 120}, {100, 60}},
         {*closing, {200, 120}, {100, 60}}},
        [&](uint32_t id, const CardContent&) { delivered.push_back(id); }, [&](bool ok) { finished = ok; });
    ASSERT_TRUE(bq::xtest::spinUntil([&] { return finished.has_value(); }));
    EXPECT_EQ(delivered, (std::vector<uint32_t>{*kept}));
}

TEST_F(X11Capture, ALiveStreamFollowsItsWindowAtABoundedRateAndEndsWithIt) {
    int64_t pid = desk.start("xterm", {"-T", "busy", "-e", "sh", "-c", "while :; do date +%N; done"});
    auto busy = desk.waitForWindowOf(pid);
    ASSERT_TRUE(busy);
    find(*busy);

    LivePreview preview(*backend->screenCapture);
    std::vector<LivePreview::Frame> frames;
    std::vector<uint32_t> stills;
    preview.start(
        *busy, {320, 200}, true, [&](const LivePreview::Frame& f) { frames.push_back(f); },
        [&](uint32_t id, const QImage&) { stills.push_back(id); });
    ASSERT_TRUE(bq::xtest::spinUntil([&] { return frames.size() >= 3; }));
    EXPECT_EQ(frames[0].windowID, *busy);
    EXPECT_EQ(frames[0].surface.size(), QSize(320, 200));
    EXPECT_TRUE(frames[0].reflection) << "the first frame carries a reflection";

    // Counted over at least a second: never more than 30 frames a second (a
    // little slack for the edges of the window), however fast the terminal
    // scrolls. A loaded machine only makes frames rarer.
    size_t before = frames.size();
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(bq::xtest::spinUntil([&] { return t.elapsed() >= 1000 && frames.size() - before >= 5; }))
        << "five more frames of the scrolling terminal";
    double seconds = double(t.elapsed()) / 1000.0;
    EXPECT_LE(double(frames.size() - before), seconds * 30 + 2);

    desk.stop(pid);
    ASSERT_TRUE(bq::xtest::spinUntil([&] { return !preview.windowID(); }))
        << "the stream ends with its window";
    EXPECT_FALSE(preview.streaming());
    // Whatever the stream's queue still had to hand back has come back.
    SerialQueue::waitAllIdle();
    QCoreApplication::processEvents();
    EXPECT_TRUE(stills.empty()) << "no still picture for a window that is gone";

    // A stream stopped by the caller hands its last frame back.
    auto quiet = desk.startXterm("quiet");
    ASSERT_TRUE(quiet);
    find(*quiet);
    frames.clear();
    preview.start(
        *quiet, {200, 120}, false, [&](const LivePreview::Frame& f) { frames.push_back(f); },
        [&](uint32_t id, const QImage&) { stills.push_back(id); });
    ASSERT_TRUE(bq::xtest::spinUntil([&] { return !frames.empty(); }));
    preview.stop();
    ASSERT_TRUE(bq::xtest::spinUntil([&] { return !stills.empty(); }));
    EXPECT_EQ(stills, (std::vector<uint32_t>{*quiet}));
}

} // namespace
