// A full tab scan of a terminal with three tabs and a browser with two
// windows (three windows in all), run off the main thread as the switcher
// runs it, and the main thread's longest stall meanwhile (a 1 ms timer on
// the main loop; a gap beyond its period is time the loop could not run).
// Targets: scan under 150 ms, stall under 4 ms.
// Needs an X desktop and the accessibility bus: run it through tools/bench.sh.
//   bench_tabs [rounds]
#include "platform/x11/X11Backend.h"
#include "windows/TabSource.h"

#include "bench/support/LoopStall.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

using namespace bq;
using bench::idleStall;
using bench::median;

namespace {

// Both limits are in milliseconds and are only printed beside the results: a scan of 200 ms still
// exits with 0.
constexpr double scanTarget = 150, stallTarget = 4;

// The worker fills scanMs and tabs, the main thread fills stallMs; nothing reads the struct until
// the worker is joined, so it needs no lock.
struct Round {
    double scanMs = 0, stallMs = 0;
    size_t tabs = 0;
};

// Runs one scan on a worker thread while the calling thread sits in an event loop, so the stall
// meter sees what the scan does to that loop. The worker holds references to locals here and must
// be joined before returning.
Round scanOnce(Accessibility& ax, const std::vector<int32_t>& pids) {
    Round r;
    QEventLoop loop;
    bench::StallMeter stall;
    std::thread worker([&] {
        QElapsedTimer wall;
        wall.start();
        const TabSource::Scan s = TabSource::scan(ax, true, pids, {.tabs = true, .privateWindows = true});
        // Read before the tabs are counted, so the counting is not part of the scan time.
        r.scanMs = double(wall.nsecsElapsed()) / 1e6;
        for (const auto& [id, tabs] : s.tabs)
            r.tabs += tabs.size();
        // Queued, so the loop's own thread performs the quit. If the scan ends before exec()
        // starts, the event waits and still ends the loop; a direct quit() at that point would be
        // lost and exec() would never return.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    r.stallMs = stall.stop();
    return r;
}

// Processes events until `done` holds or `seconds` pass.
bool spinUntil(const std::function<bool()>& done, double seconds) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        // Checked only between calls of done(), so a slow done() can overrun the limit.
        if (t.elapsed() > qint64(seconds * 1000))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number gives 0 from atoi and so 1 round; at least one round keeps the
    // sample vectors non-empty for max_element below.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    // The final 0 keeps a platform already set in the environment. It must come before
    // QGuiApplication, which reads the variable when constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    if (QStandardPaths::findExecutable("chromium").isEmpty() ||
        QStandardPaths::findExecutable("xfce4-terminal").isEmpty()) {
        std::fprintf(stderr, "bench_tabs: chromium and xfce4-terminal are needed (tools/deps.sh)\n");
        return 1;
    }
    std::string error;
    auto backend = x11::X11Backend::create(&error);
    if (!backend) {
        std::fprintf(stderr, "bench_tabs: %s\n", error.c_str());
        return 1;
    }
    backend->startEvents();
    Accessibility& ax = *backend->accessibility;
    ax.setTreesWanted(true); // before the programs start: they read it then

    // Declared before the processes, so on any return the processes are destroyed first and the
    // directories they use are removed after them.
    QTemporaryDir pages, profile;
    for (const char* name : {"first", "second", "third"}) {
        QFile page(pages.filePath(QString(name) + ".html"));
        if (!page.open(QIODevice::WriteOnly))
            return 1;
        page.write(QStringLiteral("<title>%1 page</title><p>%1</p>").arg(name).toUtf8());
    }
    QProcess terminal, browser, second;
    terminal.start("xfce4-terminal", {"--disable-server", "-T", "alpha", "-e", "sleep 600", "--tab", "-T",
                                      "beta", "-e", "sleep 600", "--tab", "-T", "gamma", "-e", "sleep 600"});
    // The second launch reuses these arguments: the same profile directory is what makes it open a
    // window in the running browser, while keeping both apart from the user's own browser.
    QStringList args = {"--user-data-dir=" + profile.path(),
                        "--force-renderer-accessibility",
                        "--no-first-run",
                        "--no-default-browser-check",
                        "--disable-gpu",
                        "--password-store=basic"};
    // Chromium refuses to start as root with its sandbox on.
    if (geteuid() == 0)
        args << "--no-sandbox";
    browser.start("chromium", args + QStringList{"file://" + pages.filePath("first.html"),
                                                 "file://" + pages.filePath("second.html")});

    // Gives 0 until the application is listed, which the wait below takes as not started yet.
    auto pidOf = [&](const QString& id) {
        for (const RunningApp& a : backend->workspace->runningApplications())
            if (a.desktopID == id)
                return a.pid;
        return 0;
    };
    std::vector<int32_t> pids;
    TabSource::Scan found;
    bool secondStarted = false;
    const bool ready = spinUntil(
        [&] {
            pids = {pidOf("xfce4-terminal"), pidOf("chromium")};
            if (!pids[0] || !pids[1])
                return false;
            found = TabSource::scan(ax, true, pids, {.tabs = true});
            // Two entries mean the terminal and the first browser window both show their tabs; the
            // flag keeps later passes from opening more windows.
            if (!secondStarted && found.tabs.size() == 2) {
                // A second browser window, in the running browser's process.
                second.start("chromium",
                             args + QStringList{"--new-window", "file://" + pages.filePath("third.html")});
                secondStarted = true;
            }
            // One terminal window plus two browser windows make three.
            return secondStarted && found.checked.size() >= 3;
        },
        60);
    if (!ready) {
        std::fprintf(stderr, "bench_tabs: the programs' tabs did not appear (%zu windows with tabs)\n",
                     found.tabs.size());
        return 1;
    }
    scanOnce(ax, pids); // warm-up
    std::vector<double> scan, stall;
    size_t tabs = 0;
    for (int i = 0; i < rounds; ++i) {
        const Round r = scanOnce(ax, pids);
        scan.push_back(r.scanMs);
        stall.push_back(r.stallMs);
        // Keeps the last round's count only; it is printed, not averaged.
        tabs = r.tabs;
    }
    const double scanMax = *std::max_element(scan.begin(), scan.end());
    const double stallMax = *std::max_element(stall.begin(), stall.end());
    std::printf("tab scan of %zu windows (%zu tabs), %d rounds\n", found.checked.size(), tabs, rounds);
    std::printf("scan median %6.2f ms  max %6.2f ms (target < %.0f ms) | main-thread stall max %5.2f ms "
                "(target < %.0f ms)\n",
                median(scan), scanMax, scanTarget, stallMax, stallTarget);
    // The baseline to read the stall against: a median of 42.7 ms is measured over 43 ms of
    // idling, and the added 1 keeps the length above zero.
    std::printf("idle main loop, same length: stall max %5.2f ms\n", idleStall(int(median(scan)) + 1));
    for (QProcess* p : {&second, &browser, &terminal}) {
        p->terminate();
        p->waitForFinished(3000);
    }
    return 0;
}
