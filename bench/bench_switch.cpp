// Switch latency measured from outside, by a client that watches the X
// server: (a) from the Tab press of a held Alt+Tab to the panel being mapped,
// less the show delay, with 30 windows and their pictures; (b) from the Alt
// release of a quick press to _NET_ACTIVE_WINDOW changing. The peers Debian
// ships are measured in the same run: rofi -show window (launch to map) and
// alttab (Tab press to its strip). Run inside tools/xsession.sh.
//
//   bench_switch [rounds]     drives and measures
//   bench_switch --host       (internal) the switcher, wired as the app wires it
#include "preferences/Preferences.h"
#include "platform/FileDefaults.h"
#include "platform/HotKeys.h"
#include "platform/LinuxTrackpadSettings.h"
#include "platform/x11/X11Backend.h"
#include "surfaces/SurfaceFactory.h"
#include "switcher/HotKeyCenter.h"
#include "switcher/SwitcherController.h"
#include "windows/AppTracker.h"
#include "windows/PrivateAPI.h"
#include "windows/ScreenRecordingPermission.h"
#include "windows/WindowCapture.h"
#include "windows/WindowSource.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

using namespace bq;

namespace {

constexpr int kWindows = 30;
constexpr double kShowDelay = 0.06; // the default the panel waits before it shows

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---------------------------------------------------------------------------
// The switcher process.

int runHost(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir store;
    std::string error;
    auto backend = x11::X11Backend::create(&error);
    if (!backend) {
        std::fprintf(stderr, "host: %s\n", error.c_str());
        return 1;
    }
    backend->startEvents();
    FileDefaults defaults(Defaults::appDomain(), store.path());
    LinuxTrackpadSettings trackpad;
    Preferences prefs(defaults, trackpad);
    PrivateAPI privateAPI(*backend->windowServer);
    WindowSource windows(*backend->windowServer, *backend->accessibility, *backend->permissions, privateAPI);
    ScreenRecordingPermission permission(*backend->permissions);
    ScreenRecordingPermission::setShared(&permission);
    AppTracker tracker(*backend->workspace, windows, *backend->permissions);
    tracker.start();
    std::unique_ptr<WindowCapture> capture;
    if (backend->screenCapture)
        capture = std::make_unique<WindowCapture>(*backend->screenCapture, *backend->permissions);
    SwitcherController::Services s;
    s.platform = backend->platform();
    s.input = backend->input.get();
    s.windows = &windows;
    s.privateAPI = &privateAPI;
    s.tracker = &tracker;
    s.prefs = &prefs;
    s.capture = capture.get();
    s.makeSurface = [](LayoutStyle layout, QWidget* parent) { return makeSurface(layout, parent); };
    SwitcherController controller(std::move(s));
    HotKeyCenter hotKeys(*backend->hotKeys);
    auto step = [&](bool forward) {
        controller.shortcutPressed(forward, SwitchScope::allWindows, EventFlag::option);
    };
    if (!hotKeys.registerHotKey(48, HotKeyMask::option, [&] { step(true); })) {
        std::fprintf(stderr, "host: Option-Tab is taken\n");
        return 1;
    }
    QTimer::singleShot(300, [&] {
        controller.prewarm();
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return app.exec();
}

// ---------------------------------------------------------------------------
// The watcher.

struct Watcher {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t activeAtom = 0, clientListAtom = 0;
    xcb_key_symbols_t* syms = nullptr;

    bool open() {
        c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c))
            return false;
        root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        activeAtom = atom("_NET_ACTIVE_WINDOW");
        clientListAtom = atom("_NET_CLIENT_LIST");
        syms = xcb_key_symbols_alloc(c);
        xcb_flush(c);
        return true;
    }
    xcb_atom_t atom(const char* name) {
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        xcb_atom_t a = r ? r->atom : 0;
        free(r);
        return a;
    }
    std::vector<uint32_t> cardinals(xcb_atom_t prop) {
        auto* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, root, prop, XCB_ATOM_WINDOW, 0, 1024), nullptr);
        std::vector<uint32_t> out;
        if (r) {
            auto* v = static_cast<uint32_t*>(xcb_get_property_value(r));
            out.assign(v, v + xcb_get_property_value_length(r) / 4);
        }
        free(r);
        return out;
    }
    uint32_t activeWindow() {
        auto v = cardinals(activeAtom);
        return v.empty() ? 0 : v[0];
    }
    size_t clients() { return cardinals(clientListAtom).size(); }

    void key(xcb_keysym_t sym, bool press) {
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(syms, sym);
        if (!codes)
            return;
        xcb_test_fake_input(c, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, codes[0], XCB_CURRENT_TIME, XCB_NONE,
                            0, 0, 0);
        free(codes);
        xcb_flush(c);
    }
    void drain() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c))
            free(e);
    }
    // Waits for an event that `match` accepts; its arrival time, or nothing.
    template <class Match> std::optional<double> waitFor(Match match, double seconds) {
        const double end = now() + seconds;
        while (now() < end) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                const bool hit = match(e);
                free(e);
                if (hit)
                    return now();
            }
            pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
            ::poll(&p, 1, 5);
        }
        return std::nullopt;
    }
    std::optional<double> waitForMap(double seconds, bool overrideOnly) {
        return waitFor(
            [&](xcb_generic_event_t* e) {
                if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY)
                    return false;
                auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                return !overrideOnly || m->override_redirect;
            },
            seconds);
    }
    std::optional<double> waitForActiveChange(uint32_t from, double seconds) {
        return waitFor(
            [&](xcb_generic_event_t* e) {
                if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                    return false;
                auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
                return p->atom == activeAtom && activeWindow() != from;
            },
            seconds);
    }
};

