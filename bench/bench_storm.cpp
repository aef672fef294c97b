// Window storms, measured from outside as bench_switch measures a switch:
// (a) a client maps 300 windows at once; from its last map to the first
// switch panel of a held Alt+Tab pressed right then (with the host's CPU
// time over that span); (b) Tab press to panel mapped at rest, with 30 and
// with 300 windows; (c) the same with 30 windows once one of them carries a
// 1 MB title. Run inside tools/xsession.sh.
//
//   bench_storm [rounds]      drives and measures
//   bench_storm --host        (internal) the switcher, wired as the app wires it
#include "DesktopDriver.h"
#include "bench/support/SwitchHost.h"

#include <QCoreApplication>
#include <QProcess>

#include <X11/keysym.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace bench;

namespace {

constexpr int stormSize = 300;
constexpr int calmSize = 30;
constexpr size_t hugeTitleBytes = size_t(1) << 20;

// Starts the X client with `count` windows; returns once all are mapped (it
// prints their ids then), or null.
std::unique_ptr<QProcess> mapWindows(int count, const char* prefix) {
#ifdef BQ_XCLIENT
    auto p = std::make_unique<QProcess>();
    p->start(QStringLiteral(BQ_XCLIENT), {QStringLiteral("--count"), QString::number(count),
                                          QStringLiteral("--prefix"), QString::fromLatin1(prefix)});
    int lines = 0;
    const double until = now() + 30;
    while (lines < count && now() < until && p->waitForReadyRead(1000))
        while (p->canReadLine()) {
            p->readLine();
            ++lines;
        }
    if (lines == count)
        return p;
#else
    (void)count;
    (void)prefix;
#endif
    return nullptr;
}

int runBench(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    if (!std::getenv("DISPLAY")) {
        std::printf("bench_storm needs a desktop: run it under tools/xsession.sh\n");
        return 0;
    }
#ifndef BQ_XCLIENT
    std::printf("bench_storm needs the desktop tests' X client (configure with BQ_TESTS=ON)\n");
    return 0;
#endif
    Watcher w;
    if (!w.open()) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    QProcess host;
    if (!startSwitcherHost(host, argv[0]))
        return 1;
    const size_t base = w.clients();

    // (b) at rest with 30 windows.
    Stats calm, huge;
    {
        auto windows = mapWindows(calmSize, "calm");
        w.waitForClients(base + calmSize, 30);
        pause(1.0);
        for (int i = 0; i < rounds; ++i)
            if (auto ms = heldTabToMap(w, 2))
                calm.add(*ms - showDelay * 1000);
        // (c) one window of the 30 names itself with 1 MB of text.
        const std::vector<uint32_t> listed = w.windows(w.atom("_NET_CLIENT_LIST"));
        if (!listed.empty()) {
            const std::string title(hugeTitleBytes, 'x');
            xcb_change_property(w.c, XCB_PROP_MODE_REPLACE, listed.back(), w.atom("_NET_WM_NAME"),
                                w.atom("UTF8_STRING"), 8, uint32_t(title.size()), title.data());
            free(xcb_get_input_focus_reply(w.c, xcb_get_input_focus(w.c), nullptr)); // a round trip
            pause(1.0);
            for (int i = 0; i < rounds; ++i)
                if (auto ms = heldTabToMap(w, 2))
                    huge.add(*ms - showDelay * 1000);
        }
        windows->terminate();
        windows->waitForFinished(3000);
        for (const double until = now() + 30; w.clients() > base && now() < until;)
            pause(0.05);
    }

    // (a) storms: the press comes the moment the last window is mapped.
    Stats storm, stormCpu;
    std::unique_ptr<QProcess> windows;
    for (int i = 0; i < std::min(rounds, 3); ++i) {
        if (windows) {
            windows->terminate();
            windows->waitForFinished(3000);
            pause(1.0);
        }
        const double cpu0 = cpuMs(pid_t(host.processId()));
        windows = mapWindows(stormSize, "storm");
        if (!windows)
            break;
        if (auto ms = heldTabToMap(w, 30)) {
            storm.add(*ms);
            stormCpu.add(cpuMs(pid_t(host.processId())) - cpu0);
        }
    }

    // (b) at rest with 300 windows.
    Stats busy;
    w.waitForClients(base + stormSize, 30);
    pause(2.0);
    for (int i = 0; i < rounds; ++i)
        if (auto ms = heldTabToMap(w, 2))
            busy.add(*ms - showDelay * 1000);
    if (windows) {
        windows->terminate();
        windows->waitForFinished(3000);
    }
    host.terminate();
    host.waitForFinished(3000);

    std::printf("\nBrisquander under a window storm:\n");
    storm.print("(a) last of 300 maps to first panel (show delay included)");
    stormCpu.print("    switcher CPU over that span");
    calm.print("(b) Tab press to panel mapped, 30 windows, less show delay");
    busy.print("    the same with 300 windows");
    if (calm.median() && busy.median())
        std::printf("    difference of the medians: %.2f ms\n", *busy.median() - *calm.median());
    huge.print("(c) Tab press to panel mapped, 30 windows, one with a 1 MB title");
    if (calm.median() && huge.median())
        std::printf("    difference of the medians: %.2f ms\n", *huge.median() - *calm.median());
    std::printf("\nTargets: (a) under 1000 ms; (b) 300 windows within 20 ms of 30 windows;\n"
                "(c) within 5 ms of the same 30 windows without the long title.\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--host")
        return runSwitcherHost(argc, argv);
    return runBench(argc, argv);
}
