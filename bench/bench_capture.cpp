// Batch capture of 30 overlapping 800x600 windows scaled to card size: the
// wall time from the call to the last delivery, and the main thread's longest
// stall meanwhile (a 1 ms timer on the main loop; a gap beyond its period is
// time the loop could not run). Both with MIT-SHM and with plain GetImage.
// Then the picture of the whole screen the switcher takes before its panel
// maps: the read, and the quarter-size blur made from it (both off the main
// thread; together they must fit well inside the 60 ms show delay).
// Needs an X desktop: run it through tools/bench.sh or tools/xsession.sh.
//   bench_capture [rounds]
#include "platform/x11/X11Backend.h"
#include "render/layers/Backdrop.h"
#include "windows/WindowCapture.h"

#include "bench/support/LoopStall.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace bq;
using bench::idleStall;
using bench::median;

namespace {

constexpr int windowCount = 30;
constexpr int windowWidth = 800, windowHeight = 600;
const QSizeF cardPixels(300, 225); // a large cover-flow card at scale 1
const QSizeF cardBox(300, 225);

// Maps `windowCount` windows with a few coloured bands each, so the pixels
// are not one flat colour, and waits until the window manager lists them.
std::vector<xcb_window_t> makeWindows(xcb_connection_t* c) {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    std::vector<xcb_window_t> out;
    for (int i = 0; i < windowCount; ++i) {
        xcb_window_t w = xcb_generate_id(c);
        uint32_t values[] = {0x00ffffffu - uint32_t(i) * 0x050301u, XCB_EVENT_MASK_EXPOSURE};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, int16_t(20 * i), int16_t(10 * i),
                          windowWidth, windowHeight, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        std::string title = "bench " + std::to_string(i);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(title.size()), title.c_str());
        xcb_map_window(c, w);
        out.push_back(w);
    }
    xcb_flush(c);
    return out;
}

void paint(xcb_connection_t* c, const std::vector<xcb_window_t>& windows) {
    xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_create_gc(c, gc, screen->root, 0, nullptr);
    for (size_t i = 0; i < windows.size(); ++i)
        for (int band = 0; band < 12; ++band) {
            uint32_t color = (uint32_t(band) * 0x151f29u + uint32_t(i) * 0x0a0b0cu) & 0xffffffu;
            xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &color);
            xcb_rectangle_t r{0, int16_t(band * 50), uint16_t(windowWidth), 25};
            xcb_poly_fill_rectangle(c, windows[i], gc, 1, &r);
        }
    xcb_free_gc(c, gc);
    xcb_flush(c);
}

struct Round {
    double wallMs = 0;
    double stallMs = 0;
    int delivered = 0;
};

Round runBatch(WindowCapture& capture, const std::vector<CaptureRequest>& requests) {
    Round r;
    QEventLoop loop;
    QElapsedTimer wall;
    bench::StallMeter stall;
    wall.start();
    capture.captureCards(
        false, requests, [&](uint32_t, const CardContent&) { r.delivered++; },
        [&](bool) {
            r.wallMs = double(wall.nsecsElapsed()) / 1e6;
            stall.mark(); // the gap that ends with this call counts too
            loop.quit();
        });
    loop.exec();
    r.stallMs = stall.stop();
    return r;
}

} // namespace

int main(int argc, char** argv) {
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);

    std::string error;
    auto backend = x11::X11Backend::create(&error);
    if (!backend || !backend->screenCapture) {
        std::fprintf(stderr, "bench_capture: %s\n", error.empty() ? "no window capture" : error.c_str());
        return 1;
    }
    backend->startEvents();

    xcb_connection_t* helper = xcb_connect(nullptr, nullptr);
    std::vector<xcb_window_t> windows = makeWindows(helper);
    // Wait until every window is managed and shown, then draw into them.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        auto list = backend->screenCapture->shareableWindows(true);
        size_t shown = 0;
        for (auto& w : list.value_or(std::vector<CapturableWindow>{}))
            shown += std::count(windows.begin(), windows.end(), w.id);
        if (shown == windows.size())
            break;
        if (waited.elapsed() > 10000) {
            std::fprintf(stderr, "bench_capture: only %zu of %d windows appeared\n", shown, windowCount);
            return 1;
        }
    }
    paint(helper, windows);
    free(xcb_get_input_focus_reply(helper, xcb_get_input_focus(helper), nullptr));

    std::vector<CaptureRequest> requests;
    for (xcb_window_t w : windows)
        requests.push_back({w, cardPixels, cardBox});
    WindowCapture capture(*backend->screenCapture, *backend->permissions);

    std::printf("batch capture of %d windows %dx%d to %.0fx%.0f px, %d rounds (composite redirect: %s)\n",
                windowCount, windowWidth, windowHeight, cardPixels.width(), cardPixels.height(), rounds,
                backend->screenCapture->redirected() ? "yes" : "no");
    // Every round reads the windows (they do not change between rounds).
    backend->screenCapture->setKeepsPictures(false);
    for (bool shm : {true, false}) {
        backend->screenCapture->setShmEnabled(shm);
        runBatch(capture, requests); // warm-up: workers, segments, caches
        std::vector<double> wall, stall;
        int incomplete = 0;
        for (int i = 0; i < rounds; ++i) {
            Round r = runBatch(capture, requests);
            wall.push_back(r.wallMs);
            stall.push_back(r.stallMs);
            incomplete += r.delivered != windowCount;
        }
        std::printf(
            "%-9s wall median %6.2f ms  max %6.2f ms | main-thread stall median %5.2f ms  max %5.2f ms%s\n",
            shm ? "MIT-SHM" : "GetImage", median(wall), *std::max_element(wall.begin(), wall.end()),
            median(stall), *std::max_element(stall.begin(), stall.end()),
            incomplete ? "  (some batches incomplete!)" : "");
    }
    const QRect screenArea(0, 0, 1920, 1080);
    for (bool shm : {true, false}) {
        backend->screenCapture->setShmEnabled(shm);
        std::vector<double> read, blur;
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer t;
            t.start();
            QImage screen = backend->screenCapture->captureScreenArea(screenArea);
            read.push_back(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            auto backdrop = Backdrop::make(screen, QRectF(screenArea));
            blur.push_back(double(t.nsecsElapsed()) / 1e6);
            if (screen.isNull() || !backdrop) {
                std::fprintf(stderr, "bench_capture: the screen could not be read\n");
                return 1;
            }
        }
        std::printf(
            "screen 1920x1080 %-9s read median %6.2f ms  max %6.2f ms | blur median %6.2f ms  max %6.2f ms\n",
            shm ? "MIT-SHM" : "GetImage", median(read), *std::max_element(read.begin(), read.end()),
            median(blur), *std::max_element(blur.begin(), blur.end()));
    }
    std::vector<double> idle;
    for (int i = 0; i < rounds; ++i)
        idle.push_back(idleStall(20));
    std::printf("idle loop stall over 20 ms (no capture): median %5.2f ms  max %5.2f ms\n", median(idle),
                *std::max_element(idle.begin(), idle.end()));
    std::printf("targets: wall < 50 ms, main-thread stall < 4 ms; screen read + blur < 30 ms\n");
    xcb_disconnect(helper);
    return 0;
}