void pause(double s) {
    std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

struct Stats {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    void print(const char* what) const {
        if (ms.empty()) {
            std::printf("%-58s no samples\n", what);
            return;
        }
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        auto at = [&](double q) { return s[std::min(s.size() - 1, size_t(q * double(s.size() - 1) + 0.5))]; };
        std::printf("%-58s median %6.2f ms  p90 %6.2f ms  max %6.2f ms  (n=%zu)\n", what, at(0.5), at(0.9),
                    s.back(), s.size());
    }
};

bool have(const char* program) {
    return QProcess::execute(
               QStringLiteral("sh"),
               {QStringLiteral("-c"), QStringLiteral("command -v %1 >/dev/null").arg(program)}) == 0;
}

int runBench(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    if (!std::getenv("DISPLAY")) {
        std::printf("bench_switch needs a desktop: run it under tools/xsession.sh\n");
        return 0;
    }
    Watcher w;
    if (!w.open()) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    // 30 windows.
    std::vector<std::unique_ptr<QProcess>> xterms;
    for (int i = 0; i < kWindows; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral("xterm"),
                 {QStringLiteral("-T"), QStringLiteral("window %1").arg(i + 1), QStringLiteral("-geometry"),
                  QStringLiteral("80x24+%1+%2").arg(20 * (i % 20)).arg(15 * (i % 30))});
        xterms.push_back(std::move(p));
    }
    const double until = now() + 30;
    while (w.clients() < size_t(kWindows) && now() < until)
        pause(0.05);
    std::printf("windows: %zu\n", w.clients());

    auto stopAll = [&] {
        for (auto& p : xterms) {
            p->terminate();
            p->waitForFinished(2000);
        }
    };

    // --- Brisquander.
    QProcess host;
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--host")});
    if (!host.waitForStarted(5000) || !host.waitForReadyRead(20000) ||
        !host.readAllStandardOutput().contains("ready")) {
        std::fprintf(stderr, "the switcher did not start\n");
        stopAll();
        return 1;
    }
    pause(0.5);
    // Holds Alt, presses Tab and times it to a switcher window being mapped,
    // then cancels with Escape and lets go.
    auto heldTabToMap = [&]() -> std::optional<double> {
        w.drain();
        w.key(XK_Alt_L, true);
        pause(0.02);
        const double t0 = now();
        w.key(XK_Tab, true);
        std::optional<double> ms;
        if (auto t1 = w.waitForMap(2, true))
            ms = (*t1 - t0) * 1000;
        w.key(XK_Tab, false);
        pause(0.05);
        w.key(XK_Escape, true);
        w.key(XK_Escape, false);
        w.key(XK_Alt_L, false);
        pause(0.4);
        return ms;
    };
    Stats show, quick;
    for (int i = 0; i < rounds; ++i) {
        // (a) held: Tab press to the panel's map.
        if (auto ms = heldTabToMap())
            show.add(*ms - kShowDelay * 1000);
        // (b) quick press: Alt release to the active window changing.
        w.drain();
        const uint32_t before = w.activeWindow();
        w.key(XK_Alt_L, true);
        w.key(XK_Tab, true);
        w.key(XK_Tab, false);
        pause(0.03); // a brisk press: Alt comes up well inside the show delay
        const double r0 = now();
        w.key(XK_Alt_L, false);
        if (auto t1 = w.waitForActiveChange(before, 2))
            quick.add((*t1 - r0) * 1000);
        pause(0.4);
    }
    host.terminate();
    host.waitForFinished(3000);
    std::printf("\nBrisquander, %d windows:\n", kWindows);
    show.print("(a) Tab press to panel mapped, less the 60 ms show delay");
    quick.print("(b) quick press: Alt release to _NET_ACTIVE_WINDOW change");

    // --- rofi -show window: launch to map.
    if (have("rofi")) {
        Stats rofi;
        for (int i = 0; i < std::min(rounds, 10); ++i) {
            w.drain();
            QProcess p;
            const double t0 = now();
            p.start(QStringLiteral("rofi"), {QStringLiteral("-show"), QStringLiteral("window")});
            if (auto t1 = w.waitForMap(5, false))
                rofi.add((*t1 - t0) * 1000);
            p.terminate();
            p.waitForFinished(2000);
            pause(0.3);
        }
        std::printf("\nrofi -show window:\n");
        rofi.print("launch to window mapped");
    } else {
        std::printf("\nrofi: not installed (tools/deps.sh installs it), skipped\n");
    }

    // --- alttab: Tab press to its strip.
    if (have("alttab")) {
        QProcess daemon;
        daemon.start(QStringLiteral("alttab"), {});
        pause(1.5);
        Stats strip;
        for (int i = 0; i < rounds; ++i) {
            if (auto ms = heldTabToMap())
                strip.add(*ms);
        }
        daemon.terminate();
        daemon.waitForFinished(2000);
        std::printf("\nalttab:\n");
        strip.print("Tab press to strip mapped (it has no show delay)");
    } else {
        std::printf("\nalttab: not installed (tools/deps.sh installs it), skipped\n");
    }
    stopAll();
    std::printf("\nTargets: (a) under 10 ms beyond the show delay; (b) under 10 ms.\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--host")
        return runHost(argc, argv);
    return runBench(argc, argv);
}
