// Switch latency measured from outside, by a client that watches the X
// server: (a) from the Tab press of a held Alt+Tab to the panel being mapped,
// less the show delay, with 30 windows and their pictures; (b) from the Alt
// release of a quick press to _NET_ACTIVE_WINDOW changing. The peers Debian
// ships are measured in the same run: rofi -show window (launch to map) and
// alttab (Tab press to its strip). Run inside tools/xsession.sh.
//
//   bench_switch [rounds]     drives and measures
//   bench_switch --host       (internal) the switcher, wired as the app wires it
#include "bench/DesktopDriver.h"
#include "bench/support/SwitchHost.h"

#include <QCoreApplication>
#include <QProcess>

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

using bench::Stats;

namespace {

constexpr int kWindows = 30;

using bench::heldTabToMap;
using bench::now;

// ---------------------------------------------------------------------------
// The watcher.

using bench::pause;
using bench::Watcher;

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
    if (!bench::startSwitcherHost(host, argv[0])) {
        stopAll();
        return 1;
    }
    pause(0.5);
    Stats show, quick;
    for (int i = 0; i < rounds; ++i) {
        // (a) held: Tab press to the panel's map.
        if (auto ms = heldTabToMap(w, 2))
            show.add(*ms - bench::showDelay * 1000);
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
            if (auto ms = heldTabToMap(w, 2))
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
        return bench::runSwitcherHost(argc, argv);
    return runBench(argc, argv);
}
